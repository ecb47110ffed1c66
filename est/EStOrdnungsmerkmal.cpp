/*
 * Builds the Ordnungsmerkmal of an income-tax declaration from the recipient, the surname,
 * first-name and birth-date fields, and the tele-number. It joins the recipient, a two-character
 * part of each name, the birth-date digit part and the tele-number. Each part is checked only so
 * that its absence is logged; the text is built from whatever is there. Log output goes through
 * the host logger when one exists.
 */
#include "est/EStOrdnungsmerkmal.h"

#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/OrdnungsmerkmalNamensteil.h"
#include "est/Veranlagungsjahr.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"

namespace quor::est {

namespace iface = quor::plugin2::iface;

namespace {

void log(int level, const char* text) {
    // Without a host logger the message is dropped.
    if (iface::IHostLogger* logger = quor::zrv2::getHostLogger()) {
        logger->log(level, text);
    }
}

// Logs the text at level 4 when the part is missing; the part is never logged itself.
const std::string& pruefe(const std::string& teil, const char* fehlt) {
    if (teil.empty()) {
        log(iface::LOG_ERROR, fehlt);
    }
    return teil;
}

} // namespace

EStOrdnungsmerkmal::EStOrdnungsmerkmal(const varnokrules_35_0::IMetaDatenartVZApp& meta) : meta_(&meta) {}

std::string EStOrdnungsmerkmal::datumsteil(const std::string& geburtsdatum) {
    // Example: "15.03.1980" has the digit sum 1+5+0+3+1+9+8+0 = 27, which stays "27"; a sum of 7
    // would become "07" through the padding.
    const std::string summe = quor::util::firstCharacters(quor::util::toString(quor::util::digitSum(geburtsdatum)), 2);
    return quor::util::padLeft(summe, 2, '0');
}

std::string EStOrdnungsmerkmal::build(iface::IControlData&, quor::zrv2::ZRVErklDaten& erklaerung,
                                      const quor::zrv2::ProcessingContext&) {
    log(iface::LOG_INFO, "Neuaufnahme einer Erklaerungssteuer");
    const std::string empfaenger = erklaerung.getEmpfaenger();
    const std::string name = quor::zrv2::leseFeld(erklaerung, *meta_, "0100201");
    const std::string vorname = quor::zrv2::leseFeld(erklaerung, *meta_, "0100301");
    const std::string geburtsdatum = quor::zrv2::leseFeld(erklaerung, *meta_, "0100401");
    const std::string tele = erklaerung.getTeleNummer();
    // The checks only log; they don't stop the build, and their return values are not used.
    pruefe(empfaenger, "Ordnungsmerkmal: Kein Empfaenger angegeben");
    pruefe(name, "Ordnungsmerkmal: Name des Steuerpflichtigen nicht im Steuerfall enthalten");
    pruefe(vorname, "Ordnungsmerkmal: Vorname des Steuerpflichtigen nicht im Steuerfall enthalten");
    pruefe(geburtsdatum, "Ordnungsmerkmal: Geburtsdatum des Steuerpflichtigen nicht im Steuerfall enthalten");
    pruefe(tele, "Ordnungsmerkmal: Telenummer wurde nicht generiert");

    const std::string ergebnis = empfaenger + quor::zrv2::ordnungsmerkmalNamensteil(name, 2) +
                                 quor::zrv2::ordnungsmerkmalNamensteil(vorname, 2) + datumsteil(geburtsdatum) + tele;
    // The 2010 note is written after the text is composed, so it never changes the returned value.
    if (veranlagungsjahrZiffern(*meta_) == "2010") {
        quor::zrv2::schreibeFeld(erklaerung, *meta_, "0100010", "siehe Seite 2 ff.");
    }
    return ergebnis;
}

} // namespace quor::est
