// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): general statements: foreign residence, employer, activity and its interruptions, frame of the activity.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

// Every rule here comes as an N_AUS_EM and N_AUS_EF twin. A twin differs only in its rule path,
// its message and its field codes, which begin with 26 for N_AUS_EM and 27 for N_AUS_EF. Keep each
// pair in step when one side changes.
void R_quor_10_2018::Allgemeine_Angaben_100260005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260005", kFehler, "100260005", "2600702",
                           "Wenn im Veranlagungszeitraum neben dem Wohnsitz im Inland ein Wohnsitz im Ausland bestanden hat, müssen auch Straße, Hausnummer, Postleitzahl, Ort und Staat dieses Wohnsitzes angegeben werden ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b holds four row-1 fields that the condition expects complete once a is given.
    static const List a = fields({"2600702"}, i, 1),
        b = fields({"2600801", "2600901", "2600902", "2601001"}, i, 1);
    // The test on b is notAllOf(b), not noneOf(b) as in 100260006, so the condition can hold while
    // some of the four fields are filled. Example: 2600702 and 2600801 are given and 2600901 is
    // left empty.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), notAllOf(b)));
}

// Twin of 100260005. 2700702 is the trigger, and 2700801, 2700901, 2700902 and 2701001 are the
// four fields checked with it.
void R_quor_10_2018::Allgemeine_Angaben_100270005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270005", kFehler, "100270005", "2700702",
                           "Wenn im Veranlagungszeitraum neben dem Wohnsitz im Inland ein Wohnsitz im Ausland bestanden hat, müssen auch Straße, Hausnummer, Postleitzahl, Ort und Staat dieses Wohnsitzes angegeben werden ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700702"}, i, 1),
        b = fields({"2700801", "2700901", "2700902", "2701001"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), notAllOf(b)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260006", kFehler, "100260006", "2600702",
                           "Wenn im Veranlagungszeitraum neben dem Wohnsitz im Inland ein Wohnsitz im Ausland bestanden hat, muss auch angegeben werden, ob zu diesem Staat die engeren persönlichen und wirtschaftlichen Beziehungen (Mittelpunkt der Lebensinteressen) vorgelegen haben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Uses the same trigger 2600702 as 100260005, tested here against the answer pair 2601101 and
    // 2601102. The condition needs neither answer in row 1.
    static const List a = fields({"2600702"}, i, 1),
        b = fields({"2601101", "2601102"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin of 100260006, with 2700702 as trigger and 2701101 and 2701102 as the answer pair.
void R_quor_10_2018::Allgemeine_Angaben_100270006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270006", kFehler, "100270006", "2700702",
                           "Wenn im Veranlagungszeitraum neben dem Wohnsitz im Inland ein Wohnsitz im Ausland bestanden hat, muss auch angegeben werden, ob zu diesem Staat die engeren persönlichen und wirtschaftlichen Beziehungen (Mittelpunkt der Lebensinteressen) vorgelegen haben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700702"}, i, 1),
        b = fields({"2701101", "2701102"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260007", kFehler, "100260007", "2601101",
                           "Die Frage, ob der Mittelpunkt der Lebensinteressen im ausländischen Staat liegt, wurde gleichzeitig mit \"Ja\" und \"Nein\" beantwortet ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // allOf over both fields of the pair makes the condition hold only when both answers are given
    // at once, as the message states. One answer or none leaves it false.
    static const List a = fields({"2601101", "2601102"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270007", kFehler, "100270007", "2701101",
                           "Die Frage, ob der Mittelpunkt der Lebensinteressen im ausländischen Staat liegt, wurde gleichzeitig mit \"Ja\" und \"Nein\" beantwortet ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260007, with the pair 2701101 and 2701102.
    static const List a = fields({"2701101", "2701102"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260008", kFehler, "100260008", "2601201",
                           "Bitte machen Sie vollständige Angaben zur Anschrift des Arbeitgebers / Sitz der Geschäftsleitung ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The five fields span rows 1 to 10 while the check runs under only(1), so formKeines sees all
    // ten rows together. Unlike pruefe, it also receives the form name N_AUS_EM and i.
    static const List a = fields({"2601201", "2601202", "2601301", "2601302", "2601401"}, i, span(1, 10));
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EM", i, a);
}

void R_quor_10_2018::Allgemeine_Angaben_100270008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270008", kFehler, "100270008", "2701201",
                           "Bitte machen Sie vollständige Angaben zur Anschrift des Arbeitgebers / Sitz der Geschäftsleitung ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Same for N_AUS_EF. The form name passed here has to belong with the 27 codes of the list.
    static const List a = fields({"2701201", "2701202", "2701301", "2701302", "2701401"}, i, span(1, 10));
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EF", i, a);
}

void R_quor_10_2018::Allgemeine_Angaben_100260009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260009", kFehler, "100260009", "2601201",
                           "Die Anschrift des Arbeitgebers / Sitz der Geschäftsleitung wurde nicht vollständig eingegeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Each of up to ten rows visited by upTo(10) is tested on its own for a partly filled set of
    // the five fields. By contrast, formKeines in 100260008 looks at the same fields over all ten
    // rows together.
    static const List a = fields({"2601201", "2601202", "2601301", "2601302", "2601401"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270009", kFehler, "100270009", "2701201",
                           "Die Anschrift des Arbeitgebers / Sitz der Geschäftsleitung wurde nicht vollständig eingegeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260009 over the fields 2701201 to 2701401.
    static const List a = fields({"2701201", "2701202", "2701301", "2701302", "2701401"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Allgemeine_Angaben_100260010", kFehler, "100260010", "2600601",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Auslandstätigkeitserlass (ATE) bezogen wurde. Es wurde aber weder der Wirtschaftszweig des Arbeitgebers noch die Art des begünstigten Vorhabens des Arbeitgebers eingetragen ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b spans rows 1 to 10, so the condition needs both fields empty in every one of the ten rows.
    // A single entry of 2601501 or 2601601 in any row keeps it false.
    static const List a = fields({"2600601"}, i, 1),
        b = fields({"2601501", "2601601"}, i, span(1, 10));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Allgemeine_Angaben_100270010", kFehler, "100270010", "2700601",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Auslandstätigkeitserlass (ATE) bezogen wurde. Es wurde aber weder der Wirtschaftszweig des Arbeitgebers noch die Art des begünstigten Vorhabens des Arbeitgebers eingetragen ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260010, with 2700601 as trigger and 2701501 and 2701601 over rows 1 to 10.
    static const List a = fields({"2700601"}, i, 1),
        b = fields({"2701501", "2701601"}, i, span(1, 10));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260011", kFehler, "100260011", "2601501",
                           "Der Wirtschaftszweig des Arbeitgebers und die Art des begünstigten Vorhabens sind gemeinsam einzugeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Per-row partner of 100260010: that rule looks for the fields anywhere in ten rows, this one
    // tests each visited row for a partly filled pair.
    static const List a = fields({"2601501", "2601601"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270011", kFehler, "100270011", "2701501",
                           "Der Wirtschaftszweig des Arbeitgebers und die Art des begünstigten Vorhabens sind gemeinsam einzugeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260011 over 2701501 and 2701601.
    static const List a = fields({"2701501", "2701601"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260012", kFehler, "100260012", "2601701",
                           "Die Art der Auslandstätigkeit und der Zeitraum der Auslandstätigkeit sind gemeinsam anzugeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS des steuerpflichtige Person / Ehemann / Person A)."};
    // Per-row partner of 100260064, which runs formKeines on the same two fields over rows 1 to
    // 10.
    static const List a = fields({"2601701", "2601702"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270012", kFehler, "100270012", "2701701",
                           "Die Art der Auslandstätigkeit und der Zeitraum der Auslandstätigkeit sind gemeinsam anzugeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260012 over 2701701 and 2701702.
    static const List a = fields({"2701701", "2701702"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260013", kFehler, "100260013", "2602002",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde. Es wurde aber weder die Anzahl der Kalendertage im Ausland angegeben, noch wurde erklärt, dass keine Angaben zu den Aufenthaltstagen erforderlich sind (zum Beispiel bei Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender Sonderregelung im DBA) ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The trigger is 2600501, not the rule's own field 2602002. The condition needs 2600501 in row
    // 1 and neither 2602001 nor 2602002 in that row.
    static const List a = fields({"2600501"}, i, 1),
        b = fields({"2602001", "2602002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270013", kFehler, "100270013", "2702002",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde. Es wurde aber weder die Anzahl der Kalendertage im Ausland angegeben, noch wurde erklärt, dass keine Angaben zu den Aufenthaltstagen erforderlich sind (zum Beispiel bei Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender Sonderregelung im DBA) ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260013, with 2700501 as trigger and 2702001 and 2702002 as the pair.
    static const List a = fields({"2700501"}, i, 1),
        b = fields({"2702001", "2702002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260014", kFehler, "100260014", "2602101",
                           "Die Unterbrechung der Auslandstätigkeit und der Zeitraum der Unterbrechung sind gemeinsam anzugeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Uses upTo(99) instead of upTo(10), so this pair is checked over up to 99 rows, unlike the
    // other per-row checks in this file.
    static const List a = fields({"2602101", "2602102"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(99)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270014", kFehler, "100270014", "2702101",
                           "Die Unterbrechung der Auslandstätigkeit und der Zeitraum der Unterbrechung sind gemeinsam anzugeben ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260014 over 2702101 and 2702102, also up to 99 rows.
    static const List a = fields({"2702101", "2702102"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(99)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260015", kFehler, "100260015", "2602001",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde. Es wurde aber nicht angegeben in welchem Rahmen die Tätigkeit erfolgte ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // rahmen lists six row-1 fields. Three of them, 2602401, 2602501 and 2602601, also form the b
    // list of 100260016 and 100260017.
    static const List dba = fields({"2600501"}, i, 1), rahmen = fields({"2602301", "2602401", "2602501", "2602601", "2602701", "2602801"}, i, 1);
    // tage is a Wert rather than a List, and it goes to wenigerAlsHalbjahrOhneRahmen alongside the
    // two lists. 2602001 is also one of the two fields tested by 100260013.
    static const Wert tage{"2602001"};
    wenigerAlsHalbjahrOhneRahmen(ctx, index, rule, zeilen(only(1)), dba, tage, rahmen);
}

void R_quor_10_2018::Allgemeine_Angaben_100270015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270015", kFehler, "100270015", "2702001",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde. Es wurde aber nicht angegeben in welchem Rahmen die Tätigkeit erfolgte ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260015, with 2700501 as trigger, 2702001 as tage and the six 27 codes as rahmen.
    static const List dba = fields({"2700501"}, i, 1), rahmen = fields({"2702301", "2702401", "2702501", "2702601", "2702701", "2702801"}, i, 1);
    static const Wert tage{"2702001"};
    wenigerAlsHalbjahrOhneRahmen(ctx, index, rule, zeilen(only(1)), dba, tage, rahmen);
}

void R_quor_10_2018::Allgemeine_Angaben_100260016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Allgemeine_Angaben_100260016", kFehler, "100260016", "2600501",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde und dass die Tätigkeit im Rahmen einer gewerblichen Arbeitnehmerüberlassung oder bei einem mit dem Arbeitgeber verbundenen Unternehmen oder für eine Betriebsstätte des Arbeitgebers im Sinne des DBA erfolgte. Es wurden jedoch keine Angaben zum aufnehmenden Unternehmen gemacht ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // All three lists must agree: a and b in row 1, and c over rows 1 to 10. Example: with 2600501
    // and 2602501 given and none of the five c fields in any of the ten rows, the condition holds.
    // Any single c entry in any row makes it false.
    static const List a = fields({"2600501"}, i, 1),
        b = fields({"2602401", "2602501", "2602601"}, i, 1),
        c = fields({"2603101", "2603201", "2603301", "2603302", "2603401"}, i, span(1, 10));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), anyOf(b), noneOf(c)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Allgemeine_Angaben_100270016", kFehler, "100270016", "2700501",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde und dass die Tätigkeit im Rahmen einer gewerblichen Arbeitnehmerüberlassung oder bei einem mit dem Arbeitgeber verbundenen Unternehmen oder für eine Betriebsstätte des Arbeitgebers im Sinne des DBA erfolgte. Es wurden jedoch keine Angaben zum aufnehmenden Unternehmen gemacht ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260016; the c fields 2703101 to 2703401 again span rows 1 to 10.
    static const List a = fields({"2700501"}, i, 1),
        b = fields({"2702401", "2702501", "2702601"}, i, 1),
        c = fields({"2703101", "2703201", "2703301", "2703302", "2703401"}, i, span(1, 10));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), anyOf(b), noneOf(c)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260017", kFehler, "100260017", "2603101",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde und dass die Tätigkeit im Rahmen einer gewerblichen Arbeitnehmerüberlassung oder bei einem mit dem Arbeitgeber verbundenen Unternehmen oder für eine Betriebsstätte des Arbeitgebers im Sinne des DBA erfolgte. Die Angaben zum Namen (Bezeichnung), zur Straße und Hausnummer, zur Postleitzahl, zum Ort oder zum Staat des aufnehmenden Unternehmens sind jedoch unvollständig ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a and b keep row 1 fixed, so the same trigger and b answers apply to each of the ten rows
    // that upTo(10) visits. c, which has no fixed span, is the part tested for being partly
    // filled.
    static const List a = fields({"2600501"}, i, 1),
        b = fields({"2602401", "2602501", "2602601"}, i, 1),
        c = fields({"2603101", "2603201", "2603301", "2603302", "2603401"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, allOf(a), anyOf(b), partlyOf(c)));
}

void R_quor_10_2018::Allgemeine_Angaben_100270017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270017", kFehler, "100270017", "2703101",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde und dass die Tätigkeit im Rahmen einer gewerblichen Arbeitnehmerüberlassung oder bei einem mit dem Arbeitgeber verbundenen Unternehmen oder für eine Betriebsstätte des Arbeitgebers im Sinne des DBA erfolgte. Die Angaben zum Namen (Bezeichnung), zur Straße und Hausnummer, zur Postleitzahl, zum Ort oder zum Staat des aufnehmenden Unternehmens sind jedoch unvollständig ($#1$. Angabemöglichkeit, $#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260017 with the 27 codes for a, b and c.
    static const List a = fields({"2700501"}, i, 1),
        b = fields({"2702401", "2702501", "2702601"}, i, 1),
        c = fields({"2703101", "2703201", "2703301", "2703302", "2703401"}, i, r);
    pruefe(ctx, index, rule, zeilen(upTo(10)), present(ctx, allOf(a), anyOf(b), partlyOf(c)));
}

void R_quor_10_2018::Allgemeine_Angaben_100260064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Allgemeine_Angaben_100260064", kFehler, "100260064", "2601701",
                           "Es wurden keine Angaben zu Art und Zeitraum der Auslandstätigkeit gemacht ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Uses the same two fields as the per-row check 100260012, over rows 1 to 10, and hands them
    // to formKeines with the form name N_AUS_EM.
    static const List a = fields({"2601701", "2601702"}, i, span(1, 10));
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EM", i, a);
}

void R_quor_10_2018::Allgemeine_Angaben_100270064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Allgemeine_Angaben_100270064", kFehler, "100270064", "2701701",
                           "Es wurden keine Angaben zu Art und Zeitraum der Auslandstätigkeit gemacht ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Twin of 100260064. The form name N_AUS_EF is passed together with the 27 field codes.
    static const List a = fields({"2701701", "2701702"}, i, span(1, 10));
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EF", i, a);
}
} // namespace quor_10_2018
