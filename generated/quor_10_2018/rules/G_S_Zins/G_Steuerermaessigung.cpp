// Form G, statements for the reduction for trade tax: base amounts recomputed from trade income
// and allowance, trade tax from base amount and rate, the lowest rate, income in full hundreds, and
// the totals of the itemised lines against their rows.

#include <initializer_list>

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

namespace {

// One row of line 16 or of the itemization of line 20: the declared base amount, the trade
// income and the allowance it is computed from.
struct Messbetrag {
    // betragGegeben and ertragUndFreibetrag are presence lists, while betrag, ertrag and
    // freibetrag are templates read as numbers. All five use the same i, r arguments, so the lists
    // and templates address the same fields.
    List betragGegeben, ertragUndFreibetrag;
    RtIdentifierTemplate betrag, ertrag, freibetrag;
    // Takes the field ids in the order base amount, income, allowance. The callers pass
    // 0801606/0801607/0801608 and 0802009/0802007/0802008.
    Messbetrag(const char* b, const char* e, const char* f)
        : betragGegeben(fields({b}, i, r)), ertragUndFreibetrag(fields({e, f}, i, r)), betrag(field(b, i, r)),
          ertrag(field(e, i, r)), freibetrag(field(f, i, r)) {}
};

// Base amount, income and allowance given, and income `op` allowance.
bool messbetragZeile(const MainValidatorController& ctx, const IterationState& p, const Messbetrag& m, int op) {
    // Returns false as soon as the base amount or either input is absent. Rows missing the base
    // amount are left to 100800009 and 100800054 rather than compared.
    if (!holds(ctx.allPresent(p, m.betragGegeben)) || !holds(ctx.allPresent(p, m.ertragUndFreibetrag))) return false;
    const ZRVRationalNumber ertrag = ctx.getNumber(p, m.ertrag);
    const ZRVRationalNumber freibetrag = ctx.getNumber(p, m.freibetrag);
    // op compares income with allowance in that order. The callers pass kGt or kLe, so a complete
    // row goes either to the amount check or to the zero check.
    return holds(ctx.compareNumbers(op, ertrag, freibetrag));
}

// Income above the allowance: the base amount differs by more than 1 from (income - allowance)
// x 3.5 %, computed exactly and not rounded.
void messbetragWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                        const Messbetrag& m) {
    // The rate is built once from the string "0.035" as a ZRVRationalNumber, not from a
    // floating-point literal.
    static const ZRVRationalNumber satz("0.035");
    jeAnlage(ctx, index, rule, raum, [&](const IterationState& p) {
        // Only income strictly above the allowance reaches the formula; equal values go to
        // messbetragNichtNull.
        if (!messbetragZeile(ctx, p, m, kGt)) return false;
        const ZRVRationalNumber betrag = ctx.getNumber(p, m.betrag);
        // Example: income 50,000 and allowance 24,500 give 25,500 x 0.035 = 892.5. A declared 892
        // is 0.5 away and passes, while 890 is 2.5 away and is reported.
        const ZRVRationalNumber errechnet = (ctx.getNumber(p, m.ertrag) - ctx.getNumber(p, m.freibetrag)) * satz;
        return holds(ctx.compareNumbers(kDiff1, betrag, errechnet));
    });
}

// Income not above the allowance: the base amount must be 0.
void messbetragNichtNull(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                         const Messbetrag& m) {
    static const ZRVRationalNumber null("0");
    jeAnlage(ctx, index, rule, raum, [&](const IterationState& p) {
        // Example: income 20,000 with allowance 24,500, or equal values, require a base amount of
        // 0. A declared 0 passes; any other value, including a negative one, is reported.
        return messbetragZeile(ctx, p, m, kLe) && holds(ctx.compareNumbers(kNe, ctx.getNumber(p, m.betrag), null));
    });
}

// One row of line 17 or of the itemization of line 21: the declared trade tax, the fields it
// is computed from (in the order the rule tests them), the base amount and the rate.
struct Gewerbesteuer {
    // steuerGegeben and grundlagen are presence lists, while steuer, messbetrag and hebesatz are
    // the templates read as numbers.
    List steuerGegeben, grundlagen;
    RtIdentifierTemplate steuer, messbetrag, hebesatz;
    // grundlagen is built from the whole initializer list, and the base amount and rate templates
    // come separately from m and h; both callers list the same two ids in g.
    Gewerbesteuer(const char* s, std::initializer_list<const char*> g, const char* m, const char* h)
        : steuerGegeben(fields({s}, i, r)), grundlagen(fields(g, i, r)), steuer(field(s, i, r)),
          messbetrag(field(m, i, r)), hebesatz(field(h, i, r)) {}
};

// The trade tax differs by more than 1 from base amount x rate / 100, computed exactly.
void gewerbesteuerWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                           const Gewerbesteuer& g) {
    static const ZRVRationalNumber hundert("100");
    jeAnlage(ctx, index, rule, raum, [&](const IterationState& p) {
        // Needs the tax, the base amount and the rate. A rate without a tax is the case of
        // 100800012 and 100800020, and nothing is computed here then.
        if (!holds(ctx.allPresent(p, g.steuerGegeben)) || !holds(ctx.allPresent(p, g.grundlagen))) return false;
        const ZRVRationalNumber steuer = ctx.getNumber(p, g.steuer);
        // Example: base amount 892.5 and rate 400 give 892.5 x 400 / 100 = 3,570. A declared 3,570
        // passes, while 3,500 is 70 away and is reported.
        const ZRVRationalNumber errechnet = ctx.getNumber(p, g.messbetrag) * ctx.getNumber(p, g.hebesatz) / hundert;
        return holds(ctx.compareNumbers(kDiff1, steuer, errechnet));
    });
}

// One field of the point's row: the list for its presence test and the template for its value.
struct Feld {
    List gegeben;
    RtIdentifierTemplate wert;
    // Both members come from the one id, so the presence test and the value read the same field.
    explicit Feld(const char* id) : gegeben(fields({id}, i, r)), wert(field(id, i, r)) {}
};

// A rate given below 200 percent.
void hebesatzUnter200(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                      const Feld& hebesatz) {
    // Compared with kLt: a rate of 199 is reported, while 200 and above pass, matching the
    // message's "greater than or equal to 200".
    static const ZRVRationalNumber mindestens("200");
    jeAnlage(ctx, index, rule, raum, [&](const IterationState& p) {
        // An absent rate is not reported by this helper.
        return holds(ctx.allPresent(p, hebesatz.gegeben)) &&
               holds(ctx.compareNumbers(kLt, ctx.getNumber(p, hebesatz.wert), mindestens));
    });
}

// A trade income given that is not a whole multiple of 100: income / 100 rounded up and rounded
// down (0 decimals) differ.
void nichtVolleHundert(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                       const Feld& ertrag) {
    static const ZRVRationalNumber hundert("100");
    jeAnlage(ctx, index, rule, raum, [&](const IterationState& p) {
        // An absent income is skipped.
        if (!holds(ctx.allPresent(p, ertrag.gegeben))) return false;
        // Example: 24,550 / 100 = 245.5 rounds up to 246 and down to 245; these differ, so the
        // value is reported. 24,500 gives 245 both ways and passes.
        const ZRVRationalNumber auf = (ctx.getNumber(p, ertrag.wert) / hundert).aufrunden(0);
        const ZRVRationalNumber ab = (ctx.getNumber(p, ertrag.wert) / hundert).abrunden(0);
        return holds(ctx.compareNumbers(kNe, auf, ab));
    });
}

} // namespace

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800008", kFehler,
                           "100800008", "0801607",
                           "Der Gewerbeertrag zur Ermittlung des für den Veranlagungszeitraum festzusetzenden (anteiligen) Gewerbesteuer-Messbetrags im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils und der dazugehörige Freibetrag sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    // Income 0801607 and allowance 0801608 are paired, checked over kZeilen2.
    static const List paar = fields({"0801607", "0801608"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen2, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800009", kFehler,
                           "100800009", "0801607",
                           "Der Gewerbeertrag zur Ermittlung des für den Veranlagungszeitraum festzusetzenden (anteiligen) Gewerbesteuer-Messbetrags im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils und der dazugehörige Freibetrag wurden angegeben, der Gewerbesteuer-Messbetrag jedoch nicht ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801607", "0801608"}, i, r);
    // allOf needs both inputs. A row with only one of them falls to 100800008 instead.
    static const List fehlend = fields({"0801606"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen2, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800010", kFehler,
                           "100800010", "0801606",
                           "Der für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbetrag im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Gewerbesteuer-Messbetrag = um den Freibetrag verminderter Gewerbeertrag x 3,5 %) ($#LfdNr.AnlageNBez$)."};
    // Uses the same Messbetrag ids as 100800011, so each complete row is handled by this rule or
    // the next one.
    static const Messbetrag zeile{"0801606", "0801607", "0801608"};
    messbetragWeichtAb(ctx, index, rule, kZeilen2, zeile);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800011", kFehler,
                           "100800011", "0801606",
                           "Der für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbetrag im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Gewerbesteuer-Messbetrag = um den Freibetrag verminderter Gewerbeertrag x 3,5 %). Gegebenenfalls ist der Gewerbesteuer-Messbetrag mit dem Wert 0 anzugeben ($#LfdNr.AnlageNBez$)."};
    static const Messbetrag zeile{"0801606", "0801607", "0801608"};
    messbetragNichtNull(ctx, index, rule, kZeilen2, zeile);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800012", kFehler,
                           "100800012", "0801704",
                           "Der Hebesatz zur Ermittlung der für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuer wurde angegeben, die zu zahlende Gewerbesteuer jedoch nicht ($#LfdNr.AnlageNBez$)."};
    // Rate 0801705 given and tax 0801704 missing, with both lists built from i, r.
    static const List gegeben = fields({"0801705"}, i, r);
    static const List fehlend = fields({"0801704"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen2, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800013", kFehler,
                           "100800013", "0801704",
                           "Die für den Veranlagungszeitraum tatsächlich zu zahlende Gewerbesteuer stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Gewerbesteuer = Gewerbesteuer-Messbetrag x Hebesatz) ($#LfdNr.AnlageNBez$)."};
    // The tax 0801704 is tested for the presence of rate 0801705 and base amount 0801606. The same
    // two ids are then passed again as the templates used in the calculation.
    static const Gewerbesteuer zeile{"0801704", {"0801705", "0801606"}, "0801606", "0801705"};
    gewerbesteuerWeichtAb(ctx, index, rule, kZeilen2, zeile);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800014", kFehler,
                           "100800014", "0802007",
                           "Die zur Berechnung des (anteiligen) Gewerbesteuer-Messbetrages notwendigen Angaben (Gewerbeertrag, Freibetrag) müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    static const List paar = fields({"0802007", "0802008"}, i, r);
    // The itemisation pair 0802007 and 0802008, over kZeilen99.
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800015", kFehler,
                           "100800015", "0802009",
                           "Der für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbetrag im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Gewerbesteuer-Messbetrag = um den Freibetrag verminderter Gewerbeertrag x 3,5 %) ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    // Itemisation ids: base amount 0802009 from income 0802007 and allowance 0802008, with the
    // same formula and tolerance as 100800010.
    static const Messbetrag zeile{"0802009", "0802007", "0802008"};
    messbetragWeichtAb(ctx, index, rule, kZeilen99, zeile);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800016", kFehler,
                           "100800016", "0802009",
                           "Der für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbetrag im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein. Gegebenenfalls ist der Gewerbesteuer-Messbetrag mit dem Wert 0 anzugeben ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    static const Messbetrag zeile{"0802009", "0802007", "0802008"};
    messbetragNichtNull(ctx, index, rule, kZeilen99, zeile);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800017", kFehler,
                           "100800017", "0801004",
                           "Es wurden für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbeträge im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils oder Werte für die Ermittlung angegeben, die Summe der Gewerbesteuer-Messbeträge jedoch nicht ($#LfdNr.AnlageNBez$)."};
    // The item list holds income, allowance and base amount. Any one of the three in span(1, 99),
    // without the total 0801004, counts as given items.
    static const TotalAndItems summe{field("0801004", i, 1), fields({"0802007", "0802008", "0802009"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800018", kFehler,
                           "100800018", "0801004",
                           "Die sich aus der Einzelaufstellung ergebende Summe der für den Veranlagungszeitraum festzusetzenden (anteiligen) Gewerbesteuer-Messbeträge im Sinne des § 35 EStG der Betriebe / der Mitunternehmeranteile stimmt nicht mit der erklärten Summe der Gewerbesteuer-Messbeträge überein ($#LfdNr.AnlageNBez$)."};
    // Only the base amounts 0802009 are summed against 0801004, exactly with kNe. Income and
    // allowance take no part in this sum.
    static const TotalAndItems summe{field("0801004", i, 1), fields({"0802009"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kNe);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800019", kFehler,
                           "100800019", "0802009",
                           "Bei den Einzelangaben zur Ermittlung der weiteren für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuern sind der für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbetrag im Sinne des § 35 EStG und die darauf entfallende Gewerbesteuer jeweils gemeinsam anzugeben ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    static const List gegeben = fields({"0802105"}, i, r);
    // Tax 0802105 given without the base amount 0802009, both built from i, r.
    static const List fehlend = fields({"0802009"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800020", kFehler,
                           "100800020", "0802104",
                           "Der Hebesatz zur Ermittlung der für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuer wurde angegeben, die zu zahlende Gewerbesteuer jedoch nicht ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    // Rate 0802104 given without the tax 0802105.
    static const List gegeben = fields({"0802104"}, i, r);
    static const List fehlend = fields({"0802105"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800021", kFehler,
                           "100800021", "0802105",
                           "Die für den Veranlagungszeitraum tatsächlich zu zahlende Gewerbesteuer stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Gewerbesteuer = Gewerbesteuer-Messbetrag x Hebesatz) ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    // The base amount 0802009 and rate 0802104 give the expected tax for each itemisation row.
    static const Gewerbesteuer zeile{"0802105", {"0802009", "0802104"}, "0802009", "0802104"};
    gewerbesteuerWeichtAb(ctx, index, rule, kZeilen99, zeile);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800022", kFehler,
                           "100800022", "0801604",
                           "Bei der für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuer wurden Einzelwerte angegeben, die Summe der tatsächlich zu zahlenden Gewerbesteuer jedoch nicht ($#LfdNr.AnlageNBez$)."};
    // The total tax 0801604 in row 1 against the 0802105 items; 100800023 uses the same pairing
    // for its comparison.
    static const TotalAndItems summe{field("0801604", i, 1), fields({"0802105"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800023", kFehler,
                           "100800023", "0801604",
                           "Die sich aus der Einzelaufstellung ergebende Summe der für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuern stimmt nicht mit der angegebenen Summe überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0801604", i, 1), fields({"0802105"}, i, span(1, 99))};
    // Exact comparison with kNe, unlike the kDiff1 tolerance of the per-row calculations.
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kNe);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800027", kFehler,
                           "100800027", "0801705",
                           "Der Hebesatz der für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuer, die auf den Gewerbesteuer-Messbetrag entfällt, muss größer oder gleich 200 sein ($#LfdNr.AnlageNBez$)."};
    static const Feld hebesatz{"0801705"};
    // Rate of the first lines, checked over kZeilen2.
    hebesatzUnter200(ctx, index, rule, kZeilen2, hebesatz);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800029", kFehler,
                           "100800029", "0802104",
                           "Der Hebesatz der für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuer, die auf den Gewerbesteuer-Messbetrag entfällt, muss größer oder gleich 200 sein ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    static const Feld hebesatz{"0802104"};
    // Same minimum for the itemisation rate, over kZeilen99.
    hebesatzUnter200(ctx, index, rule, kZeilen99, hebesatz);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800051", kFehler,
                           "100800051", "0801607",
                           "Bitte geben Sie den Gewerbeertrag auf volle 100 EUR abgerundet an ($#LfdNr.AnlageNBez$)."};
    static const Feld ertrag{"0801607"};
    // The income 0801607 of the first lines must be a whole multiple of 100.
    nichtVolleHundert(ctx, index, rule, kZeilen2, ertrag);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800053", kFehler,
                           "100800053", "0802007",
                           "Bitte geben Sie den Gewerbeertrag auf volle 100 EUR abgerundet an ($#LfdNr.AnlageNBez$, $#1$.Angabemöglichkeit)."};
    static const Feld ertrag{"0802007"};
    // Same test for the itemisation income 0802007, over kZeilen99.
    nichtVolleHundert(ctx, index, rule, kZeilen99, ertrag);
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_100800054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_100800054", kFehler,
                           "100800054", "0802009",
                           "Der Gewerbeertrag zur Ermittlung des für den Veranlagungszeitraum festzusetzenden (anteiligen) Gewerbesteuer-Messbetrags im Sinne des § 35 EStG des Betriebes / des Mitunternehmeranteils und der dazugehörige Freibetrag wurden angegeben, der Gewerbesteuer-Messbetrag jedoch nicht ($#LfdNr.AnlageNBez$.$#1$. Angabemöglichkeit)."};
    static const List gegeben = fields({"0802007", "0802008"}, i, r);
    static const List fehlend = fields({"0802009"}, i, r);
    // Itemisation counterpart of 100800009; a row with only one input falls to 100800014.
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_3", kFehler,
                           "2106", "0801606",
                           "Der für den Veranlagungszeitraum festzusetzende (anteilige) Gewerbesteuer-Messbetrag im Sinne des § 35 EStG und die darauf entfallende für den Veranlagungszeitraum tatsächlich zu zahlende Gewerbesteuer sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    // Base amount 0801606 and tax 0801704 must be filled together in each row of kZeilen2.
    // 100800013 then checks how the two relate.
    static const List paar = fields({"0801606", "0801704"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen2, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Zusaetzliche_Angaben_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/G_Zusaetzliche_Angaben_5", kFehler,
                           "2110", "0801004",
                           "Die Summe aller weiteren für den Veranlagungszeitraum festzusetzenden (anteiligen) Gewerbesteuer-Messbeträge im Sinne des § 35 EStG und die darauf entfallenden für den Veranlagungszeitraum tatsächlich zu zahlenden Gewerbesteuern sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    // Row-1 totals: the base-amount total 0801004 and the tax total 0801604 must be filled
    // together.
    static const List paar = fields({"0801004", "0801604"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::Regel_G_2018_100800026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/Regel_G_2018_100800026", kFehler,
                           "100800026", "0802207",
                           "Bei den Angaben zum Höchstbetrag nach § 35 EStG aus mittelbaren Beteiligungen sind Bezeichnung und Betrag gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    // Designation 0802207 and amount 0802208, paired through i, r.
    static const List paar = fields({"0802207", "0802208"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::Regel_G_2018_100800056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/Regel_G_2018_100800056", kFehler,
                           "100800056", "0802207",
                           "Es wurden Einzelbeträge zum Höchstbetrag nach § 35 EStG aus mittelbaren Beteiligungen angegeben, die Summe der Höchstbeträge nach § 35 EStG aus mittelbaren Beteiligungen wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Unlike the other ohneSumme calls, the items are built from i, r and the check runs over
    // kZeilen99, while the total 0802205 stays in row 1. The item list also includes the
    // designation 0802207.
    static const TotalAndItems summe{field("0802205", i, 1), fields({"0802207", "0802208"}, i, r)};
    ohneSumme(ctx, index, rule, kZeilen99, summe);
}

void R_quor_10_2018::Regel_G_2018_100800057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Zusaetzliche_Angaben_bei_Steuerermaessigung/Regel_G_2018_100800057", kFehler,
                           "100800057", "0802205",
                           "Die angegebene Summe der Höchstbeträge nach § 35 EStG aus mittelbaren Beteiligungen stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    // Only the amounts 0802208 are summed; the designations 0802207 stay out, and the comparison
    // is exact with kNe.
    static const TotalAndItems summe{field("0802205", i, 1), fields({"0802208"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kNe);
}

} // namespace quor_10_2018
