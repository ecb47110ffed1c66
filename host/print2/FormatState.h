#pragma once
#include "host/iface/HostApi.h"
#include "host/print2/BaseObject.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quor::print2 {

// One store of print variables (texts, ints, unsigned ints). A store may have
// an enclosing store: reads that find nothing here go on there, writes stay here.
class QUOR_HOST_API FormatStateVariables : public BaseObject {
public:
    // A store with its context id and, optionally, the enclosing store.
    explicit FormatStateVariables(int contextId, IntrusivePtr<FormatStateVariables> umgebung = nullptr);
    ~FormatStateVariables() override;

    // A text variable. Its value is data: the engine prints it as it is,
    // whatever "${...}" it holds.
    void setStringVariable(const std::string& name, const std::string& wert);
    // A text variable whose value is template text: the engine expands the
    // variable references in it where it inserts it. Only for texts of the
    // template or of the print classes themselves, never for a value taken
    // from the declaration or built from one.
    void setVorlagentext(const std::string& name, const std::string& text);
    void setIntVariable(const std::string& name, int wert);
    void setUnsignedVariable(const std::string& name, unsigned int wert);
    // The text of a text variable; false for an absent name or one of another kind.
    bool getStringVariable(const std::string& name, std::string& wert) const;
    // The value of an int variable (or of an unsigned one that fits); false otherwise.
    bool getIntVariable(const std::string& name, int& wert) const;
    // Whether the name is set here or in an enclosing store.
    bool hasVariable(std::string name) const;
    // Any kind written as text (numbers in decimal); false for an absent name.
    // `vorlagentext`, when given, tells whether the value is template text.
    bool getText(const std::string& name, std::string& wert, bool* vorlagentext = nullptr) const;
    // Identifies the template context the store belongs to.
    int getContextId() const { return contextId_; }
    // The enclosing store; null for an outermost one.
    const IntrusivePtr<FormatStateVariables>& getUmgebung() const { return umgebung_; }

private:
    // Template text, as set by setVorlagentext.
    struct Vorlagentext {
        std::string text;
    };
    using Wert = std::variant<std::string, int, unsigned int, Vorlagentext>;
    const Wert* finde(const std::string& name) const;

    int contextId_;
    IntrusivePtr<FormatStateVariables> umgebung_;
    std::map<std::string, Wert> werte_;
};

// Scopes of the variable stores.
enum Gueltigkeitsbereich : int { SCOPE_GLOBAL = 1, SCOPE_LOKAL = 2 };

// The state of one print run, handed to every print class: the global store
// (scope 1) for the whole print-out, the local stores of the template
// contexts the engine is in (scope 2, innermost first; the outermost one
// encloses the global store, so local reads find global variables too), and
// services by name.
class QUOR_HOST_API FormatState {
public:
    FormatState();
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;
    ~FormatState();

    // Scope 1: the global store; scope 2: the store of the innermost context.
    // Null for any other scope, and for scope 2 outside every context.
    IntrusivePtr<FormatStateVariables> getVariables(int scope) const;
    // Scope 2: the store of the innermost block context, that is the one that
    // encloses the current field's store while a field is printed (else the
    // same as getVariables(2)). Scope 1 as getVariables.
    IntrusivePtr<FormatStateVariables> getBlockVariables(int scope) const;

    // The service of that name; null when there is none.
    BaseIntrusivePtr getService(const std::string& name) const;
    void setService(const std::string& name, const BaseIntrusivePtr& service);

    // Engine side: opens a local context inside the current one (a field
    // context when `feld` is true) and closes it again.
    IntrusivePtr<FormatStateVariables> oeffneKontext(bool feld);
    void schliesseKontext();

private:
    struct Kontext {
        IntrusivePtr<FormatStateVariables> variablen;
        bool feld;
    };
    IntrusivePtr<FormatStateVariables> global_;
    std::vector<Kontext> kontexte_;
    std::map<std::string, BaseIntrusivePtr> services_;
    int naechsteId_ = 2;
};

} // namespace quor::print2
