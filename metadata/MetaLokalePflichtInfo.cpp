/*
 * Builds the index points at which a local mandatory-field rule applies, and adds the mandatory
 * identifiers for those points. The constructor parses the two range texts and records every index
 * level at which some condition or mandatory pattern holds -1. addPflichtfelder spans an iteration
 * space over those levels, taking each level's bounds from the admitted request identifiers. At
 * each point it instantiates the condition patterns and, when they match the whole request,
 * instantiates the mandatory patterns there as well.
 */
#include "metadata/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "runtime/IterationSpace.h"
#include "runtime/IterationSpaceIterator.h"
#include "runtime/IterationState.h"

namespace varnokrules_35_0 {

namespace {

// Splits at the first '-' and converts both halves, so "2-5" gives (2, 5). An empty text yields
// (0, 0), which admits only index 0.
std::pair<int, int> bereich(const std::string& text) {
    if (text.empty()) return {0, 0};
    const std::size_t strich = text.find('-');
    if (strich == std::string::npos) {
        // A single bound would leave the upper end undefined.
        throw std::invalid_argument("Der Bereich '" + text + "' hat nicht die Form von-bis.");
    }
    return {boost::lexical_cast<int>(text.substr(0, strich)), boost::lexical_cast<int>(text.substr(strich + 1))};
}

// Records the position of every -1 index in any pattern; patterns {-1, 3} and {2, -1, -1} give
// levels {0, 1, 2}. The set keeps the levels sorted and unique, so the largest one is rbegin().
void sammlePlatzhalter(const std::vector<RtIdentifierPattern>& muster, std::set<int>& ebenen) {
    for (const RtIdentifierPattern& m : muster) {
        for (std::size_t i = 0; i < m.getIndices().size(); ++i) {
            if (m.getIndices()[i] == -1) ebenen.insert(static_cast<int>(i));
        }
    }
}

} // namespace

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung* meta,
                                             std::vector<RtIdentifierPattern> bedingungen,
                                             std::vector<RtIdentifierPattern> pflichtfelder,
                                             const std::string& ersterBereich, const std::string& zweiterBereich)
    : bedingungen_(std::move(bedingungen)), pflichtfelder_(std::move(pflichtfelder)),
      ersterBereich_(bereich(ersterBereich)), zweiterBereich_(bereich(zweiterBereich)), meta_(meta) {
    sammlePlatzhalter(bedingungen_, platzhalterEbenen_);
    sammlePlatzhalter(pflichtfelder_, platzhalterEbenen_);
}

// Level 0 needs a first index within the first range. At a deeper level, an identifier whose last
// index sits at that level must have it within the second range, and one with more indices passes
// unchecked. With ranges (1, 3) and (2, 4), indices {2, 5} fail at level 1 and {2, 5, 7} pass.
bool MetaLokalePflichtInfo::zugelassen(const RtInternalIdentifier& id, std::size_t ebene) const {
    const auto& indizes = id.getIndices();
    if (ebene == 0) {
        return !indizes.empty() && ersterBereich_.first <= indizes[0] && indizes[0] <= ersterBereich_.second;
    }
    if (indizes.size() == ebene + 1) {
        return zweiterBereich_.first <= indizes.back() && indizes.back() <= zweiterBereich_.second;
    }
    return indizes.size() > ebene + 1;
}

void MetaLokalePflichtInfo::addPflichtfelder(const std::set<RtInternalIdentifier>& anfrage, int usb,
                                             std::set<RtInternalIdentifier>& ergebnis) const {
    // Without placeholder levels the space is the single point {1}, so each pattern is
    // instantiated once.
    std::vector<int> unten{1}, oben{1};
    if (!platzhalterEbenen_.empty()) {
        const auto ebenen = static_cast<std::size_t>(*platzhalterEbenen_.rbegin()) + 1;
        unten.assign(ebenen, 1);
        oben.assign(ebenen, 1);
        for (int e : platzhalterEbenen_) {
            const auto ebene = static_cast<std::size_t>(e);
            // A level that no admitted request identifier reaches keeps both bounds at -9. For
            // example, admitted values 4 and 2 at level 0 give bounds 2 and 4.
            unten[ebene] = oben[ebene] = -9;
            bool erster = true;
            for (const RtInternalIdentifier& r : anfrage) {
                if (!zugelassen(r, ebene) || r.getIndices().size() <= ebene) continue;
                const int wert = r.getIndices()[ebene];
                unten[ebene] = erster ? wert : std::min(unten[ebene], wert);
                oben[ebene] = erster ? wert : std::max(oben[ebene], wert);
                erster = false;
            }
        }
    }
    const IterationSpace raum(unten, oben);
    IterationSpaceIterator punkte(raum);
    while (punkte.hasNext()) {
        const IterationState punkt = punkte.next();
        const std::vector<int> werte(punkt.getValues().begin(), punkt.getValues().end());
        std::vector<RtInternalIdentifier> bedingt;
        bedingt.reserve(bedingungen_.size());
        for (const RtIdentifierPattern& b : bedingungen_) bedingt.push_back(b.toInternalIdentifier(werte, usb));
        // An empty request counts as covered, so the mandatory fields are added at every point of
        // the space. meta_ is dereferenced here and must be non-null once a match is tried.
        const bool abgedeckt = std::all_of(anfrage.begin(), anfrage.end(), [&](const RtInternalIdentifier& r) {
            return std::any_of(bedingt.begin(), bedingt.end(),
                               [&](const RtInternalIdentifier& c) { return c.matches(r, *meta_); });
        });
        if (abgedeckt) {
            for (const RtIdentifierPattern& p : pflichtfelder_) ergebnis.insert(p.toInternalIdentifier(werte, usb));
        }
    }
}

} // namespace varnokrules_35_0
