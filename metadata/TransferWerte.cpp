/*
 * Turns identifier texts of the form Pfad[i,j], and ;-separated lists of them, into external or
 * internal identifiers. It also copies caller value maps into internal transfer maps, validates
 * transferred values against the field metadata, adds up number texts in a field's decimal format,
 * and gathers index information from transfer maps. A value counts as present only when it is
 * neither empty nor "null".
 */
#include "metadata/TransferWerte.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/IIdentifier.h"
#include "runtime/RationalNumber.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtStringUtil.h"

namespace varnokrules_35_0 {

namespace {

struct Bezeichner {
    std::string pfad;
    std::vector<int> indizes;
};

// Generated tables always write P[i,j]; anything else is refused rather than guessed.
Bezeichner parse(const std::string& text) {
    std::vector<std::string> teile;
    // Example: "P[1,2]" splits into P and 1,2]; the last character is dropped and the rest is
    // split at commas into 1 and 2. A piece that is not an integer makes lexical_cast throw.
    RtStringUtil::split(text, '[', teile);
    if (teile.size() < 2 || teile[1].size() < 2) {
        throw std::runtime_error("Der Feldbezeichner '" + text + "' hat nicht die Form Pfad[Index,...].");
    }
    Bezeichner b;
    b.pfad = teile[0];
    std::vector<std::string> stuecke;
    RtStringUtil::split(teile[1].substr(0, teile[1].size() - 1), ',', stuecke);
    for (const std::string& s : stuecke) {
        b.indizes.push_back(boost::lexical_cast<int>(s));
    }
    return b;
}

std::vector<std::string> listenTeile(const std::string& text) {
    std::vector<std::string> teile;
    // An empty text gives an empty list without calling split.
    if (!text.empty()) {
        RtStringUtil::split(text, ';', teile);
    }
    return teile;
}

bool leerOderBlank(const std::string& t) {
    return t.find_first_not_of(" \t\n\r") == std::string::npos;
}

bool hatWert(const std::string& t) { return !t.empty() && t != "null"; }

} // namespace

IIdentifier* parseExternalIdentifier(const std::string& text) {
    Bezeichner b = parse(text);
    // The new identifier belongs to the caller and carries sub-area -2, the marker for values
    // without a sub-area.
    return new RtExternalIdentifier(std::move(b.pfad), std::move(b.indizes), -2);
}

void parseExternalIdentifierList(const std::string& text, std::vector<IIdentifier*>& ziel) {
    // Identifiers are appended one by one, so when a later entry throws, the earlier ones are
    // already in ziel and the caller must delete them.
    for (const std::string& teil : listenTeile(text)) {
        ziel.push_back(parseExternalIdentifier(teil));
    }
}

void parseInternalIdentifierList(const std::string& text, std::vector<RtInternalIdentifier>& ziel) {
    for (const std::string& teil : listenTeile(text)) {
        const Bezeichner b = parse(teil);
        ziel.emplace_back(b.pfad, IndexVector(b.indizes.begin(), b.indizes.end()), -2);
    }
}

void toTransferValueMap(const CallerValueMap& werte, TransferValueMap& ziel) {
    for (const auto& eintrag : werte) {
        const IIdentifier& id = *eintrag.first;
        const std::vector<int>& indizes = id.getIndizes();
        ziel.emplace(RtInternalIdentifier(id.getFeldId(), IndexVector(indizes.begin(), indizes.end()), id.getUsb()),
                     eintrag.second);
    }
}

void checkValueMap(const TransferValueMap& werte, const IMetaDatenartVZApp& meta) {
    for (const auto& eintrag : werte) {
        // Values that are empty or hold only spaces, tabs and line breaks are rejected before any
        // metadata check; the first bad entry ends the loop with the exception.
        if (leerOderBlank(eintrag.second)) {
            throw std::runtime_error("Fuer das Feld " + eintrag.first.getPath() +
                                     " wurde ein ungueltiger Wert uebergeben. "
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        checkFieldValue(eintrag.first, meta, eintrag.second);
    }
}

void checkFieldValue(const RtInternalIdentifier& id, const IMetaDatenartVZApp& meta, const std::string& wert) {
    const IMetaFeld* feld = lookupMetaFeld(id.getPath(), meta);
    if (feld == nullptr) {
        throw std::runtime_error("Feld " + id.getPath() + " unbekannt.");
    }
    // A missing or non-bool setting counts as names that are not unique.
    const bool* eindeutig = boost::any_cast<bool>(&meta.getWert(MetaKey::Feldnamen_Eindeutig));
    checkIndexCount(id, eindeutig != nullptr && *eindeutig);
    // The field's own validation is called with the value; its return value is not used here.
    feld->getWertParams(MetaKey::Validierung, {boost::any(wert)});
}

void checkIndexCount(const RtInternalIdentifier& id, bool eindeutigeNamen) {
    // Example: unique names always need 2 indices; otherwise /A/B/F needs one per slash, so 3.
    const std::size_t erwartet =
        eindeutigeNamen ? 2 : static_cast<std::size_t>(std::count(id.getPath().begin(), id.getPath().end(), '/'));
    if (id.getIndices().size() != erwartet) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << "Anzahl der Indizes fuer Feld " << id.getPath() << " muss " << erwartet << " sein.";
        throw std::runtime_error(text.str());
    }
}

std::string sumNumberTexts(const IMetaFeld& feld, const std::vector<std::string>& texte) {
    const char* trenner = boost::any_cast<char>(&feld.getWert(MetaKey::DezimalTrenner));
    const char s = trenner != nullptr ? *trenner : ',';
    const boost::any& nWert = feld.getWert(MetaKey::Nachkommastellen);
    const int* nachkomma = boost::any_cast<int>(&nWert);
    // Without a separator setting ',' is used, and without a decimals setting 0.
    const int n = nachkomma != nullptr ? *nachkomma : 0;
    RationalNumber summe(0);
    for (const std::string& t : texte) {
        if (hatWert(t)) {
            // The field's separator becomes '.' so that RationalNumber can read the text.
            summe += RationalNumber(RtStringUtil::replaceChar(t, s, '.'));
        }
    }
    return RtStringUtil::replaceChar(trimTrailingZeros(summe.toString(4, 0), n), ',', s);
}

std::string trimTrailingZeros(const std::string& text, int minimum) {
    std::size_t p = text.find('.');
    if (p == std::string::npos) p = text.find(',');
    if (p == std::string::npos) return text;
    std::string t = text;
    // Zeros are removed while more than minimum digits follow the separator. Example: 12.3400 with
    // minimum 1 gives 12.34; 12.000 with minimum 0 gives 12. and then 12.
    while (t.back() == '0' && static_cast<long>(t.size() - 1) > static_cast<long>(p) + minimum) {
        t.pop_back();
    }
    if (!t.empty() && (t.back() == '.' || t.back() == ',')) t.pop_back();
    return t;
}

const IMetaFeld* lookupMetaFeld(const std::string& pfad, const IMetaDatenartVZApp& meta) {
    const boost::any antwort = meta.getWertParams(MetaKey::MetaFeld, {boost::any(pfad)});
    const IMetaFeld* const* feld = boost::any_cast<const IMetaFeld*>(&antwort);
    return feld != nullptr ? *feld : nullptr;
}

int maxIndex(const RtInternalIdentifier& id) {
    int m = 1;
    // Starting at 1 makes an empty index list give 1. Example: indices 2, 5, 3 give 5.
    for (int i : id.getIndices()) m = std::max(m, i);
    return m;
}

int maxIndex(const IIdentifier& id) {
    int m = 1;
    for (int i : id.getIndizes()) m = std::max(m, i);
    return m;
}

void collectIndexVectors(const TransferValueMap& werte, std::set<std::vector<int>>& ziel) {
    for (const auto& e : werte) {
        // Only entries with a value count; the set drops repeated index vectors.
        if (hatWert(e.second)) ziel.insert(std::vector<int>(e.first.getIndices().begin(), e.first.getIndices().end()));
    }
}

void collectMaxIndices(const TransferValueMap& werte, std::set<int>& ziel) {
    for (const auto& e : werte) {
        if (hatWert(e.second)) ziel.insert(maxIndex(e.first));
    }
}

bool containsEqualIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier* id) {
    // The set orders by pointer, so equal identifiers at different addresses are found only by
    // comparing each element by value in a linear scan.
    const RtExternalIdentifier gesucht(*id);
    for (const IIdentifier* m : menge) {
        if (RtExternalIdentifier(*m) == gesucht) return true;
    }
    return false;
}

} // namespace varnokrules_35_0
