/*
 * Extends the basic print attendant for income-tax templates. At every field it sets a local
 * variable naming the travel-cost case when the field is 0212001. For the fields istReligionsfeld
 * accepts it prints religionText's text for the declaration's year instead of the basic value. At
 * the start of each multiple form it stores the text that tells the copies apart. Both of the
 * latter find the declaration block through the format state's data-set service and do nothing,
 * after a level-4 log line, when it is absent.
 */
#include "est/EStGenericIteratorAttendant.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ScopeTracer.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "util/Conversion.h"

namespace quor::est {

namespace print2 = quor::print2;
using quor::zrv2::logZeile;

namespace {

// Accepts 0100402 and 0101002 and the seven-character ids 01004xx and 01010xx with xx from 10 to
// 21; "0101015" passes, "0100409" and "01004100" do not.
bool istReligionsfeld(const std::string& id) {
    if (id == "0100402" || id == "0101002") return true;
    for (const char* anfang : {"01004", "01010"}) {
        // The size is tested before the digit arithmetic, so id[5] and id[6] exist.
        if (id.size() == 7 && id.compare(0, 5, anfang) == 0) {
            const int rest = (id[5] - '0') * 10 + (id[6] - '0');
            if (rest >= 10 && rest <= 21) return true;
        }
    }
    return false;
}

// The declaration block of the print, or null after the level-4 log line.
const quor::zrv2::ZRVErklDaten* erklaerung(print2::BasicIteratorAttendant& attendant, print2::FormatState* state) {
    print2::IntrusivePtr<print2::DataSetServiceQuorDataImpl> service;
    // A failed lookup and a service without print data end with the same log line.
    if (!attendant.getDataSetService(state, service) || service->getPrintDaten() == nullptr) {
        logZeile(4, "Steuerfalldaten liegen nicht vor");
        return nullptr;
    }
    // Only a declaration block serves; any other block type gives null, logged with its own line.
    const auto* block = dynamic_cast<const quor::zrv2::ZRVErklDaten*>(service->getPrintDaten()->getNutzdatenblock());
    if (block == nullptr) logZeile(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
    return block;
}

struct Mehrfachvordruck {
    const char* vordruck;
    const char* variable;
    int abJahr;      // 0: any year
    int bisJahr;     // 0: any year
    bool nummer;     // the value is "${vordrucknr}. " instead of the text of the person
};

// Several forms share one variable: KAP and KAP_BET both set mehrfachvordruck.kap, from 2009 and
// from 2018 on.
const Mehrfachvordruck kMehrfachvordrucke[] = {
    {"N", "mehrfachvordruck.n", 0, 0, false},
    {"GSE", "mehrfachvordruck.gse", 2006, 0, false},
    {"G", "mehrfachvordruck.g", 0, 0, false},
    {"S", "mehrfachvordruck.s", 0, 0, false},
    {"AUS", "mehrfachvordruck.aus", 0, 0, false},
    {"AV", "mehrfachvordruck.av", 0, 0, false},
    {"R", "mehrfachvordruck.r", 0, 0, false},
    {"KAP", "mehrfachvordruck.kap", 2009, 0, false},
    {"KAP_BET", "mehrfachvordruck.kap", 2018, 0, false},
    {"Kind", "mehrfachvordruck.kinder", 2003, 0, true},
    {"V", "mehrfachvordruck.v", 0, 2011, true},
    {"AUS_EM_V", "mehrfachvordruck.ausemefv", 2003, 0, true},
    {"AUS_EF_V", "mehrfachvordruck.ausemefv", 2003, 0, true},
};

} // namespace

void EStGenericIteratorAttendant::beginField(print2::FormatState* state, void* reserviert,
                                             const print2::IntrusivePtr<print2::DataField>& feld) {
    const quor::zrv2::ScopeTracer tracer(0, "quor::est::EStGenericIteratorAttendant::beginField");
    BasicIteratorAttendant::beginField(state, reserviert, feld);
    // The substitution runs on every field, after the base class has handled it.
    reisekostenSubstitution(state);
}

void EStGenericIteratorAttendant::reisekostenSubstitution(print2::FormatState* state) {
    const quor::zrv2::ScopeTracer tracer(0, "quor::est::EStGenericIteratorAttendant::reisekostenSubstitution");
    print2::IntrusivePtr<print2::DataSetServiceQuorDataImpl> service;
    print2::IntrusivePtr<print2::FormatStateVariables> lokal;
    // A missing service or missing local variables skip the substitution without a log line.
    if (!getDataSetService(state, service) || !getVariables(state, print2::SCOPE_LOKAL, lokal)) return;
    const print2::IntrusivePtr<print2::DataField>& feld = service->getCurrentDataField();
    // Only field 0212001 sets the variable; a field with MZI 3 sets " (3.
    // Reisekostensachverhalt)".
    if (!feld || print2::feldkennungAusPfad(feld->getPfadName()) != "0212001") return;
    lokal->setStringVariable("fk0212001.text",
                             " (" + quor::util::toString(feld->getMzi()) + ". Reisekostensachverhalt)");
}

void EStGenericIteratorAttendant::getDruckwert(print2::FormatState* state,
                                               const print2::IntrusivePtr<print2::DataField>& feld, std::string& wert,
                                               std::string& kennzahlwert) {
    if (!istReligionsfeld(print2::feldkennungAusPfad(feld->getPfadName()))) {
        BasicIteratorAttendant::getDruckwert(state, feld, wert, kennzahlwert);
        return;
    }
    const quor::zrv2::ZRVErklDaten* block = erklaerung(*this, state);
    if (block == nullptr) return;
    // A period that does not parse gives -1, so religionText still runs; beginPrintout uses the
    // throwing fromString instead.
    const int jahr = quor::util::fromStringOrDefault<int>(block->getZeitraum(), -1);
    wert = religionText(state, feld, jahr);
    // A key no table knows stays in the print-out beside the text.
    if (wert == print2::SCHLUESSEL_UNBEKANNT) wert += " (" + feld->getWert() + ")";
    // The raw key goes out as the key-number value in every case.
    kennzahlwert = feld->getWert();
}

void EStGenericIteratorAttendant::beginPrintout(print2::FormatState* state,
                                                print2::FormatTemplateInstanceAbstract* vordruck, int vordrucknr) {
    const quor::zrv2::ScopeTracer tracer(0, "quor::est::EStGenericIteratorAttendant::beginPrintout");
    BasicIteratorAttendant::beginPrintout(state, vordruck, vordrucknr);
    // A null state or a missing local store stops the form logic after a level-4 line; the base
    // call has already run.
    const auto lokal = state != nullptr ? state->getVariables(print2::SCOPE_LOKAL) : nullptr;
    if (!lokal) {
        logZeile(4, "Kann lokalen Variablenspeicher nicht ermittelt - Abbruch der Businesslogik!");
        return;
    }
    const quor::zrv2::ZRVErklDaten* block = erklaerung(*this, state);
    if (block == nullptr) return;
    // Unlike getDruckwert, a period that is not a number throws out of this hook.
    const int jahr = quor::util::fromString<int>(block->getZeitraum());
    std::string t1, t2;
    lokal->getStringVariable("k_mfv.texthinzufuegung.1", t1);
    lokal->getStringVariable("k_mfv.texthinzufuegung.2", t2);
    // A null form yields an empty name, which matches no table entry.
    const std::string& name = vordruck != nullptr ? vordruck->getTemplate() : std::string();
    // The first entry matching the name and the year range wins and ends the loop. "V" in 2012 is
    // skipped because its range ends at 2011, so nothing is set. "Kind" in 2010 sets
    // mehrfachvordruck.kinder to "${vordrucknr}. ". "N" gets t1 for form 1 and t2 for every later
    // one.
    for (const Mehrfachvordruck& m : kMehrfachvordrucke) {
        if (name != m.vordruck || (m.abJahr != 0 && jahr < m.abJahr) || (m.bisJahr != 0 && jahr > m.bisJahr)) continue;
        // Both are template text: the person texts come from the template, and
        // the template expands the number reference where it prints it.
        lokal->setVorlagentext(m.variable, m.nummer ? "${vordrucknr}. " : (vordrucknr == 1 ? t1 : t2));
        return;
    }
}

} // namespace quor::est
