/*
 * Formats a declaration field's value for printing by its field format and optionally returns a
 * code value (kennzahlwert) for the same field. FormatterFactory builds one shared instance of
 * each formatter at first use and maps format names to them; unknown names fall back to the string
 * formatter. The number helpers work on UTF-8 character starts rather than bytes, and the number
 * formatter chains them: points become commas, non-numbers are passed through, and two-decimal
 * fields get centRegel before gruppiere.
 */
#include "comp/quorzrv2/print/Formatter.h"

#include "comp/quorzrv2/ExtractDigits.h"
#include "comp/quorzrv2/LogZeile.h"
#include "util/CharacterText.h"

#include <vector>

namespace quor::print2::businesslogic::formatter {

using quor::zrv2::extractDigits;
using quor::zrv2::logZeile;

namespace {

// Both helpers return references into the field, valid only while the field lives.
const std::string& wert(const FieldContext& k) { return k.feld->getWert(); }
const std::string& pfad(const FieldContext& k) { return k.feld->getPfadName(); }

// A text shorter than anfang compares unequal, so no bounds check is needed.
bool beginntMit(const std::string& text, const std::string& anfang) { return text.compare(0, anfang.size(), anfang) == 0; }

// The code value receives a copy of the finished text, so callers that want both get identical
// strings.
const std::string& mitKennzahl(std::string& ergebnis, std::string* kennzahlwert) {
    if (kennzahlwert != nullptr) *kennzahlwert = ergebnis;
    return ergebnis;
}

// Byte offsets at which the characters of a UTF-8 text begin: every byte
// that is not a continuation byte starts one, so a malformed sequence is
// never cut in two.
std::vector<std::size_t> zeichenanfaenge(const std::string& text) {
    std::vector<std::size_t> start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For example "Ä1" (bytes C3 84 31) gives starts {0, 2}.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) start.push_back(i);
    }
    return start;
}

} // namespace

std::string centRegel(const std::string& text) {
    // The sign stands outside the digits, so that "-5" is five cents below zero.
    const bool vorzeichen = !text.empty() && (text[0] == '-' || text[0] == '+');
    // A lone sign has an empty rest, which reaches case 0: "-" gives "-0,00".
    const std::string zeichen = vorzeichen ? text.substr(0, 1) : std::string();
    const std::string s = vorzeichen ? text.substr(1) : text;
    // A text that has its decimal sign already is left as it is.
    if (s.find(',') != std::string::npos) return text;
    const std::vector<std::size_t> start = zeichenanfaenge(s);
    switch (start.size()) {
    case 0: return zeichen + "0,00";
    // One character is a single cent digit, so "-5" gives "-0,05".
    case 1: return zeichen + "0,0" + s;
    case 2: return zeichen + "0," + s;
    default: {
        // The comma goes before the last two characters: "12345" cuts at offset 3 and gives
        // "123,45".
        const std::size_t schnitt = start[start.size() - 2];
        return zeichen + s.substr(0, schnitt) + "," + s.substr(schnitt);
    }
    }
}

std::string gruppiere(const std::string& text) {
    const bool vorzeichen = !text.empty() && (text[0] == '-' || text[0] == '+');
    const std::string zeichen = vorzeichen ? text.substr(0, 1) : std::string();
    const std::string rest = vorzeichen ? text.substr(1) : text;
    // Up to two characters, counting any decimal part, nothing can need a point.
    if (zeichenanfaenge(rest).size() <= 2) return text;
    // Everything from the last "," on is the decimal part; the characters
    // before it are grouped in threes from the right.
    const auto komma = rest.rfind(',');
    const std::string ganz = komma == std::string::npos ? rest : rest.substr(0, komma);
    const std::vector<std::size_t> start = zeichenanfaenge(ganz);
    std::string aus = zeichen;
    for (std::size_t i = 0; i < start.size(); ++i) {
        // A point goes wherever a multiple of three characters remains: "1234567,89" gives
        // "1.234.567,89".
        if (i > 0 && (start.size() - i) % 3 == 0) aus += '.';
        const std::size_t ende = i + 1 < start.size() ? start[i + 1] : ganz.size();
        aus.append(ganz, start[i], ende - start[i]);
    }
    if (komma != std::string::npos) aus.append(rest, komma, std::string::npos);
    return aus;
}

bool istZahltext(const std::string& text) {
    // One leading sign, then digits with at most one comma; at least one digit is required. "-"
    // and "1,2,3" fail, ",5" passes.
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool ziffer = false;
    bool komma = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ziffer = true;
        } else if (text[i] == ',' && !komma) {
            komma = true;
        } else {
            return false;
        }
    }
    return ziffer;
}

const std::string& Formatter::format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const {
    ergebnis = wert(kontext);
    return mitKennzahl(ergebnis, kennzahlwert);
}

const std::string& ZahlFormatter::format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const {
    const std::string& v = wert(kontext);
    const std::string& format = kontext.feld->getFormat();
    if (format == "ha/a/m") {
        // Only digits are areas; any other text is printed as written.
        if (v.find_first_not_of("0123456789") != std::string::npos) {
            ergebnis = v;
        } else {
            // The padded text is split into everything before its last four characters, the next
            // two and the last two: a padded "12345" becomes "1/23/45".
            const std::string p = quor::util::padLeft(v, 5, '0');
            ergebnis = p.substr(0, p.size() - 4) + "/" + p.substr(p.size() - 4, 2) + "/" + p.substr(p.size() - 2);
        }
        return mitKennzahl(ergebnis, kennzahlwert);
    }
    if (format == "JJJJ") {
        // Years are returned as written, and this branch leaves the code value untouched.
        ergebnis = v;
        return ergebnis;
    }
    std::string s = v;
    for (char& c : s) {
        // The value is normalised to a decimal comma first, so "1234.5" is tested and grouped as
        // "1234,5".
        if (c == '.') c = ',';
    }
    // A value that is no number of the format ("ca. 500", "1000€", a name in
    // a field typed as a number) is printed as the declaration gives it:
    // grouping it would insert points into the text.
    if (!s.empty() && !istZahltext(s)) {
        ergebnis = v;
        return mitKennzahl(ergebnis, kennzahlwert);
    }
    // With two decimals "1234567" becomes "12345,67" and is then grouped to "12.345,67".
    if (kontext.feld->getAnzahlNachkommastellen() == 2) s = centRegel(s);
    ergebnis = gruppiere(s);
    return mitKennzahl(ergebnis, kennzahlwert);
}

const std::string& JaFormatter::format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const {
    ergebnis = wert(kontext);
    // Only the exact text "true" under "/EUn/" is changed; every other value and path prints
    // unchanged.
    if (beginntMit(pfad(kontext), "/EUn/") && ergebnis == "true") ergebnis = "ja";
    return mitKennzahl(ergebnis, kennzahlwert);
}

const std::string& JaNeinFormatter::format(std::string& ergebnis, FieldContext& kontext,
                                           std::string* kennzahlwert) const {
    ergebnis = wert(kontext);
    const std::string& p = pfad(kontext);
    // The two ZMDO paths use capitalised words, paths under "/EUn/" lower case, and all other
    // paths keep the raw value.
    if (p == "/ZMDO/Allgemeine_Daten/widerruf" || p == "/ZMDO/Allgemeine_Daten/anzeige") {
        if (ergebnis == "true") ergebnis = "Ja";
        else if (ergebnis == "false") ergebnis = "Nein";
    } else if (beginntMit(p, "/EUn/")) {
        if (ergebnis == "true") ergebnis = "ja";
        else if (ergebnis == "false") ergebnis = "nein";
    }
    return mitKennzahl(ergebnis, kennzahlwert);
}

const std::string& DatumFormatter::format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const {
    const std::string& v = wert(kontext);
    const std::string& y = kontext.veranlagungszeitraum;
    const std::string& layout = kontext.feld->getDatumsformat();
    if (layout == "MM") {
        // The period supplies the year: "03" with "2023" gives "03.2023", and the code value is
        // the printed text.
        ergebnis = v + "." + y;
        return mitKennzahl(ergebnis, kennzahlwert);
    }
    if (layout == "TT.MM.") {
        // "24.12." with "2023" gives "24.12.2023", and the code value is the digits of the raw
        // value.
        ergebnis = v + y;
    } else if (layout == "JJJJMMTT") {
        // A value too short for the layout prints as nothing rather than in pieces.
        ergebnis = v.size() < 8 ? std::string() : v.substr(6, 2) + "." + v.substr(4, 2) + "." + v.substr(0, 4);
        return ergebnis;
    } else {
        ergebnis = v;
    }
    if (kennzahlwert != nullptr) *kennzahlwert = extractDigits(v);
    return ergebnis;
}

const std::string& DatumBereichFormatter::format(std::string& ergebnis, FieldContext& kontext,
                                                 std::string* kennzahlwert) const {
    const std::string& v = wert(kontext);
    ergebnis = v;
    // The printed text is always the raw value; only the code value is derived below.
    if (kennzahlwert == nullptr) return ergebnis;
    const std::string& p = pfad(kontext);
    const std::string ende8 = p.size() >= 8 ? p.substr(p.size() - 8) : p;
    const std::string d = extractDigits(v);
    // A range without its sixteen digits has no years to compare.
    if (v.size() != 21 || (ende8 != "/0500703" && ende8 != "/0501903" && ende8 != "/0503903") || d.size() < 16) {
        *kennzahlwert = d;
        return ergebnis;
    }
    const std::string& y = kontext.veranlagungszeitraum;
    const std::string startJahr = d.substr(4, 4);
    const std::string endeJahr = d.substr(12, 4);
    std::string start = d.substr(0, 4);
    std::string ende = d.substr(8, 4);
    // The four-digit years are compared as text, which orders correctly at equal length. A range
    // lying wholly before or after the period gives "keinWert"; otherwise it is clipped to the
    // period, so the example with period "2023" gives "01013006".
    if ((startJahr < y && endeJahr < y) || (startJahr > y && endeJahr > y)) {
        start = "keinWert";
        ende.clear();
    } else {
        if (startJahr < y) start = "0101";
        if (endeJahr > y) ende = "3112";
    }
    *kennzahlwert = start + ende;
    return ergebnis;
}

const std::string& VordefiniertFormatter::format(std::string& ergebnis, FieldContext& kontext,
                                                 std::string* kennzahlwert) const {
    const std::string& t = kontext.feld->getVordefinierterTyp();
    ergebnis = wert(kontext);
    std::string kz;
    if (t.empty()) {
        logZeile(4, "Illegales Feldformat für VordefiniertFormatter: " + pfad(kontext));
    } else if (t == "DATUM_MMJJ" || t == "DATUM_TTMMJJ") {
        kz = extractDigits(ergebnis);
    } else if (t == "Steuernummer") {
        kz = ergebnis;
        if (kontext.printDaten != nullptr && kontext.printDaten->getPrintArgument() != nullptr) {
            std::string gedruckt;
            // The printed text is replaced only when the conversion returns 0; the code value
            // always keeps the unconverted number.
            if (kontext.printDaten->getPrintArgument()->convertSteuernummer(ergebnis, gedruckt) == 0) {
                ergebnis = gedruckt;
            }
        }
    } else {
        kz = ergebnis;
    }
    if (kennzahlwert != nullptr) *kennzahlwert = kz;
    return ergebnis;
}

const std::string& EnumerationFormatter::format(std::string& ergebnis, FieldContext& kontext,
                                                std::string* kennzahlwert) const {
    ergebnis = wert(kontext);
    // The code value is taken before the display value may replace the printed text.
    if (kennzahlwert != nullptr) *kennzahlwert = ergebnis;
    const auto lokal = kontext.state != nullptr ? kontext.state->getVariables(SCOPE_LOKAL) : nullptr;
    // Only the presence of "oberflaechenwertDrucken" in the local scope counts, not its value.
    if (lokal && lokal->hasVariable("oberflaechenwertDrucken") && kontext.printDaten != nullptr) {
        ergebnis = kontext.printDaten->getOberflaechenwert(pfad(kontext), wert(kontext));
    }
    return ergebnis;
}

const FormatterFactory& FormatterFactory::instance() {
    // Built once on first call; the formatters it holds then live for the rest of the program.
    static const FormatterFactory factory;
    return factory;
}

FormatterFactory::FormatterFactory() : standard_(new StringFormatter) {
    // One instance serves all eleven predefined type names below and tells them apart at format
    // time through the field's predefined type.
    IntrusivePtr<Formatter> vordefiniert(new VordefiniertFormatter);
    formatter_["String"] = standard_;
    formatter_["Zahl"] = new ZahlFormatter;
    formatter_["Datum"] = new DatumFormatter;
    formatter_["DatumBereich"] = new DatumBereichFormatter;
    formatter_["GeldBetragMitCent"] = new GeldMitCentFormatter;
    formatter_["GeldBetragOhneCent"] = new GeldOhneCentFormatter;
    formatter_["Ja"] = new JaFormatter;
    formatter_["JaNein"] = new JaNeinFormatter;
    // The umlaut spelling and the ASCII spelling of "Laenderkuerzel" are both registered, so
    // either name finds the formatter.
    for (const char* name : {"EMail", "IDNr", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer", "Länderkürzel",
                             "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"}) {
        formatter_[name] = vordefiniert;
    }
    formatter_["Enumeration"] = new EnumerationFormatter;
    formatter_["NichtAbgeschlosseneEnumeration"] = standard_;
    formatter_["Bundessteuernummer"] = standard_;
}

Formatter* FormatterFactory::getFormatter(const std::string& feldformat) const {
    const auto it = formatter_.find(feldformat);
    // The lookup is exact, so a format name differing only in case also falls back to "String" and
    // is logged.
    if (it == formatter_.end()) {
        logZeile(4, "Unbekanntes Feldformat: " + feldformat + ". Es wird das Feldformat 'String' verwendet.");
        return standard_.get();
    }
    // The caller does not own the returned formatter; the factory's map keeps it alive.
    return it->second.get();
}

} // namespace quor::print2::businesslogic::formatter
