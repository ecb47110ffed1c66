// The headings a print-out sets above a form's sections, made from the
// sections' container names.
#include "comp/quorzrv2/print/Abschnittstitel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using quor::zrv2::abschnittstitel;

struct Fall {
    const char* name;
    const char* ueberschrift;
};

TEST(Abschnittstitel, TabelleDerFaelle) {
    const Fall faelle[] = {
        // Words, persons, compounds with "und", paragraphs.
        {"Allgemeine_Angaben", "Allgemeine Angaben"},
        {"Steuerpflichtige_Person_Ehemann", "Steuerpflichtige Person / Ehemann"},
        {"Kindschaftsverhaeltnis_zur_steuerpflichtigen_Person_Ehemann",
         "Kindschaftsverhältnis zur steuerpflichtigen Person / Ehemann"},
        {"Ehefrau", "Ehefrau"},
        {"Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung",
         "Beiträge zur gesetzlichen Kranken- und Pflegeversicherung"},
        {"Antrag_nach_Paragraph_13a_Absatz_2_EStG", "Antrag nach § 13a Absatz 2 EStG"},
        {"Einkuenfte_im_Sinne_des_Paragraph_32b_EStG", "Einkünfte im Sinne des § 32b EStG"},
        // Umlauts, capitalised ones at the start; "ue" after a, e, q stays.
        {"Uebertragung_des_Kinderfreibetrags", "Übertragung des Kinderfreibetrags"},
        {"Ergaenzende_Angaben_zu_Vorsorgeaufwendungen", "Ergänzende Angaben zu Vorsorgeaufwendungen"},
        {"Kapitalvermoegen", "Kapitalvermögen"},
        {"Steuerbeguenstigung_fuer_schutzwuerdige_Kulturgueter", "Steuerbegünstigung für schutzwürdige Kulturgüter"},
        {"Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer", "Steuerermäßigung bei Belastung mit Erbschaftsteuer"},
        {"Neue_Quellensteuer", "Neue Quellensteuer"},
        {"Dauer_der_Auswaertstaetigkeit", "Dauer der Auswärtstätigkeit"},
        // "ß" where the spelling has it, not in every "ss".
        {"Aussergewoehnliche_Belastungen", "Außergewöhnliche Belastungen"},
        {"Ermittlung_der_Veraeusserungsgewinne", "Ermittlung der Veräußerungsgewinne"},
        {"nach_Durchschnittssaetzen_fuer_Ertraege_aus_Zuschuessen", "Nach Durchschnittssätzen für Erträge aus Zuschüssen"},
        // Names that need a heading of their own.
        {"TOLM_Papier_Steuerberater", "Bekanntgabe des Bescheids auf Papier an die steuerliche Beratung"},
        {"Sparer_Pauschbetrag", "Sparer-Pauschbetrag"},
        {"Familienstiftungen_nach_15_AStG", "Familienstiftungen nach § 15 AStG"},
        {"Kapitalertraege_kein_inlaendischer_Steuerabzug", "Kapitalerträge ohne inländischen Steuerabzug"},
        {"Einkuenfte_aus_dem_bebautem_Grundstueck", "Einkünfte aus dem bebauten Grundstück"},
        {"Ermittlung_Einkuenfte_aus_außerordentlichen_Holznutzungen",
         "Ermittlung der Einkünfte aus außerordentlichen Holznutzungen"},
        {"EBITDA", "EBITDA"},
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(abschnittstitel(f.name), f.ueberschrift) << f.name;
}

// Every section name of the container table reads as German words: no
// underscores, no "Paragraph", no ASCII spelling of an umlaut or of "ß"
// left (an "ue" only in "Steuer", "neue", "Quelle"), a capital first letter.
TEST(Abschnittstitel, JederAbschnittDerContainertabelle) {
    std::ifstream tabelle(std::string(QUOR_SOURCE_DIR) + "/generated/quor_10_2018/data/containers.tsv");
    ASSERT_TRUE(tabelle) << "containers.tsv";
    std::set<std::string> namen;
    for (std::string zeile; std::getline(tabelle, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        const std::string pfad = zeile.substr(0, zeile.find('\t'));
        std::istringstream teile(pfad);
        std::string teil;
        std::getline(teile, teil, '/');  // empty, before the first "/"
        std::getline(teile, teil, '/');  // the form
        while (std::getline(teile, teil, '/')) namen.insert(teil);
    }
    ASSERT_GT(namen.size(), 150u);
    const std::regex falsch("_|Paragraph|[Aa]e|[Oo]e|(^|[^aeqAEQ])[Uu]e|[Aa]usser|äusser|mässig");
    for (const std::string& name : namen) {
        const std::string text = abschnittstitel(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_FALSE(std::regex_search(text, falsch)) << name << " -> " << text;
        const bool gross = (text[0] >= 'A' && text[0] <= 'Z') || text.rfind("Ä", 0) == 0 || text.rfind("Ö", 0) == 0 ||
                           text.rfind("Ü", 0) == 0;
        EXPECT_TRUE(gross) << name << " -> " << text;
    }
}

} // namespace
