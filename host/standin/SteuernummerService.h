#pragma once
#include "host/iface/ISteuernummerService.h"

namespace quor::plugin2::standin {

// The stand-in host's tax-number service over the table of the 16 Laender
// (SteuernummerTabelle.cpp). It holds no state and may be shared by threads.
//
// Tax offices: every four-digit number whose first two digits are a Land
// number counts as known; the stand-in has no register of single offices and
// answers their address with the generic name "Finanzamt <number>".
class QUOR_HOST_API SteuernummerService : public iface::ISteuernummerService {
public:
    iface::ISteuernummerFormat* getFormatierung(int land) const override;
    iface::IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt,
                                                            int bezirk) const override;
    int getFinanzamtAdresse(const std::string& finanzamt, std::string* name1, std::string* name2,
                            std::string* strasse, std::string* plz, std::string* ort,
                            std::string* land) const override;
    // One pattern per Land: a distinguishing number of zeros only.
    std::vector<iface::NegativMuster> getNegativMuster(int land) const override;
    std::string getLandText(int land) const override;
    bool isFinanzamt(int finanzamt) const override;
    // ISO 3166-1 alpha-2 codes (upper case).
    bool isLaenderkuerzel(const std::string& kuerzel) const override;
    std::vector<std::string> getTeleNummerSperrliste() const override;
    // Fails (1) unless the text is 13 digits with "0" at position 5 and a known Land number.
    int convertSteuernummer(const std::string& steuernummer, std::string& ergebnis) const override;
};

} // namespace quor::plugin2::standin
