// Electronic delivery of the assessment notice to a tax adviser: the statements of the
// adviser group, its postal address, its address against the persons' addresses and the
// delivery number against the tax office's Land.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// The adviser group: its group template, then its fields.
List beraterListe() {
    // The same group template and fourteen fields as the electronic adviser group of the delivery
    // rules. Here it is the side of the gate that must have an entry.
    return list({group("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater"), field("0103107"),
                 field("0103108"), field("0103109"), field("0103110"), field("0103111"), field("0103112"),
                 field("0103113"), field("0103114"), field("0103115"), field("0103116"), field("0103117"),
                 field("0103118"), field("0103119"), field("0103122")});
}

// The two other ways of delivery, each group template followed by its fields.
List andereZustellungListe() {
    // Paper delivery to an adviser (nine fields) and electronic delivery to the taxpayer (four
    // fields) share one list. A single nonePresent therefore tests both groups at once.
    return list({group("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Papier_Steuerberater"), field("0101801"),
                 field("0101901"), field("0102103"), field("0102502"), field("0102503"), field("0103702"),
                 field("0103805"), field("0103806"), field("0103902"),
                 group("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson"), field("0103104"),
                 field("0103105"), field("0103106"), field("0103121")});
}

// The delivery gate: the adviser group holds an entry and neither other group does.
bool zustellungAnBerater(const MainValidatorController& ctx, const IterationState& p, const List& berater,
                         const List& andere) {
    // Every rule below starts with this gate. && skips the second query when the adviser group is
    // empty.
    return holds(ctx.anyPresent(p, berater)) && holds(ctx.nonePresent(p, andere));
}

// A pair of fields matches when both hold the same non-empty text; the adviser's is read first.
bool gleich(const MainValidatorController& ctx, const IterationState& p, const RtIdentifierTemplate& berater,
            const RtIdentifierTemplate& person) {
    // Each call reads both values afresh. Callers chain several calls with &&, so reading stops at
    // the first pair that fails the comparison.
    const varnokrules_35_0::ZRVString b = ctx.getString(p, berater);
    const varnokrules_35_0::ZRVString a = ctx.getString(p, person);
    // Equality test; the two address rules report only when every pair passes it.
    return holds(MainValidatorController::compareStrings(kEq, a, b));
}

} // namespace

// The index is ignored, and like every rule in this group it runs once on a single point.
void R_quor_10_2018::TOLM_digital_Steuerberater_01(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_01", kFehler, "101100125", "0103112", "Die Verwendung von Zustell-Kennnummern ist für Steuernummern aus Berlin, Brandenburg, Bremen, Hessen, Mecklenburg-Vorpommern, Rheinland-Pfalz und Thüringen nicht möglich, da von diesen Finanzverwaltungen keine Zustell-Kennnummern vergeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    // The delivery number field, the one the rule names.
    static const List zustellnummer = fields({"0103112"});
    // Read by name; its first two characters are compared with the seven codes below.
    static const RtIdentifierTemplate finanzamt = field("Bundesfinanzamtsnummer");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Without an adviser delivery and a filled delivery number, nothing is reported.
        if (!(zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.allPresent(p, zustellnummer)))) return false;
        // The seven codes match the seven administrations listed in the message. Their order does
        // not change the result, since any match ends the loop.
        for (const char* land : {"11", "30", "24", "26", "40", "27", "41"}) {
            const ZRVRationalNumber code(land);
            // The leading two characters are taken as a number and compared with each code. For
            // example, a tax office number starting with 30 matches the second code and the form
            // is reported.
            if (holds(ctx.compareNumbers(kEq, substringNumber(ctx, p, finanzamt, 0, 2), code))) {
                return true;
            }
        }
        // No code matched, so the form is not reported.
        return false;
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_02(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_02", kFehler, "101100126", "0103111", "Die postalische Adresse der Angehörigen / des Angehörigen der steuerberatenden Berufe ist unvollständig. Es sind mindestens Name, Vorname, Postleitzahl und Wohnort sowie entweder eine Straße oder ein Postfach anzugeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    // Four fields that must all be filled; the message names them as surname, first name, postcode
    // and town.
    static const List pflichtangaben = fields({"0103111", "0103113", "0103118", "0103119"});
    // Street or PO box; at least one of the two must be filled.
    static const List strasseOderPostfach = fields({"0103114", "0103117"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnBerater(ctx, p, berater, andere) &&
               (holds(ctx.anyAbsent(p, pflichtangaben)) || holds(ctx.nonePresent(p, strasseOderPostfach)));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_03(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_03", kFehler, "101100127", "0103117", "Bei der postalischen Adresse der Angehörigen / des Angehörigen der steuerberatenden Berufe kann entweder eine Straßenadresse (Straße, Hausnummer, Hausnummerzusatz) oder eine Postfachadresse angegeben werden. Die gleichzeitige Angabe einer Straßenadresse und einer Postfachadresse ist nicht zulässig."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    // Any one of street, house number and suffix counts as a street address and clashes with the
    // PO box.
    static const List strassenadresse = fields({"0103114", "0103115", "0103116"});
    static const List postfach = fields({"0103117"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when any street-address part and the PO box are both filled.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.anyPresent(p, strassenadresse)) &&
               holds(ctx.allPresent(p, postfach));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_04(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_04", kFehler, "101100128", "0103114", "Bei der postalischen Adresse der Angehörigen / des Angehörigen der steuerberatenden Berufe darf die Gesamtlänge aus Straße, Hausnummer und Hausnummerzusatz (einschließlich Trennzeichen) 25 Stellen nicht übersteigen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List strasseHausnummer = fields({"0103114", "0103115"});
    static const List zusatz = fields({"0103116"});
    static const List strasseHausnummerZusatz = fields({"0103114", "0103115", "0103116"});
    static const RtIdentifierTemplate strasse = field("0103114");
    static const RtIdentifierTemplate hausnummer = field("0103115");
    static const RtIdentifierTemplate hausnummerzusatz = field("0103116");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Without an adviser delivery, no length is checked.
        if (!zustellungAnBerater(ctx, p, berater, andere)) return false;
        // Case without a suffix. This branch demands an empty suffix and the one below a filled
        // one, so the two never both apply.
        if (holds(ctx.allPresent(p, strasseHausnummer)) && holds(ctx.nonePresent(p, zusatz))) {
            const ZRVRationalNumber lh = ctx.getLength(p, hausnummer);
            const ZRVRationalNumber ls = ctx.getLength(p, strasse);
            // 24 leaves room for one separator within the 25 characters of the message. For
            // example, a 20-character street with a 5-character number gives 25, which is greater
            // than 24, and is reported.
            if (holds(ctx.compareNumbers(kGt, ls + lh, ZRVRationalNumber("24")))) return true;
        }
        // Also reached when the no-suffix branch found the length fine. An empty suffix, or a
        // street without a house number, ends here without a report.
        if (!holds(ctx.allPresent(p, strasseHausnummerZusatz))) return false;
        const ZRVRationalNumber lz = ctx.getLength(p, hausnummerzusatz);
        const ZRVRationalNumber lh = ctx.getLength(p, hausnummer);
        const ZRVRationalNumber ls = ctx.getLength(p, strasse);
        // 23 leaves room for two separators. For example, 18 + 3 + 2 = 23 passes, while one more
        // character is reported.
        return holds(ctx.compareNumbers(kGt, (ls + lh) + lz, ZRVRationalNumber("23")));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_05(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_05", kFehler, "101100129", "0103116", "Bei der postalischen Adresse der Angehörigen / des Angehörigen der steuerberatenden Berufe ist die Angabe eines Hausnummerzusatzes nur möglich, wenn auch eine Hausnummer angegeben wurde."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List zusatz = fields({"0103116"});
    static const List hausnummer = fields({"0103115"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when a suffix is filled but the house number is empty, whatever the street
        // holds.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.allPresent(p, zusatz)) &&
               holds(ctx.nonePresent(p, hausnummer));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_06(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_06", kFehler, "101100130", "0103107", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an eine Angehörige / einen Angehörigen der steuerberatenden Berufe gemacht. Diese kann jedoch nur erfolgen, wenn dazu auch die Einwilligung gegeben wird."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List angabe = fields({"0103107"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when adviser delivery is chosen but field 0103107 is empty; by the message,
        // this is the consent. Rules 07 to 10 repeat this pattern for one field each.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_07(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_07", kFehler, "101100131", "0103122", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an eine Angehörige / einen Angehörigen der steuerberatenden Berufe gemacht. Diese kann jedoch nur erfolgen, wenn die Hinweise zur Bescheidbekanntgabe in elektronischer Form zur Kenntnis genommen wurden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List angabe = fields({"0103122"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Same gate, for field 0103122; by the message, the acknowledgement of the notes on
        // electronic delivery.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_08(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_08", kFehler, "101100132", "0103108", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an eine Angehörige / einen Angehörigen der steuerberatenden Berufe gemacht. Vom Datenübermittler muss die Angehörigkeit zu den steuerberatenden Berufen bestätigt werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List angabe = fields({"0103108"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Same gate, for field 0103108; by the message, the confirmation of belonging to the
        // advisory professions. HW01 reacts to the same field when it is filled.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_09(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_09", kFehler, "101100134", "0103109", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an eine Angehörige / einen Angehörigen der steuerberatenden Berufe gemacht. Für die Benachrichtigung über den in elektronischer Form bereitstehenden Bescheid muss eine E-Mail-Adresse angegeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List angabe = fields({"0103109"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Same gate, for the e-mail field 0103109.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_10", kFehler, "101100135", "0103110", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an eine Angehörige / einen Angehörigen der steuerberatenden Berufe gemacht. Die E-Mail-Adresse für die Benachrichtigung über den bereitstehenden Bescheid in elektronischer Form muss zur Sicherheit wiederholt werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List angabe = fields({"0103110"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Same gate, for the repeated e-mail field 0103110. Rule 11 compares it with the first
        // entry.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_11(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_11", kFehler, "101100136", "0103110", "Die angegebene E-Mail-Adresse für die Benachrichtigung über den in elektronischer Form bereitstehenden Bescheid und die angegebene Wiederholung der E-Mail-Adresse stimmen nicht überein."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List beide = fields({"0103109", "0103110"});
    static const RtIdentifierTemplate adresse = field("0103109");
    static const RtIdentifierTemplate wiederholung = field("0103110");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The comparison runs only when both entries are present; an empty one is reported by rule
        // 09 or 10 instead.
        if (!(zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.allPresent(p, beide)))) return false;
        const varnokrules_35_0::ZRVString b = ctx.getString(p, wiederholung);
        const varnokrules_35_0::ZRVString a = ctx.getString(p, adresse);
        // Reported on any difference between the address and its repetition.
        return holds(MainValidatorController::compareStrings(kNe, a, b));
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_12(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_12", kFehler, "101100137", "0103111", "Die angegebene Adresse der Angehörigen / des Angehörigen der steuerberatenden Berufe stimmt mit der Adresse der steuerpflichtigen Person / Person A (Ehegatte A / Lebenspartner[in] A nach dem LPartG) überein. Bitte prüfen Sie die Adressangaben. Falls Sie als Angehörige(r) der steuerberatenden Berufe Ihre eigene Steuererklärung abgeben, wählen Sie bitte die 'Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner' aus."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    // Seven adviser address fields; one filled field is enough to go on to the comparison.
    static const List adresse = fields({"0103111", "0103113", "0103114", "0103115", "0103116", "0103118", "0103119"});
    static const RtIdentifierTemplate bName = field("0103111");
    static const RtIdentifierTemplate bVorname = field("0103113");
    static const RtIdentifierTemplate bStrasse = field("0103114");
    static const RtIdentifierTemplate bHausnummer = field("0103115");
    static const RtIdentifierTemplate bZusatz = field("0103116");
    static const RtIdentifierTemplate bPlz = field("0103118");
    static const RtIdentifierTemplate bOrt = field("0103119");
    static const RtIdentifierTemplate aName = field("0100201");
    static const RtIdentifierTemplate aVorname = field("0100301");
    static const RtIdentifierTemplate aStrasse = field("0101104");
    static const RtIdentifierTemplate aHausnummer = field("0101206");
    static const RtIdentifierTemplate aZusatz = field("0101207");
    static const RtIdentifierTemplate aPlz = field("0100601");
    static const RtIdentifierTemplate aOrt = field("0100602");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // All seven pairs must match for a report: the adviser's surname, first name, street,
        // house number, suffix, postcode and town against the taxpayer's. One differing pair stops
        // the check.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.anyPresent(p, adresse)) &&
               gleich(ctx, p, bName, aName) && gleich(ctx, p, bVorname, aVorname) &&
               gleich(ctx, p, bStrasse, aStrasse) && gleich(ctx, p, bHausnummer, aHausnummer) &&
               gleich(ctx, p, bZusatz, aZusatz) && gleich(ctx, p, bPlz, aPlz) && gleich(ctx, p, bOrt, aOrt);
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_13(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_13", kFehler, "101100138", "0103111", "Die angegebene Adresse der Angehörigen / des Angehörigen der steuerberatenden Berufe stimmt mit der Adresse der Ehefrau / Person B (Ehegatte B / Lebenspartner[in] B nach dem LPartG) überein. Bitte prüfen Sie die Adressangaben. Falls Sie als Angehörige(r) der steuerberatenden Berufe Ihre eigene Steuererklärung abgeben, wählen Sie bitte die 'Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner' aus."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List adresse = fields({"0103111", "0103113", "0103114", "0103115", "0103116", "0103118", "0103119"});
    // Person B's own surname. When it is empty, the taxpayer's surname 0100201 is compared
    // instead.
    static const List nameB = fields({"0100901"});
    static const RtIdentifierTemplate bName = field("0103111");
    static const RtIdentifierTemplate bVorname = field("0103113");
    static const RtIdentifierTemplate bStrasse = field("0103114");
    static const RtIdentifierTemplate bHausnummer = field("0103115");
    static const RtIdentifierTemplate bZusatz = field("0103116");
    static const RtIdentifierTemplate bPlz = field("0103118");
    static const RtIdentifierTemplate bOrt = field("0103119");
    static const RtIdentifierTemplate eigenerNameB = field("0100901");
    static const RtIdentifierTemplate nameA = field("0100201");
    static const RtIdentifierTemplate vornameB = field("0100801");
    static const RtIdentifierTemplate strasseB = field("0102105");
    static const RtIdentifierTemplate hausnummerB = field("0102202");
    static const RtIdentifierTemplate zusatzB = field("0102203");
    static const RtIdentifierTemplate plzB = field("0101701");
    static const RtIdentifierTemplate ortB = field("0101702");
    visit(ctx, space, rule, [&](const IterationState& p) {
        if (!(zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.anyPresent(p, adresse)))) return false;
        // Held back so that the six non-name pairs are compared only after a surname pair matched.
        const auto restGleich = [&] {
            return gleich(ctx, p, bVorname, vornameB) && gleich(ctx, p, bStrasse, strasseB) &&
                   gleich(ctx, p, bHausnummer, hausnummerB) && gleich(ctx, p, bZusatz, zusatzB) &&
                   gleich(ctx, p, bPlz, plzB) && gleich(ctx, p, bOrt, ortB);
        };
        // The two branches exclude each other through allPresent and nonePresent of the same
        // field. The adviser's surname is compared with B's own surname when that is given, else
        // with the taxpayer's surname. In both cases the rest of the address must match person
        // B's.
        return (holds(ctx.allPresent(p, nameB)) && gleich(ctx, p, bName, eigenerNameB) && restGleich()) ||
               (holds(ctx.nonePresent(p, nameB)) && gleich(ctx, p, bName, nameA) && restGleich());
    });
}

void R_quor_10_2018::TOLM_digital_Steuerberater_HW01(MainValidatorController& ctx, const std::vector<int>&) {
    // kHinweis instead of kFehler, so this rule gives a notice rather than an error.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater_HW01", kHinweis, "101100133", "0103108", "Es wurde die Bestätigung, dass es sich beim Datenübermittler um eine Angehörige / einen Angehörigen der steuerberatenden Berufe handelt, angegeben. Bitte beachten Sie, dass die Angabe dieses Feldes nur zulässig ist, wenn Sie eine Angehörige / ein Angehöriger der steuerberatenden Berufe im Sinne des Steuerberatungsgesetzes (§§ 3 und 4 StBerG) sind."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List berater = beraterListe();
    static const List andere = andereZustellungListe();
    static const List bestaetigung = fields({"0103108"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported whenever the confirmation field is filled under adviser delivery. It mirrors
        // rule 08, which reports the same field when it is empty.
        return zustellungAnBerater(ctx, p, berater, andere) && holds(ctx.allPresent(p, bestaetigung));
    });
}

} // namespace quor_10_2018
