#pragma once
#include "formats/IFinanzamtAdresse.h"
#include "formats/IFormatierung.h"
#include "formats/IPruefziffernverfahrenDefinition.h"

#include <string>
#include <utility>
#include <vector>

namespace varnokrules_35_0 {

// One negative pattern of a Land: first a regular expression that a valid tax
// number must not match, then a text that no check reads.
using Negativmuster = std::pair<std::string, std::string>;
using NegativmusterListe = std::vector<Negativmuster>;

// The host's tax-number definition data as the checks read them.
//
// Answer objects belong to the implementation and stay valid only until the
// same operation is called again, so one object serves one thread at a time.
// Whatever the host raises passes through unchanged.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;
    // Surface format of the Land with the given two-digit code.
    virtual const IFormatierung* getFormatierung(int landCode) = 0;
    // Whether the host knows the four-digit federal tax-office number.
    virtual bool isBundesfinanzamtsnummer(int finanzamtsnummer) = 0;
    // Check-digit procedure for Land, tax office and district number.
    virtual const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(
        int landCode, int finanzamtsnummer, int bezirksnummer) = 0;
    // Address of a tax office (not read by the checks).
    virtual const IFinanzamtAdresse* getFinanzamtAdresse(int finanzamtsnummer) = 0;
    // Name of the Land (not read by the checks).
    virtual std::string getLandText(int landCode) = 0;
    // Negative patterns of the Land, in the host's order.
    virtual const NegativmusterListe& getNegativmuster(int landCode) = 0;
    // Whether the host knows the country code.
    virtual bool isLaenderkuerzel(const std::string& laenderkuerzel) = 0;
};

} // namespace varnokrules_35_0
