/*
 * Reads and rewrites the day, month and year parts of a date value, found by the letters d, M and
 * y in its format. A part is located by character position when the format has no separator, else
 * by the index of the piece between separators. On top of this, unknown parts (zero markers) are
 * swapped for readable placeholders and back, filled in for range bounds, checked against the
 * allowed kind of partial knowledge, and mapped to an ordering point in time.
 */
#include "metadata/TeilbekanntesDatum.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "metadata/DatumParser.h"

namespace varnokrules_35_0 {

namespace {

// Keeps empty pieces and always yields at least one: "a..b" gives a, an empty piece and b, and an
// empty text gives one empty piece.
std::vector<std::string> teile(const std::string& text, char trenner) {
    std::vector<std::string> stuecke;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(trenner, start);
        if (pos == std::string::npos) {
            stuecke.push_back(text.substr(start));
            return stuecke;
        }
        stuecke.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

// Index of the format piece that holds the part's letter.
std::size_t stueckIndex(const std::vector<std::string>& formatStuecke, const DatumsPaar& paar,
                        const std::string& trenner, char buchstabe) {
    for (std::size_t i = 0; i < formatStuecke.size(); ++i) {
        if (formatStuecke[i].find(buchstabe) != std::string::npos) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + paar.format + ", " + trenner);
}

}  // namespace

std::string getDatumsTeilText(const DatumsPaar& paar, const DatumsBestandteil& teil) {
    const std::size_t erste = paar.format.find(teil.buchstabe);
    if (erste == std::string::npos) {
        return std::string();
    }
    const std::string trenner = getDatumsTrenner(paar.format);
    if (trenner.empty()) {
        // Without a separator the part spans from the letter's first to its last occurrence.
        // Example: format ddMMyyyy, value 01122020, part M covers positions 2 to 3, so "12".
        const std::size_t letzte = paar.format.rfind(teil.buchstabe);
        if (erste >= paar.wert.size()) {
            return std::string();
        }
        return paar.wert.substr(erste, letzte - erste + 1);
    }
    // Only the separator's first character splits. Example: format dd.MM.yyyy, value 00.05.2020,
    // part M sits in piece 1, so "05".
    const std::vector<std::string> formatStuecke = teile(paar.format, trenner[0]);
    const std::size_t index = stueckIndex(formatStuecke, paar, trenner, teil.buchstabe);
    const std::vector<std::string> wertStuecke = teile(paar.wert, trenner[0]);
    return index < wertStuecke.size() ? wertStuecke[index] : std::string();
}

bool setDatumsTeilText(DatumsPaar& paar, const DatumsBestandteil& teil, const std::string& text) {
    const std::size_t erste = paar.format.find(teil.buchstabe);
    if (erste == std::string::npos) {
        return false;
    }
    const std::string vorher = paar.wert;
    const std::string trenner = getDatumsTrenner(paar.format);
    if (trenner.empty()) {
        const std::size_t letzte = paar.format.rfind(teil.buchstabe);
        if (erste > paar.wert.size()) {
            return false;
        }
        // The replacement may differ in length from the span, which shifts everything after it.
        paar.wert.replace(erste, letzte - erste + 1, text);
    } else {
        const std::vector<std::string> formatStuecke = teile(paar.format, trenner[0]);
        const std::size_t index = stueckIndex(formatStuecke, paar, trenner, teil.buchstabe);
        std::vector<std::string> wertStuecke = teile(paar.wert, trenner[0]);
        if (index >= wertStuecke.size()) {
            return false;
        }
        wertStuecke[index] = text;
        std::string neu;
        // The pieces are joined again with the full separator text.
        for (std::size_t i = 0; i < wertStuecke.size(); ++i) {
            if (i > 0) {
                neu += trenner;
            }
            neu += wertStuecke[i];
        }
        paar.wert = neu;
    }
    return paar.wert != vorher;
}

bool isDatumsTeilUnbekannt(const DatumsPaar& paar, const DatumsBestandteil& teil) {
    return getDatumsTeilText(paar, teil) == teil.unbekannt;
}

bool isJahrUnbekannt(const DatumsPaar& paar) { return isDatumsTeilUnbekannt(paar, kJahr); }

void replaceUnbekannteDatumsTeile(DatumsPaar& paar, UnbekannteDatumsTeile& ersetzt) {
    struct Ersatz {
        const DatumsBestandteil& teil;
        const char* text;
    };
    // Example: dd.MM.yyyy with 00.00.2020 becomes 01.01.2020, and ersetzt gets day, then month;
    // restoring writes both markers back.
    const Ersatz ersaetze[] = {{kTag, "01"}, {kMonat, "01"}, {kJahr, "2000"}};
    for (const Ersatz& e : ersaetze) {
        if (paar.format.find(e.teil.buchstabe) != std::string::npos && isDatumsTeilUnbekannt(paar, e.teil)) {
            setDatumsTeilText(paar, e.teil, e.text);
            ersetzt.push_back(e.teil);
        }
    }
}

void restoreUnbekannteDatumsTeile(DatumsPaar& paar, const UnbekannteDatumsTeile& ersetzt) {
    for (const DatumsBestandteil& teil : ersetzt) {
        setDatumsTeilText(paar, teil, teil.unbekannt);
    }
}

void completeDatumForGrenze(DatumsPaar& paar, DatumBereichGrenze grenze) {
    const bool anfang = grenze == DatumBereichGrenze::Anfang;
    if (isDatumsTeilUnbekannt(paar, kMonat)) {
        // The month is completed first because the last day is computed from the month read back
        // out of the value.
        setDatumsTeilText(paar, kMonat, anfang ? "01" : "12");
    }
    if (isDatumsTeilUnbekannt(paar, kTag)) {
        std::string tag = "01";
        if (!anfang) {
            int monat = 1;
            int jahr = -1;
            for (const auto& teil : parseDatumParts(paar.wert, paar.format)) {
                if (teil.first == 'M') {
                    monat = teil.second;
                } else if (teil.first == 'y' && teil.second > 0) {
                    jahr = teil.second;
                }
            }
            const int laenge = tageImMonat(monat, jahr);
            // When tageImMonat gives no positive length, the day stays "01".
            if (laenge > 0) {
                tag = std::to_string(laenge);
            }
        }
        setDatumsTeilText(paar, kTag, tag);
    }
}

int checkTeilbekanntheit(const DatumsPaar& paar, int art) {
    const std::string jahr = getDatumsTeilText(paar, kJahr);
    const std::string monat = getDatumsTeilText(paar, kMonat);
    const std::string tag = getDatumsTeilText(paar, kTag);
    // A single "0" is told apart from the two-digit marker "00" and leads to its own message ids.
    const bool y0 = jahr == "0000";
    const bool m00 = monat == "00";
    const bool m0 = monat == "0";
    const bool d00 = tag == "00";
    const bool d0 = tag == "0";
    switch (art) {
        case Bekannt:
            return 0;
        case TagOptional:
            if (d0) return 60;
            if (m0) return 54;
            if (m00) return 53;
            if (y0) return 55;
            return 0;
        // Example: day "0" with month "00" gives 61, and with a known month 60; month "00" passes
        // only when the day is "00" too.
        case MonatOptional:
            if (d0) return m00 ? 61 : 60;
            if (m0) return d00 ? 59 : 57;
            if (m00 && !d00) return 56;
            if (y0) return 55;
            return 0;
        case JahrOptional:
            // A year "0000" passes only with month and day "00". With a known month, or with a
            // zero month and a day that is neither "00" nor "0", it gives 58; with month "0" and
            // day "00" it gives 62.
            if (y0 && !m00 && !m0) return 58;
            if (y0 && (m00 || m0) && !d00 && !d0) return 58;
            if (d0) return (m00 || m0) ? 61 : 60;
            if (m0) return (d00 && y0) ? 62 : (d00 ? 59 : 57);
            if (m00 && !d00) return 56;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(art));
    }
}

boost::posix_time::ptime parseTeilbekanntesDatum(const DatumsPaar& paar) {
    bool hatTag = false, hatMonat = false, hatJahr = false;
    // The defaults stand in for parts the format has but parsing did not yield; those parts are
    // not counted as open.
    int tag = 1, monat = 1, jahr = 1970;
    for (const auto& teil : parseDatumParts(paar.wert, paar.format)) {
        switch (teil.first) {
            case 'd': tag = teil.second; hatTag = true; break;
            case 'M': monat = teil.second; hatMonat = true; break;
            case 'y': jahr = teil.second; hatJahr = true; break;
            default: break;
        }
    }
    const bool formatTag = paar.format.find('d') != std::string::npos;
    const bool formatMonat = paar.format.find('M') != std::string::npos;
    const bool formatJahr = paar.format.find('y') != std::string::npos;
    int offen = 0;
    // Year, then month, then day: the day's fallback is the month's length, which needs the final
    // month and year.
    if (!formatJahr || (hatJahr && jahr == 0)) {
        jahr = 4000;
        ++offen;
    }
    if (!formatMonat || (hatMonat && monat == 0)) {
        monat = 12;
        ++offen;
    }
    if (!formatTag || (hatTag && tag == 0)) {
        tag = tageImMonat(monat, jahr);
        ++offen;
    }
    const boost::gregorian::date datum(jahr, monat, tag);
    if (offen == 0) {
        return boost::posix_time::ptime(datum);
    }
    // Example: dd.MM.yyyy with 00.00.2020 has two open parts, so month 12, the last day from
    // tageImMonat, and the point 2 ms before that day ends. A fully known date is its midnight, so
    // a partly known date on the same day sorts after it.
    return boost::posix_time::ptime(datum) + boost::posix_time::hours(24) -
           boost::posix_time::milliseconds(4 - offen);
}

}  // namespace varnokrules_35_0
