#pragma once
#include "formats/IFinanzamtAdresse.h"

#include <string>

namespace quor::zrv2 {

// The four address texts of a tax office as the host filled them in. Empty
// until the first query.
class FinanzamtAdresseImpl : public varnokrules_35_0::IFinanzamtAdresse {
public:
    // The host's street.
    const std::string& getAdressteil1() const override { return teile_[0]; }
    // The host's postcode.
    const std::string& getAdressteil2() const override { return teile_[1]; }
    // The host's town.
    const std::string& getAdressteil3() const override { return teile_[2]; }
    // The host's first name part.
    const std::string& getAdressteil4() const override { return teile_[3]; }

    // The place of a text (0 to 3) for the host to fill in.
    std::string* platz(int teil) { return &teile_[teil]; }
    // Back to four empty texts.
    void leeren() {
        for (std::string& teil : teile_) {
            teil.clear();
        }
    }

private:
    std::string teile_[4];
};

} // namespace quor::zrv2
