/*
 * Turns a section's container name into a readable German heading. Names found in a fixed table
 * return their heading directly. Every other name goes through an ordered chain of substring
 * replacements, umlaut folding, sharp-s fixes and capitalisation of an initial ASCII letter, and
 * each step relies on the output of the one before it.
 */
#include "comp/quorzrv2/print/Abschnittstitel.h"

#include <cstring>
#include <map>

namespace quor::zrv2 {

namespace {

// Container names whose words alone would not read right.
const std::map<std::string, std::string>& ausnahmen() {
    // The table is a function-local static, built once on first use; lookups are exact and
    // case-sensitive.
    static const std::map<std::string, std::string> tabelle = {
        {"TOLM", "Zertifikat und Bekanntgabe des Bescheids"},
        {"TOLM_Papier_Steuerberater", "Bekanntgabe des Bescheids auf Papier an die steuerliche Beratung"},
        {"TOLM_digital_StpflPerson", "Elektronische Bekanntgabe des Bescheids an die steuerpflichtige Person"},
        {"TOLM_digital_Steuerberater", "Elektronische Bekanntgabe des Bescheids an die steuerliche Beratung"},
        {"Mitwirkung_Steuererklaerung", "Mitwirkung bei der Anfertigung der Steuererklärung"},
        {"Verlustabzug_Spendenvortrag", "Verlustabzug / Spendenvortrag"},
        {"Antrag_auf_Festsetzung_der_Arbeitnehmer_Sparzulage", "Antrag auf Festsetzung der Arbeitnehmer-Sparzulage"},
        {"Haushalt_in_dem_die_unterstuetzten_Personen_lebten", "Haushalt, in dem die unterstützten Personen lebten"},
        {"Kranken_und_Pflegeversicherung", "Kranken- und Pflegeversicherung"},
        {"Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung",
         "Freibetrag zur Abgeltung eines Sonderbedarfs bei Berufsausbildung"},
        {"Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag",
         "Übertragung des Behinderten- oder Hinterbliebenen-Pauschbetrags"},
        {"Veraeusserung_Entnahme", "Veräußerung / Entnahme"},
        {"Tierhaltung_Jahresdurchschnittsbestand", "Tierhaltung – Jahresdurchschnittsbestand"},
        {"Tierhaltung_Jahreserzeugung", "Tierhaltung – Jahreserzeugung"},
        {"Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen",
         "Berechnungsgrundlagen der Einkünfte aus außerordentlichen Holznutzungen"},
        {"Ermittlung_Einkuenfte_aus_außerordentlichen_Holznutzungen",
         "Ermittlung der Einkünfte aus außerordentlichen Holznutzungen"},
        {"Richtbetraege_Betriebsausgaben", "Betriebsausgaben nach Richtbeträgen"},
        {"Mehraufwendungen_fuer_doppelte_Haushaltfuehrung", "Mehraufwendungen für doppelte Haushaltsführung"},
        {"Kapitalertraege_inlaendischer_Steuerabzug", "Kapitalerträge mit inländischem Steuerabzug"},
        {"Kapitalertraege_kein_inlaendischer_Steuerabzug", "Kapitalerträge ohne inländischen Steuerabzug"},
        {"Kapitalertraege_tarifliche_Einkommensteuer", "Kapitalerträge, die der tariflichen Einkommensteuer unterliegen"},
        {"Sparer_Pauschbetrag", "Sparer-Pauschbetrag"},
        {"Familienstiftungen_nach_15_AStG", "Familienstiftungen nach § 15 AStG"},
        {"Wiederkehrende_Bezuege_Unterhaltsleistungen_Werbungskosten",
         "Wiederkehrende Bezüge, Unterhaltsleistungen, Werbungskosten"},
        {"Einkuenfte_aus_dem_bebautem_Grundstueck", "Einkünfte aus dem bebauten Grundstück"},
        {"nach_Durchschnittssaetzen", "Gewinn nach Durchschnittssätzen"},
    };
    return tabelle;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// never replaced again.
void ersetzeAlle(std::string& text, const std::string& alt, const std::string& neu) {
    for (auto pos = text.find(alt); pos != std::string::npos; pos = text.find(alt, pos + neu.size())) {
        text.replace(pos, alt.size(), neu);
    }
}

// "ae", "oe", "ue" (also capitalised) as umlauts; "ue" stays after a, e or q.
std::string umlaute(const std::string& text) {
    // At most one entry can match a given pair, since the first characters are all distinct.
    static const struct {
        char erstes;
        char zweites;
        const char* umlaut;
    } kUmlaute[] = {{'a', 'e', "ä"}, {'o', 'e', "ö"}, {'u', 'e', "ü"}, {'A', 'e', "Ä"}, {'O', 'e', "Ö"}, {'U', 'e', "Ü"}};
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* umlaut = nullptr;
        if (i + 1 < text.size()) {
            for (const auto& u : kUmlaute) {
                if (text[i] == u.erstes && text[i + 1] == u.zweites) umlaut = u.umlaut;
            }
        }
        // The exception covers only "ue"/"Ue" after a, e or q in either case: "Steuer", "neue" and
        // "Quelle" keep their "ue", while "oe" and "ae" are always folded.
        if (umlaut != nullptr && (text[i] == 'u' || text[i] == 'U') && i > 0 &&
            std::strchr("aeqAEQ", text[i - 1]) != nullptr) {
            umlaut = nullptr;
        }
        if (umlaut == nullptr) {
            aus += text[i];
        } else {
            aus += umlaut;
            // The umlaut replaces both ASCII letters, so the second one is skipped.
            ++i;
        }
    }
    return aus;
}

} // namespace

// The table is checked on the unchanged name first, so a table heading never goes through the
// rules below.
std::string abschnittstitel(const std::string& name) {
    const auto ausnahme = ausnahmen().find(name);
    if (ausnahme != ausnahmen().end()) return ausnahme->second;
    std::string text = name;
    // "Paragraph_" and "__" must be replaced before single underscores, or they would already have
    // become blanks. For example "Gewinn__und_Verlust" becomes "Gewinn- und_Verlust" and then
    // "Gewinn- und Verlust".
    ersetzeAlle(text, "Paragraph_", "§ ");
    ersetzeAlle(text, "__", "- ");
    ersetzeAlle(text, "_", " ");
    // This runs after underscores have become blanks, so it matches the original "Person_Ehemann".
    ersetzeAlle(text, "Person Ehemann", "Person / Ehemann");
    text = umlaute(text);
    // The sharp-s fixes run after umlaut folding, so "aeusser" has already become "äusser" when it
    // is matched. "ausser" also matches inside longer words such as "ausserordentlich".
    for (const auto& [alt, neu] : {std::pair<const char*, const char*>{"ausser", "außer"}, {"Ausser", "Außer"},
                                   {"äusser", "äußer"}, {"mässig", "mäßig"}}) {
        ersetzeAlle(text, alt, neu);
    }
    // Only an ASCII a–z is raised; a name beginning with a multi-byte umlaut keeps its first
    // letter as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace quor::zrv2
