#pragma once

#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "metadata/DatumBereichGrenze.h"
#include "metadata/DatumsBestandteil.h"
#include "metadata/DatumsPaar.h"

namespace varnokrules_35_0 {

// Which parts of a date a format allows to be unknown (written as zeros).
enum TeilBekanntArt : int {
    Bekannt = 0,        // all parts must be known
    TagOptional = 1,    // the day may be unknown
    MonatOptional = 2,  // day and month may be unknown
    JahrOptional = 3,   // the year, and then day and month, may be unknown
};

// The parts that replaceUnbekannteDatumsTeile replaced, in that order.
using UnbekannteDatumsTeile = std::vector<DatumsBestandteil>;

// Text of a part in the value: empty when the format lacks the part; by
// position without separator, else the value piece at the index of the
// format piece that holds the letter (empty when the value has fewer pieces).
// Throws std::runtime_error "Illegales TeilbekanntesDatum <format>, <sep>"
// when no format piece holds the letter.
std::string getDatumsTeilText(const DatumsPaar& paar, const DatumsBestandteil& teil);

// Writes a part's text back the same way; true when the value changed.
bool setDatumsTeilText(DatumsPaar& paar, const DatumsBestandteil& teil, const std::string& text);

// The part's text is its unknown marker ("00" or "0000").
bool isDatumsTeilUnbekannt(const DatumsPaar& paar, const DatumsBestandteil& teil);

// The year's text is "0000".
bool isJahrUnbekannt(const DatumsPaar& paar);

// Day, month and year, when in the format and unknown, become "01", "01" and
// "2000" so that the date can be read; they are appended to ersetzt.
void replaceUnbekannteDatumsTeile(DatumsPaar& paar, UnbekannteDatumsTeile& ersetzt);

// Writes the recorded parts back as unknown markers.
void restoreUnbekannteDatumsTeile(DatumsPaar& paar, const UnbekannteDatumsTeile& ersetzt);

// Unknown month and day become the earliest (Anfang) or latest (Ende) value
// they can stand for.
void completeDatumForGrenze(DatumsPaar& paar, DatumBereichGrenze grenze);

// 0 when the zeros of the value are allowed by art, else the formal message
// id (53 to 62) of the first violation. Throws std::runtime_error
// "Unbekannte Art der Teilbekanntheit: '<art>" for an art outside 0 to 3.
int checkTeilbekanntheit(const DatumsPaar& paar, int art);

// A point in time that orders partly known dates: a known date is the start
// of its day; unknown or absent parts take their latest value (year 4000,
// month 12, last day) and the point lies k milliseconds before the end of
// that day, k = 3, 2, 1 for one, two, three such parts.
boost::posix_time::ptime parseTeilbekanntesDatum(const DatumsPaar& paar);

}  // namespace varnokrules_35_0
