#include "metadata/DatumParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "formats/Matcher.h"
#include "formats/PatternCache.h"
#include "util/Calendar.h"

namespace varnokrules_35_0 {

namespace {

const char kKeinePartsList[] = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const char kUngueltigeParts[] = "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungueltig.";

void ersetzeAlle(std::string& text, const std::string& von, const std::string& nach) {
    if (von.empty()) {
        return;
    }
    std::size_t pos = 0;
    while ((pos = text.find(von, pos)) != std::string::npos) {
        text.replace(pos, von.size(), nach);
        pos += nach.size();
    }
}

bool nurZiffern(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool endetMit(const std::string& text, const std::string& ende) {
    return !ende.empty() && text.size() >= ende.size() &&
           text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// Day, month and year of a parts list with the defaults 1, 1, 1970.
template <class Teile>
void teileMitVorgaben(const Teile& parts, int& tag, int& monat, int& jahr) {
    tag = 1;
    monat = 1;
    jahr = 1970;
    for (const auto& teil : parts) {
        switch (teil.first) {
            case 'd': tag = teil.second; break;
            case 'M': monat = teil.second; break;
            case 'y': jahr = teil.second; break;
            default: break;
        }
    }
}

// A number read at the positions of a format piece; false when it is not a
// number.
bool zahlAnPosition(const std::string& text, std::size_t pos, std::size_t len, int& zahl) {
    const std::string teil = text.substr(pos, len);
    if (!nurZiffern(teil)) {
        return false;
    }
    zahl = std::stoi(teil);
    return true;
}

}  // namespace

int tageImMonat(int monat, int jahr) {
    static const int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) {
        return 0;
    }
    if (monat == 2 && jahr >= 0 && ((jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0)) {
        return 29;
    }
    return kTage[monat - 1];
}

std::string getDatumsTrenner(const std::string& format) {
    for (const char c : format) {
        if (c != 'M' && c != 'd' && c != 'y') {
            return std::string(1, c);
        }
    }
    return std::string();
}

std::vector<char> getDatumsBestandteile(const std::string& format) {
    if (format == "yyyy") {
        return {'y'};
    }
    std::vector<std::pair<std::size_t, char>> gefunden;
    std::size_t pos = format.find("dd");
    if (pos == std::string::npos) {
        pos = format.find('d');
    }
    if (pos != std::string::npos) {
        gefunden.emplace_back(pos, 'd');
    }
    pos = format.find("MM");
    if (pos == std::string::npos) {
        pos = format.find('M');
    }
    if (pos != std::string::npos) {
        gefunden.emplace_back(pos, 'M');
    }
    pos = format.find("yyyy");
    if (pos != std::string::npos) {
        gefunden.emplace_back(pos, 'y');
    }
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> teile;
    for (const auto& g : gefunden) {
        teile.push_back(g.second);
    }
    return teile;
}

namespace {

// The regular expression that reads a date of the format, one group per piece and separator.
std::string datumsMuster(const std::string& format) {
    std::string muster = format;
    ersetzeAlle(muster, getDatumsTrenner(format), "(.)");
    ersetzeAlle(muster, "MM", "([0-1][0-9])");
    // Only single letters are left once the doubled ones are replaced.
    ersetzeAlle(muster, "M", "([0-1]?[0-9])");
    ersetzeAlle(muster, "dd", "([0-3][0-9])");
    ersetzeAlle(muster, "d", "([0-3]?[0-9])");
    ersetzeAlle(muster, "yyyy", "([0-9]{4})");
    return muster;
}

}  // namespace

Pattern createDatumsPattern(const std::string& format) { return Pattern(datumsMuster(format), true); }

namespace {

// A short list kept in place: the pieces of a fixed-width date without the heap. A format
// with more pieces than it holds is read the general way.
template <class T>
class Kurzliste {
public:
    void push_back(T wert) { werte_[anzahl_++] = wert; }
    void clear() { anzahl_ = 0; }
    bool empty() const { return anzahl_ == 0; }
    std::size_t size() const { return anzahl_; }
    bool voll() const { return anzahl_ == werte_.size(); }
    const T& operator[](std::size_t i) const { return werte_[i]; }
    const T* begin() const { return werte_.data(); }
    const T* end() const { return werte_.data() + anzahl_; }

private:
    // Only the first anzahl_ are ever read: nothing to clear.
    std::array<T, 16> werte_;
    std::size_t anzahl_ = 0;
};

// A piece of a fixed-width date: its letter and number (trivial, so a Kurzliste of them is not
// cleared when made).
struct DatumsTeil {
    char first;
    int second;
};

template <class T>
bool platzFuerEinen(const Kurzliste<T>& liste) { return !liste.voll(); }
template <class T>
bool platzFuerEinen(const std::vector<T>&) { return true; }

// The separator of a fixed-width format: its first character that is not a piece letter; 0
// when there is none.
char festerTrenner(const std::string& format) {
    for (const char c : format) {
        if (c != 'M' && c != 'd' && c != 'y') {
            return c;
        }
    }
    return 0;
}

// The separator's place takes any one character: the separator is passed over, a digit counts
// as a number of its own (true), anything else fails the date (`passt` cleared).
bool zifferAnTrennerStelle(char w, char trenner, bool& passt) {
    if (w >= '0' && w <= '9') {
        return true;
    }
    if (w != trenner) {
        passt = false;
    }
    return false;
}

// The piece that begins at `pos` with letter `c`: where it ends and the number the text holds
// there (`passt` cleared when that is no number of the piece's digits, the first one at most
// the piece's highest). False when `c` is no piece letter or the run of it is not exactly the
// piece's width ("d", "yy", "ddd": the pattern decides those).
bool festesTeil(const std::string& format, const std::string& wert, std::size_t pos, std::size_t& ende,
                unsigned& zahl, bool& passt) {
    const char c = format[pos];
    std::size_t breite = 0;
    char hoechsteErsteZiffer = '9';
    if (c == 'y') {
        breite = 4;
    } else if (c == 'd') {
        breite = 2;
        hoechsteErsteZiffer = '3';
    } else if (c == 'M') {
        breite = 2;
        hoechsteErsteZiffer = '1';
    } else {
        return false;
    }
    ende = pos;
    while (ende < format.size() && format[ende] == c) {
        ++ende;
    }
    if (ende - pos != breite) {
        return false;
    }
    zahl = 0;
    for (std::size_t i = pos; i < ende; ++i) {
        const char w = wert[i];
        if (w < '0' || w > '9' || (i == pos && w > hoechsteErsteZiffer)) {
            passt = false;
        }
        zahl = zahl * 10 + static_cast<unsigned>(w - '0');
    }
    return true;
}

// Reads a date of a format made of "dd", "MM", "yyyy" (each once at most) and one separator
// character only, as the format's pattern would, without building and matching the pattern:
// every piece has a fixed width. `buchstaben` gets the pieces' letters in format order, as
// getDatumsBestandteile gives them. False when the format has another shape or the text
// another length (the pattern decides those).
template <class Zahlen, class Buchstaben>
bool parseFesteBreite(const std::string& wert, const std::string& format, Zahlen& zahlen, Buchstaben& buchstaben) {
    const std::size_t n = format.size();
    if (wert.size() != n) {
        return false;
    }
    const char trenner = festerTrenner(format);
    zahlen.clear();
    buchstaben.clear();
    bool passt = true;
    std::size_t pos = 0;
    while (pos < n) {
        const char c = format[pos];
        if (trenner != 0 && c == trenner) {
            const char w = wert[pos];
            if (zifferAnTrennerStelle(w, c, passt)) {
                if (!platzFuerEinen(zahlen)) {
                    return false;
                }
                zahlen.push_back(static_cast<std::uint16_t>(w - '0'));
            }
            ++pos;
            continue;
        }
        // A piece of its exact width, and a letter not read before: anything else (a piece
        // twice) the pattern decides.
        std::size_t ende;
        unsigned zahl;
        if (!festesTeil(format, wert, pos, ende, zahl, passt) ||
            std::find(buchstaben.begin(), buchstaben.end(), c) != buchstaben.end()) {
            return false;
        }
        if (!platzFuerEinen(zahlen) || !platzFuerEinen(buchstaben)) {
            return false;
        }
        zahlen.push_back(static_cast<std::uint16_t>(zahl));
        buchstaben.push_back(c);
        pos = ende;
    }
    if (!passt) {
        zahlen.clear();
    }
    return true;
}

}  // namespace

std::vector<std::uint16_t> parseDatumsZahlen(const std::string& wert, const std::string& format) {
    {
        std::vector<std::uint16_t> zahlen;
        std::vector<char> buchstaben;
        if (parseFesteBreite(wert, format, zahlen, buchstaben)) {
            return zahlen;
        }
    }
    std::vector<std::uint16_t> zahlen;
    try {
        // Compiling costs far more than matching, and every run reads dates of the same few
        // formats: the compiled pattern is shared.
        Matcher matcher(PatternCache::get(datumsMuster(format), true), wert);
        if (!matcher.matches()) {
            return {};
        }
        const std::string trenner = getDatumsTrenner(format);
        for (std::size_t i = 1; i < matcher.groupCount(); ++i) {
            const std::string gruppe = matcher.group(i);
            if (!trenner.empty() && gruppe == trenner) {
                continue;
            }
            if (!nurZiffern(gruppe)) {
                return {};  // "Unbekanntes Zeichen im Datums-string entdeckt"
            }
            unsigned long zahl = 0;
            const auto res = std::from_chars(gruppe.data(), gruppe.data() + gruppe.size(), zahl);
            if (res.ec != std::errc() || zahl > std::numeric_limits<std::uint16_t>::max()) {
                return {};
            }
            zahlen.push_back(static_cast<std::uint16_t>(zahl));
        }
    } catch (const std::exception&) {
        return {};
    }
    return zahlen;
}

namespace {

// The parts of a fixed-width date, read in place as parseFesteBreite reads them; false when the
// format is of another shape. Empty parts when the text does not match or a separator's place
// holds a digit (a number without a letter).
bool festeBreiteTeile(const std::string& wert, const std::string& format, Kurzliste<DatumsTeil>& teile) {
    const std::size_t n = format.size();
    if (wert.size() != n) {
        return false;
    }
    const char trenner = festerTrenner(format);
    teile.clear();
    // Numbers read: the pieces' and the digits at a separator's place.
    std::size_t zahlen = 0;
    constexpr std::size_t kHoechstens = 16;
    bool passt = true;
    std::size_t pos = 0;
    while (pos < n) {
        const char c = format[pos];
        if (trenner != 0 && c == trenner) {
            if (zifferAnTrennerStelle(wert[pos], c, passt)) {
                if (zahlen == kHoechstens) {
                    return false;
                }
                ++zahlen;
            }
            ++pos;
            continue;
        }
        std::size_t ende;
        unsigned zahl;
        if (!festesTeil(format, wert, pos, ende, zahl, passt)) {
            return false;
        }
        for (const DatumsTeil& teil : teile) {
            if (teil.first == c) {
                return false;
            }
        }
        if (zahlen == kHoechstens) {
            return false;
        }
        ++zahlen;
        teile.push_back(DatumsTeil{c, static_cast<std::uint16_t>(zahl)});
        pos = ende;
    }
    if (!passt || zahlen != teile.size()) {
        teile.clear();
    }
    return true;
}

template <class Teile>
bool gueltigeTeile(const Teile& parts);

// The date of the parts, each one checked first when `streng`.
template <class Teile>
boost::gregorian::date datumAusTeilen(const Teile& parts, bool streng) {
    if (parts.empty()) {
        throw std::runtime_error(kKeinePartsList);
    }
    if (streng && !gueltigeTeile(parts)) {
        throw std::runtime_error(kUngueltigeParts);
    }
    int tag, monat, jahr;
    teileMitVorgaben(parts, tag, monat, jahr);
    return boost::gregorian::date(jahr, monat, tag);
}

boost::gregorian::date leseDatum(const DatumsPaar& paar, bool streng) {
    Kurzliste<DatumsTeil> teile;
    if (festeBreiteTeile(paar.wert, paar.format, teile)) {
        return datumAusTeilen(teile, streng);
    }
    return datumAusTeilen(parseDatumParts(paar.wert, paar.format), streng);
}

}  // namespace

datumPartsList parseDatumParts(const std::string& wert, const std::string& format) {
    std::vector<char> buchstaben;
    std::vector<std::uint16_t> zahlen;
    buchstaben.reserve(5);
    zahlen.reserve(5);
    if (!parseFesteBreite(wert, format, zahlen, buchstaben)) {
        buchstaben = getDatumsBestandteile(format);
        zahlen = parseDatumsZahlen(wert, format);
    }
    datumPartsList parts;
    if (buchstaben.empty() || buchstaben.size() != zahlen.size()) {
        return parts;
    }
    for (std::size_t i = 0; i < buchstaben.size(); ++i) {
        parts.emplace_back(buchstaben[i], zahlen[i]);
    }
    return parts;
}

namespace {

template <class Teile>
bool gueltigeTeile(const Teile& parts) {
    int tag = -1;
    int monat = -1;
    int jahr = -1;
    for (const auto& teil : parts) {
        switch (teil.first) {
            case 'd': tag = teil.second; break;
            case 'M': monat = teil.second; break;
            case 'y': jahr = teil.second; break;
            default: break;
        }
    }
    if (monat != -1 && (monat < 1 || monat > 12)) {
        return false;
    }
    if (tag != -1) {
        // A day without a month is checked against the longest month.
        const int laenge = monat == -1 ? 31 : tageImMonat(monat, jahr);
        if (tag < 1 || tag > laenge) {
            return false;
        }
    }
    if (jahr != -1 && (jahr < 1400 || jahr > 9999)) {
        return false;
    }
    return true;
}

}  // namespace

bool isGueltigeDatumParts(const datumPartsList& parts) { return gueltigeTeile(parts); }

boost::gregorian::date parseDatumStrict(const DatumsPaar& paar) { return leseDatum(paar, true); }

namespace {

template <class Teile>
bool versucheDatumAusTeilen(const Teile& parts, boost::gregorian::date& datum) {
    if (parts.empty() || !gueltigeTeile(parts)) {
        return false;
    }
    int tag, monat, jahr;
    teileMitVorgaben(parts, tag, monat, jahr);
    try {
        datum = boost::gregorian::date(jahr, monat, tag);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

}  // namespace

bool versucheDatumStrict(const DatumsPaar& paar, boost::gregorian::date& datum) {
    Kurzliste<DatumsTeil> teile;
    if (festeBreiteTeile(paar.wert, paar.format, teile)) {
        return versucheDatumAusTeilen(teile, datum);
    }
    return versucheDatumAusTeilen(parseDatumParts(paar.wert, paar.format), datum);
}

boost::gregorian::date parseDatum(const DatumsPaar& paar) { return leseDatum(paar, false); }

bool isParsableDatum(const DatumsPaar& paar) { return !parseDatumParts(paar.wert, paar.format).empty(); }

std::string formatDatum(const boost::gregorian::date& datum, const std::string& format) {
    const std::string trenner = getDatumsTrenner(format);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    bool erster = true;
    for (const char teil : getDatumsBestandteile(format)) {
        if (!erster) {
            out << trenner;
        }
        erster = false;
        int zahl = 0;
        switch (teil) {
            case 'd': zahl = datum.day(); break;
            case 'M': zahl = datum.month(); break;
            default: zahl = datum.year(); break;
        }
        if (teil != 'y' && zahl < 10) {
            out << '0';
        }
        out << zahl;
    }
    if (endetMit(format, trenner)) {
        out << trenner;
    }
    return out.str();
}

boost::gregorian::date makeDate(int tag, int monat, int jahr) {
    try {
        return boost::gregorian::date(jahr, monat, tag);
    } catch (const std::exception&) {
        return boost::gregorian::date(boost::gregorian::not_a_date_time);
    }
}

void insertJahr(DatumsPaar& paar, int jahr) {
    if (paar.format.find('y') != std::string::npos) {
        return;
    }
    const std::string trenner = getDatumsTrenner(paar.format);
    if (!endetMit(paar.format, trenner)) {
        paar.format += trenner;
        paar.wert += trenner;
    }
    paar.format += "yyyy";
    paar.wert += std::to_string(jahr);
}

void alignDatumsTrenner(DatumsPaar& paar) {
    const std::string trenner = getDatumsTrenner(paar.format);
    if (trenner.empty()) {
        return;
    }
    const bool wertEndet = endetMit(paar.wert, trenner);
    const bool formatEndet = endetMit(paar.format, trenner);
    if (wertEndet && !formatEndet) {
        paar.format += trenner;
    } else if (formatEndet && !wertEndet) {
        paar.wert += trenner;
    }
}

bool isTagMonatFormat(const std::string& format) {
    return format.find('d') != std::string::npos && format.find('M') != std::string::npos &&
           format.find('y') == std::string::npos;
}

void completeDatum(DatumsPaar& paar, const std::string& feldFormat, bool align, int jahr) {
    if (align) {
        alignDatumsTrenner(paar);
    }
    if (isTagMonatFormat(feldFormat)) {
        insertJahr(paar, jahr);
    }
}

void completeDatumsTeile(DatumsPaar& paar, DatumBereichGrenze grenze) {
    const std::string trenner = getDatumsTrenner(paar.format);
    const bool anfang = grenze == DatumBereichGrenze::Anfang;
    if (paar.format.find('M') == std::string::npos) {
        paar.format = "MM" + trenner + paar.format;
        paar.wert = (anfang ? "01" : "12") + trenner + paar.wert;
    }
    if (paar.format.find('d') == std::string::npos) {
        std::string tag = "01";
        if (!anfang) {
            const boost::gregorian::date datum = parseDatum(paar);
            tag = std::to_string(datum.end_of_month().day());
        }
        paar.format = "dd" + trenner + paar.format;
        paar.wert = tag + trenner + paar.wert;
    }
}

boost::gregorian::date parseDatumWithJahr(DatumsPaar paar, int jahr) {
    try {
        insertJahr(paar, jahr);
        return parseDatum(paar);
    } catch (const std::exception&) {
        return boost::gregorian::date(boost::gregorian::not_a_date_time);
    }
}

boost::gregorian::date parseDatumForGrenze(DatumsPaar paar, DatumBereichGrenze grenze, int jahr) {
    try {
        insertJahr(paar, jahr);
        completeDatumsTeile(paar, grenze);
        return parseDatum(paar);
    } catch (const std::exception&) {
        return boost::gregorian::date(boost::gregorian::not_a_date_time);
    }
}

int expandJahr(int yy, int aktuellesJahr) {
    const int jahr = yy + (aktuellesJahr / 100) * 100;
    return jahr > aktuellesJahr ? jahr - 100 : jahr;
}

int expandJahr(int yy) {
    std::tm jetzt{};
    quor::util::localNow(&jetzt);
    return expandJahr(yy, jetzt.tm_year + 1900);
}

std::pair<std::string, std::string> splitDatumBereich(const std::string& text, const std::string& trenner) {
    if (trenner.empty()) {
        const std::size_t mitte = text.size() / 2;
        return {text.substr(0, mitte), text.substr(mitte)};
    }
    const std::size_t pos = text.find(trenner);
    if (pos == std::string::npos) {
        return {text, std::string()};
    }
    return {text.substr(0, pos), text.substr(pos + trenner.size())};
}

std::pair<int, int> getDatumBereichJahre(const std::pair<std::string, std::string>& haelften,
                                         const std::string& format, bool align, int jahr, int jahresWechselArt) {
    int jahrAnfang = jahr;
    int jahrEnde = jahr;
    if (jahresWechselArt == 1 || jahresWechselArt == 2) {
        // 2000 is a leap year, so every day-month pair can be compared.
        DatumsPaar anfang{haelften.first, format};
        DatumsPaar ende{haelften.second, format};
        completeDatum(anfang, format, align, 2000);
        completeDatum(ende, format, align, 2000);
        if (parseDatumStrict(ende) < parseDatumStrict(anfang)) {
            if (jahresWechselArt == 2) {
                --jahrAnfang;
            } else {
                ++jahrEnde;
            }
        }
    }
    return {jahrAnfang, jahrEnde};
}

std::pair<DatumsPaar, DatumsPaar> parseDatumBereich(const std::string& text, const std::string& trenner,
                                                    const std::string& format, bool align, int jahr,
                                                    int jahresWechselArt) {
    const std::pair<std::string, std::string> haelften = splitDatumBereich(text, trenner);
    const std::pair<int, int> jahre = getDatumBereichJahre(haelften, format, align, jahr, jahresWechselArt);
    std::pair<DatumsPaar, DatumsPaar> ergebnis{DatumsPaar{haelften.first, format}, DatumsPaar{haelften.second, format}};
    completeDatum(ergebnis.first, format, align, jahre.first);
    completeDatum(ergebnis.second, format, align, jahre.second);
    return ergebnis;
}

bool isGueltigesDatum(const std::string& text, const std::string& format) {
    if (text.size() != format.size()) {
        return false;
    }
    bool hatTag = false, hatMonat = false, hatJahr = false;
    int tag = 0, monat = 0, jahr = -1;
    std::size_t pos = format.find("dd");
    if (pos != std::string::npos) {
        if (!zahlAnPosition(text, pos, 2, tag)) {
            return false;
        }
        hatTag = true;
    }
    pos = format.find("MM");
    if (pos != std::string::npos) {
        if (!zahlAnPosition(text, pos, 2, monat)) {
            return false;
        }
        hatMonat = true;
    }
    pos = format.find("yyyy");
    if (pos != std::string::npos) {
        if (!zahlAnPosition(text, pos, 4, jahr)) {
            return false;
        }
        hatJahr = true;
    } else if ((pos = format.find("yy")) != std::string::npos) {
        int yy = 0;
        if (!zahlAnPosition(text, pos, 2, yy)) {
            return false;
        }
        jahr = expandJahr(yy);
        hatJahr = true;
    }
    if (!hatTag && !hatMonat && !hatJahr) {
        return false;
    }
    if (hatMonat && (monat < 1 || monat > 12)) {
        return false;
    }
    if (hatTag) {
        if (!hatMonat) {
            return false;
        }
        if (tag < 1 || tag > tageImMonat(monat, hatJahr ? jahr : -1)) {
            return false;
        }
    }
    return true;
}

std::vector<int> parseIntList(const std::string& text) {
    std::vector<int> zahlen;
    if (text.empty()) {
        return zahlen;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t komma = text.find(',', start);
        std::string teil = text.substr(start, komma == std::string::npos ? std::string::npos : komma - start);
        const std::size_t a = teil.find_first_not_of(' ');
        const std::size_t b = teil.find_last_not_of(' ');
        teil = a == std::string::npos ? std::string() : teil.substr(a, b - a + 1);
        int zahl = 0;
        const char* anfang = teil.data();
        const char* ende = teil.data() + teil.size();
        const auto res = std::from_chars(anfang, ende, zahl);
        if (teil.empty() || res.ec != std::errc() || res.ptr != ende) {
            throw std::invalid_argument("Keine ganze Zahl in der Liste '" + text + "'");
        }
        zahlen.push_back(zahl);
        if (komma == std::string::npos) {
            break;
        }
        start = komma + 1;
    }
    return zahlen;
}

}  // namespace varnokrules_35_0
