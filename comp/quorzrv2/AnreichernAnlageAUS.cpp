#include "comp/quorzrv2/AnreichernAnlageAUS.h"

#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/ResultCodes.h"

#include "runtime/IIdentifier.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quor::zrv2 {

namespace {

struct Person {
    const char* vordruckV;
    const char* vordruckR;
    const char* feldPraefix;
};

const Person kPersonen[2] = {
    {"AUS_EM_V", "AUS_EM_R", "060000"},
    {"AUS_EF_V", "AUS_EF_R", "061000"},
};

// A probe that sorts before every identifier of its path: the least sub-area, no indices.
class Sonde : public varnokrules_35_0::IIdentifier {
public:
    explicit Sonde(std::string pfad) : pfad_(std::move(pfad)) {}
    const std::string& getFeldId() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return std::numeric_limits<int>::min(); }
    IIdentifier* clone() const override { return new Sonde(pfad_); }

private:
    std::string pfad_;
    std::vector<int> indizes_;
};

// The probe "/<form>/" of a person's form, made once.
const Sonde& sondeFuer(int person, bool anlageV) {
    const auto sonde = [](const char* vordruck) { return Sonde("/" + std::string(vordruck) + "/"); };
    static const Sonde sonden[2][2] = {{sonde(kPersonen[0].vordruckV), sonde(kPersonen[0].vordruckR)},
                                       {sonde(kPersonen[1].vordruckV), sonde(kPersonen[1].vordruckR)}};
    return sonden[person][anlageV ? 0 : 1];
}

// Whether a value belongs to the form (named without '/'), as ZRVDaten::hasVordruck
// answers, but with one search of the ordered values instead of a walk over all of
// them: values sort by path first, so the paths "/<form>/..." stand together. A
// block with a path that does not begin with '/' is walked as before.
bool hatVordruck(const ZRVDaten& daten, const char* vordruck, const Sonde& sonde) {
    const ZRVDaten::Werte& werte = daten.getWerte();
    if (werte.empty()) {
        return false;
    }
    const std::string& erster = werte.begin()->first.getFeldId();
    const std::string& letzter = werte.rbegin()->first.getFeldId();
    if (erster.empty() || erster[0] != '/' || letzter.empty() || letzter[0] != '/') {
        return daten.hasVordruck(vordruck);
    }
    const auto treffer = werte.lower_bound(sonde);
    return treffer != werte.end() && treffer->first.getFeldId().compare(0, sonde.getFeldId().size(),
                                                                        sonde.getFeldId()) == 0;
}

} // namespace

AnreichernAnlageAUS::AnreichernAnlageAUS(int person, const varnokrules_35_0::IMetaDatenartVZApp& meta)
    : person_(person), meta_(&meta) {
    if (person_ != 0 && person_ != 1) {
        throw std::invalid_argument("AnreichernAnlageAUS: unbekannte Person " + std::to_string(person));
    }
}

int AnreichernAnlageAUS::run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext&,
                             Verarbeitungsergebnis&) {
    const Person& p = kPersonen[person_];
    const bool mitV = hatVordruck(erklaerung, p.vordruckV, sondeFuer(person_, true));
    const bool mitR = hatVordruck(erklaerung, p.vordruckR, sondeFuer(person_, false));
    const std::string praefix = p.feldPraefix;
    if (mitV || mitR) {
        schreibeFeld(erklaerung, *meta_, praefix + "0", "X");
        schreibeFeld(erklaerung, *meta_, praefix + "1", "X");
    }
    if (mitV) {
        schreibeFeld(erklaerung, *meta_, praefix + "2", "X");
        schreibeFeld(erklaerung, *meta_, praefix + "3", "X");
    }
    return RC_OK;
}

} // namespace quor::zrv2
