/*
 * Converts a field value from a source field's form into a target field's form according to a
 * Konvertierungsart. getWertTransformation picks one shared transformation per field type. Its
 * apply answers KONSTANTE_ZUORDNUNG with the parameter itself, rejects arts the transformation
 * does not list, and otherwise calls the subclass's transform. Numbers go through RationalNumber
 * after their separator is normalised to ".". Dates are rebuilt from the target format, and date
 * ranges are split into two dates. Art numbers are positions in kNamen, which also drives parsing
 * and naming of arts.
 */
#include "metadata/WertTransformation.h"

#include <algorithm>
#include <array>
#include <locale>
#include <map>
#include <stdexcept>
#include <string>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/lexical_cast.hpp>

#include "formats/Utf8CodePoints.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/TransferWerte.h"
#include "runtime/RationalNumber.h"

namespace varnokrules_35_0 {

namespace {

// A lasting empty string, so text can hand out a reference when a key is missing.
const std::string& leer() {
    static const std::string t;
    return t;
}

// The pointer form of any_cast yields null on a type mismatch, so a missing or non-string
// attribute reads as "".
const std::string& text(const IMetaFeld& feld, const std::string& key) {
    const std::string* t = boost::any_cast<std::string>(&feld.getWert(key));
    return t != nullptr ? *t : leer();
}

// int or long attributes are read, and anything else counts as 0.
int zahl(const IMetaFeld& feld, const std::string& key) {
    const boost::any& w = feld.getWert(key);
    if (const int* i = boost::any_cast<int>(&w)) return *i;
    if (const long* l = boost::any_cast<long>(&w)) return static_cast<int>(*l);
    return 0;
}

// A missing or non-char separator counts as ",".
char zeichen(const IMetaFeld& feld, const std::string& key) {
    const char* c = boost::any_cast<char>(&feld.getWert(key));
    return c != nullptr ? *c : ',';
}

// Only a stored true counts as set.
bool schalter(const IMetaFeld& feld, const std::string& key) {
    const bool* b = boost::any_cast<bool>(&feld.getWert(key));
    return b != nullptr && *b;
}

bool istZahlTyp(const std::string& typ) {
    return typ == "Zahl" || typ == "GeldBetragMitCent" || typ == "GeldBetragOhneCent";
}

void ersetzeZeichen(std::string& t, char von, char nach) {
    for (char& c : t) {
        if (c == von) c = nach;
    }
}

// Appends "0" until the text has d decimals; a whole number gets the separator `trenner`.
std::string auffuellen(std::string t, int d, char trenner) {
    if (d <= 0) return t;
    // Both "." and "," count as a separator already present.
    std::size_t p = t.find('.');
    if (p == std::string::npos) p = t.find(',');
    if (p == std::string::npos) {
        t += trenner;
        p = t.size() - 1;
    }
    while (static_cast<int>(t.size() - p - 1) < d) t += '0';
    return t;
}

// Date formats reach us in the attribute spelling ("dd.MM.yyyy") or the table spelling
// ("TT.MM.JJJJ"); both name the same parts.
std::string tabellenSchreibweise(std::string format) {
    for (char& c : format) {
        if (c == 'd') c = 'T';
        else if (c == 'y') c = 'J';
    }
    return format;
}

// Takes laenge characters of the value at the first position of the letter in the format. For
// example, with "TT.MM.JJJJ", 'M' takes two characters from position 3. A format without the
// letter, or a value too short for it, throws.
std::string teilAn(const std::string& wert, const std::string& format, char buchstabe, std::size_t laenge) {
    const std::size_t p = format.find(buchstabe);
    if (p == std::string::npos) {
        throw std::runtime_error(std::string("Das Quellformat '") + format + "' enthaelt kein '" + buchstabe + "'.");
    }
    if (p + laenge > wert.size()) {
        throw std::runtime_error("Der Wert '" + wert + "' ist kuerzer als das Quellformat '" + format + "'.");
    }
    return wert.substr(p, laenge);
}

// A position in this table is the number of its art, as used by the constructors' sets,
// parseKonvertierungsart and getKonvertierungsartName.
const std::array<const char*, 12> kNamen = {"RUNDEN",
                                            "AUFRUNDEN",
                                            "ABRUNDEN",
                                            "TRUNCATE",
                                            "VORZEICHEN_WECHSEL",
                                            "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
                                            "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
                                            "RUNDEN_UND_VORZEICHEN_WECHSEL",
                                            "WERTE_ZUORDNUNG",
                                            "FOLGE_JAHR",
                                            "KONSTANTE_ZUORDNUNG",
                                            "NONE"};

} // namespace

std::string WertTransformation::apply(const std::string& wert, const KonvertierungsInformation& info,
                                      const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // KONSTANTE_ZUORDNUNG is answered before the supported-art check, so every field type gives
    // the constant parameter regardless of the value.
    const int art = info.getKonvertierungsart();
    if (art == Konvertierungsart::KONSTANTE_ZUORDNUNG) {
        return info.getParameter();
    }
    if (getKonvertierungsarten().count(art) == 0) {
        throw std::runtime_error("Die Konvertierungsart '" + getKonvertierungsartName(art) + "' wird fuer das Feld '" +
                                 text(quelle, MetaKey::Name) + "' nicht unterstuetzt\n");
    }
    // transform writes into this buffer and returns a copy of it.
    std::string ergebnis;
    return transform(ergebnis, wert, info, quelle, ziel);
}

// By kNamen, these are NONE, KONSTANTE_ZUORDNUNG and TRUNCATE.
WertTransformationString::WertTransformationString() : arten_{11, 10, 3} {}

std::string WertTransformationString::transform(std::string& ergebnis, const std::string& wert,
                                                const KonvertierungsInformation& info, const IMetaFeld& /*quelle*/,
                                                const IMetaFeld& ziel) const {
    ergebnis = wert;
    // Only TRUNCATE changes the value, cutting it to the target's MaxLaenge, which reads as 0 when
    // it is missing. With the target's EncodingUTF8 set, the length is measured and cut with
    // utf8Laenge and utf8Teil; otherwise it is measured in bytes.
    if (info.getKonvertierungsart() == Konvertierungsart::TRUNCATE) {
        // A negative maximum read as unsigned is huge and never cuts.
        const auto m = static_cast<std::size_t>(static_cast<unsigned int>(zahl(ziel, MetaKey::MaxLaenge)));
        if (schalter(ziel, MetaKey::EncodingUTF8)) {
            if (utf8Laenge(wert) > m) ergebnis = utf8Teil(wert, 0, m);
        } else if (wert.size() > m) {
            ergebnis = wert.substr(0, m);
        }
    }
    return ergebnis;
}

// By kNamen, these are NONE, ABRUNDEN, ABRUNDEN_UND_VORZEICHEN_WECHSEL, AUFRUNDEN,
// AUFRUNDEN_UND_VORZEICHEN_WECHSEL, RUNDEN, RUNDEN_UND_VORZEICHEN_WECHSEL and VORZEICHEN_WECHSEL.
WertTransformationZahl::WertTransformationZahl() : arten_{11, 2, 6, 1, 5, 0, 7, 4} {}

std::string WertTransformationZahl::transform(std::string& ergebnis, const std::string& wert,
                                              const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                              const IMetaFeld& ziel) const {
    // Decimal counts come only from numeric targets; any other target gets 0 and 0.
    const bool zahlZiel = istZahlTyp(text(ziel, MetaKey::Feldtyp));
    const int d = zahlZiel ? zahl(ziel, MetaKey::Nachkommastellen) : 0;
    const int x = zahlZiel ? zahl(ziel, MetaKey::MaxNachkommastellen) : 0;
    const char s = zeichen(quelle, MetaKey::DezimalTrenner);
    const char t = zeichen(ziel, MetaKey::DezimalTrenner);
    std::string normiert = wert;
    // RationalNumber receives the value with "." as separator, whatever the source uses.
    ersetzeZeichen(normiert, s, '.');
    const RationalNumber n(normiert);

    const int art = info.getKonvertierungsart();
    std::string l;
    switch (art) {
    // RUNDEN, AUFRUNDEN and ABRUNDEN pass the art number itself as the rounding argument of both
    // runde and toString.
    case 0:
    case 1:
    case 2:
        l = n.runde(0, art).toString(d, art);
        break;
    case 7:
    case 5:
    case 6: {
        // The sign-changing arts map to the plain ones: 7 to 0 (RUNDEN), 5 to 1 (AUFRUNDEN) and 6
        // to 2 (ABRUNDEN). The rounded value is then negated.
        const int rundung = art == 7 ? 0 : art == 5 ? 1 : 2;
        l = (-n.runde(0, rundung)).toString(d, rundung);
        break;
    }
    case 4: {
        // A target without decimals keeps the source's decimals, capped at MaxNachkommastellen.
        // For example, "12,500" with "," as separator, d 0 and x 2 gives c = min(3, 2) = 2.
        // Trailing zeros are then trimmed down to d decimals.
        int c = d;
        const std::size_t p = wert.find(s);
        if (d == 0 && p != std::string::npos) {
            c = std::min(static_cast<int>(wert.size() - p - 1), x);
        }
        l = trimTrailingZeros((-n).toString(c, 0), d);
        break;
    }
    case 11:
        // The value is padded in one spelling ("." as separator) and then written with the
        // target's separator, so a whole number never leaves a "." in a ","-kind.
        l = auffuellen(normiert, d, '.');
        ersetzeZeichen(l, '.', t);
        break;
    default:
        throw std::runtime_error("Konvertierungsart '" + std::to_string(art) +
                                 "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // Any "-" in the result, when negatives are set to zero, gives zero with d decimals. For
    // example, d 2 and a "," target give "0,00".
    if (info.isNegativAufNull() && l.find('-') != std::string::npos) {
        l = auffuellen("0", d, '.');
        ersetzeZeichen(l, '.', t);
    }
    // Any "," still in the text is also written as the target's separator.
    ersetzeZeichen(l, ',', t);
    ergebnis = l;
    return ergebnis;
}

// By kNamen, these are NONE, FOLGE_JAHR and KONSTANTE_ZUORDNUNG.
WertTransformationDatum::WertTransformationDatum() : arten_{11, 9, 10} {}

std::string WertTransformationDatum::konvertiereDatum(const std::string& wert, const std::string& vonFormat,
                                                      const std::string& nachFormat, int art) {
    // Both formats are brought to the T/M/J spelling. Each part the target names is then copied
    // from its place in the source value, so the target's literal characters stay as they are.
    const std::string von = tabellenSchreibweise(vonFormat);
    std::string r = tabellenSchreibweise(nachFormat);
    if (r.find('T') != std::string::npos) {
        boost::replace_all(r, "TT", teilAn(wert, von, 'T', 2));
    }
    if (r.find('M') != std::string::npos) {
        boost::replace_all(r, "MM", teilAn(wert, von, 'M', 2));
    }
    if (r.find('J') != std::string::npos) {
        std::string jahr = teilAn(wert, von, 'J', 4);
        // FOLGE_JAHR raises the year by one unless it is "0000", and a non-numeric year makes
        // lexical_cast throw. In a February of a leap year, "29" becomes "28" because the next
        // year has no such day. This replacement runs before "JJJJ" is filled in, so the year
        // digits are not touched.
        if (art == Konvertierungsart::FOLGE_JAHR && jahr != "0000") {
            const int y = boost::lexical_cast<int>(jahr);
            const bool schaltjahr = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
            if (schaltjahr && teilAn(wert, von, 'M', 2) == "02") {
                boost::replace_all(r, "29", "28");
            }
            jahr = std::to_string(y + 1);
        }
        boost::replace_all(r, "JJJJ", jahr);
    }
    return r;
}

std::string WertTransformationDatum::transform(std::string& ergebnis, const std::string& wert,
                                               const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                               const IMetaFeld& ziel) const {
    // Only a "Datum" target is reformatted; other targets get the value unchanged.
    ergebnis = text(ziel, MetaKey::Feldtyp) != "Datum"
                   ? wert
                   : konvertiereDatum(wert, text(quelle, MetaKey::Format), text(ziel, MetaKey::Format),
                                      info.getKonvertierungsart());
    return ergebnis;
}

// By kNamen, these are NONE and KONSTANTE_ZUORDNUNG.
WertTransformationDatumBereich::WertTransformationDatumBereich() : eigeneArten_{11, 10} {}

std::string WertTransformationDatumBereich::transform(std::string& ergebnis, const std::string& wert,
                                                      const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                                      const IMetaFeld& ziel) const {
    if (text(ziel, MetaKey::Feldtyp) != "DatumBereich") {
        ergebnis = wert;
        return ergebnis;
    }
    const std::string& f = text(quelle, MetaKey::Format);
    const std::string& g = text(ziel, MetaKey::Format);
    // Each format is split into halves, with an odd middle character as the separator. For
    // example, "TT.MM.JJJJ-TT.MM.JJJJ" has 21 characters, so h is 10 and o is 1. The value's first
    // 10 characters form the start date, and everything after character 11 forms the end date. The
    // target's middle character, if any, joins the two converted dates.
    const std::size_t h = f.size() / 2, o = f.size() % 2, gh = g.size() / 2, p = g.size() % 2;
    if (wert.size() < h + o) {
        throw std::runtime_error("Der Wert '" + wert + "' ist kuerzer als das Quellformat '" + f + "'.");
    }
    const int art = info.getKonvertierungsart();
    ergebnis = konvertiereDatum(wert.substr(0, h), f.substr(0, h), g.substr(0, gh), art) + g.substr(gh, p) +
               konvertiereDatum(wert.substr(h + o), f.substr(h + o), g.substr(gh + p), art);
    return ergebnis;
}

// By kNamen, these are NONE and KONSTANTE_ZUORDNUNG.
WertTransformationJa::WertTransformationJa() : arten_{11, 10} {}

std::string WertTransformationJa::transform(std::string& ergebnis, const std::string& wert,
                                            const KonvertierungsInformation& /*info*/, const IMetaFeld& quelle,
                                            const IMetaFeld& ziel) const {
    const std::string& typ = text(ziel, MetaKey::Feldtyp);
    // Only the source's yes text is mapped; any other value, the no text included, passes
    // unchanged.
    ergebnis = (typ == "Ja" || typ == "JaNein") && wert == text(quelle, MetaKey::WertWahr)
                   ? text(ziel, MetaKey::WertWahr)
                   : wert;
    return ergebnis;
}

WertTransformationJaNein::WertTransformationJaNein() : arten_{11, 10} {}

std::string WertTransformationJaNein::transform(std::string& ergebnis, const std::string& wert,
                                                const KonvertierungsInformation& /*info*/, const IMetaFeld& quelle,
                                                const IMetaFeld& ziel) const {
    ergebnis = wert;
    // The source's yes and no texts become the target's; other values pass unchanged.
    if (text(ziel, MetaKey::Feldtyp) == "JaNein") {
        if (wert == text(quelle, MetaKey::WertWahr)) ergebnis = text(ziel, MetaKey::WertWahr);
        else if (wert == text(quelle, MetaKey::WertFalsch)) ergebnis = text(ziel, MetaKey::WertFalsch);
    }
    return ergebnis;
}

// By kNamen, these are NONE, KONSTANTE_ZUORDNUNG and WERTE_ZUORDNUNG.
WertTransformationEnumeration::WertTransformationEnumeration() : arten_{11, 10, 8} {}

std::string WertTransformationEnumeration::transform(std::string& ergebnis, const std::string& wert,
                                                     const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                                     const IMetaFeld& ziel) const {
    ergebnis = wert;
    const std::string& typ = text(ziel, MetaKey::Feldtyp);
    if (info.getKonvertierungsart() == Konvertierungsart::WERTE_ZUORDNUNG && (typ == "String" || typ == "Enumeration")) {
        // The source field's mapping is looked up for the target's name. The reference any_cast
        // throws if the answer is not a string map, and values missing from the map pass
        // unchanged.
        const boost::any antwort =
            quelle.getWertParams(MetaKey::WertZuordnung, {boost::any(text(ziel, MetaKey::Name))});
        const auto& zuordnung = boost::any_cast<const std::map<std::string, std::string>&>(antwort);
        const auto it = zuordnung.find(wert);
        if (it != zuordnung.end()) ergebnis = it->second;
    }
    return ergebnis;
}

WertTransformationVordefiniert::WertTransformationVordefiniert() : arten_{11, 10} {}

std::string WertTransformationVordefiniert::transform(std::string& ergebnis, const std::string& wert,
                                                      const KonvertierungsInformation& /*info*/,
                                                      const IMetaFeld& /*quelle*/, const IMetaFeld& /*ziel*/) const {
    // Predefined types pass every value unchanged.
    ergebnis = wert;
    return ergebnis;
}

namespace {

// Built while the library loads, before any call can ask for them.
const WertTransformationString kString;
const WertTransformationZahl kZahl;
const WertTransformationDatum kDatum;
const WertTransformationDatumBereich kDatumBereich;
const WertTransformationJa kJa;
const WertTransformationJaNein kJaNein;
const WertTransformationEnumeration kEnumeration;
const WertTransformationVordefiniert kVordefiniert;

// Several field types share one transformation instance. The table is built on the first call.
const std::map<std::string, const WertTransformation*>& nachFeldtyp() {
    static const std::map<std::string, const WertTransformation*> tabelle = {
        {"String", &kString},
        {"NichtAbgeschlosseneEnumeration", &kString},
        {"Zahl", &kZahl},
        {"GeldBetragOhneCent", &kZahl},
        {"GeldBetragMitCent", &kZahl},
        {"Datum", &kDatum},
        {"DatumBereich", &kDatumBereich},
        {"Ja", &kJa},
        {"JaNein", &kJaNein},
        {"Enumeration", &kEnumeration},
        {"EMail", &kVordefiniert},
        {"BIC", &kVordefiniert},
        {"IBAN", &kVordefiniert},
        {"Bundesfinanzamtsnummer", &kVordefiniert},
        {"Laenderkuerzel", &kVordefiniert},
        {"Steuernummer", &kVordefiniert},
        {"UStIdNr", &kVordefiniert},
        {"DATUM_MMJJ", &kVordefiniert},
        {"DATUM_TTMMJJ", &kVordefiniert},
        {"Bundessteuernummer", &kVordefiniert},
        {"deutscheUStIdNr", &kVordefiniert},
        {"Verfahrenskennung", &kVordefiniert},
        {"Registrierungsnummer", &kVordefiniert},
        {"IDNr", &kVordefiniert},
    };
    return tabelle;
}

} // namespace

// Returns one of the shared instances; an unknown field type throws.
const WertTransformation& getWertTransformation(const std::string& feldtyp) {
    const auto it = nachFeldtyp().find(feldtyp);
    if (it == nachFeldtyp().end()) {
        throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstuetzt.");
    }
    return *it->second;
}

int parseKonvertierungsart(const std::string& text) {
    if (text.empty()) {
        // An empty text means NONE rather than an error.
        return Konvertierungsart::NONE;
    }
    // The order in which the texts are tried; the first equal one wins.
    static const int kReihenfolge[] = {11, 0, 1, 2, 3, 4, 5, 7, 6, 9, 8, 10};
    const std::locale locale;
    for (int art : kReihenfolge) {
        // The comparison ignores case under the global locale, so "runden" gives 0.
        if (boost::algorithm::iequals(text, kNamen[static_cast<std::size_t>(art)], locale)) {
            return art;
        }
    }
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterstuetzt.");
}

const std::string& getKonvertierungsartName(int art) {
    // Built once as std::string values, so the references handed out stay valid for the whole run.
    static const std::array<std::string, 12> namen = [] {
        std::array<std::string, 12> n;
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = kNamen[i];
        return n;
    }();
    // For example, 8 gives "WERTE_ZUORDNUNG", while -1 or 12 throws.
    if (art < 0 || art >= static_cast<int>(namen.size())) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return namen[static_cast<std::size_t>(art)];
}

} // namespace varnokrules_35_0
