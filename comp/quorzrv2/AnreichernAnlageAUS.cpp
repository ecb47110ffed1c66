#include "comp/quorzrv2/AnreichernAnlageAUS.h"

#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/ResultCodes.h"

#include <stdexcept>
#include <string>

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
    const bool mitV = erklaerung.hasVordruck(p.vordruckV);
    const bool mitR = erklaerung.hasVordruck(p.vordruckR);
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
