// Cross-border commuters: sickness daily-allowance insurance.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

// Checks the sickness daily-allowance section of the cross-border commuter form, in EM/EF pairs
// with ids from 928801 up to 928808 that differ only in their codes (0229xxx against 0239xxx).
// Each method builds its Rule and field list once as statics and passes them, with ctx, index and
// only(1), to pruefe or summeGegen. Field 0229932 (0239932 for EF) is used by both the yes/no rule
// and the insurer rule, so renumbering it affects both.
void R_quor_10_2018::nGreRegel_Taggeld_ja_nein_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Krankentaggeldversicherung/nGreRegel_Taggeld_ja_nein_EM", kFehler, "928801", "0229931",
                           "Die Frage nach einem bestehenden Anspruch auf Krankentaggeld wurde gleichzeitig mit 'Ja' und 'Nein' beantwortet."};
    // The message forbids both answers at once, so allOf is taken over the yes and no fields
    // 0229931 and 0229932 at entry 1.
    static const List angaben = fields({"0229931", "0229932"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben)));
}

void R_quor_10_2018::NGreRegel_Taggeld_ja_nein_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Krankentaggeldversicherung/NGreRegel_Taggeld_ja_nein_EF", kFehler, "928802", "0239931",
                           "Die Frage nach einem bestehenden Anspruch auf Krankentaggeld wurde gleichzeitig mit 'Ja' und 'Nein' beantwortet."};
    // This rule mirrors the EM rule with the EF answers 0239931 and 0239932.
    static const List angaben = fields({"0239931", "0239932"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben)));
}

void R_quor_10_2018::nGreRegel_Versicherung_KK_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Krankentaggeldversicherung/nGreRegel_Versicherung_KK_fehlt_EM", kFehler, "928803", "0229932",
                           "Die Angabe \"Ja, bei\" und Name und Anschrift der Versicherung / Krankenkasse müssen gemeinsam angegeben werden."};
    // This rule uses partlyOf rather than allOf, because the message needs 0229932 and the
    // insurer's name and address 0229933 together, so one filled without the other is the case of
    // interest.
    static const List gemeinsam = fields({"0229932", "0229933"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::NGreRegel_Versicherung_KK_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Krankentaggeldversicherung/NGreRegel_Versicherung_KK_fehlt_EF", kFehler, "928804", "0239932",
                           "Die Angabe \"Ja, bei\" und Name und Anschrift der Versicherung / Krankenkasse müssen gemeinsam angegeben werden."};
    // The EF copy uses 0239932 and 0239933, and it must keep partlyOf like its EM twin.
    static const List gemeinsam = fields({"0239932", "0239933"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::nGreRegel_Summe_Anteile_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Krankentaggeldversicherung/nGreRegel_Summe_Anteile_falsch_EM", kFehler, "928807", "0229951",
                           "Die Summe der Anteile an den zu zahlenden Versicherungsprämien muss 100% ergeben."};
    static const List posten = fields({"0229951", "0229952"}, i, 1);
    // The limit is the exact rational 100, and kNe matches the message that the two premium shares
    // 0229951 and 0229952 must make 100%. For example, 60 and 30 total 90, which differs from 100,
    // while 70 and 30 total 100.
    static const ZRVRationalNumber grenze("100");
    summeGegen(ctx, index, rule, only(1), posten, kNe, grenze);
}

void R_quor_10_2018::NGreRegel_Summe_Anteile_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Krankentaggeldversicherung/NGreRegel_Summe_Anteile_falsch_EF", kFehler, "928808", "0239951",
                           "Die Summe der Anteile an den zu zahlenden Versicherungsprämien muss 100% ergeben."};
    static const List posten = fields({"0239951", "0239952"}, i, 1);
    // This rule mirrors the EM share check with the EF shares 0239951 and 0239952 against 100.
    static const ZRVRationalNumber grenze("100");
    summeGegen(ctx, index, rule, only(1), posten, kNe, grenze);
}

} // namespace quor_10_2018
