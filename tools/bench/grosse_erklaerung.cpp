/*
 * Builds a large declaration text by putting the Feld elements of a sample back between the
 * sample's head and tail. fields.tsv gives each field number its form, row count, format kind and
 * format parameters, and containers.tsv gives each top-level form its instance count. The sample's
 * values are grouped by form and instance (lfdNr) and collected by kind in a Vorrat. Each form is
 * then written out up to its instance count, with rows 2 to kZeilen copied from row 1. Instances
 * of kFuellFormular are then appended with values from the Vorrat while the result stays within
 * zielBytes.
 */
#include "tools/bench/grosse_erklaerung.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quor::bench {

namespace {

// Rows filled in a row field: enough to walk the rows, as a declaration with a few lines
// per table would.
constexpr int kZeilen = 3;
// The form added until the declaration has its size: up to 999 rental properties.
const char* const kFuellFormular = "V";

// One row of the field table: formular is the first segment of the path column without its slash,
// zeilen is the row count (1 when blank), art is the format kind (-1 when blank) and parameter is
// the raw JSON text.
struct Feld {
    std::string nr;
    std::string formular;
    int zeilen = 1;
    int art = -1;
    std::string parameter;
};

// One Feld element of the sample, with its wert attribute kept exactly as written, escapes
// included.
struct Wert {
    std::string nr;
    int lfdNr = 0;
    int index = 0;
    std::string text;
};

// Splits at each tab; getline drops a trailing empty column, so "a\tb\t" gives two entries and an
// empty line gives none.
std::vector<std::string> spalten(const std::string& zeile) {
    std::vector<std::string> s;
    std::istringstream in(zeile);
    for (std::string spalte; std::getline(in, spalte, '\t');) s.push_back(spalte);
    return s;
}

// The first line is taken as the header and skipped, as are blank lines and lines starting with
// '#'; a file that cannot be opened throws.
std::vector<std::vector<std::string>> leseTabelle(const std::string& pfad) {
    std::ifstream in(pfad);
    if (!in) throw std::runtime_error("Tabelle fehlt: " + pfad);
    std::vector<std::vector<std::string>> zeilen;
    std::string zeile;
    std::getline(in, zeile);  // column names
    while (std::getline(in, zeile))
        if (!zeile.empty() && zeile[0] != '#') zeilen.push_back(spalten(zeile));
    return zeilen;
}

// A value of the field table's format parameters, which are flat JSON: the text of a string,
// the digits of a number, the first entry of a list; empty if the key is absent.
std::string parameter(const std::string& json, const std::string& schluessel) {
    // The search includes both quotes and the colon, so key "min" does not match "minLaenge";
    // adding size+3 skips them, with no allowance for white space after the colon. Example:
    // {"maxLaenge":35} with key maxLaenge gives "35".
    auto p = json.find("\"" + schluessel + "\":");
    if (p == std::string::npos) return {};
    p += schluessel.size() + 3;
    // A list is entered at its first entry: "werte":["a","b"] gives a.
    if (p < json.size() && json[p] == '[') ++p;
    if (p < json.size() && json[p] == '"') {
        const auto ende = json.find('"', p + 1);
        return ende == std::string::npos ? std::string() : json.substr(p + 1, ende - p - 1);
    }
    const auto ende = json.find_first_of(",}]", p);
    return json.substr(p, ende == std::string::npos ? std::string::npos : ende - p);
}

// Empty text gives the default; text that is not a number makes std::stoi throw.
int zahl(const std::string& text, int sonst) { return text.empty() ? sonst : std::stoi(text); }

// The leading space in the search requires a whole attribute name before '='; adding 3 skips the
// space, '=' and the opening quote.
std::string attribut(const std::string& element, const std::string& name) {
    const auto p = element.find(" " + name + "=\"");
    if (p == std::string::npos) throw std::runtime_error("Feld ohne Attribut " + name + ": " + element);
    const auto anfang = p + name.size() + 3;
    return element.substr(anfang, element.find('"', anfang) - anfang);
}

// The value is inserted as given, so it must already be escaped the way the sample wrote it.
std::string feldElement(const std::string& nr, int lfdNr, int index, const std::string& wert) {
    return "          <Feld nr=\"" + nr + "\" lfdNr=\"" + std::to_string(lfdNr) + "\" index=\"" +
           std::to_string(index) + "\" wert=\"" + wert + "\"/>\n";
}

// The sample's values by format kind, to fill fields of the same kind elsewhere.
struct Vorrat {
    // Distinct values in first-seen order, one list per kind.
    std::vector<std::string> betraege, texte, daten;

    // Keeps the text only for amounts (kind 0), texts without a muster (kind 1) and dd.MM.yyyy
    // dates (kind 2); other kinds and duplicates are dropped.
    void nimm(const Feld& feld, const std::string& text) {
        std::vector<std::string>* ziel = nullptr;
        if (feld.art == 0) ziel = &betraege;
        if (feld.art == 1 && parameter(feld.parameter, "muster").empty()) ziel = &texte;
        if (feld.art == 2 && parameter(feld.parameter, "format") == "dd.MM.yyyy") ziel = &daten;
        if (ziel != nullptr && std::find(ziel->begin(), ziel->end(), text) == ziel->end()) ziel->push_back(text);
    }

    // Starts at position i modulo the size and tries each entry once, returning the first whose
    // length lies in [min, max]. Example: with three entries and i=4 it tries 1, 2 and then 0. An
    // empty list or no fitting entry gives nullopt.
    static std::optional<std::string> reihum(const std::vector<std::string>& aus, std::size_t i,
                                             std::size_t min, std::size_t max) {
        for (std::size_t k = 0; k < aus.size(); ++k) {
            const std::string& t = aus[(i + k) % aus.size()];
            if (t.size() >= min && t.size() <= max) return t;
        }
        return std::nullopt;
    }

    // A value for the field that passes its formal check, or none for kinds the sample
    // shows nothing of (ranges, identification numbers, free lists, patterns).
    std::optional<std::string> wertFuer(const Feld& feld, std::size_t i) const {
        const std::string& p = feld.parameter;
        switch (feld.art) {
        case 0: return reihum(betraege, i, 1, 12);
        case 1:
            if (!parameter(p, "muster").empty()) return std::nullopt;
            // Length limits come from minLaenge and maxLaenge, defaulting to 1 and 999.
            return reihum(texte, i, zahl(parameter(p, "minLaenge"), 1), zahl(parameter(p, "maxLaenge"), 999));
        case 2:
            if (parameter(p, "format") != "dd.MM.yyyy") return std::nullopt;
            return reihum(daten, i, 0, 10);
        case 4:
        // Kinds 4 and 5 get wertWahr, which is empty if the parameters lack it.
        case 5: return parameter(p, "wertWahr");
        case 7: return parameter(p, "werte");
        default: return std::nullopt;
        }
    }
};

}  // namespace

// The trailing space in "<Feld " keeps other element names that start with Feld out of the count.
long zaehleWerte(const std::string& xml) {
    long n = 0;
    for (auto p = xml.find("<Feld "); p != std::string::npos; p = xml.find("<Feld ", p + 1)) ++n;
    return n;
}

std::string grosseErklaerung(const std::string& beispiel, const std::string& datenVerzeichnis,
                             std::size_t zielBytes) {
    std::map<std::string, Feld> felder;
    std::vector<const Feld*> fuellFelder;  // by field number
    // Uses columns 1 (number), 2 (path), 3 (rows), 6 (kind) and 7 (parameters); a later row with
    // the same number replaces an earlier one.
    for (const auto& s : leseTabelle(datenVerzeichnis + "/fields.tsv")) {
        if (s.size() < 8) throw std::runtime_error("Feldtabelle: zu wenige Spalten");
        // A path "/V/x" gives "V"; a path with no second slash gives everything after the first
        // character.
        Feld f{s[1], s[2].substr(1, s[2].find('/', 1) - 1), zahl(s[3], 1), zahl(s[6], -1), s[7]};
        felder[f.nr] = f;
    }
    // felder is not changed after this point, so the pointers stay valid; map order sorts
    // fuellFelder by field number as a string.
    for (const auto& [nr, f] : felder)
        if (f.formular == kFuellFormular) fuellFelder.push_back(&f);
    std::map<std::string, int> instanzen;  // forms by name: how many instances they allow
    // Only top-level forms (paths without a second slash) are counted; column 1 gives their
    // instance count, with 1 as the default.
    for (const auto& s : leseTabelle(datenVerzeichnis + "/containers.tsv"))
        if (s.size() >= 2 && s[0].find('/', 1) == std::string::npos) instanzen[s[0].substr(1)] = zahl(s[1], 1);

    // The sample: everything before its first Feld element, its values, everything after the last.
    const auto erstes = beispiel.find("<Feld ");
    const auto letztes = beispiel.rfind("<Feld ");
    if (erstes == std::string::npos) throw std::runtime_error("Beispiel ohne Feld");
    // Cuts at the newline before the first element, so that element's indentation is replaced by
    // feldElement's; with no earlier newline, rfind's npos+1 gives 0 and vorne is empty.
    const std::string vorne = beispiel.substr(0, beispiel.rfind('\n', erstes) + 1);
    const std::string hinten = beispiel.substr(beispiel.find('\n', letztes) + 1);
    std::vector<std::string> formulare;                            // in the order they appear
    std::map<std::string, std::map<int, std::vector<Wert>>> werte;  // form -> instance -> values
    Vorrat vorrat;
    // Every element needs nr, lfdNr and index, and its field must be in the table, or the build
    // throws.
    for (auto p = erstes; p != std::string::npos; p = beispiel.find("<Feld ", p + 1)) {
        const std::string element = beispiel.substr(p, beispiel.find("/>", p) - p);
        Wert w{attribut(element, "nr"), std::stoi(attribut(element, "lfdNr")), std::stoi(attribut(element, "index")),
               attribut(element, "wert")};
        const auto f = felder.find(w.nr);
        if (f == felder.end()) throw std::runtime_error("Feld " + w.nr + " fehlt in der Feldtabelle");
        if (std::find(formulare.begin(), formulare.end(), f->second.formular) == formulare.end())
            formulare.push_back(f->second.formular);
        vorrat.nimm(f->second, w.text);
        // std::map orders each form's instances by lfdNr, which sets the order in which they are
        // copied.
        werte[f->second.formular][w.lfdNr].push_back(w);
    }

    std::string xml = vorne;
    for (const std::string& formular : formulare) {
        const auto& beispielInstanzen = werte[formular];
        // A form missing from containers.tsv gets 0 from operator[], so the sample's own instance
        // count applies.
        const int anzahl = std::max(instanzen[formular], static_cast<int>(beispielInstanzen.size()));
        // Cycles through the sample's instances: with 2 of them and 5 allowed, lfdNr 1 to 5 copy
        // instances 1, 2, 1, 2, 1 under new numbers.
        auto quelle = beispielInstanzen.begin();
        for (int lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
            // The rows the source instance already has, so that copying row 1 does not repeat
            // them.
            std::set<std::pair<std::string, int>> belegt;
            for (const Wert& w : quelle->second) belegt.insert({w.nr, w.index});
            for (const Wert& w : quelle->second) {
                xml += feldElement(w.nr, lfdNr, w.index, w.text);
                if (w.index != 1) continue;
                // For a field with zeilen=10, rows 2 and 3 get row 1's value unless the sample has
                // them.
                for (int zeile = 2; zeile <= std::min(kZeilen, felder[w.nr].zeilen); ++zeile)
                    if (!belegt.count({w.nr, zeile})) xml += feldElement(w.nr, lfdNr, zeile, w.text);
            }
            if (++quelle == beispielInstanzen.end()) quelle = beispielInstanzen.begin();
        }
    }
    // i advances on every slot, so neighbouring fields and instances rotate through the Vorrat.
    std::size_t i = 0;
    for (int lfdNr = 1; lfdNr <= instanzen[kFuellFormular]; ++lfdNr) {
        std::string instanz;
        for (const Feld* f : fuellFelder)
            for (int zeile = 1; zeile <= std::min(kZeilen, f->zeilen); ++zeile)
                if (const auto wert = vorrat.wertFuer(*f, i++)) instanz += feldElement(f->nr, lfdNr, zeile, *wert);
        // Each instance is built whole and kept only if it and the tail still fit; the first one
        // that does not fit ends the loop. Fields that wertFuer gives no value for are left out.
        if (xml.size() + instanz.size() + hinten.size() > zielBytes) break;
        xml += instanz;
    }
    return xml + hinten;
}

}  // namespace quor::bench
