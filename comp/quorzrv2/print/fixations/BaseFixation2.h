#pragma once
#include "host/iface/IControlData.h"
#include "host/iface/IPrintDaten.h"
#include "host/iface/ISteuernummerService.h"
#include "host/print2/PrintKlassen.h"

#include <list>
#include <string>
#include <vector>

namespace quor::print2::businesslogic {

// The base fixation: the print variables every declaration print-out needs
// (signature status, test marker, operating and print mode, versions, hash
// code, transmission time, field variables, debug variables) and export
// operations that other fixations call one by one. Keeps no state.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    // A sender record for exportAbsenderDefinition.
    struct AbsenderDefinition {
        std::string ueberschrift;
        int namensart = 0;                       // 0 to 3
        std::string pfadPraefix;                 // put before every field name
        std::vector<std::string> namensfelder;   // nine name fields
        std::vector<std::vector<std::string>> adressen;  // three sets of eight address fields
    };

    // Raises PrintException when the state lacks the data-set service, the print data or the global variables.
    void evaluate(FormatState* state, std::list<std::string> texte, SimplyTypedMap& parameter,
                  SimplyTypedMap& variablen) override;
    void finalize(FormatState* state) override;

    virtual bool convertSteuernummer(plugin2::iface::ISteuernummerService* service, const std::string& steuernummer,
                                     SimplyTypedMap& parameter, SimplyTypedMap& variablen, const std::string& variable);
    virtual bool exportAbsenderDefinition(FormatState* state, SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                          int absender, AbsenderDefinition definition);
    // Field names in this order: name 1 to 3, street, house number, addition,
    // postcode, place, second postcode, its addition, third postcode, its place,
    // post-office box, its postcode, third place, telephone, e-mail, spare.
    virtual bool exportAbsenderFelder(FormatState* state, SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                      int absender, const std::string& ueberschrift,
                                      const std::vector<std::string>& felder);
    virtual bool formatVeranlagungszeitraum(SimplyTypedMap& variablen, const std::string& variable,
                                            const std::string& jahr, const std::string& zeitraum);
    // Raises PrintException without print data.
    virtual bool isAuthentifiziertVersendet(plugin2::iface::IPrintDaten* daten);
    virtual void exportBlock103031(bool authentifiziert, bool rueckuebermittlung, const std::string& lang1031,
                                   const std::string& kurz1031, const std::string& lang1030,
                                   const std::string& kurz1030, const std::string& unterschriftlinie,
                                   SimplyTypedMap& parameter, SimplyTypedMap& variablen);
    virtual void exportSteuernamen(IntrusivePtr<DataSetServiceQuorDataImpl> service, SimplyTypedMap& parameter,
                                   SimplyTypedMap& variablen);
    // Raises PrintException without data-set service.
    virtual void exportOperatingMode(FormatState* state, FormatStateVariables& global);
    virtual void exportPrintVersion(plugin2::iface::IPrintDaten* daten, FormatStateVariables& global,
                                    SimplyTypedMap& parameter, SimplyTypedMap& variablen);
    virtual void exportClientVariablen(FormatStateVariables& global);
    virtual void exportServerVariablen(FormatStateVariables& global);
    virtual std::string formatGanzzahl(const std::string& text);
    virtual std::string stripPluginPrefix(const std::string& text);
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap& variablen);
    virtual void exportUebermittlungszeitpunkt(plugin2::iface::IPrintDaten* daten, SimplyTypedMap& variablen);
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap& variablen, const std::string& basisname);
    virtual void exportSignaturStatus(FormatStateVariables& global, plugin2::iface::IPrintDaten* daten);
    virtual void exportTestmerker(IntrusivePtr<DataSetServiceQuorDataImpl> service, SimplyTypedMap& variablen);
    virtual void exportDruckmodus(int druckmodus, SimplyTypedMap& variablen);
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                     const std::string& listenparameter, bool optional);

    void exportFinanzamtname(plugin2::iface::IPrintDaten* daten, SimplyTypedMap& variablen);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& variablen);
    void exportDateiname(plugin2::iface::IControlData* steuerdaten, const std::string& zeitraum,
                         const std::string& suffix, SimplyTypedMap& variablen);
};

// The parameter's text; empty when the map has none.
std::string parameterText(const SimplyTypedMap& parameter, const std::string& name);

} // namespace quor::print2::businesslogic
