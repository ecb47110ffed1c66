#pragma once
#include "formats/IFeldtypVordefiniert.h"
#include "formats/Pattern.h"

#include <map>
#include <mutex>
#include <string>

namespace varnokrules_35_0 {

class IFormatierung;

// Test shared by the Land tax number and the federal tax number: the value
// must match muster; groups 1 and 2 of muster (when it has them) form the
// tax-office number. finanzamtBekannt is the host's verdict on that office.
// Answers 0 without host data, else 0 or 1001 to 1005. Throws
// std::runtime_error for a negative pattern that does not compile and for
// factor or summand lists of the wrong length; host exceptions pass through.
int pruefeSteuernummer(const std::string& wert, IDefdatenSteuernummer* defdaten,
                       const Pattern& muster, bool finanzamtBekannt);

// Verifier of "Steuernummer", the 13-digit internal form of a Land tax
// number, and its conversion from and to the surface form users type
// ("<surface>@<two-digit Land code>").
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // 0 (also for any well-formed value without host data) or 1001 to 1005.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;

    // Surface form with "@" and Land code into the 13-digit form. Throws
    // std::runtime_error without host data or without "@"; every other
    // failure answers the value with the message "ungültige Steuernummer".
    KonvertierungsErgebnis convertToInternal(const std::string& wert,
                                             IDefdatenSteuernummer* defdaten) const override;

    // 13-digit form into the surface form. Throws std::runtime_error without
    // host data; an invalid number answers the value with a message.
    KonvertierungsErgebnis convertToExternal(const std::string& wert,
                                             IDefdatenSteuernummer* defdaten) const override;

    // The compiled surface-form pattern of a Land format, compiled once per
    // pattern text and kept for the verifier's lifetime.
    const Pattern& getKonvertierungsPattern(const IFormatierung& formatierung) const;

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, Pattern> konvertierungsMuster_;
};

} // namespace varnokrules_35_0
