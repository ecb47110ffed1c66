/*
 * Checks, converts and orders text fields of three kinds: free text with an optional pattern,
 * closed value lists with display values and category texts, and open value lists. Each
 * constructor fills the fields of its kind and ends with setzeAttribute, which derives the
 * attribute map that getWert serves. check tests the pattern or the list membership first, then
 * line breaks, then length.
 */
#include "formats/FormatDefinitionString.h"

#include <algorithm>

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/FormatTextHilfen.h"
#include "formats/Matcher.h"
#include "formats/Pattern.h"
#include "formats/Utf8CodePoints.h"
#include "metadata/WertDarstellung.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace varnokrules_35_0 {

namespace {

// Copies a null-terminated array of C strings; a null array gives an empty list.
std::vector<std::string> liste(const char* const* eintraege) {
    std::vector<std::string> ergebnis;
    if (eintraege != nullptr)
        for (; *eintraege != nullptr; ++eintraege) ergebnis.emplace_back(*eintraege);
    return ergebnis;
}

constexpr int kStringZuKurz = 46;
constexpr int kStringZuLang = 47;
constexpr int kStringMitNewline = 48;

} // namespace

FormatDefinitionString::FormatDefinitionString(const FormatParameterString& p)
    : feldtyp_("String"), pruefMinLaenge_(p.pruefMinLaenge), pruefMaxLaenge_(p.pruefMaxLaenge),
      metaMinLaenge_(p.minLaenge), metaMaxLaenge_(p.maxLaenge), muster_(formattext::text(p.muster)),
      fehlertext_(formattext::text(p.fehlertext)), zeilenumbruch_(p.zeilenumbruch),
      noValueValidation_(p.noValueValidation) {
    setzeAttribute();
    uebersetzeMuster();
}

void FormatDefinitionString::uebersetzeMuster() {
    if (muster_.empty()) return;
    // A pattern that does not compile fails each check, not the construction
    // of the metadata.
    try {
        // Both modes are compiled here so that check can pick the one matching the context without
        // compiling on each call.
        musterBytes_.reset(new Pattern(muster_, false));
    } catch (const std::runtime_error&) {
    }
    try {
        musterUtf8_.reset(new Pattern(muster_, true));
    } catch (const std::runtime_error&) {
    }
}

// Closed lists set no length limits, so the limits stay -1 and check tests only membership and
// line breaks.
FormatDefinitionString::FormatDefinitionString(const FormatParameterEnumeration& p)
    : feldtyp_("Enumeration"), fehlertext_(formattext::text(p.fehlertext)), hatWerte_(true),
      werte_(liste(p.werte)), hatOberflaechenwerte_(true), oberflaechenwerte_(liste(p.oberflaechenwerte)),
      sValue_(formattext::text(p.sValue)) {
    // Pairs only as far as both lists reach; the generated lists are equally long.
    const std::size_t n = std::min(werte_.size(), oberflaechenwerte_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // emplace keeps the first pair of a repeated code or display value, so a duplicate maps to
        // its first partner in both directions.
        wertZuOberflaeche_.emplace(werte_[i], oberflaechenwerte_[i]);
        oberflaecheZuWert_.emplace(oberflaechenwerte_[i], werte_[i]);
    }
    const std::vector<std::string> kategorien = liste(p.kategorieNamen);
    if (!kategorien.empty() && p.kategorieTexte != nullptr) {
        // The category texts are one flat array read row by row: for names A and B and values v1
        // and v2 the order is v1/A, v1/B, v2/A, v2/B. Once the array ends, the remaining values
        // get empty category maps.
        const char* const* text = p.kategorieTexte;
        for (const std::string& wert : werte_) {
            std::map<std::string, std::string>& eintrag = kategorien_[wert];
            for (const std::string& kategorie : kategorien) {
                if (*text == nullptr) break;
                eintrag[kategorie] = *text++;
            }
        }
    }
    setzeAttribute();
}

FormatDefinitionString::FormatDefinitionString(const FormatParameterNichtAbgeschlosseneEnumeration& p)
    : feldtyp_("NichtAbgeschlosseneEnumeration"), pruefMaxLaenge_(p.maxLaenge), metaMaxLaenge_(p.maxLaenge),
      hatWerte_(true), werte_(liste(p.werte)) {
    setzeAttribute();
}

void FormatDefinitionString::setzeAttribute() {
    // -1 means no minimum, and it is reported as 1.
    attribute_["MinLaenge"] = pruefMinLaenge_ == -1 ? 1 : pruefMinLaenge_;
    attribute_["MaxLaenge"] = pruefMaxLaenge_;
    attribute_["Feldtyp"] = feldtyp_;
    // This must run after feldtyp_ is set, so each constructor calls setzeAttribute last; check
    // relies on this flag.
    enumeration_ = feldtyp_ == "Enumeration";
    if (!fehlertext_.empty()) attribute_["Fehlertext"] = fehlertext_;
    if (!muster_.empty()) attribute_["Muster"] = muster_;
    attribute_["Zeilenumbruch"] = zeilenumbruch_;
    if (hatWerte_) attribute_["EnumerationWerte"] = werte_;
    if (hatOberflaechenwerte_) attribute_["EnumerationOberflaechenwerte"] = oberflaechenwerte_;
    attribute_["EnumerationCategoryValues"] = kategorien_;
    attribute_["NoValueValidation"] = noValueValidation_;
    attribute_["SValue"] = sValue_;
}

const boost::any& FormatDefinitionString::getWert(const std::string& key) const {
    const auto it = attribute_.find(key);
    return it == attribute_.end() ? leererWert() : it->second;
}

std::map<std::string, std::string> FormatDefinitionString::getKategorieTexte(const std::string& wert) const {
    const auto it = kategorien_.find(wert);
    return it == kategorien_.end() ? std::map<std::string, std::string>() : it->second;
}

int FormatDefinitionString::meldeEigenenText(const FormatPruefKontext& kontext) const {
    return reportFormalerFehlerText(FormaleFehlerKeys::stringFalschesMuster,
                                    getFehlertextMitWert(fehlertext_, kontext), kontext);
}

int FormatDefinitionString::check(const FormatPruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& wert = kontext.wert;
    if (!muster_.empty()) {
        // A pattern that did not compile at construction is compiled again here, and the resulting
        // exception leaves check.
        const Pattern* muster = (kontext.utf8 ? musterUtf8_ : musterBytes_).get();
        std::unique_ptr<Pattern> neu;
        if (muster == nullptr) {  // throws "Pattern ... nicht valide"
            neu.reset(new Pattern(muster_, kontext.utf8));
            muster = neu.get();
        }
        Matcher m(*muster, wert);
        if (!m.matches()) return meldeEigenenText(kontext);
    } else if (enumeration_) {
        // With conversion on and display values present, the value is expected in display form, so
        // it is looked up among the display values instead of the codes.
        const bool oberflaeche =
            kontext.darstellung.isKonvertiereEnumerationen() && !oberflaecheZuWert_.empty();
        const std::vector<std::string>& erlaubt = oberflaeche ? oberflaechenwerte_ : werte_;
        if (std::find(erlaubt.begin(), erlaubt.end(), wert) == erlaubt.end())
            return meldeEigenenText(kontext);
    }
    if (!zeilenumbruch_ && std::any_of(wert.begin(), wert.end(), [](char c) { return c == '\n' || c == '\r'; }))
        return reportFormalerFehlerText(
            FormaleFehlerKeys::stringMitNewline,
            getFormalerFehlertext(kStringMitNewline, kontext.alternativeTexte, kontext.utf8), kontext);
    // Characters are never more than bytes, and never fewer than a third of them (a text that
    // does not decode counts its bytes): a text within both limits by these bounds needs no
    // counting.
    const bool zaehlen =
        (pruefMinLaenge_ > 0 && (wert.size() + 2) / 3 < static_cast<std::size_t>(pruefMinLaenge_)) ||
        (pruefMaxLaenge_ >= 1 && wert.size() > static_cast<std::size_t>(pruefMaxLaenge_));
    // E.g. with a minimum of 5, a 15-byte value gives (15 + 2) / 3 = 5, which is not below 5, so
    // its byte count is used; a 12-byte value gives 4, so its characters are counted. Outside
    // UTF-8 mode the byte count is always used.
    const std::size_t laenge = kontext.utf8 && zaehlen ? utf8Laenge(wert) : wert.size();
    if (pruefMinLaenge_ > 0 && laenge < static_cast<std::size_t>(pruefMinLaenge_))
        return reportFormalerFehlerText(
            FormaleFehlerKeys::stringZuKurz,
            formattext::ersetze(getFormalerFehlertext(kStringZuKurz, kontext.alternativeTexte, kontext.utf8),
                                "<minLength>", formattext::zahl(pruefMinLaenge_)),
            kontext);
    // A maximum below 1 means no maximum, and a minimum of 0 or less means no minimum.
    if (pruefMaxLaenge_ >= 1 && laenge > static_cast<std::size_t>(pruefMaxLaenge_))
        return reportFormalerFehlerText(
            FormaleFehlerKeys::stringZuLang,
            formattext::ersetze(getFormalerFehlertext(kStringZuLang, kontext.alternativeTexte, kontext.utf8),
                                "<maxLength>", formattext::zahl(pruefMaxLaenge_)),
            kontext);
    return FORMAT_GUELTIG;
}

std::string FormatDefinitionString::convert(const std::string& value, const WertDarstellung& darstellung,
                                            bool toExternal, IDefdatenSteuernummer*) const {
    // Only closed lists fill these tables, so every other kind, and every value not in a table, is
    // returned unchanged.
    if (wertZuOberflaeche_.empty() || !darstellung.isKonvertiereEnumerationen()) return value;
    const auto& tabelle = toExternal ? wertZuOberflaeche_ : oberflaecheZuWert_;
    const auto it = tabelle.find(value);
    return it == tabelle.end() ? value : it->second;
}

int FormatDefinitionString::compare(const std::string& a, const std::string& b) const {
    // List order is used only when there is both a list and an error text. A value not in the list
    // gets position werte_.size(), so it sorts after all listed values and equal to every other
    // unlisted one.
    if (!werte_.empty() && !fehlertext_.empty()) {
        const auto position = [this](const std::string& w) {
            return std::find(werte_.begin(), werte_.end(), w) - werte_.begin();
        };
        const auto pa = position(a), pb = position(b);
        return pa < pb ? -1 : (pb < pa ? 1 : 0);
    }
    // Free texts, and open lists, which set no error text, compare case-insensitively.
    return formattext::vergleicheOhneGrossKlein(a, b);
}

} // namespace varnokrules_35_0
