#pragma once
#include "formats/IFormatierung.h"
#include "host/iface/ISteuernummerFormat.h"

#include <string>

namespace quor::zrv2 {

// A copy of the host's surface format of one Land, held for the rules runtime.
// All 0 and empty until the first copy.
class FormatierungImpl : public varnokrules_35_0::IFormatierung {
public:
    // The host's first integer (digits of the district number).
    int getStellenBezirk() const override { return zahlen_[0]; }
    // The host's second integer (tax-office digits of the surface form).
    int getStellenFinanzamt() const override { return zahlen_[1]; }
    // The host's third integer.
    int getZahlwert3() const override { return zahlen_[2]; }
    // The host's fourth integer (digits of the distinguishing number).
    int getStellenUnterscheidungsnummer() const override { return zahlen_[3]; }
    // The host's first text (prefix).
    const std::string& getPraefix() const override { return texte_[0]; }
    // The host's second text (first separator).
    const std::string& getTrenner1() const override { return texte_[1]; }
    // The host's third text (second separator).
    const std::string& getTrenner2() const override { return texte_[2]; }
    // The host's fourth text (third separator).
    const std::string& getTrenner3() const override { return texte_[3]; }

    // Replaces every value by the host object's, slot by slot.
    void uebernehmen(const quor::plugin2::iface::ISteuernummerFormat& host) {
        zahlen_[0] = host.getStellenBezirk();
        zahlen_[1] = host.getStellenFinanzamt();
        zahlen_[2] = host.getStellenGesamt();
        zahlen_[3] = host.getStellenUnterscheidungsnummer();
        texte_[0] = host.getPraefix();
        texte_[1] = host.getTrenner1();
        texte_[2] = host.getTrenner2();
        texte_[3] = host.getTrenner3();
    }
    // Back to all 0 and empty.
    void leeren() { *this = FormatierungImpl(); }

private:
    int zahlen_[4] = {0, 0, 0, 0};
    std::string texte_[4];
};

} // namespace quor::zrv2
