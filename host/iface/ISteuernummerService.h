#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPruefziffernverfahren.h"
#include "host/iface/ISteuernummerFormat.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::plugin2::iface {

// One negative pattern: a regular expression a valid 13-digit tax number must
// not match, and a description.
using NegativMuster = std::pair<std::string, std::string>;

// The host's tax-number data of the German Laender. Land numbers are the
// two-digit prefixes of the 13-digit federal form (e.g. 28 Baden-Wuerttemberg).
// All operations are safe to call from several threads at once.
class QUOR_HOST_API ISteuernummerService {
public:
    virtual ~ISteuernummerService() = default;
    // A new format object of the Land (the caller deletes it); all 0 and empty
    // for a Land number the host does not know.
    virtual ISteuernummerFormat* getFormatierung(int land) const = 0;
    // A new check-digit procedure object (the caller deletes it); an empty name
    // and empty lists when the host knows no procedure.
    virtual IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt,
                                                             int bezirk) const = 0;
    // Fills the address of a tax office into the places that are not null:
    // name part 1, name part 2, street, postcode, town, Land. Answers 0 when
    // the office is known; otherwise the places stay untouched.
    virtual int getFinanzamtAdresse(const std::string& finanzamt, std::string* name1,
                                    std::string* name2, std::string* strasse, std::string* plz,
                                    std::string* ort, std::string* land) const = 0;
    // The negative patterns of the Land, in order.
    virtual std::vector<NegativMuster> getNegativMuster(int land) const = 0;
    // The name of the Land; empty for an unknown Land number.
    virtual std::string getLandText(int land) const = 0;
    // Whether the four-digit federal tax-office number is known.
    virtual bool isFinanzamt(int finanzamt) const = 0;
    // Whether the country code is known.
    virtual bool isLaenderkuerzel(const std::string& kuerzel) const = 0;
    // Texts a generated tele-number must not contain.
    virtual std::vector<std::string> getTeleNummerSperrliste() const = 0;
    // Converts a 13-digit federal tax number into the Land's printed form.
    // Answers 0 and sets the output on success; otherwise the output stays untouched.
    virtual int convertSteuernummer(const std::string& steuernummer, std::string& ergebnis) const = 0;
};

} // namespace quor::plugin2::iface
