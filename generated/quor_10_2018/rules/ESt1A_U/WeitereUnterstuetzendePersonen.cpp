// Other persons who contributed to a supported person's maintenance: each of the six entries
// complete, the checkbox "no further person" against the entries, and the insurance contributions
// and sick-pay parts contained in the payments.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// Validation rules for the further persons who helped maintain a supported person, in six entry
// slots whose field ids run 01208k1 to 01208k5 for slot k from 0 to 5, plus the checkbox 0120860.
// Each method builds a static Rule and either static field lists or a Vergleich on its first call,
// then passes ctx, index, the rule and kPersonen to pruefe with a present(...) condition or to
// vergleich. Per slot the rules form a chain: the first three fields must come together, the
// contributions field k4 needs the amount k2 and must not exceed it, and the sick-pay part k5
// needs the contributions k4 and must not exceed them. Rules 26 and 27 tie the checkbox to all six
// slots at once. Nothing shown here makes one method depend on another having run, and the only
// state is these function-local statics.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_26(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule holds the path, the severity kFehler, the error code, a field id and the message
    // text. Being a static local, it is built once on the first call and shared by every later
    // call, so editing its arguments affects all supported persons checked afterwards.
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_26",
                           kFehler, "301801", "0120201", "Für jede unterstützte Person sind entweder die weiteren Personen, die zum Unterhalt der unterstützten Person beigetragen haben, zu nennen oder es muss angegeben werden, dass keine weitere Person zum Unterhalt der unterstützten Person beigetragen hat ($#1$. unterstützte Person)."};
    // name is the single field 0120201, the same id this Rule carries. allOf over it limits the
    // error case to a supported person whose name field is given.
    static const List name = fields({"0120201"}, i, r);
    // Nineteen ids: the checkbox 0120860 first, then the three fields of each of the six slots in
    // slot order. The checkbox sits in the same list as the entries because the message accepts
    // either one. Leaving it out would make the noneOf side ignore the checkbox, and a person who
    // ticked it but named no one would then match.
    static const List weiterePersonen = fields({"0120860", "0120801", "0120802", "0120803", "0120811", "0120812", "0120813", "0120821", "0120822", "0120823", "0120831", "0120832", "0120833", "0120841", "0120842", "0120843", "0120851", "0120852", "0120853"}, i, r);
    // Example: 0120201 filled, with 0120860 and all 18 slot fields empty, is the state the message
    // reports. Filling only 0120831, or only ticking 0120860, gives the list a present member, so
    // noneOf no longer holds.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(name), noneOf(weiterePersonen)));
}

// Counterpart of rule 26. Where 26 catches neither the checkbox nor any entry, this one catches
// both being given together.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_27(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_27",
                           kFehler, "301901", "0120860", "Es wurde angegeben, dass keine weitere Person zum Unterhalt der unterstützten Person beigetragen hat, es wurden aber gleichzeitig auch weitere Personen genannt, die zum Unterhalt der unterstützten Person beigetragen haben ($#1$. unterstützte Person)."};
    // keineWeitere is the checkbox alone, and it is also the field id this Rule carries.
    static const List keineWeitere = fields({"0120860"}, i, r);
    // The same 18 slot fields as in rule 26 but without the checkbox, because here the checkbox is
    // the other side of the conflict and cannot sit on both sides.
    static const List weiterePersonen = fields({"0120801", "0120802", "0120803", "0120811", "0120812", "0120813", "0120821", "0120822", "0120823", "0120831", "0120832", "0120833", "0120841", "0120842", "0120843", "0120851", "0120852", "0120853"}, i, r);
    // Example: 0120860 ticked and 0120852 filled is the conflict in the message, while 0120860
    // ticked with all 18 fields empty is not. Together with rule 26 this leaves the two states the
    // messages allow for a named person: the checkbox alone, or entries without it.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(keineWeitere), anyOf(weiterePersonen)));
}

// First of six slot rules (28 to 33). They differ only in the slot's three ids, the error code and
// the slot number in the message, so a change to one normally has to be made in all six.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_28(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_28",
                           kFehler, "301810", "0120801", "Bei den Angaben der Person, die auch zum Unterhalt für die bedürftige Person beigetragen hat, sind der Name und die Anschrift, die Höhe der Zahlung und der Zeitraum der Zahlung gemeinsam zu erklären ($#1$. unterstützte Person, 1. Angabemöglichkeit)."};
    // The message wants name and address, payment amount and payment period declared together, and
    // partlyOf names the failing state of some but not all three being filled. Example: 0120801
    // and 0120802 given with 0120803 empty is reported. All three empty or all three filled is
    // not.
    static const List angabe = fields({"0120801", "0120802", "0120803"}, i, r);
    // An empty slot passes here. Whether leaving every slot empty is acceptable is decided by
    // rules 26 and 27 through the checkbox.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(angabe)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_29",
                           kFehler, "301910", "0120811", "Bei den Angaben der Person, die auch zum Unterhalt für die bedürftige Person beigetragen hat, sind der Name und die Anschrift, die Höhe der Zahlung und der Zeitraum der Zahlung gemeinsam zu erklären ($#1$. unterstützte Person, 2. Angabemöglichkeit)."};
    // Second slot: ids 0120811 to 0120813. Each slot's ids are 10 above the previous slot's, and
    // the error code steps by 100.
    static const List angabe = fields({"0120811", "0120812", "0120813"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(angabe)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_30",
                           kFehler, "302010", "0120821", "Bei den Angaben der Person, die auch zum Unterhalt für die bedürftige Person beigetragen hat, sind der Name und die Anschrift, die Höhe der Zahlung und der Zeitraum der Zahlung gemeinsam zu erklären ($#1$. unterstützte Person, 3. Angabemöglichkeit)."};
    // Third slot, ids 0120821 to 0120823, with the same all-or-none rule as the first slot.
    static const List angabe = fields({"0120821", "0120822", "0120823"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(angabe)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_31(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_31",
                           kFehler, "302110", "0120831", "Bei den Angaben der Person, die auch zum Unterhalt für die bedürftige Person beigetragen hat, sind der Name und die Anschrift, die Höhe der Zahlung und der Zeitraum der Zahlung gemeinsam zu erklären ($#1$. unterstützte Person, 4. Angabemöglichkeit)."};
    // Fourth slot, ids 0120831 to 0120833. Its Rule carries the slot's first field, 0120831, as in
    // the other five slot rules.
    static const List angabe = fields({"0120831", "0120832", "0120833"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(angabe)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_32(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_32",
                           kFehler, "302210", "0120841", "Bei den Angaben der Person, die auch zum Unterhalt für die bedürftige Person beigetragen hat, sind der Name und die Anschrift, die Höhe der Zahlung und der Zeitraum der Zahlung gemeinsam zu erklären ($#1$. unterstützte Person, 5. Angabemöglichkeit)."};
    // Fifth slot, ids 0120841 to 0120843.
    static const List angabe = fields({"0120841", "0120842", "0120843"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(angabe)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_33(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_33",
                           kFehler, "302310", "0120851", "Bei den Angaben der Person, die auch zum Unterhalt für die bedürftige Person beigetragen hat, sind der Name und die Anschrift, die Höhe der Zahlung und der Zeitraum der Zahlung gemeinsam zu erklären ($#1$. unterstützte Person, 6. Angabemöglichkeit)."};
    // Sixth and last slot, ids 0120851 to 0120853. There is no seventh slot rule, matching the six
    // slots listed in rules 26 and 27.
    static const List angabe = fields({"0120851", "0120852", "0120853"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(angabe)));
}

// Six rules (100120016 to 100120021), one per slot, require the payment amount 01208k2 whenever
// the slot's contributions field 01208k4 is given. The amount is what rule 100120004 and its
// siblings later compare the contributions against.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120016(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120016",
                           kFehler, "100120016", "0120804", "Es wurden in den Zahlungen enthaltene Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person angegeben, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, die Höhe der Zahlungen wurde jedoch nicht angegeben ($#1$. unterstützte Person, 1. Angabe weiterer unterstützender Personen)."};
    // gegeben is the field whose presence makes the check apply. It is also the field id this Rule
    // carries.
    static const List gegeben = fields({"0120804"}, i, r);
    // fehlend is the field whose absence completes the error. It is the second field of the slot,
    // the payment amount according to the message.
    static const List fehlend = fields({"0120802"}, i, r);
    // Example: 0120804 = 800 with 0120802 empty is reported. With 0120802 = 1200 it is not, and
    // whether 800 fits within 1200 is left to rule 100120004. With 0120804 empty the rule does not
    // apply, whatever 0120802 holds.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Second slot: contributions 0120814 need the amount 0120812. The pair keeps the k4-to-k2 pattern,
// shifted by 10.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120017(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120017",
                           kFehler, "100120017", "0120814", "Es wurden in den Zahlungen enthaltene Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person angegeben, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, die Höhe der Zahlungen wurde jedoch nicht angegeben ($#1$. unterstützte Person, 2. Angabe weiterer unterstützender Personen)."};
    static const List gegeben = fields({"0120814"}, i, r);
    static const List fehlend = fields({"0120812"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Third slot: 0120824 needs 0120822.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120018(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120018",
                           kFehler, "100120018", "0120824", "Es wurden in den Zahlungen enthaltene Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person angegeben, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, die Höhe der Zahlungen wurde jedoch nicht angegeben ($#1$. unterstützte Person, 3. Angabe weiterer unterstützender Personen)."};
    static const List gegeben = fields({"0120824"}, i, r);
    static const List fehlend = fields({"0120822"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Fourth slot: 0120834 needs 0120832.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120019(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120019",
                           kFehler, "100120019", "0120834", "Es wurden in den Zahlungen enthaltene Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person angegeben, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, die Höhe der Zahlungen wurde jedoch nicht angegeben ($#1$. unterstützte Person, 4. Angabe weiterer unterstützender Personen)."};
    static const List gegeben = fields({"0120834"}, i, r);
    static const List fehlend = fields({"0120832"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Fifth slot: 0120844 needs 0120842.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120020(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120020",
                           kFehler, "100120020", "0120844", "Es wurden in den Zahlungen enthaltene Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person angegeben, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, die Höhe der Zahlungen wurde jedoch nicht angegeben ($#1$. unterstützte Person, 5. Angabe weiterer unterstützender Personen)."};
    static const List gegeben = fields({"0120844"}, i, r);
    static const List fehlend = fields({"0120842"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Sixth slot: 0120854 needs 0120852. This ends the presence rules for contributions.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120021(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120021",
                           kFehler, "100120021", "0120854", "Es wurden in den Zahlungen enthaltene Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person angegeben, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, die Höhe der Zahlungen wurde jedoch nicht angegeben ($#1$. unterstützte Person, 6. Angabe weiterer unterstützender Personen)."};
    static const List gegeben = fields({"0120854"}, i, r);
    static const List fehlend = fields({"0120852"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Six comparisons (100120004 to 100120009) bound a slot's contributions by the payment amount of
// the same slot. They cover only the relation between the two values, because the presence rule
// 100120016 and its siblings already report contributions given without an amount.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120004(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120004",
                           kFehler, "100120004", "0120804", "Die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, übersteigen die Höhe der Zahlungen ($#1$. unterstützte Person, 1. Angabe weiterer unterstützender Personen)."};
    // The Vergleich lists both fields, then names the left operand 0120804, the operator kGt and
    // the right operand 0120802. The message reports contributions exceeding the payment. Example:
    // 0120804 = 1500 and 0120802 = 1200 is that case, while 1200 against 1200 is not, since equal
    // amounts do not exceed.
    static const Vergleich betraege{{"0120804", "0120802"}, "0120804", kGt, "0120802"};
    // vergleich takes the Vergleich directly. Unlike the presence rules, no present(...) condition
    // is built in this method.
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Second slot: 0120814 compared against 0120812. As in the whole group, the left operand is the
// contributions field.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120005(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120005",
                           kFehler, "100120005", "0120814", "Die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, übersteigen die Höhe der Zahlungen ($#1$. unterstützte Person, 2. Angabe weiterer unterstützender Personen)."};
    static const Vergleich betraege{{"0120814", "0120812"}, "0120814", kGt, "0120812"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Third slot: 0120824 against 0120822. Example: 0120824 = 400 with 0120822 = 900 does not match
// the exceeding case.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120006(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120006",
                           kFehler, "100120006", "0120824", "Die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, übersteigen die Höhe der Zahlungen ($#1$. unterstützte Person, 3. Angabe weiterer unterstützender Personen)."};
    static const Vergleich betraege{{"0120824", "0120822"}, "0120824", kGt, "0120822"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Fourth slot: 0120834 against 0120832.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120007(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120007",
                           kFehler, "100120007", "0120834", "Die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, übersteigen die Höhe der Zahlungen ($#1$. unterstützte Person, 4. Angabe weiterer unterstützender Personen)."};
    static const Vergleich betraege{{"0120834", "0120832"}, "0120834", kGt, "0120832"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Fifth slot: 0120844 against 0120842.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120008(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120008",
                           kFehler, "100120008", "0120844", "Die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, übersteigen die Höhe der Zahlungen ($#1$. unterstützte Person, 5. Angabe weiterer unterstützender Personen)."};
    static const Vergleich betraege{{"0120844", "0120842"}, "0120844", kGt, "0120842"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Sixth slot: 0120854 against 0120852.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120009(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120009",
                           kFehler, "100120009", "0120854", "Die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, übersteigen die Höhe der Zahlungen ($#1$. unterstützte Person, 6. Angabe weiterer unterstützender Personen)."};
    static const Vergleich betraege{{"0120854", "0120852"}, "0120854", kGt, "0120852"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Six rules (100120022 to 100120027) require the contributions field 01208k4 whenever the sick-pay
// part 01208k5 is given. This is the step above 100120016 in the chain: sick-pay needs
// contributions, and contributions need the amount.
void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120022(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120022",
                           kFehler, "100120022", "0120805", "Es wurden in den Beiträgen zur Basis-Kranken- und gesetzlichen Pflegeversicherung enthaltene Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt angegeben, die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, wurden jedoch nicht angegeben ($#1$. unterstützte Person, 1. Angabe weiterer unterstützender Personen)."};
    // The sick-pay field is what makes the check apply, and it is also the field id this Rule
    // carries.
    static const List gegeben = fields({"0120805"}, i, r);
    // The missing-field side is the slot's contributions field, the value the sick-pay part is
    // later compared against in rule 100120010.
    static const List fehlend = fields({"0120804"}, i, r);
    // Example: 0120805 = 300 with 0120804 empty is reported. Filling 0120804 clears this rule but
    // then brings 0120804 under rules 100120016 and 100120004.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120023(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120023",
                           kFehler, "100120023", "0120815", "Es wurden in den Beiträgen zur Basis-Kranken- und gesetzlichen Pflegeversicherung enthaltene Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt angegeben, die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, wurden jedoch nicht angegeben ($#1$. unterstützte Person, 2. Angabe weiterer unterstützender Personen)."};
    // Second slot: 0120815 needs 0120814.
    static const List gegeben = fields({"0120815"}, i, r);
    static const List fehlend = fields({"0120814"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120024(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120024",
                           kFehler, "100120024", "0120825", "Es wurden in den Beiträgen zur Basis-Kranken- und gesetzlichen Pflegeversicherung enthaltene Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt angegeben, die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, wurden jedoch nicht angegeben ($#1$. unterstützte Person, 3. Angabe weiterer unterstützender Personen)."};
    // Third slot: 0120825 needs 0120824.
    static const List gegeben = fields({"0120825"}, i, r);
    static const List fehlend = fields({"0120824"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120025(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120025",
                           kFehler, "100120025", "0120835", "Es wurden in den Beiträgen zur Basis-Kranken- und gesetzlichen Pflegeversicherung enthaltene Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt angegeben, die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, wurden jedoch nicht angegeben ($#1$. unterstützte Person, 4. Angabe weiterer unterstützender Personen)."};
    // Fourth slot: 0120835 needs 0120834.
    static const List gegeben = fields({"0120835"}, i, r);
    static const List fehlend = fields({"0120834"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120026(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120026",
                           kFehler, "100120026", "0120845", "Es wurden in den Beiträgen zur Basis-Kranken- und gesetzlichen Pflegeversicherung enthaltene Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt angegeben, die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, wurden jedoch nicht angegeben ($#1$. unterstützte Person, 5. Angabe weiterer unterstützender Personen)."};
    // Fifth slot: 0120845 needs 0120844.
    static const List gegeben = fields({"0120845"}, i, r);
    static const List fehlend = fields({"0120844"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::BeitraegeDerUnterstuetztenPerson_100120027(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/BeitraegeDerUnterstuetztenPerson_100120027",
                           kFehler, "100120027", "0120855", "Es wurden in den Beiträgen zur Basis-Kranken- und gesetzlichen Pflegeversicherung enthaltene Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt angegeben, die in den Zahlungen enthaltenen Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind, wurden jedoch nicht angegeben ($#1$. unterstützte Person, 6. Angabe weiterer unterstützender Personen)."};
    // Sixth slot: 0120855 needs 0120854.
    static const List gegeben = fields({"0120855"}, i, r);
    static const List fehlend = fields({"0120854"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Six comparisons (100120010 to 100120015) bound the sick-pay part 01208k5 by the contributions
// 01208k4 of the same slot. Here the Rule carries the contributions field 0120804, not the field
// that leads the comparison.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120010(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120010",
                           kFehler, "100120010", "0120804", "Die in Beiträgen zur Basis-Kranken und gesetzlichen Pflegeversicherung enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, übersteigen die Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind ($#1$. unterstützte Person, 1. Angabe weiterer unterstützender Personen)."};
    // The field list gives the contributions first, but the left operand is 0120805 and the right
    // is 0120804, so the check reads sick-pay kGt contributions. Swapping the operands would
    // report the ordinary case where contributions exceed their sick-pay part. Example: 0120805 =
    // 300 with 0120804 = 200 fits the message, while 200 against 200 does not.
    static const Vergleich betraege{{"0120804", "0120805"}, "0120805", kGt, "0120804"};
    // This is the last link of the slot's chain. A slot that passes every rule has k5 no greater
    // than k4 and k4 no greater than k2, as long as all three are given.
    vergleich(ctx, index, rule, kPersonen, betraege);
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120011(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120011",
                           kFehler, "100120011", "0120814", "Die in Beiträgen zur Basis-Kranken und gesetzlichen Pflegeversicherung enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, übersteigen die Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind ($#1$. unterstützte Person, 2. Angabe weiterer unterstützender Personen)."};
    // Second slot: 0120815 against 0120814, keeping the reversed operand order of this group.
    static const Vergleich betraege{{"0120814", "0120815"}, "0120815", kGt, "0120814"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120012(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120012",
                           kFehler, "100120012", "0120824", "Die in Beiträgen zur Basis-Kranken und gesetzlichen Pflegeversicherung enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, übersteigen die Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind ($#1$. unterstützte Person, 3. Angabe weiterer unterstützender Personen)."};
    // Third slot: 0120825 against 0120824.
    static const Vergleich betraege{{"0120824", "0120825"}, "0120825", kGt, "0120824"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120013(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120013",
                           kFehler, "100120013", "0120834", "Die in Beiträgen zur Basis-Kranken und gesetzlichen Pflegeversicherung enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, übersteigen die Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind ($#1$. unterstützte Person, 4. Angabe weiterer unterstützender Personen)."};
    // Fourth slot: 0120835 against 0120834.
    static const Vergleich betraege{{"0120834", "0120835"}, "0120835", kGt, "0120834"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120014(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120014",
                           kFehler, "100120014", "0120844", "Die in Beiträgen zur Basis-Kranken und gesetzlichen Pflegeversicherung enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, übersteigen die Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind ($#1$. unterstützte Person, 5. Angabe weiterer unterstützender Personen)."};
    // Fifth slot: 0120845 against 0120844.
    static const Vergleich betraege{{"0120844", "0120845"}, "0120845", kGt, "0120844"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

// Last slot of the last group. Worked chain for this slot: 0120852 = 1200, 0120854 = 1500 and
// 0120855 = 300 pass this rule, because 300 is not greater than 1500. The same values fail
// 100120009, because 1500 is greater than 1200.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120015(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120015",
                           kFehler, "100120015", "0120854", "Die in Beiträgen zur Basis-Kranken und gesetzlichen Pflegeversicherung enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, übersteigen die Beiträge zur Basis-Kranken- und gesetzlichen Pflegeversicherung der unterstützten Person, die nicht bereits als Vorsorgeaufwendungen bei der unterstützenden Person abziehbar sind ($#1$. unterstützte Person, 6. Angabe weiterer unterstützender Personen)."};
    // The operand order matches the other five rules of the group: 0120855 on the left, 0120854 on
    // the right. Editing one of the six without the others would make the slots disagree.
    static const Vergleich betraege{{"0120854", "0120855"}, "0120855", kGt, "0120854"};
    vergleich(ctx, index, rule, kPersonen, betraege);
}

} // namespace quor_10_2018
