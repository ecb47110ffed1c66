/*
 * Implements the date format. The constructor derives metadata attributes from the format text of
 * T, M and J letters. check() completes the value, handles part-known dates, parses strictly,
 * applies an optional 1900 limit and reports at most one finding. convert() and compare() hand the
 * work to the value representation and to the part-known date parser.
 */
#include "formats/FormatDefinitionDatum.h"

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/FormatTextHilfen.h"
#include "metadata/DatumParser.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/TeilbekanntesDatum.h"
#include "metadata/WertDarstellung.h"
#include "runtime/ValidationLogger.h"

#include <exception>

namespace varnokrules_35_0 {

namespace K = FormaleFehlerKeys;
using formattext::ersetze;

namespace {

// Formal error ids for date findings; meldeDatumsfehler puts the display format into their message
// placeholder.
constexpr int kDatumUngueltig = 51;
constexpr int kDatumVor1900 = 52;

// Maps the letters for the Format attribute: T becomes d and J becomes y, and all others are kept.
// For example, "TT.MM.JJ" becomes "dd.MM.yy".
std::string attributFormat(const std::string& format) {
    std::string ergebnis = format;
    for (char& c : ergebnis) {
        if (c == 'T') c = 'd';
        else if (c == 'J') c = 'y';
    }
    return ergebnis;
}

// Any art outside 0 to 3 yields null, and the constructor then sets no TeilBekanntArt attribute.
const char* teilBekanntName(int art) {
    switch (art) {
    case 0: return "Bekannt";
    case 1: return "TagOptional";
    case 2: return "MonatOptional";
    case 3: return "JahrOptional";
    default: return nullptr;
    }
}

} // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const FormatParameterDatum& p)
    : FormatDefinitionDatum(formattext::text(p.format), p.check1900, p.teilBekanntArt) {}

FormatDefinitionDatum::FormatDefinitionDatum(const std::string& format, bool check1900, int teilBekanntArt)
    : format_(format), check1900_(check1900), teilBekanntArt_(teilBekanntArt) {
    attribute_["Feldtyp"] = std::string("Datum");
    attribute_["Format"] = attributFormat(format_);
    // Both length bounds equal the format's length, for example 8 for "TT.MM.JJ".
    attribute_["MinLaenge"] = static_cast<int>(format_.size());
    attribute_["MaxLaenge"] = static_cast<int>(format_.size());
    if (const char* name = teilBekanntName(teilBekanntArt_)) attribute_["TeilBekanntArt"] = std::string(name);
}

const boost::any& FormatDefinitionDatum::getWert(const std::string& key) const {
    const auto it = attribute_.find(key);
    // An unknown key answers the shared empty value instead of throwing.
    return it == attribute_.end() ? leererWert() : it->second;
}

std::string FormatDefinitionDatum::anzeigeFormat(const std::string& format) {
    // Doubled letters are collapsed first, so that d and dd both end as TT, and M and MM both end
    // as MM.
    std::string f = ersetze(format, "dd", "d");
    f = ersetze(f, "d", "TT");
    f = ersetze(f, "MM", "M");
    f = ersetze(f, "y", "J");
    return ersetze(f, "M", "MM");
}

int FormatDefinitionDatum::meldeDatumsfehler(const FormatPruefKontext& kontext, int id, const char* key,
                                             const std::string& anzeige) const {
    // The display format goes into the placeholder first; reportFormalerFehlerText then fills in
    // the field name.
    const std::string text = ersetze(getFormalerFehlertext(id, kontext.alternativeTexte, kontext.utf8),
                                     getPlatzhalter(), anzeige);
    return reportFormalerFehlerText(key, text, kontext);
}

int FormatDefinitionDatum::check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const {
    if (kontext.logger.isDebugEnabled()) kontext.logger.debug("Validiere Datum <###> .");
    const WertDarstellung& darstellung = kontext.darstellung;
    const std::string extern_ = darstellung.externalDatumFormat(format_);
    // The display format is only needed for a finding.
    const auto melde = [&](int id, const char* key) {
        return meldeDatumsfehler(kontext, id, key, anzeigeFormat(extern_));
    };
    DatumsPaar paar{kontext.wert, extern_};
    // Completes the pair in place, possibly with the metadata's supplementary year, before any
    // parsing.
    completeDatum(paar, format_, darstellung.isPunktDatumOhneJahr(format_), meta.getErgaenzungsjahr());
    // A part-known date is checked first for its form, then for which parts may be unknown. Its
    // unknown parts are then replaced, so the strict parse below can read it.
    if (teilBekanntArt_ != 0) {
        if (!isParsableDatum(paar)) return melde(kDatumUngueltig, K::datumFormatFalsch);
        // An art outside 0 to 3 is a fault of the metadata and leaves the check.
        const int id = checkTeilbekanntheit(paar, teilBekanntArt_);
        // A nonzero id is reported with its own message under datumFalsch, with no display-format
        // placeholder filled in.
        if (id != 0)
            return reportFormalerFehlerText(
                K::datumFalsch, getFormalerFehlertext(id, kontext.alternativeTexte, kontext.utf8), kontext);
        UnbekannteDatumsTeile ersetzt;
        replaceUnbekannteDatumsTeile(paar, ersetzt);
    }
    boost::gregorian::date datum;
    bool gelesen = false;
    try {
        gelesen = versucheDatumStrict(paar, datum);
    } catch (const std::exception&) {
    }
    if (!gelesen) {
        // Whatever the parser cannot read is a wrong date, not a failure of the run.
        return melde(kDatumUngueltig, K::datumFormatFalsch);
    }
    // Applies only when check1900 was set; for example, year 1899 yields error 52 under
    // datumFalsch.
    if (check1900_ && datum.year() < 1900) return melde(kDatumVor1900, K::datumFalsch);
    return FORMAT_GUELTIG;
}

std::string FormatDefinitionDatum::convert(const std::string& value, const WertDarstellung& darstellung,
                                           bool toExternal, IDefdatenSteuernummer*) const {
    // An empty value passes through unconverted in both directions.
    if (value.empty()) return value;
    // Any art other than 0 is passed as part-known, including arts that have no name.
    return toExternal ? darstellung.convertDatumToExternal(value, format_, teilBekanntArt_ != 0)
                      : darstellung.convertDatumToInternal(value, format_, teilBekanntArt_ != 0);
}

int FormatDefinitionDatum::compare(const std::string& a, const std::string& b) const {
    // Both values are parsed with format_, the internal format; equal times answer 0.
    const boost::posix_time::ptime x = parseTeilbekanntesDatum(DatumsPaar{a, format_});
    const boost::posix_time::ptime y = parseTeilbekanntesDatum(DatumsPaar{b, format_});
    if (x < y) return -1;
    if (y < x) return 1;
    return 0;
}

} // namespace varnokrules_35_0
