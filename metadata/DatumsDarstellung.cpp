/*
 * Converts date values and date ranges between a field's date format and the caller's layout, and
 * gives the text lengths that layout allows. Each conversion derives the caller's format with
 * externalDatumFormat, then passes the value through konvertiere, which parses it in the source
 * format and writes it in the target format. Ranges are first split into halves, and
 * getDatumBereichJahre decides each half's year. An inactive object returns every value unchanged.
 */
#include "metadata/DatumsDarstellung.h"

#include <utility>

#include "metadata/DatumParser.h"
#include "metadata/TeilbekanntesDatum.h"

namespace varnokrules_35_0 {

namespace {

// Marker text the settings use for an unset separator or range separator.
const char kNull[] = "null";

bool enthaelt(const std::string& text, char c) { return text.find(c) != std::string::npos; }

}  // namespace

DatumsDarstellung::DatumsDarstellung(std::string trenner, std::string bereichTrenner,
                                     std::vector<DatumsBestandteil> reihenfolge, bool nullenOptional,
                                     int ergaenzungsjahr, bool aktiv)
    : trenner_(std::move(trenner)),
      bereichTrenner_(std::move(bereichTrenner)),
      reihenfolge_(std::move(reihenfolge)),
      nullenOptional_(nullenOptional),
      ergaenzungsjahr_(ergaenzungsjahr),
      aktiv_(aktiv) {}

std::string DatumsDarstellung::externalDatumFormat(const std::string& format) const {
    if (!aktiv_ || reihenfolge_.empty()) {
        return format;
    }
    // Without its own separator, the field format's separator is kept, such as "/" for "MM/yyyy".
    const std::string trenner = trenner_ == kNull ? getDatumsTrenner(format) : trenner_;
    std::string ergebnis;
    bool erster = true;
    for (const DatumsBestandteil& teil : reihenfolge_) {
        // Parts the field format lacks are skipped: order J,M,T with separator "-" turns
        // "dd.MM.yyyy" into "yyyy-MM-dd", while order T,M,J turns "MM/yyyy" into "MM/yyyy".
        if (!enthaelt(format, teil.buchstabe)) {
            continue;
        }
        if (!erster) {
            ergebnis += trenner;
        }
        erster = false;
        if (teil == kJahr) {
            // The year is always written as "yyyy"; day and month drop their leading zero only
            // when zeros are optional.
            ergebnis += "yyyy";
        } else if (teil == kMonat) {
            ergebnis += nullenOptional_ ? "M" : "MM";
        } else {
            ergebnis += nullenOptional_ ? "d" : "dd";
        }
    }
    return ergebnis;
}

bool DatumsDarstellung::isPunktDatumOhneJahr(const std::string& format) const {
    if (trenner_ != "." || !isTagMonatFormat(format) || reihenfolge_.size() != 3) {
        return false;
    }
    // All three parts must be in the order; true when the day leads the whole order or the month
    // ends it.
    return reihenfolge_.front() == kTag || reihenfolge_.back() == kMonat;
}

std::string DatumsDarstellung::getDatumBereichTrenner(const std::string& feldTrenner) const {
    return bereichTrenner_ == kNull ? feldTrenner : bereichTrenner_;
}

std::string DatumsDarstellung::konvertiere(const std::string& wert, const std::string& quellFormat,
                                           const std::string& zielFormat, bool teilbekannt, int jahr) const {
    DatumsPaar quelle{wert, quellFormat};
    UnbekannteDatumsTeile unbekannt;
    // Unknown parts are replaced before parsing and recorded in unbekannt, so the same parts can
    // be put back into the target text afterwards.
    if (teilbekannt) {
        replaceUnbekannteDatumsTeile(quelle, unbekannt);
    }
    alignDatumsTrenner(quelle);
    // A day-month value gets the given year before parsing, so "29.02." is read in that year
    // instead of the default year 1970, where it would fail.
    if (isTagMonatFormat(quelle.format)) {
        insertJahr(quelle, jahr);
    }
    // Errors from parseDatum are not caught here and reach the caller.
    DatumsPaar ziel{formatDatum(parseDatum(quelle), zielFormat), zielFormat};
    if (teilbekannt) {
        restoreUnbekannteDatumsTeile(ziel, unbekannt);
    }
    return ziel.wert;
}

std::string DatumsDarstellung::convertDatumToInternal(const std::string& wert, const std::string& format,
                                                      bool teilbekannt) const {
    if (!aktiv_) {
        return wert;
    }
    return konvertiere(wert, externalDatumFormat(format), format, teilbekannt, ergaenzungsjahr_);
}

std::string DatumsDarstellung::convertDatumToExternal(const std::string& wert, const std::string& format,
                                                      bool teilbekannt) const {
    if (!aktiv_) {
        return wert;
    }
    return konvertiere(wert, format, externalDatumFormat(format), teilbekannt, ergaenzungsjahr_);
}

std::string DatumsDarstellung::convertDatumBereichToInternal(const std::string& wert, const std::string& datumFormat,
                                                             const std::string& feldTrenner,
                                                             int jahresWechselArt) const {
    if (!aktiv_) {
        return wert;
    }
    // The value is split at the caller's range separator and judged in the caller's layout. Each
    // half is converted with its own year, and the halves are joined by the field separator. With
    // jahresWechselArt 1 and year 2023, "20.12.-10.01." gives the end the year 2024.
    const std::string trenner = getDatumBereichTrenner(feldTrenner);
    const std::string extern_ = externalDatumFormat(datumFormat);
    const auto haelften = splitDatumBereich(wert, trenner);
    const auto jahre =
        getDatumBereichJahre(haelften, extern_, isPunktDatumOhneJahr(extern_), ergaenzungsjahr_, jahresWechselArt);
    return konvertiere(haelften.first, extern_, datumFormat, false, jahre.first) + feldTrenner +
           konvertiere(haelften.second, extern_, datumFormat, false, jahre.second);
}

std::string DatumsDarstellung::convertDatumBereichToExternal(const std::string& wert, const std::string& datumFormat,
                                                             const std::string& feldTrenner,
                                                             int jahresWechselArt) const {
    if (!aktiv_) {
        return wert;
    }
    const std::string trenner = getDatumBereichTrenner(feldTrenner);
    const std::string extern_ = externalDatumFormat(datumFormat);
    // The reverse direction: split at the field separator, judged in the field's format, joined
    // with the caller's range separator.
    const auto haelften = splitDatumBereich(wert, feldTrenner);
    const auto jahre = getDatumBereichJahre(haelften, datumFormat, isPunktDatumOhneJahr(datumFormat),
                                            ergaenzungsjahr_, jahresWechselArt);
    return konvertiere(haelften.first, datumFormat, extern_, false, jahre.first) + trenner +
           konvertiere(haelften.second, datumFormat, extern_, false, jahre.second);
}

std::size_t DatumsDarstellung::getMinDatumLaenge(const std::string& format) const {
    // The layout's letter count is the shortest text: "d.M.yyyy" gives 8.
    return externalDatumFormat(format).size();
}

std::size_t DatumsDarstellung::getMaxDatumLaenge(const std::string& format) const {
    std::string extern_ = externalDatumFormat(format);
    std::size_t laenge = extern_.size();
    // A dotted day-month layout allows one extra character, and each single d or M allows one more
    // digit, so "d.M" gives 3 + 1 + 1 + 1 = 6.
    if (isPunktDatumOhneJahr(extern_)) {
        ++laenge;
    }
    if (enthaelt(extern_, 'd') && extern_.find("dd") == std::string::npos) {
        ++laenge;
    }
    if (enthaelt(extern_, 'M') && extern_.find("MM") == std::string::npos) {
        ++laenge;
    }
    return laenge;
}

std::size_t DatumsDarstellung::getMinDatumBereichLaenge(const std::string& format,
                                                       const std::string& feldTrenner) const {
    return 2 * getMinDatumLaenge(format) + getDatumBereichTrenner(feldTrenner).size();
}

std::size_t DatumsDarstellung::getMaxDatumBereichLaenge(const std::string& format,
                                                       const std::string& feldTrenner) const {
    return 2 * getMaxDatumLaenge(format) + getDatumBereichTrenner(feldTrenner).size();
}

}  // namespace varnokrules_35_0
