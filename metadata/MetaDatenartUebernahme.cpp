// The data kind's keyed data-transfer operations: required target fields, fill-in mappings of a
// source data kind, and fill-in mappings from a data set of the same or the previous year.

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/IDefdatenSteuernummer.h"
#include "metadata/IMetaFeld.h"
#include "metadata/IUebernahmeDefinition.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/MetaZuordnung.h"
#include "metadata/WexaErgebnisImpl.h"
#include "metadata/WexaLoggerImpl.h"
#include "metadata/ZuordnungsVorschrift.h"
#include "runtime/IApplikationsBed.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/IIdentifier.h"
#include "runtime/ILogger.h"
#include "runtime/IVRValidator.h"
#include "runtime/ValidierungsModus.h"

namespace varnokrules_35_0 {

namespace {

using Zuordnungen = std::vector<std::vector<const IMetaZuordnung*>>;

// The mode is built once on first use and shared by every call; benoetigteZielFelder validates the
// caller's data with it.
const ValidierungsModus& uebernahmeModus() {
    static const ValidierungsModus modus = [] {
        ValidierungsModus m;
        m.setPruefungsart(2);
        m.setRegelart(2);
        return m;
    }();
    return modus;
}

// One shared empty set of application conditions, so the data check applies none.
const ApplikationsBedingungen& keineBedingungen() {
    static const ApplikationsBedingungen leer;
    return leer;
}

// Deletes every mapping in every group and empties the outer vector. The mapping builders use it
// to undo a partly built result before rethrowing.
void loesche(Zuordnungen& z) {
    for (auto& inner : z) {
        for (const IMetaZuordnung* m : inner) delete m;
    }
    z.clear();
}

struct IteratorLoeschen {
    void operator()(IDatenIterator* it) const { delete it; }
};

// Collects the field id of every entry the data's iterator yields. A null iterator gives an empty
// set, and the deleter frees the iterator on every exit.
std::set<std::string> pfadeDer(const IDaten& daten) {
    std::set<std::string> pfade;
    std::unique_ptr<IDatenIterator, IteratorLoeschen> it(daten.getIterator());
    for (; it && it->hasNext(); it->next()) pfade.insert(it->getIdentifier()->getFeldId());
    return pfade;
}

// Casting through a pointer returns null instead of throwing, so a wrongly typed parameter becomes
// a runtime_error with the caller's text. The held value is returned as it is and may itself be a
// null pointer, which callers check on their own.
template <typename T>
T zeiger(const boost::any& wert, const char* fehlertext) {
    const T* t = boost::any_cast<T>(&wert);
    if (t == nullptr) throw std::runtime_error(fehlertext);
    return *t;
}

} // namespace

// Joins the six transfer key names with '#' once and then tests the key with a substring search of
// that text, not with a set lookup.
bool isTransferKey(const std::string& key) {
    static const std::string alle = MetaKey::MetaFeld + "#" + MetaKey::ZielDatenart + "#" + MetaKey::QuellDatenarten +
                                    "#" + MetaKey::ZuordnungEinfuelldaten + "#" +
                                    MetaKey::ZuordnungBenoetigteZielFelder + "#" +
                                    MetaKey::ZuordnungReferenzierteQuellfelder;
    return alle.find(key) != std::string::npos;
}

// Expects the data (IDaten*), a result (IErgebnis*) and optionally a logger. If the data check
// records any entry under count(1), the result holds an empty identifier set. If no assignment
// rule references one of the data's field ids, the result is an empty any. Otherwise it is the set
// of target fields that all matching rules need.
boost::any MetaDatenartVZApp::benoetigteZielFelder(const std::vector<boost::any>& params) const {
    if (params.size() != 2 && params.size() != 3) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    }
    if (params[0].empty()) {
        throw std::runtime_error("Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder "
                                 "enthalten und darf nicht empty sein.");
    }
    const char* keinErgebnis = "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss eine Instanz von "
                               "IErgebnis enthalten und darf nicht null sein.";
    if (params[1].empty()) throw std::runtime_error(keinErgebnis);
    IDaten* daten =
        zeiger<IDaten*>(params[0], "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein.");
    IErgebnis* ergebnis = zeiger<IErgebnis*>(
        params[1], "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IErgebnis* sein.");
    if (ergebnis == nullptr) throw std::runtime_error(keinErgebnis);
    ILogger* logger = params.size() == 3 ? zeiger<ILogger*>(params[2], "Der dritte zusaetzlich zum Schluessel "
                                                                      "uebergebene Parameter muss vom Typ const "
                                                                      "ILogger* sein.")
                                         : nullptr;
    if (daten == nullptr) {
        throw std::runtime_error("Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder "
                                 "enthalten und darf nicht empty sein.");
    }
    // Wraps the caller's result and logger (which may be null) so the validator can report into
    // them.
    WexaErgebnisImpl wexaErgebnis(ergebnis);
    WexaLoggerImpl wexaLogger(logger);
    uebernahme_->getValidator()->checkAll(daten, keineBedingungen(), wexaErgebnis, uebernahmeModus(), &wexaLogger);
    std::set<const IIdentifier*> felder;
    // An empty set returned here is still a non-empty any, which a caller can tell apart from the
    // "no rule matched" case at the end.
    if (ergebnis->count(1) > 0) {
        return felder;
    }
    const std::set<std::string> pfade = pfadeDer(*daten);
    std::vector<ZuordnungsVorschrift*> vorschriften;
    uebernahme_->getZuordnungsVorschriften(vorschriften);
    bool getroffen = false;
    for (const ZuordnungsVorschrift* v : vorschriften) {
        if (!v->referenziertQuellpfad(pfade)) continue;
        getroffen = true;
        // Both target-field lists of a rule are merged. containsEqualIdentifier compares by
        // equality, not by pointer, so the same field reached through two rules or both lists is
        // added once.
        for (const auto* liste : {&v->benoetigteZielfelder1, &v->benoetigteZielfelder2}) {
            for (const IIdentifier* id : *liste) {
                if (!containsEqualIdentifier(felder, id)) felder.insert(id);
            }
        }
    }
    return getroffen ? boost::any(felder) : boost::any();
}

// Takes a source and a target value map, checks each against its own metadata (the target kind is
// the source kind's ZielDatenart), and returns one group of fill-in mappings for each assignment
// rule that references a source path and yields at least one mapping. The caller owns the returned
// mapping pointers.
boost::any MetaDatenartVZApp::einfuelldaten(const std::vector<boost::any>& params) const {
    if (params.size() != 2) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
    if (params[0].empty()) {
        throw std::runtime_error("Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder "
                                 "enthalten und darf nicht empty sein.");
    }
    if (params[1].empty()) {
        throw std::runtime_error("Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder "
                                 "enthalten und darf nicht empty sein.");
    }
    const auto* quellWerte = boost::any_cast<CallerValueMap>(&params[0]);
    const auto* zielWerte = boost::any_cast<CallerValueMap>(&params[1]);
    if (quellWerte == nullptr || zielWerte == nullptr) {
        throw std::runtime_error("Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ "
                                 "std::map<PIIdentifier, std::string> sein.");
    }
    // The caller's maps are converted before checking, so checkValueMap and the builders work on
    // TransferValueMap keys.
    TransferValueMap s, t;
    toTransferValueMap(*quellWerte, s);
    toTransferValueMap(*zielWerte, t);
    const IMetaDatenartVZApp* quellMeta = uebernahme_->getQuellMetadaten();
    checkValueMap(s, *quellMeta);
    // A missing or null ZielDatenart on the source metadata stops the call before any mapping is
    // built.
    const auto* zielMeta = boost::any_cast<const IMetaDatenartVZApp*>(&quellMeta->getWert(MetaKey::ZielDatenart));
    if (zielMeta == nullptr || *zielMeta == nullptr) {
        throw std::runtime_error("Die Quelldatenart nennt keine Zieldatenart.");
    }
    checkValueMap(t, **zielMeta);

    // Rules are matched by the paths of the source values, not by their field ids.
    std::set<std::string> pfade;
    for (const auto& e : s) pfade.insert(e.first.getPath());
    std::vector<ZuordnungsVorschrift*> vorschriften;
    uebernahme_->getZuordnungsVorschriften(vorschriften);
    Zuordnungen ergebnis;
    try {
        for (const ZuordnungsVorschrift* v : vorschriften) {
            if (!v->referenziertQuellpfad(pfade)) continue;
            std::vector<ZuordnungsInstanz> instanzen = buildInstances(*v, s, t, *uebernahme_);
            if (instanzen.empty()) continue;
            const std::vector<MetaZuordnung*> zuordnungen = buildMappings(instanzen, s, t);
            if (!zuordnungen.empty()) ergebnis.emplace_back(zuordnungen.begin(), zuordnungen.end());
        }
    } catch (...) {
        loesche(ergebnis);
        throw;
    }
    return ergebnis;
}

// With vorjahr the parameters are data, an unused value map, the tax-number definition and the map
// for rejected entries; without it the unused map is dropped, giving three. Each accepted data
// entry becomes its own group holding one mapping from a clone of its identifier to a second clone
// with the same value. Rejected entries go into the caller's map.
boost::any MetaDatenartVZApp::einfuelldatenAusDaten(const std::vector<boost::any>& params, bool vorjahr) const {
    const std::size_t anzahl = vorjahr ? 4 : 3;
    if (params.size() != anzahl) {
        throw std::runtime_error(vorjahr ? "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein"
                                         : "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    }
    const char* nichtNull = "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";
    // Every parameter must hold some value before any cast, so an empty slot yields the null
    // message rather than a type error.
    for (const boost::any& p : params) {
        if (p.empty()) throw std::runtime_error(nichtNull);
    }
    IDaten* daten =
        zeiger<IDaten*>(params[0], "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein.");
    IDefdatenSteuernummer* defdaten = nullptr;
    CallerValueMap* abgelehnt = nullptr;
    if (vorjahr) {
        const CallerValueMap* ungenutzt =
            zeiger<CallerValueMap*>(params[1], "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom "
                                               "Typ std::map<PIIdentifier, std::string>* sein.");
        if (ungenutzt == nullptr) throw std::runtime_error(nichtNull);
        defdaten = zeiger<IDefdatenSteuernummer*>(
            params[2], "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDefdatenSteuernummer* "
                       "sein.");
        abgelehnt = zeiger<CallerValueMap*>(params[3], "Der vierte zusaetzlich zum Schluessel uebergebene Parameter "
                                                        "muss vom Typ std::map<PIIdentifier, std::string>* sein.");
    } else {
        defdaten = zeiger<IDefdatenSteuernummer*>(
            params[1], "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDefdatenSteuernummer "
                       "sein.");
        abgelehnt = zeiger<CallerValueMap*>(params[2], "Der dritte zusaetzlich zum Schluessel uebergebene Parameter "
                                                        "muss vom Typ std::map<PIIdentifier, std::string>* sein.");
    }
    // defdaten may stay null; it is passed on to the field validation as it is.
    if (daten == nullptr || abgelehnt == nullptr) throw std::runtime_error(nichtNull);

    Zuordnungen ergebnis;
    try {
        std::unique_ptr<IDatenIterator, IteratorLoeschen> it(daten->getIterator());
        for (; it && it->hasNext(); it->next()) {
            const IIdentifier* id = it->getIdentifier();
            const std::string wert = daten->getWert(*id);
            // emplace keeps the first value stored for an identifier and ignores later ones.
            if (!annehmbar(*id, wert, defdaten)) {
                abgelehnt->emplace(id, wert);
                continue;
            }
            // The clones are released only after the MetaZuordnung constructor returns, so if it
            // throws the unique_ptrs still delete them.
            std::unique_ptr<IIdentifier> quelle(id->clone()), ziel(id->clone());
            const ZuordnungZiel zielEinheit{{{ziel.get()}, wert}};
            std::unique_ptr<MetaZuordnung> m(new MetaZuordnung({quelle.get()}, zielEinheit, false, 1));
            quelle.release();
            ziel.release();
            ergebnis.emplace_back();
            ergebnis.back().push_back(m.release());
        }
    } catch (...) {
        loesche(ergebnis);
        throw;
    }
    return ergebnis;
}

// Accepts an entry only if the field exists, its value passes the field's validation, each index
// lies in 1..maximum for its position, and the USB number fits the form. For example, with maxima
// {5, 3} the indices {2, 3} pass, while {0, 1} or {2} fail.
bool MetaDatenartVZApp::annehmbar(const IIdentifier& id, const std::string& wert,
                                  IDefdatenSteuernummer* defdaten) const {
    const IMetaFeld* feld = findFeld(id.getFeldId());
    if (feld == nullptr) return false;
    try {
        // Validation reports failure by throwing runtime_error; other exception types propagate to
        // the caller.
        feld->getWertParams(MetaKey::Validierung, {boost::any(wert), boost::any(defdaten)});
    } catch (const std::runtime_error&) {
        return false;
    }
    const auto* maxima = boost::any_cast<std::vector<long>>(&feld->getWert(MetaKey::MaxIndices));
    const std::vector<int>& indizes = id.getIndizes();
    if (maxima == nullptr || maxima->size() != indizes.size()) return false;
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (indizes[i] <= 0 || indizes[i] > (*maxima)[i]) return false;
    }
    const std::string* uniqueName = boost::any_cast<std::string>(&feld->getWert(MetaKey::UniqueName));
    // -2 stands for "no USB limit known" when the field has no string unique name. Then only an
    // identifier whose USB is also -2 is accepted; otherwise the USB must lie in 1..m, so with m =
    // 3 a USB of 2 passes and 0 fails.
    const int m = uniqueName != nullptr ? validierung_->getMaxUsb(*uniqueName) : -2;
    return m == -2 ? id.getUsb() == -2 : id.getUsb() > 0 && id.getUsb() <= m;
}

} // namespace varnokrules_35_0
