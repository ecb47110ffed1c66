/*
 * Checks, converts and orders date ranges made of two dates of the base date format joined by a
 * separator. The constructor derives the reported attributes from the format and the separator.
 * check splits and parses the value in the caller's layout and reports each failure through
 * meldeDatumsfehler. convert and compare work on the internal layout with the field's own
 * separator.
 */
#include "formats/FormatDefinitionDatumBereich.h"

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/FormatTextHilfen.h"
#include "metadata/DatumParser.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/WertDarstellung.h"

#include <exception>

namespace varnokrules_35_0 {

namespace K = FormaleFehlerKeys;

namespace {
// Ids of the formal error texts that check passes to meldeDatumsfehler.
constexpr int kBereichUngueltig = 63;
constexpr int kBereichEndeVorAnfang = 64;
constexpr int kBereichVor1900 = 65;
} // namespace

// The base gets TeilBekanntArt 0, so neither half of a range may be partly known; the erase below
// also drops that attribute from what getWert reports.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatParameterDatumBereich& p)
    : FormatDefinitionDatum(formattext::text(p.format), p.check1900, 0), trenner_(formattext::text(p.trenner)),
      jahresWechselArt_(p.jahresWechselArt) {
    // Min and max length are both the full length, e.g. format "dd.MM." and separator "-" give 6 +
    // 1 + 6 = 13.
    const std::string gesamt = format_ + trenner_ + format_;
    std::string attributFormat = gesamt;
    // The display letters T and J become d and y, so the Format attribute is always given in the
    // letters of "dd.MM.yyyy".
    for (char& c : attributFormat) {
        if (c == 'T') c = 'd';
        else if (c == 'J') c = 'y';
    }
    attribute_["Feldtyp"] = std::string("DatumBereich");
    attribute_["Format"] = attributFormat;
    attribute_["MinLaenge"] = static_cast<int>(gesamt.size());
    attribute_["MaxLaenge"] = static_cast<int>(gesamt.size());
    attribute_.erase("TeilBekanntArt");
}

int FormatDefinitionDatumBereich::check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const {
    const WertDarstellung& darstellung = kontext.darstellung;
    const std::string& v = kontext.wert;
    // The value is checked against the caller's layout of one date and the caller's separator;
    // anzeige is their joined display form for the messages.
    const std::string extern_ = darstellung.externalDatumFormat(format_);
    const std::string trenner = darstellung.getDatumBereichTrenner(trenner_);
    const std::string anzeige = anzeigeFormat(extern_ + trenner + extern_);

    // Checks run in this order and only the first failure is reported: a missing separator, an
    // empty half such as in "01.01.-", an unparsable half, an end before the begin, then the 1900
    // limit.
    if (v.find(trenner) == std::string::npos)
        return meldeDatumsfehler(kontext, kBereichUngueltig, K::datumBereichTrennerFehlt, anzeige);
    const std::pair<std::string, std::string> haelften = splitDatumBereich(v, trenner);
    if (haelften.first.empty() || haelften.second.empty())
        return meldeDatumsfehler(kontext, kBereichUngueltig, K::datumBereichFormatFalsch, anzeige);

    boost::gregorian::date anfang, ende;
    try {
        // Parsing and strict validation may throw, and any std::exception becomes a format error
        // instead of leaving check.
        const std::pair<DatumsPaar, DatumsPaar> paare =
            parseDatumBereich(v, trenner, extern_, darstellung.isPunktDatumOhneJahr(format_),
                              meta.getErgaenzungsjahr(), jahresWechselArt_);
        anfang = parseDatumStrict(paare.first);
        ende = parseDatumStrict(paare.second);
    } catch (const std::exception&) {
        return meldeDatumsfehler(kontext, kBereichUngueltig, K::datumBereichFormatFalsch, anzeige);
    }
    if (ende < anfang) return meldeDatumsfehler(kontext, kBereichEndeVorAnfang, K::datumBereichNichtGueltig, anzeige);
    // Only the begin year is tested; because the end is not earlier than the begin, its year is at
    // least as large.
    if (check1900_ && anfang.year() < 1900)
        return meldeDatumsfehler(kontext, kBereichVor1900, K::datumBereichDatumFalsch, anzeige);
    return FORMAT_GUELTIG;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& value, const WertDarstellung& darstellung,
                                                  bool toExternal, IDefdatenSteuernummer*) const {
    // An empty value is returned unchanged in both directions.
    if (value.empty()) return value;
    return toExternal ? darstellung.convertDatumBereichToExternal(value, format_, trenner_, jahresWechselArt_)
                      : darstellung.convertDatumBereichToInternal(value, format_, trenner_, jahresWechselArt_);
}

int FormatDefinitionDatumBereich::compare(const std::string& a, const std::string& b) const {
    // Only the begin halves, split at the internal separator, are compared, so the ends play no
    // part and ranges with the same begin order as their begin dates alone.
    return FormatDefinitionDatum::compare(splitDatumBereich(a, trenner_).first,
                                          splitDatumBereich(b, trenner_).first);
}

} // namespace varnokrules_35_0
