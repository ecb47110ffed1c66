// Asset list AV13a: the closing book value of each asset line against its opening value and
// movements.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

// Compares the entered end-of-year value of the 29506 block with start plus additions minus
// disposals, for land valued at the higher going-concern value.
void R_quor_10_2018::Regel_AV13a_2015_102220002(MainValidatorController& ctx, const std::vector<int>& index) {
    // Built once on the first call; static local initialization is thread-safe. The fourth
    // argument repeats 2950606, the field the Abgleich below names first.
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220002", kFehler, "102220002", "2950606",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für den Grund und Boden (Bewertung mit dem höheren Teilwert nach § 55 Absatz 5 EStG) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Abgänge (Summe))."};
    // The fields ending in 02 and 03 are the start value and additions, and the abzug term 05 is
    // the disposals the message subtracts. The second felder list names exactly these three terms.
    // Example: start 10000, additions 2000 and disposals 500 give 11500, so an entered 11000 does
    // not match.
    static const Abgleich zeile{felder({"2950606"}), Teile::Einige, felder({"2950602", "2950603", "2950605"}),
                                {wert("2950602"), wert("2950603"), abzug("2950605")}};
    // Passes the index unchanged, so the comparison uses the same instance's fields.
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Same three-term layout for land at acquisition or production cost on the 29507 block: 2950706
// against 02 + 03 - 05.
void R_quor_10_2018::Regel_AV13a_2015_102220003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220003", kFehler, "102220003", "2950706",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für den Grund und Boden (Ansatz mit den Anschaffungs- / Herstellungskosten oder dem an deren Stelle tretenden Wert) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2950706"}), Teile::Einige, felder({"2950702", "2950703", "2950705"}),
                                {wert("2950702"), wert("2950703"), abzug("2950705")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Same layout for land valued under section 55 (2) to (4) on the 29505 block: 2950506 against 02 +
// 03 - 05.
void R_quor_10_2018::Regel_AV13a_2015_102220001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220001", kFehler, "102220001", "2950506",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für den Grund und Boden (Bewertung nach § 55 Absatz 2 bis 4 EStG) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2950506"}), Teile::Einige, felder({"2950502", "2950503", "2950505"}),
                                {wert("2950502"), wert("2950503"), abzug("2950505")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Residential buildings add a fourth term: depreciation 2951104 is subtracted along with disposals
// 2951105. Start 50000, additions 0, depreciation 1500 and disposals 0 give 48500.
void R_quor_10_2018::Regel_AV13a_2015_102220007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220007", kFehler, "102220007", "2951106",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für Gebäude (Wohngebäude) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Absetzung für Abnutzung (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2951106"}), Teile::Einige, felder({"2951102", "2951103", "2951104", "2951105"}),
                                {wert("2951102"), wert("2951103"), abzug("2951104"), abzug("2951105")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Wearing intangibles use the four-term form on the 29512 block: 2951206 against 02 + 03 - 04 -
// 05.
void R_quor_10_2018::Regel_AV13a_2015_102220008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220008", kFehler, "102220008", "2951206",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für immaterielle Wirtschaftsgüter (Abnutzbare immaterielle Wirtschaftsgüter) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Absetzung für Abnutzung (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2951206"}), Teile::Einige, felder({"2951202", "2951203", "2951204", "2951205"}),
                                {wert("2951202"), wert("2951203"), abzug("2951204"), abzug("2951205")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Standing timber has no depreciation in its message, so the block's 04 field is left out: 2950806
// against 02 + 03 - 05.
void R_quor_10_2018::Regel_AV13a_2015_102220004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220004", kFehler, "102220004", "2950806",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für Aufwuchs (Stehendes Holz) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2950806"}), Teile::Einige, felder({"2950802", "2950803", "2950805"}),
                                {wert("2950802"), wert("2950803"), abzug("2950805")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Permanent crops subtract depreciation 2950904 as well as disposals 2950905, so start 8000,
// additions 1000, depreciation 400 and disposals 600 give 8000.
void R_quor_10_2018::Regel_AV13a_2015_102220005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220005", kFehler, "102220005", "2950906",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für Aufwuchs (Dauerkulturen) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Absetzung für Abnutzung (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2950906"}), Teile::Einige, felder({"2950902", "2950903", "2950904", "2950905"}),
                                {wert("2950902"), wert("2950903"), abzug("2950904"), abzug("2950905")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Farm buildings use the four-term form on the 29510 block: 2951006 against 02 + 03 - 04 - 05.
void R_quor_10_2018::Regel_AV13a_2015_102220006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220006", kFehler, "102220006", "2951006",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für Gebäude (Wirtschaftsgebäude) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Absetzung für Abnutzung (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2951006"}), Teile::Einige, felder({"2951002", "2951003", "2951004", "2951005"}),
                                {wert("2951002"), wert("2951003"), abzug("2951004"), abzug("2951005")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Non-wearing intangibles take no depreciation, so 2951304 is not read: 2951306 against 02 + 03 -
// 05.
void R_quor_10_2018::Regel_AV13a_2015_102220009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220009", kFehler, "102220009", "2951306",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für immaterielle Wirtschaftsgüter (Nicht abnutzbare immaterielle Wirtschaftsgüter) entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2951306"}), Teile::Einige, felder({"2951302", "2951303", "2951305"}),
                                {wert("2951302"), wert("2951303"), abzug("2951305")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Participations also take no depreciation: 2951406 against 02 + 03 - 05, with the 29514 block's
// 04 field unused.
void R_quor_10_2018::Regel_AV13a_2015_102220010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220010", kFehler, "102220010", "2951406",
                           "Die Summe der eingetragenen Buchwerte am Ende des Wirtschaftsjahres für Beteiligungen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Wirtschaftsjahres (Summe) + Zugänge (Summe) - Abgänge (Summe))."};
    static const Abgleich zeile{felder({"2951406"}), Teile::Einige, felder({"2951402", "2951403", "2951405"}),
                                {wert("2951402"), wert("2951403"), abzug("2951405")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

} // namespace quor_10_2018
