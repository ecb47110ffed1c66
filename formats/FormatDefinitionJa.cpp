/*
 * Implements the check box format and the yes-or-no format. Both keep the field's own texts. For
 * checking and converting, the caller's representation overrides those texts unless its setting is
 * the text "null". The attributes are filled in the constructors and read back by getWert, which
 * returns leererWert() for an unknown key.
 */
#include "formats/FormatDefinitionJa.h"
#include "formats/FormatDefinitionJaNein.h"

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/FormatTextHilfen.h"
#include "metadata/WertDarstellung.h"

#include <algorithm>

namespace varnokrules_35_0 {

namespace K = FormaleFehlerKeys;
using formattext::ersetze;

namespace {
constexpr int kJaNeinFalsch = 49;
constexpr int kJaFalsch = 50;

// The caller's setting counts as given for any text except "null", including the empty text.
bool gegeben(const std::string& einstellung) { return einstellung != "null"; }

// Returns a reference to one of its arguments, so the result stays valid only as long as that
// argument does.
const std::string& wirksam(const std::string& einstellung, const std::string& feldText) {
    return gegeben(einstellung) ? einstellung : feldText;
}
} // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatParameterJa& p) : wertWahr_(formattext::text(p.wertWahr)) {
    attribute_["Feldtyp"] = std::string("Ja");
    attribute_["WertWahr"] = wertWahr_;
    // Min and max length are both the length of the yes text.
    attribute_["MinLaenge"] = static_cast<int>(wertWahr_.size());
    attribute_["MaxLaenge"] = static_cast<int>(wertWahr_.size());
}

const boost::any& FormatDefinitionJa::getWert(const std::string& key) const {
    const auto it = attribute_.find(key);
    return it == attribute_.end() ? leererWert() : it->second;
}

int FormatDefinitionJa::check(const FormatPruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& ja = wirksam(kontext.darstellung.getWertWahr(), wertWahr_);
    // This is an exact, case-sensitive match against the effective yes text; any other value,
    // including a no text, is an error whose message names that yes text.
    if (kontext.wert == ja) return FORMAT_GUELTIG;
    return reportFormalerFehlerText(
        K::feldJaFalsch,
        ersetze(getFormalerFehlertext(kJaFalsch, kontext.alternativeTexte, kontext.utf8), "<trueValue>", ja),
        kontext);
}

std::string FormatDefinitionJa::convert(const std::string& value, const WertDarstellung& darstellung,
                                        bool toExternal, IDefdatenSteuernummer*) const {
    // Any non-empty value is mapped without checking that it equals a yes text: towards the caller
    // it becomes the caller's yes text, inward it becomes the field's.
    if (value.empty() || !gegeben(darstellung.getWertWahr())) return value;
    return toExternal ? darstellung.getWertWahr() : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatParameterJaNein& p)
    : wertWahr_(formattext::text(p.wertWahr)), wertFalsch_(formattext::text(p.wertFalsch)) {
    attribute_["Feldtyp"] = std::string("JaNein");
    attribute_["WertWahr"] = wertWahr_;
    attribute_["WertFalsch"] = wertFalsch_;
    // E.g. texts of 2 and 4 characters give MinLaenge 2 and MaxLaenge 4.
    attribute_["MinLaenge"] = static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size()));
    attribute_["MaxLaenge"] = static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size()));
}

const boost::any& FormatDefinitionJaNein::getWert(const std::string& key) const {
    const auto it = attribute_.find(key);
    return it == attribute_.end() ? leererWert() : it->second;
}

int FormatDefinitionJaNein::check(const FormatPruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& ja = wirksam(kontext.darstellung.getWertWahr(), wertWahr_);
    const std::string& nein = wirksam(kontext.darstellung.getWertFalsch(), wertFalsch_);
    if (kontext.wert == ja || kontext.wert == nein) return FORMAT_GUELTIG;
    std::string text = getFormalerFehlertext(kJaNeinFalsch, kontext.alternativeTexte, kontext.utf8);
    text = ersetze(text, "<trueValue>", ja);
    // Both placeholders are filled with the effective texts, so the message shows what the caller
    // would have to enter.
    text = ersetze(text, "<falseValue>", nein);
    return reportFormalerFehlerText(K::feldJaNeinFalsch, text, kontext);
}

std::string FormatDefinitionJaNein::convert(const std::string& value, const WertDarstellung& darstellung,
                                            bool toExternal, IDefdatenSteuernummer*) const {
    if (value.empty()) return value;
    const std::string& ja = darstellung.getWertWahr();
    const std::string& nein = darstellung.getWertFalsch();
    if (toExternal) {
        // A value is mapped only when it equals one of the two texts on the side it comes from and
        // the caller gives the matching text; every other value, valid or not, is returned
        // unchanged.
        if (value == wertWahr_ && gegeben(ja)) return ja;
        if (value == wertFalsch_ && gegeben(nein)) return nein;
    } else {
        if (gegeben(ja) && value == ja) return wertWahr_;
        if (gegeben(nein) && value == nein) return wertFalsch_;
    }
    return value;
}

int FormatDefinitionJaNein::compare(const std::string& a, const std::string& b) const {
    // Only the yes text is ranked: two yes texts compare equal, and the no text and any other
    // value all compare equal to each other.
    if (a == wertWahr_ && b != wertWahr_) return -1;
    if (b == wertWahr_ && a != wertWahr_) return 1;
    return 0;
}

} // namespace varnokrules_35_0
