#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "formats/Pattern.h"
#include "metadata/DatumBereichGrenze.h"
#include "metadata/DatumsPaar.h"

namespace varnokrules_35_0 {

// The parts read from a date value: (format letter 'd', 'M' or 'y', number).
using datumPartsList = std::vector<std::pair<char, int>>;

// Separator of a format: its first character that is not 'M', 'd' or 'y';
// the empty text when there is none.
std::string getDatumsTrenner(const std::string& format);

// Part letters of a format in the order they appear; "yyyy" alone gives just
// the year. "yy" is not a part.
std::vector<char> getDatumsBestandteile(const std::string& format);

// The whole-text pattern (UTF-8 mode) that reads a value of the format, one
// capture group per part and per separator.
Pattern createDatumsPattern(const std::string& format);

// The numbers of a value in order (separators skipped); the empty list when
// the value does not match or holds anything else.
std::vector<std::uint16_t> parseDatumsZahlen(const std::string& wert, const std::string& format);

// Part letters paired with the numbers of the value; empty when they differ
// in count or nothing was read.
datumPartsList parseDatumParts(const std::string& wert, const std::string& format);

// Month 1-12, day within its month (February 28 without a year; 31 without a
// month), year 1400-9999, each where present.
bool isGueltigeDatumParts(const datumPartsList& parts);

// The date of a pair, absent parts defaulting to day 1, month 1, year 1970.
// Throws std::runtime_error with a "ParserFehler - ..." text when nothing can
// be read or the parts do not form a date.
boost::gregorian::date parseDatumStrict(const DatumsPaar& paar);
// parseDatumStrict without its own exception: false (and `datum` unchanged) where it throws
// the "ParserFehler" text or the date library's error.
bool versucheDatumStrict(const DatumsPaar& paar, boost::gregorian::date& datum);

// As parseDatumStrict without the part checks: impossible values throw the
// date library's std::out_of_range; an unreadable value the first
// ParserFehler text.
boost::gregorian::date parseDatum(const DatumsPaar& paar);

// True when at least one part can be read from the pair.
bool isParsableDatum(const DatumsPaar& paar);

// The date written in the format: day and month with two digits, the year in
// decimal, separated (and ended, where the format ends with it) by the
// format's separator.
std::string formatDatum(const boost::gregorian::date& datum, const std::string& format);

// The date, or the invalid date (not_a_date_time) when the three numbers do
// not form one.
boost::gregorian::date makeDate(int tag, int monat, int jahr);

// Gives a pair without year the year: separator (unless the format already
// ends with it) and "yyyy" to the format, separator and the year to the value.
void insertJahr(DatumsPaar& paar, int jahr);

// Makes value and format agree on a trailing separator.
void alignDatumsTrenner(DatumsPaar& paar);

// The format has day and month but no year.
bool isTagMonatFormat(const std::string& format);

// Aligns (when align is set) and, for a day-month field format, inserts the
// year.
void completeDatum(DatumsPaar& paar, const std::string& feldFormat, bool align, int jahr);

// Puts a missing month and day in front of the pair: the bound's month and
// day 1 (Anfang) or the last day of the month (Ende).
void completeDatumsTeile(DatumsPaar& paar, DatumBereichGrenze grenze);

// insertJahr, then parseDatum; the invalid date on any failure.
boost::gregorian::date parseDatumWithJahr(DatumsPaar paar, int jahr);

// insertJahr, completeDatumsTeile, parseDatum; the invalid date on any failure.
boost::gregorian::date parseDatumForGrenze(DatumsPaar paar, DatumBereichGrenze grenze, int jahr);

// A two-digit year in the current century of the local clock, or in the
// century before when that would lie after the current year.
int expandJahr(int yy);
// The same against a given current year.
int expandJahr(int yy, int aktuellesJahr);

// The two halves of a range text split at the first separator (the whole text
// and the empty text when it is absent); with an empty separator split in the
// middle, the first half the shorter.
std::pair<std::string, std::string> splitDatumBereich(const std::string& text, const std::string& trenner);

// The years of the two halves of a range: both the completion year, except
// that with jahresWechselArt 1 an end before the begin (compared in the leap
// year 2000) takes the following year, with 2 the begin the previous year.
// Throws the parser's errors when a half cannot be read for that decision.
std::pair<int, int> getDatumBereichJahre(const std::pair<std::string, std::string>& haelften,
                                         const std::string& format, bool align, int jahr, int jahresWechselArt);

// The two dates of a range text, each a pair of the date format completed
// with its year. With jahresWechselArt 1 an end before the begin moves into
// the following year, with 2 the begin into the previous year. Throws the
// parser's errors when a half cannot be read for that decision.
std::pair<DatumsPaar, DatumsPaar> parseDatumBereich(const std::string& text, const std::string& trenner,
                                                    const std::string& format, bool align, int jahr,
                                                    int jahresWechselArt);

// Whether text is a valid date of the format ("dd", "MM", "yyyy" or "yy"),
// read by position; two-digit years through expandJahr.
bool isGueltigesDatum(const std::string& text, const std::string& format);

// The integers of a comma-separated text; throws std::invalid_argument for
// an item that is not an integer.
std::vector<int> parseIntList(const std::string& text);

// Days in the month of a year (Gregorian leap rule); a negative year stands
// for no year, where February has 28 days. 0 for a month outside 1-12.
int tageImMonat(int monat, int jahr);

}  // namespace varnokrules_35_0
