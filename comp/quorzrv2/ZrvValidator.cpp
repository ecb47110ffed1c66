/*
 * Each run derives a validation mode from the control data, hands the validator its
 * metadata-driven result adapter and the registered application conditions, and reduces the
 * adapter's counts to one return code. Conditions live twice: bedingungsListe_ holds the owning
 * pointers in insertion order, and bedingungen_ maps each name to the raw pointer the validator
 * sees, so addApplikationsbedingung must keep both in step. A partial check first collects
 * first-page identifiers from the metadata tree via sammleErsteSeiteFelder, which recurses through
 * sub-containers. Conditions must be initialised with the current run's data before the validator
 * is called.
 */
#include "comp/quorzrv2/ZrvValidator.h"

#include "comp/quorzrv2/DefdatenSteuernummerImpl.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZrvErgebnisAdapter.h"
#include "comp/quorzrv2/ZrvLoggerAdapter.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "runtime/Exceptions.h"
#include "runtime/ValidierungsModus.h"

#include <boost/any.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;
using varnokrules_35_0::IMetaContainer;
using varnokrules_35_0::IMetaFeld;
using varnokrules_35_0::ValidierungsModus;

namespace {

// Messages are dropped without a trace when no host logger is installed.
void log(int level, const std::string& text) {
    if (iface::IHostLogger* logger = getHostLogger()) {
        logger->log(level, text);
    }
}

// The count in plain decimal digits, as the classic locale writes it.
std::string anzahlText(const char* vorne, int anzahl, const char* hinten) {
    // For example ("Es wurden ", 3, " Hinweise gefunden") gives "Es wurden 3 Hinweise gefunden";
    // std::to_string adds no grouping separators.
    return vorne + std::to_string(anzahl) + hinten;
}

} // namespace

const char* const ZrvValidator::TEILPRUEFUNG_CONTAINER = "/ESt1A";

// The validator is only borrowed; its lifetime must cover every run of this step.
ZrvValidator::ZrvValidator(varnokrules_35_0::IVRValidator* validator) : validator_(validator) {
    if (validator_ == nullptr) {
        throw std::invalid_argument("ZrvValidator ohne Validator");
    }
}

void ZrvValidator::addApplikationsbedingung(const std::string& name,
                                            const boost::shared_ptr<ZrvApplikationsbedingung>& bedingung) {
    // A null condition is refused before either container is touched, so a failed call leaves the
    // registered set unchanged.
    if (!bedingung) {
        throw std::invalid_argument("Applikationsbedingung " + name + " ist NULL");
    }
    // On a repeated name, the old condition's owning entry is removed from the list while the map
    // still names it. The map entry is overwritten just after, so neither container keeps the
    // replaced condition.
    const auto alt = bedingungen_.find(name);
    if (alt != bedingungen_.end()) {
        bedingungsListe_.erase(std::remove_if(bedingungsListe_.begin(), bedingungsListe_.end(),
                                              [&](const boost::shared_ptr<ZrvApplikationsbedingung>& b) {
                                                  return b.get() == alt->second;
                                              }),
                               bedingungsListe_.end());
    }
    // The list is appended to before the map takes the raw pointer, so the map never points at an
    // object the list does not keep alive.
    bedingungsListe_.push_back(bedingung);
    bedingungen_[name] = bedingung.get();
}

int ZrvValidator::run(iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
                      Verarbeitungsergebnis& ergebnis) {
    // The adapter is built from the plugin context of this run and is passed to the validator as
    // its logger.
    ZrvLoggerAdapter logger(context.getPluginContext());
    if (logger.isDebugEnabled()) {
        log(iface::LOG_WARN, "Debug-Protokollierung des Validators ist eingeschaltet: vollständige Steuerfalldaten "
                             "werden in das Protokoll geschrieben");
    }

    // modus may point into defdaten, so defdaten must outlive every validator call below; both are
    // locals of run and end together.
    ValidierungsModus modus;
    // Without a tax-number service the runtime gets no definition data rather
    // than an adapter that would call through a null service.
    std::optional<DefdatenSteuernummerImpl> defdaten;
    if (context.getSteuernummerService() != nullptr) {
        defdaten.emplace(context.getSteuernummerService());
        modus.setDefdatenSteuernummer(&*defdaten);
    }
    // Hints wanted and errors wanted gives ALLE, hints only gives HINWEIS, and no hints gives
    // FEHLER whatever isFehlerGewuenscht says.
    if (controlData.isHinweiseGewuenscht()) {
        modus.setRegelart(controlData.isFehlerGewuenscht() ? ValidierungsModus::ALLE : ValidierungsModus::HINWEIS);
    } else {
        modus.setRegelart(ValidierungsModus::FEHLER);
    }

    const varnokrules_35_0::IMetaDatenartVZApp* meta = validator_->getMeta();
    // Missing metadata is a setup error and raises an exception rather than yielding a return
    // code.
    if (meta == nullptr) {
        throw std::invalid_argument("ZrvValidator: der Validator hat keine Metadaten");
    }
    static const std::string feldnamenEindeutig("Feldnamen_Eindeutig");
    // boost::any_cast throws boost::bad_any_cast if the metadata holds anything other than a bool
    // here; the flag tells the adapter how to treat field names.
    const bool kurzeNamen = boost::any_cast<bool>(meta->getWert(feldnamenEindeutig));
    ZrvErgebnisAdapter adapter(controlData, daten, ergebnis, kurzeNamen);

    // Every condition is bound to this run's data, context and adapter, in registration order,
    // before the validator can call it.
    for (const auto& bedingung : bedingungsListe_) {
        bedingung->init(&controlData, &daten, &context, &adapter);
    }

    // The identifiers of a partial check belong to the step until the run ends, in every outcome.
    std::vector<std::unique_ptr<ZRVIdentifier>> ersteSeite;
    try {
        if (controlData.isTeilpruefung()) {
            sammleErsteSeiteFelder(*meta, TEILPRUEFUNG_CONTAINER, ersteSeite);
            varnokrules_35_0::IIdentifierSet felder;
            for (const auto& feld : ersteSeite) {
                felder.insert(feld.get());
            }
            validator_->check(&daten, felder, bedingungen_, adapter, modus, &logger);
        } else {
            validator_->checkAll(&daten, bedingungen_, adapter, modus, &logger);
        }
    } catch (const varnokrules_35_0::ValidatorException& e) {
        log(iface::LOG_ERROR, std::string("Aufruf des Validators scheiterte: ") + e.what());
        return RC_INTERNER_FEHLER;
    }

    // The counts of categories 0 and 1 are summed, and any such finding wins over hints: 2 of
    // these and 5 hints still return RC_FEHLER.
    const int fehler = adapter.count(0) + adapter.count(1);
    if (fehler > 0) {
        log(iface::LOG_INFO, anzahlText("Es wurden ", fehler, " Plausibilisierungsfehler gefunden"));
        return RC_FEHLER;
    }
    if (adapter.getHinweisAnzahl() > 0) {
        log(iface::LOG_INFO, anzahlText("Es wurden ", adapter.getHinweisAnzahl(), " Hinweise gefunden"));
        return RC_HINWEISE;
    }
    log(iface::LOG_DETAIL, "Beende Validierung: Keine Fehler gefunden");
    return RC_OK;
}

void ZrvValidator::sammleErsteSeiteFelder(const varnokrules_35_0::IMetaDatenartVZApp& meta, const std::string& pfad,
                                          std::vector<std::unique_ptr<ZRVIdentifier>>& felder) {
    // The container is looked up by path through the metadata rather than taken from a parent, so
    // every recursion level asks meta again.
    const boost::any antwort = meta.getWertParams("MetaContainer", std::vector<boost::any>{boost::any(pfad)});
    const IMetaContainer* container = boost::any_cast<const IMetaContainer*>(antwort);
    // A null container logs and returns, keeping whatever identifiers earlier levels already
    // appended.
    if (container == nullptr) {
        log(iface::LOG_ERROR, "Unerwarteter Fehler: MetaContainer für Kontext " + pfad + " ist NULL.");
        return;
    }
    for (const IMetaFeld* feld : boost::any_cast<const std::vector<const IMetaFeld*>&>(container->getWert("FelderListe"))) {
        if (feld == nullptr) {
            log(iface::LOG_ERROR, "Unerwarteter Fehler: MetaFeld in Kontext " + pfad + " ist NULL.");
            continue;
        }
        // Each identifier owns a copy of the field's path name and is owned by the caller's
        // vector.
        if (boost::any_cast<bool>(feld->getWert("ErsteSeiteFeld"))) {
            felder.emplace_back(new ZRVIdentifier(boost::any_cast<const std::string&>(feld->getWert("PfadName")),
                                                  std::vector<int>{0, 0}, ZRVIdentifier::KEIN_USB));
        }
    }
    // A container's own fields are appended before those of its sub-containers, which gives a
    // depth-first order.
    for (const IMetaContainer* unter :
         boost::any_cast<const std::vector<const IMetaContainer*>&>(container->getWert("ContainerListe"))) {
        if (unter == nullptr) {
            log(iface::LOG_ERROR, "Unerwarteter Fehler: MetaContainer in Kontext " + pfad + " ist NULL.");
            continue;
        }
        sammleErsteSeiteFelder(meta, boost::any_cast<const std::string&>(unter->getWert("PfadName")), felder);
    }
}

} // namespace quor::zrv2
