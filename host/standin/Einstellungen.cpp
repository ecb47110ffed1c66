#include "host/standin/Einstellungen.h"

#include "host/standin/RegulaereDatei.h"

#include <charconv>
#include <sstream>

namespace quor::plugin2::standin {
namespace {

const char* const kLeerraum = " \t\r\n";

// Answers the empty text when only blanks remain. Otherwise ende is at or after anfang, so the
// length ende - anfang + 1 is at least 1.
std::string trim(const std::string& text) {
    const auto anfang = text.find_first_not_of(kLeerraum);
    if (anfang == std::string::npos) return std::string();
    const auto ende = text.find_last_not_of(kLeerraum);
    return text.substr(anfang, ende - anfang + 1);
}

} // namespace

EinstellungenFehler::EinstellungenFehler(const std::string& text, int zeile)
    : std::runtime_error(text), zeile_(zeile) {}

// Answers 1 for an absent key, 2 for text that is not a whole int, and 0 on success. value is
// written only on 0. from_chars takes a leading '-' but no '+' or blanks, and an out-of-range text
// such as "99999999999" sets an error code. "12a" stops before the end. Both of these answer 2.
int Einstellungen::getInt(const std::string& key, int* value) const {
    const auto& werte = werte_.lies();
    auto it = werte.find(key);
    if (it == werte.end()) return 1;
    const std::string& text = it->second;
    int gelesen = 0;
    const char* ende = text.data() + text.size();
    auto ergebnis = std::from_chars(text.data(), ende, gelesen);
    if (text.empty() || ergebnis.ec != std::errc() || ergebnis.ptr != ende) return 2;
    if (value) *value = gelesen;
    return 0;
}

int Einstellungen::getText(const std::string& key, std::string* value) const {
    const auto& werte = werte_.lies();
    auto it = werte.find(key);
    // value may be null, in which case the call only answers 0.
    if (value) *value = it == werte.end() ? std::string() : it->second;
    return 0;
}

int Einstellungen::getBool(const std::string& key, bool* value) const {
    const auto& werte = werte_.lies();
    auto it = werte.find(key);
    if (it == werte.end()) return 1;
    bool gelesen;
    // Matching is exact and case-sensitive, so "True" or "yes" answers 2.
    if (it->second == "true" || it->second == "1") {
        gelesen = true;
    } else if (it->second == "false" || it->second == "0") {
        gelesen = false;
    } else {
        return 2;
    }
    if (value) *value = gelesen;
    return 0;
}

void Einstellungen::setText(const std::string& key, const std::string& value) {
    werte_.aendere([&](std::map<std::string, std::string>& werte) { werte[key] = value; });
}

void Einstellungen::setInt(const std::string& key, int value) { setText(key, std::to_string(value)); }

void Einstellungen::setBool(const std::string& key, bool value) { setText(key, value ? "true" : "false"); }

void Einstellungen::clear() {
    werte_.aendere([](std::map<std::string, std::string>& werte) { werte.clear(); });
}

void Einstellungen::loadText(const std::string& text, const std::string& quelle) {
    std::map<std::string, std::string> neu;
    std::istringstream zeilen(text);
    std::string zeile;
    int nummer = 0;
    while (std::getline(zeilen, zeile)) {
        ++nummer;
        // Drops a UTF-8 byte order mark, on the first line only, so it does not end up glued to
        // the first key.
        if (nummer == 1 && zeile.compare(0, 3, "\xEF\xBB\xBF") == 0) zeile.erase(0, 3);
        const std::string inhalt = trim(zeile);
        // '#' counts only as the first non-blank character. In "a = b # c" the value is "b # c".
        if (inhalt.empty() || inhalt[0] == '#') continue;
        const auto gleich = inhalt.find('=');
        const std::string ort = quelle + ", Zeile " + std::to_string(nummer) + ": ";
        if (gleich == std::string::npos) {
            throw EinstellungenFehler(ort + "Es fehlt das Zeichen '=' zwischen Schluessel und Wert", nummer);
        }
        const std::string key = trim(inhalt.substr(0, gleich));
        if (key.empty()) throw EinstellungenFehler(ort + "Der Schluessel ist leer", nummer);
        // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c". An empty value is
        // allowed. emplace refuses only a key already seen in this text, not one set earlier.
        if (!neu.emplace(key, trim(inhalt.substr(gleich + 1))).second) {
            throw EinstellungenFehler(ort + "Der Schluessel \"" + key + "\" ist mehrfach angegeben", nummer);
        }
    }
    // A single merge: keys already present that the text does not name keep their values.
    werte_.aendere([&neu](std::map<std::string, std::string>& werte) {
        for (auto& eintrag : neu) werte[eintrag.first] = std::move(eintrag.second);
    });
}

void Einstellungen::loadFile(const std::string& path) {
    const DateiInhalt datei = leseRegulaereDatei(path, kMaxDateiGroesse);
    const std::string name = "Die Einstellungsdatei \"" + path + "\"";
    switch (datei.status) {
    case DateiStatus::Gelesen:
        break;
    // Both non-regular statuses give the same message.
    case DateiStatus::KeineRegulaereDatei:
    case DateiStatus::Verzeichnis:
        throw EinstellungenFehler(name + " ist keine regulaere Datei", 0);
    case DateiStatus::ZuGross:
        throw EinstellungenFehler(name + " ist groesser als " + groessenText(kMaxDateiGroesse), 0);
    case DateiStatus::NichtLesbar:
        throw EinstellungenFehler(name + " kann nicht gelesen werden", 0);
    }
    // The path serves as the source name in line errors.
    loadText(datei.inhalt, path);
}

} // namespace quor::plugin2::standin
