// The data kind's mandatory-field determination: which field values become mandatory for a
// request of field identifiers, from the local rules, the form-mandatory and the global lists.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "metadata/IMetaContainer.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/IIdentifier.h"
#include "runtime/RtExternalIdentifier.h"

namespace varnokrules_35_0 {

namespace {

using Anfrage = std::set<RtInternalIdentifier>;

// A missing or non-string value yields a static empty string, so the returned reference always
// stays valid.
const std::string& text(const IMetaEntity& e, const std::string& key) {
    static const std::string leer;
    const std::string* t = boost::any_cast<std::string>(&e.getWert(key));
    return t != nullptr ? *t : leer;
}

// The index vector of an instance q for a field of c levels: q, then c - 1 zeros.
IndexVector instanzIndizes(unsigned long q, std::size_t ebenen) {
    // Always at least one level: q = 2 with 3 levels gives [2,0,0], and with 0 levels it gives
    // [2].
    IndexVector v(std::max<std::size_t>(ebenen, 1), 0);
    v[0] = static_cast<int>(q);
    return v;
}

// At scope end, deletes every identifier in the set unless menge has been cleared, which covers
// the early returns and the catch.
struct IdentifierLoeschen {
    std::set<const IIdentifier*>* menge;
    ~IdentifierLoeschen() {
        if (menge == nullptr) return;
        for (const IIdentifier* id : *menge) delete id;
    }
};

} // namespace

// params[0] must be a set of identifier pointers. The answer is a set of new RtExternalIdentifier
// pointers that the caller then owns. An empty any is returned for no parameters, an unknown
// field, an empty request, several sub-areas or any exception.
boost::any MetaDatenartVZApp::pflichtFelder(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        return boost::any();
    }
    std::set<const IIdentifier*> antwort;
    IdentifierLoeschen aufraeumen{&antwort};
    try {
        const auto& anfrageExtern = boost::any_cast<const std::set<const IIdentifier*>&>(params[0]);
        Anfrage anfrage;
        for (const IIdentifier* id : anfrageExtern) {
            if (!validierung_->hasMetaFeld(id->getFeldId())) {
                return boost::any();
            }
            const std::vector<int>& indizes = id->getIndizes();
            // Converting to unique names makes the same field asked under different names collapse
            // into one entry of the set.
            anfrage.emplace(validierung_->getUniqueName(id->getFeldId()), IndexVector(indizes.begin(), indizes.end()),
                            id->getUsb());
        }
        if (anfrage.empty()) {
            return boost::any();
        }
        // -2 marks an identifier without a sub-area, and the first other value fixes the sub-area:
        // {-2, 1, 1} gives 1, and {1, 2} aborts.
        int usb = anfrage.begin()->getUsbIndex();
        int instanz = 0;
        bool erste = true;
        std::set<std::string> formIds;
        for (const RtInternalIdentifier& r : anfrage) {
            if (r.getUsbIndex() != -2) {
                if (usb != -2 && usb != r.getUsbIndex()) {
                    return boost::any();  // the request spans several sub-areas
                }
                usb = r.getUsbIndex();
            }
            // A path unknown as a field is resolved through its place; a field still not found
            // counts as the form with the empty name.
            const IMetaFeld* feld = findFeld(r.getPath());
            if (feld == nullptr) {
                feld = feldAn(feldNachPfad(r.getPath()));
            }
            const IMetaContainer* form = feld ? static_cast<const MetaFeld*>(feld)->getVordruckContainer() : nullptr;
            formIds.insert(form ? text(*form, MetaKey::Name) : std::string());
            // instanz keeps the first index shared by all identifiers and becomes 0 when they
            // differ; at(0) throws on empty indices, which yields the empty answer.
            const int erster = r.getIndices().at(0);
            if (erste) instanz = erster;
            else if (instanz != erster) instanz = 0;
            erste = false;
        }

        Anfrage ergebnis;
        const auto& regeln =
            boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(entity_.getWert(MetaKey::AdditivPflichtfeld));
        for (const MetaLokalePflichtInfo& regel : regeln) {
            regel.addPflichtfelder(anfrage, usb, ergebnis);
        }
        // Form-mandatory fields apply only when every identifier lies on one form; otherwise the
        // global list is used.
        if (formIds.size() == 1) {
            vordruckPflichtfelder(*formIds.begin(), instanz, usb, ergebnis);
        } else {
            globalePflichtfelder(ergebnis);
        }
        for (const RtInternalIdentifier& r : ergebnis) {
            std::unique_ptr<IIdentifier> neu(new RtExternalIdentifier(
                validierung_->getPfadName(r.getPath()), std::vector<int>(r.getIndices().begin(), r.getIndices().end()),
                r.getUsbIndex()));
            // Pointers are compared, so each new identifier is inserted; release happens only
            // after the set holds it.
            if (antwort.insert(neu.get()).second) neu.release();
        }
    } catch (...) {
        // Nothing can be said: the caller gets the empty answer, never an error.
        return boost::any();
    }
    // The guard is cleared so the returned identifiers survive.
    aufraeumen.menge = nullptr;
    return antwort;
}

void MetaDatenartVZApp::vordruckPflichtfelder(const std::string& formId, int instanz, int usb,
                                              std::set<RtInternalIdentifier>& ergebnis) const {
    const auto felder = vordruckPflichtfelder_.find(formId);
    if (felder == vordruckPflichtfelder_.end()) return;
    for (const IMetaFeld* f : felder->second) {
        const auto* feld = static_cast<const MetaFeld*>(f);
        const std::string& name = text(*feld, MetaKey::UniqueName);
        const std::vector<unsigned long>& liste = feld->getVordruckPflichtfeldListe();
        const std::size_t ebenen = validierung_->getMaxIndicesFeld(name).size();
        // With a common instance, a field applies when its list holds 0 or that instance and is
        // entered once for that instance. Without one, every listed instance is entered: {1, 3}
        // gives instances 1 and 3.
        if (instanz != 0) {
            const bool gilt = std::any_of(liste.begin(), liste.end(), [instanz](unsigned long q) {
                return q == 0 || q == static_cast<unsigned long>(instanz);
            });
            if (gilt) ergebnis.emplace(name, instanzIndizes(static_cast<unsigned long>(instanz), ebenen), usb);
        } else {
            for (unsigned long q : liste) ergebnis.emplace(name, instanzIndizes(q, ebenen), usb);
        }
    }
}

void MetaDatenartVZApp::globalePflichtfelder(std::set<RtInternalIdentifier>& ergebnis) const {
    for (const IMetaFeld* f : globalePflichtfelder_) {
        const auto* feld = static_cast<const MetaFeld*>(f);
        const std::string& name = text(*feld, MetaKey::UniqueName);
        const std::size_t ebenen = validierung_->getMaxIndicesFeld(name).size();
        // Global entries carry -2, meaning no sub-area.
        for (unsigned long q : feld->getPflichtfeldListe()) ergebnis.emplace(name, instanzIndizes(q, ebenen), -2);
    }
}

} // namespace varnokrules_35_0
