/*
 * Runs the generated rule set for a check. checkAll picks one of three rule-set tables (errors,
 * hints, all) by the mode's rule kind, runs its declaration-level list and then each form driver
 * over that form's present instances. check runs the rules of each changed field through per-kind
 * checkers, after a preliminary pass over all fields. The tables of rules by internal field number
 * are built lazily once under call_once and then only read. runRegeln calls each rule member
 * through its member pointer and times and logs it only when trace is on.
 */
#include "generated/quor_10_2018/R_quor_10_2018.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/FieldValueStore.h"
#include "runtime/MainValidatorController.h"
#include "runtime/ValidierungsModus.h"

namespace quor_10_2018 {

using varnokrules_35_0::IMetaDataValidierung;
using varnokrules_35_0::ITeilValidierungChecker;
using varnokrules_35_0::MainValidatorController;
using varnokrules_35_0::RelevanteFelder;
using varnokrules_35_0::ValidierungsModus;

namespace {

// Builds, without throwing, the error that checkAll and check throw for a rule kind outside 0..2;
// kind 3, for example, gives "Regelart 3 wird nicht unterstuetzt.".
std::runtime_error nichtUnterstuetzt(int regelart) {
    return std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

// A group presence answer of 2 means: nothing of it holds data.
constexpr int kNichtVorhanden = 2;

} // namespace

// Delegates with the metadata's validation interface and the generated tables, then sets meta_,
// which the delegated constructor leaves null, so getMeta returns it.
R_quor_10_2018::R_quor_10_2018(Meta_quor_10_2018* meta)
    : R_quor_10_2018(meta->getMetaDataValidierung(), generatedRuleTables()) {
    meta_ = meta;
}

// Each member checker is pointed back at this rule set, and the all-checker needs both of its
// halves wired.
R_quor_10_2018::R_quor_10_2018(IMetaDataValidierung* meta, const RuleTables& tables)
    : meta_(nullptr), metaAccess_(meta), tables_(tables) {
    fehler_.setValidator(this);
    hinweis_.setValidator(this);
    alle_.fehler().setValidator(this);
    alle_.hinweis().setValidator(this);
}

R_quor_10_2018::~R_quor_10_2018() = default;

// Stores the address of each dispatch entry's rule list at its field's internal number and fills
// gaps with null; numbers 3 and 7 give a vector of size 8 with nulls at 0-2 and 4-6. A later entry
// with the same number overwrites the earlier one, and the pointers stay valid only while set
// lives.
std::vector<const RuleList*> R_quor_10_2018::nachNummer(IMetaDataValidierung* meta, const RuleSetTable& set) {
    std::vector<const RuleList*> tabelle;
    for (std::size_t i = 0; i < set.dispatchCount; ++i) {
        const DispatchEntry& eintrag = set.dispatch[i];
        const unsigned int nummer = meta->getInterneFeldnummer(eintrag.fieldId);
        if (nummer >= tabelle.size()) {
            tabelle.resize(nummer + 1, nullptr);
        }
        tabelle[nummer] = &eintrag.rules;
    }
    return tabelle;
}

void R_quor_10_2018::prepare(MainValidatorController&) {}

void R_quor_10_2018::checkAll(MainValidatorController& kontext, const ValidierungsModus& modus) {
    switch (const int regelart = modus.getRegelart()) {
    case 0:
        runFehler(kontext);
        break;
    case 1:
        runHinweis(kontext);
        break;
    case 2:
        runAlle(kontext);
        break;
    default:
        throw nichtUnterstuetzt(regelart);
    }
}

void R_quor_10_2018::check(MainValidatorController& kontext, const ValidierungsModus& modus,
                           const RelevanteFelder& relevante) {
    const int regelart = modus.getRegelart();
    std::unique_ptr<ITeilValidierungChecker> pruefer;
    switch (regelart) {
    case 0: {
        // check builds a fresh checker on each call and wires it to this rule set the same way the
        // constructor wires the members.
        auto fehler = std::make_unique<TVCheckFehler_quor_10_2018>();
        fehler->setValidator(this);
        pruefer = std::move(fehler);
        break;
    }
    case 1: {
        auto hinweis = std::make_unique<TVCheckHinweis_quor_10_2018>();
        hinweis->setValidator(this);
        pruefer = std::move(hinweis);
        break;
    }
    case 2: {
        auto alle = std::make_unique<TVCheckAlle_quor_10_2018>();
        alle->fehler().setValidator(this);
        alle->hinweis().setValidator(this);
        pruefer = std::move(alle);
        break;
    }
    default:
        throw nichtUnterstuetzt(regelart);
    }
    // The preliminary pass resolves every path before the chosen checker runs, so an unknown path
    // throws before any rule of that kind runs.
    TVCheckPreliminary_quor_10_2018 vorab;
    vorab.setValidator(this);

    // The index values go to the rules as a plain vector; one copy per field of the set.
    std::vector<std::vector<int>> indizes;
    // Reserving up front means no later emplace_back reallocates, so each inner vector keeps its
    // address while the loop continues.
    indizes.reserve(relevante.size());
    for (const auto& [pfad, identifier] : relevante) {
        indizes.emplace_back(identifier.getIndices().begin(), identifier.getIndices().end());
        vorab.checkFeld(kontext, metaAccess_->getInterneFeldnummer(pfad), indizes.back());
    }
    // The second loop walks relevante in the same order as the first, so the counter pairs each
    // field with the index vector copied for it.
    std::size_t i = 0;
    for (const auto& eintrag : relevante) {
        pruefer->checkFeld(kontext, metaAccess_->getInterneFeldnummer(eintrag.first), indizes[i++]);
    }
}

void R_quor_10_2018::runFehler(MainValidatorController& kontext) { runSet(tables_.fehler, kontext); }

void R_quor_10_2018::runHinweis(MainValidatorController& kontext) { runSet(tables_.hinweis, kontext); }

void R_quor_10_2018::runAlle(MainValidatorController& kontext) { runSet(tables_.alle, kontext); }

void R_quor_10_2018::sichereNummern() const {
    // This acquire load pairs with the release store inside call_once, so a thread that reads true
    // also sees both filled vectors without entering call_once.
    if (nummernGebaut_.load(std::memory_order_acquire)) {
        return;
    }
    std::call_once(nummernFlag_, [this] {
        std::vector<const RuleList*> fehler = nachNummer(metaAccess_, tables_.fehler);
        std::vector<const RuleList*> hinweis = nachNummer(metaAccess_, tables_.hinweis);
        // Both vectors are swapped in only after both builds succeed, so a throw from nachNummer
        // leaves the members empty and the flag false.
        fehlerNachNummer_.swap(fehler);
        hinweisNachNummer_.swap(hinweis);
        nummernGebaut_.store(true, std::memory_order_release);
    });
}

const RuleList* R_quor_10_2018::fehlerEintrag(unsigned int feldnummer) const {
    sichereNummern();
    // A number past the table's end means no rule reports on that field, so the result is null.
    return feldnummer < fehlerNachNummer_.size() ? fehlerNachNummer_[feldnummer] : nullptr;
}

const RuleList* R_quor_10_2018::hinweisEintrag(unsigned int feldnummer) const {
    sichereNummern();
    return feldnummer < hinweisNachNummer_.size() ? hinweisNachNummer_[feldnummer] : nullptr;
}

void R_quor_10_2018::runSet(const RuleSetTable& set, MainValidatorController& kontext) {
    // Declaration-level rules run with the single index value 0.
    const std::vector<int> erklaerung{0};
    runRegeln(set.erklaerung, kontext, erklaerung);
    for (std::size_t f = 0; f < set.formCount; ++f) {
        runForm(set.forms[f], kontext);
    }
}

void R_quor_10_2018::runForm(const FormDriver& form, MainValidatorController& kontext) {
    const std::string name(form.form);
    // A presence answer of 2 for instance 0 skips the whole form before its instances are read.
    if (kontext.isGroupPresent(name, 0, 0) == kNichtVorhanden) {
        return;
    }
    // The present instances up to the form's maximum, in ascending order, whatever their
    // sub-area: the numbers for which isGroupPresent(name, instanz, 0) holds, found without
    // asking for every number up to the maximum.
    const varnokrules_35_0::FieldValueStore::FormInstanzen* instanzen = kontext.getFieldValueStore()->getFormInstanzen(name);
    if (!instanzen) {
        return;
    }
    // A single index vector is reused: its one entry is overwritten per instance and passed to
    // every rule of the form.
    std::vector<int> index{0};
    const auto laufe = [&](int instanz) {
        index[0] = instanz;
        runRegeln(form.list, kontext, index);
    };
    // With one sub-area, its numbers are walked as stored, with no copy or sort.
    if (instanzen->size() == 1) {
        for (const int instanz : instanzen->begin()->second) {
            // Instances outside 1..maxInstance are skipped; with maxInstance 14, instance 15 never
            // runs.
            if (instanz >= 1 && instanz <= form.maxInstance) {
                laufe(instanz);
            }
        }
        return;
    }
    // Several sub-areas are merged, sorted and deduplicated; {1, 3} and {2, 3} give 1, 2, 3, so
    // instance 3 runs once.
    std::vector<int> alle;
    for (const auto& [usb, nummern] : *instanzen) {
        alle.insert(alle.end(), nummern.begin(), nummern.end());
    }
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    for (const int instanz : alle) {
        if (instanz >= 1 && instanz <= form.maxInstance) {
            laufe(instanz);
        }
    }
}

void R_quor_10_2018::runRegeln(const RuleList& liste, MainValidatorController& kontext,
                               const std::vector<int>& index) {
    // The trace switch is a host setting behind a virtual call; asked once per list, so that
    // with trace off a rule call reads no clock and builds no name text.
    if (!kontext.getValidationLogger()->isTraceEnabled()) {
        for (std::size_t r = 0; r < liste.count; ++r) {
            (this->*liste.calls[r].method)(kontext, index);
        }
        return;
    }
    // The instance that is logged is the first index value, or 0 for an empty index.
    const int instanz = index.empty() ? 0 : index.front();
    for (std::size_t r = 0; r < liste.count; ++r) {
        const RuleCall& regel = liste.calls[r];
        const auto start = kontext.startRuleTimer();
        (this->*regel.method)(kontext, index);
        kontext.logRuleTime(regel.name, instanz, start);
    }
}

} // namespace quor_10_2018
