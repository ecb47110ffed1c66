/*
 * Checks predefined field types by passing each value to a pruefer_ built from the type name and
 * turning its decision into a formal error report. Only the type "EMail" also gets a length check
 * from the record's limits. Conversion is left entirely to pruefer_, and ordering is
 * case-insensitive.
 */
#include "formats/FormatDefinitionVordefiniert.h"

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/FormatTextHilfen.h"
#include "formats/Utf8CodePoints.h"

#include <stdexcept>

namespace varnokrules_35_0 {

namespace K = FormaleFehlerKeys;
using formattext::ersetze;

namespace {
constexpr int kStringZuKurz = 46;
constexpr int kStringZuLang = 47;
} // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatParameterVordefiniert& p)
    : typName_(formattext::text(p.typName)), minLaenge_(p.minLaenge), maxLaenge_(p.maxLaenge),
      minLaengeText_(formattext::zahl(p.minLaenge)), maxLaengeText_(formattext::zahl(p.maxLaenge)),
      pruefer_(typName_) {
    attribute_["Feldtyp"] = typName_;
    attribute_["MinLaenge"] = minLaenge_;
    attribute_["MaxLaenge"] = maxLaenge_;
}

const boost::any& FormatDefinitionVordefiniert::getWert(const std::string& key) const {
    const auto it = attribute_.find(key);
    return it == attribute_.end() ? leererWert() : it->second;
}

int FormatDefinitionVordefiniert::check(const FormatPruefKontext& kontext, const IMetaDataValidierung&) const {
    const VordefiniertPruefErgebnis ergebnis = pruefer_.check(kontext);
    // An undecided result is returned as pruefer_ gave it, without a report.
    if (!ergebnis.entschieden) return ergebnis.ergebnis;
    if (ergebnis.fehlerId != 0) {
        const std::string& key = pruefer_.getErrorKey(typName_);
        // An error key that is missing or is the text "null" cannot be reported, so check throws a
        // runtime_error naming the type instead.
        if (key.empty() || key == "null")
            throw std::runtime_error(
                ersetze("Der vordefinierte Feldtyp '%s' wird nicht unterstuetzt.", "%s", typName_));
        return reportFormalerFehlerText(
            key, getVordefiniertFehlertext(key, ergebnis.fehlerId, kontext.alternativeTexte, kontext.utf8),
            kontext);
    }
    if (typName_ != "EMail") return FORMAT_GUELTIG;
    // Unlike FormatDefinitionString, a UTF-8 value is always counted in characters here, without a
    // byte-count shortcut.
    const std::size_t laenge = kontext.utf8 ? utf8Laenge(kontext.wert) : kontext.wert.size();
    // A minimum of 0 or less and a maximum below 1 each mean no limit.
    if (minLaenge_ > 0 && laenge < static_cast<std::size_t>(minLaenge_))
        return reportFormalerFehlerText(
            K::stringZuKurz,
            ersetze(getFormalerFehlertext(kStringZuKurz, kontext.alternativeTexte, kontext.utf8), "<minLength>",
                    minLaengeText_),
            kontext);
    if (maxLaenge_ >= 1 && laenge > static_cast<std::size_t>(maxLaenge_))
        return reportFormalerFehlerText(
            K::stringZuLang,
            ersetze(getFormalerFehlertext(kStringZuLang, kontext.alternativeTexte, kontext.utf8), "<maxLength>",
                    maxLaengeText_),
            kontext);
    return FORMAT_GUELTIG;
}

std::string FormatDefinitionVordefiniert::convert(const std::string& value, const WertDarstellung& darstellung,
                                                  bool toExternal, IDefdatenSteuernummer* defdaten) const {
    // Only the converted text is used; the second member of pruefer_'s pair is dropped.
    return pruefer_.convert(value, darstellung, toExternal, defdaten).first;
}

int FormatDefinitionVordefiniert::compare(const std::string& a, const std::string& b) const {
    return formattext::vergleicheOhneGrossKlein(a, b);
}

} // namespace varnokrules_35_0
