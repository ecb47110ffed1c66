/*
 * Turns the caller's representation settings into a checked WertDarstellung. Every key is read by
 * name from DarstellungsInformation, and a key that was not given reads as "null".
 * leseDatumsDarstellung checks the date keys and builds the DatumsDarstellung member first. The
 * constructor body then reads the decimal separator, the yes/no texts and the two conversion
 * switches. Any broken rule throws UngueltigeDarstellungsInformationException through ungueltig,
 * so a WertDarstellung only exists for settings that passed every check.
 */
#include "metadata/WertDarstellung.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "runtime/Exceptions.h"

namespace varnokrules_35_0 {

namespace {

// The text a setting reads as when it was not given; every check below treats it as "no value".
const char kNull[] = "null";

// Whether the text is exactly the literal: its length first, then its bytes (a run reads
// every setting once, most of them "null").
template <std::size_t N>
bool ist(const std::string& text, const char (&literal)[N]) {
    // N - 1 leaves out the literal's terminating zero, so ist(t, "j") compares exactly one byte.
    return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

// Every key this representation reads, made once; a map without any of them
// counts as no settings at all.
struct Schluessel {
    const std::string dezimalTrenner{"DezimalTrenner"};
    const std::string wertWahr{"WertWahr"};
    const std::string wertFalsch{"WertFalsch"};
    const std::string konvertiereSteuernummer{"KonvertiereSteuernummer"};
    const std::string konvertiereEnumerationen{"KonvertiereEnumerationen"};
    const std::string datumTrenner{"DatumTrenner"};
    const std::string datumBereichTrenner{"DatumBereichTrenner"};
    const std::string datumReihenfolge{"DatumReihenfolge"};
    const std::string datumNullenOptional{"DatumNullenOptional"};
};

// Built on the first call and shared by every later call.
const Schluessel& schluessel() {
    static const Schluessel keys;
    return keys;
}

// Returns true as soon as one of the nine keys holds something other than "null". The result
// becomes the last DatumsDarstellung argument.
bool hatEinstellungen(const DarstellungsInformation& settings) {
    const Schluessel& k = schluessel();
    for (const std::string* key : {&k.dezimalTrenner, &k.wertWahr, &k.wertFalsch, &k.konvertiereSteuernummer,
                                   &k.konvertiereEnumerationen, &k.datumTrenner, &k.datumBereichTrenner,
                                   &k.datumReihenfolge, &k.datumNullenOptional}) {
        if (!ist(settings.getWert(*key), kNull)) {
            return true;
        }
    }
    return false;
}

// Declared noreturn, so leseReihenfolge needs no return after its final call.
[[noreturn]] void ungueltig(const std::string& text) { throw UngueltigeDarstellungsInformationException(text); }

// Only the six orderings of T, M and J are accepted, and each letter becomes one DatumsBestandteil
// in that order. "null" gives an empty order, and anything else, such as "TTJ" or lowercase "tmj",
// throws.
std::vector<DatumsBestandteil> leseReihenfolge(const std::string& wert) {
    static const char* const kErlaubt[] = {"TMJ", "TJM", "MTJ", "MJT", "JMT", "JTM"};
    std::vector<DatumsBestandteil> reihenfolge;
    if (ist(wert, kNull)) {
        return reihenfolge;
    }
    for (const char* erlaubt : kErlaubt) {
        if (wert == erlaubt) {
            for (const char buchstabe : wert) {
                reihenfolge.push_back(DatumsBestandteil::fromReihenfolgeBuchstabe(buchstabe));
            }
            return reihenfolge;
        }
    }
    ungueltig("Ungueltige Reihenfolge '" + wert + "' fuer Datumsbestandteile.");
}

DatumsDarstellung leseDatumsDarstellung(const DarstellungsInformation& settings, int ergaenzungsjahr) {
    if (settings.empty()) {
        // Every key reads "null": no order, no separators, nothing active.
        return DatumsDarstellung(kNull, kNull, std::vector<DatumsBestandteil>(), false, ergaenzungsjahr, false);
    }
    const std::string& reihenfolgeText = settings.getWert(schluessel().datumReihenfolge);
    std::vector<DatumsBestandteil> reihenfolge = leseReihenfolge(reihenfolgeText);

    const std::string& nullenOptional = settings.getWert(schluessel().datumNullenOptional);
    // Only "null", "j" and "n" are allowed.
    if (!ist(nullenOptional, kNull) && !ist(nullenOptional, "j") && !ist(nullenOptional, "n")) {
        ungueltig("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullenOptional + "'");
    }

    const std::string& trenner = settings.getWert(schluessel().datumTrenner);
    // A given DatumTrenner must be a single character other than the space.
    if (!ist(trenner, kNull)) {
        if (ist(trenner, " ")) {
            ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
        }
        if (trenner.size() >= 2) {
            ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + trenner + "')");
        }
    }

    const std::string& bereichTrenner = settings.getWert(schluessel().datumBereichTrenner);
    // A given DatumBereichTrenner must be exactly one character; unlike DatumTrenner, a space
    // passes here.
    if (!ist(bereichTrenner, kNull) && bereichTrenner.size() != 1) {
        ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }

    const bool trennerDa = !ist(trenner, kNull);
    const bool bereichTrennerDa = !ist(bereichTrenner, kNull);
    const bool reihenfolgeDa = !ist(reihenfolgeText, kNull);
    // The three date keys must be all given or all "null". For example, DatumTrenner "." with no
    // order throws.
    if (!(trennerDa == bereichTrennerDa && bereichTrennerDa == reihenfolgeDa)) {
        ungueltig(std::string("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' ") +
                  "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
                  "Wert spezifiziert werden.");
    }

    const bool nullen = ist(nullenOptional, "j");
    // Optional leading zeros ("j") need a date separator.
    if (nullen && (!trennerDa || trenner.empty())) {
        ungueltig("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // For example, "." as both separators throws, because the two would be indistinguishable in a
    // date range.
    if (trennerDa && trenner == bereichTrenner) {
        ungueltig("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
    // The last argument records whether any of the nine keys was given at all, date keys or not.
    return DatumsDarstellung(trenner, bereichTrenner, std::move(reihenfolge), nullen, ergaenzungsjahr,
                             hatEinstellungen(settings));
}

}  // namespace

WertDarstellung::WertDarstellung(char standardDezimalTrenner, const DarstellungsInformation& settings,
                                 int ergaenzungsjahr)
    : settings_(settings),
      datum_(leseDatumsDarstellung(settings, ergaenzungsjahr)),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
    if (settings.empty()) {
        // The usual run gives no settings: every key reads "null", without a lookup.
        wertWahr_ = kNull;
        wertFalsch_ = kNull;
        return;
    }
    const std::string& dezimalTrenner = settings.getWert(schluessel().dezimalTrenner);
    // Only "." or "," is accepted. Its character replaces the data kind's separator and marks the
    // separator as the caller's own.
    if (!ist(dezimalTrenner, kNull)) {
        if (!ist(dezimalTrenner, ".") && !ist(dezimalTrenner, ",")) {
            ungueltig("Ungueltiger Dezimaltrenner '" + dezimalTrenner + "' in Darstellungsinformation.");
        }
        dezimalTrenner_ = dezimalTrenner[0];
        hatDezimalTrenner_ = true;
    }
    // The yes and no texts are kept exactly as given, "null" included.
    wertWahr_ = settings.getWert(schluessel().wertWahr);
    wertFalsch_ = settings.getWert(schluessel().wertFalsch);
    // A switch is on only for exactly "j"; "n", "null" or any other text leaves it off.
    konvertiereSteuernummer_ = ist(settings.getWert(schluessel().konvertiereSteuernummer), "j");
    konvertiereEnumerationen_ = ist(settings.getWert(schluessel().konvertiereEnumerationen), "j");
}

const char* WertDarstellung::dezimalTrennerRegex(int index) {
    switch (index) {
        // The dot is escaped because a bare "." in a pattern matches any character.
        case 0: return "\\.";
        case 1: return ",";
        default: throw std::invalid_argument("Ungueltiger Index fuer Dezimaltrenner");
    }
}

}  // namespace varnokrules_35_0
