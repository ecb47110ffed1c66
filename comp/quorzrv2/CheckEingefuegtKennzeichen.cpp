#include "comp/quorzrv2/CheckEingefuegtKennzeichen.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/Warnungsarten.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/IIdentifier.h"

#include <boost/any.hpp>

#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quor::zrv2 {

namespace {

// Paths of neighbouring fields mostly have the same length and differ in their last bytes
// (the field id): those are compared first.
bool gleichePfade(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    return n == b.size() && (n == 0 || (a[n - 1] == b[n - 1] && std::memcmp(a.data(), b.data(), n - 1) == 0));
}

} // namespace

CheckEingefuegtKennzeichen::CheckEingefuegtKennzeichen(const varnokrules_35_0::IMetaDatenartVZApp& meta)
    : meta_(&meta) {}

int CheckEingefuegtKennzeichen::run(quor::plugin2::iface::IControlData&, ZRVDaten& daten, const ProcessingContext&,
                                    Verarbeitungsergebnis&) {
    const std::unique_ptr<varnokrules_35_0::IDatenIterator> iterator(daten.getIterator());
    bool gefunden = false;
    const char* const unbekanntVor = "Unbekanntes Feld \"";
    static const std::string unbekanntNach =
        "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
    // A block of many unknown fields names the first few and counts the rest.
    Warnungsarten unbekannt;
    const auto ende = [&unbekannt](int code) {
        for (const std::string& zeile : unbekannt.zusammenfassung()) {
            logZeile(3, zeile);
        }
        return code;
    };
    // One parameter list serves the lookups of all values (made at the first one).
    std::vector<boost::any> parameter;
    // Fields looked up in this run, remembered after the walk.
    std::vector<std::pair<std::string, bool>> gelernt;
    // The values come in path order: the rows and instances of one field follow
    // each other and share the mark of the field found last in the table (its
    // key stays in place while the walk holds the lock).
    const std::string* letzterPfad = nullptr;
    // The path text of the last value: values of one field mostly share it.
    const std::string* letzterText = nullptr;
    bool letzteMarke = false;
    {
        const std::shared_lock<std::shared_mutex> lesen(sperre_);
        for (; iterator->hasNext(); iterator->next()) {
            const varnokrules_35_0::IIdentifier* feld = iterator->getIdentifier();
            if (feld == nullptr) {
                logZeile(4, "Daten-Iterator liefert einen ungueltigen Identifier");
                return ende(RC_INTERNER_FEHLER);
            }
            const std::string& pfad = feld->getFeldId();
            try {
                bool markiert = false;
                if (letzterPfad != nullptr && (&pfad == letzterText || gleichePfade(pfad, *letzterPfad))) {
                    markiert = letzteMarke;
                    letzterText = &pfad;
                } else if (const auto bekannt = markiert_.find(pfad); bekannt != markiert_.end()) {
                    markiert = bekannt->second;
                    letzterPfad = &bekannt->first;
                    letzterText = &pfad;
                    letzteMarke = markiert;
                } else {
                    if (parameter.empty()) {
                        parameter.resize(1);
                    }
                    parameter[0] = pfad;
                    const auto* metaFeld = boost::any_cast<const varnokrules_35_0::IMetaFeld*>(
                        meta_->getWertParams(varnokrules_35_0::MetaKey::MetaFeld, parameter));
                    if (metaFeld == nullptr) {
                        if (unbekannt.zaehle(unbekanntVor, unbekanntNach)) {
                            logZeile(3, unbekanntVor + pfad + unbekanntNach);
                        }
                        continue;
                    }
                    // Read in place: no copy of the mark.
                    const auto* kennzeichen = boost::any_cast<std::string>(
                        &metaFeld->getWert(varnokrules_35_0::MetaKey::EingefuegtKennzeichen));
                    if (kennzeichen == nullptr) {
                        throw boost::bad_any_cast();
                    }
                    markiert = *kennzeichen == "J" || *kennzeichen == "P";
                    gelernt.emplace_back(pfad, markiert);
                }
                if (markiert) {
                    logZeile(4, "Nutzdaten enthalten das Feld \"" + pfad +
                                    "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                    gefunden = true;
                }
            } catch (const std::runtime_error& fehler) {
                logZeile(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" + pfad + "\" : " +
                                fehler.what());
                return ende(RC_INTERNER_FEHLER);
            }
        }
    }
    if (!gelernt.empty()) {
        const std::unique_lock<std::shared_mutex> schreiben(sperre_);
        for (auto& [pfad, markiert] : gelernt) {
            markiert_.emplace(std::move(pfad), markiert);
        }
    }
    return ende(gefunden ? RC_EINGEFUEGT : RC_OK);
}

boost::shared_ptr<INutzdatenProcessingStep>
createCheckEingefuegtKennzeichen(const varnokrules_35_0::IMetaDatenartVZApp& meta) {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckEingefuegtKennzeichen(meta));
}

} // namespace quor::zrv2
