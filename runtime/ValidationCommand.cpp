/*
 * Runs a full or a partial validation. Both entry points load the store with the application
 * conditions and the data and run the formal check. Only if weiterNachFormalerPruefung allows it
 * do they build a MainValidatorController over the result, store and logger and hand it to the
 * rule set. The partial check first turns the caller's identifiers into internal ones, expanding
 * groups into their fields. It then renumbers them through the store, decides whether only single
 * sub-areas are checked, and passes the rule set a per-path map built by relevanteFelder. Both
 * entry points end by logging their elapsed time.
 */
#include "runtime/ValidationCommand.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "metadata/IMetaDataValidierung.h"
#include "metadata/IdentifierHilfen.h"
#include "runtime/IErgebnis.h"
#include "runtime/IndexVectorSlice.h"
#include "runtime/MainValidatorController.h"

namespace varnokrules_35_0 {

ValidationCommand::ValidationCommand(IValidatorIntern* regelmenge, const ValidierungsModus& modus,
                                     IMetaDataValidierung* meta, ILogger* logger)
    : CheckCommand(regelmenge, modus, meta, logger) {}

ValidationCommand::~ValidationCommand() = default;

void ValidationCommand::checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis) {
    ValidationLogger& logger = getLogger();
    const ValidationLogger::Zeitpunkt start = logger.startTimer();
    getStore().setApplikationsBedingungen(bedingungen);
    getStore().setDaten(daten);
    // No relevant set is passed, so the formal check is not narrowed to chosen fields.
    checkFormal(nullptr, ergebnis);
    if (weiterNachFormalerPruefung(ergebnis)) {
        MainValidatorController kontext(&ergebnis, &getStore(), &logger, &modus(), meta(), this);
        static const std::string starte("Starte alleRegeln");
        logger.info(starte);
        regelmenge()->prepare(kontext);
        regelmenge()->checkAll(kontext, getModus());
    }
    static const std::string dauer("Die Validierung der neuen Schnittstelle benoetigt ");
    logger.logElapsed(dauer, start);
}

void ValidationCommand::expandiereGruppe(const RtInternalIdentifier& gruppe, std::set<RtInternalIdentifier>& ziel,
                                         std::vector<std::string>& pfade) const {
    const IndexVector& indizes = gruppe.getIndices();
    // The children get the group's indices sliced from 0 to n. Here n is 2 when field names are
    // unique; otherwise it is one more than the group's count, so a group with indices {1, 2}
    // slices to 3.
    const std::size_t n = meta()->isFeldnamenEindeutig() ? 2 : indizes.size() + 1;
    const IndexVector kind = indexSlice(indizes, 0, n);
    // Fields are added before sub-groups are recursed into, and every child keeps the group's
    // sub-area index.
    for (const std::string& feld : meta()->getFeldNamen(gruppe.getPath())) {
        ziel.insert(RtInternalIdentifier(feld, kind, gruppe.getUsbIndex()));
        pfade.push_back(feld);
    }
    for (const std::string& untergruppe : meta()->getContainerPfade(gruppe.getPath())) {
        expandiereGruppe(RtInternalIdentifier(untergruppe, kind, gruppe.getUsbIndex()), ziel, pfade);
    }
}

RelevanteFelder ValidationCommand::relevanteFelder(const std::set<RtInternalIdentifier>& relevante) {
    RelevanteFelder felder;
    for (const RtInternalIdentifier& id : relevante) {
        // The first identifier of a path, in set order, is kept as is. Each later one with that
        // path sets to 0 every index position where it differs or is shorter. For example, {1, 2}
        // followed by {1, 3} gives {1, 0}.
        const auto eintrag = felder.find(id.getPath());
        if (eintrag == felder.end()) {
            felder.emplace(id.getPath(), id);
            continue;
        }
        RtInternalIdentifier& gemeinsam = eintrag->second;
        IndexVector indizes = gemeinsam.getIndices();
        const IndexVector& neu = id.getIndices();
        // Only positions of the kept identifier are checked, so extra indices of a longer
        // identifier are ignored.
        for (std::size_t k = 0; k < indizes.size(); ++k) {
            if (k >= neu.size() || indizes[k] != neu[k]) {
                indizes[k] = 0;
            }
        }
        gemeinsam.setIndices(indizes);
        if (gemeinsam.getUsbIndex() != id.getUsbIndex()) {
            gemeinsam.setUsbIndex(0);
        }
    }
    return felder;
}

void ValidationCommand::check(IDaten* daten, const IIdentifierSet& felder, const ApplikationsBedingungen& bedingungen,
                              IErgebnis& ergebnis) {
    ValidationLogger& logger = getLogger();
    FieldValueStore& store = getStore();
    const ValidationLogger::Zeitpunkt start = logger.startTimer();
    store.setApplikationsBedingungen(bedingungen);
    store.setDaten(daten);
    store.setRelevanteIdentifier(felder);

    std::set<RtInternalIdentifier> relevante;
    for (const IIdentifier* feld : felder) {
        const std::string& text = feld->getFeldId();
        const bool istFeld = meta()->hasMetaFeld(text);
        // An id that is neither a field nor a container in the metadata is recorded as unknown and
        // takes no further part in the check.
        if (!istFeld && !meta()->hasMetaContainer(text)) {
            store.addUnbekanntesFeld(*feld);
            continue;
        }
        const RtInternalIdentifier intern = toRtInternalIdentifier(*feld, *meta());
        std::vector<std::string> pfade;
        if (istFeld) {
            relevante.insert(intern);
            pfade.push_back(intern.getPath());
        } else {
            expandiereGruppe(intern, relevante, pfade);
        }
        // A usb of 0 on the caller's identifier marks all sub-areas of every path it expanded to.
        if (feld->getUsb() == 0) {
            for (const std::string& pfad : pfade) {
                store.markiereAlleUsb(pfad);
            }
        }
    }

    const int formaleFehler = checkFormal(&relevante, ergebnis);
    if (logger.isInfoEnabled()) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << "Ende der formalen Ueberpruefung fuer relevante Felder - " << formaleFehler << " Fehler gefunden.";
        logger.info(text.str());
    }
    if (weiterNachFormalerPruefung(ergebnis)) {
        std::set<RtInternalIdentifier> intern;
        // From here on, the renumbered identifiers drive the partial check, not the caller's.
        store.getRenumbering().renumber(relevante, intern);
        store.setTeilpruefungsIdentifier(intern);
        const int usbMaximum = getHoechstesUsbMaximum();
        // A maximum of -1 skips the single-sub-area decision entirely.
        if (usbMaximum != -1) {
            store.setNurEinzelneUsb(false);
            // With an empty set, only single sub-areas are checked when the maximum is nonzero.
            // Otherwise it takes every identifier naming a sub-area other than 0 and a count of
            // distinct ones different from the maximum. With a maximum of 3, ids in sub-areas 1
            // and 2 give true, while 1, 2 and 3 give false.
            if (intern.empty()) {
                store.setNurEinzelneUsb(usbMaximum != 0);
            } else {
                bool alleMitUsb = true;
                std::set<int> usbs;
                for (const RtInternalIdentifier& id : intern) {
                    alleMitUsb = alleMitUsb && id.getUsbIndex() != 0;
                    usbs.insert(id.getUsbIndex());
                }
                store.setNurEinzelneUsb(alleMitUsb && static_cast<int>(usbs.size()) != usbMaximum);
            }
        }
        for (const RtInternalIdentifier& id : intern) {
            store.addRelevant(id);
        }
        const RelevanteFelder relevanteMap = relevanteFelder(intern);
        MainValidatorController kontext(&ergebnis, &store, &logger, &modus(), meta(), this);
        // The context is prepared for a partial check before the rule set runs on it.
        kontext.preparePartialCheck();
        regelmenge()->check(kontext, getModus(), relevanteMap);
    }
    logger.logElapsed("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

} // namespace varnokrules_35_0
