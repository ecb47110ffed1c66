// Double household, one row per household: the rows and their details, the begin, end and
// own-household dates against each other and the assessment year, the place of work and the
// household abroad, the own household at the centre of life, and the journeys.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

namespace {

// A code field of the household row (own household 0206504, company car 0206805), present and
// holding the code `wert` (compared as text).
struct Schluessel {
    RtIdentifierTemplate feld;
    List liste;
    // Both members are built here from the same id, and liste reads feld, so feld must stay
    // declared above liste; members are initialised in declaration order, not in the order written
    // in this list.
    explicit Schluessel(const char* id) : feld(field(id, i, r)), liste(list({feld})) {}
    // Returns true only when the field is present in the row state p and its stored text equals
    // wert. The rules below call it with "1" or "2", so any other stored code, or an absent field,
    // makes the key test false.
    bool ist(const MainValidatorController& ctx, const IterationState& p, const char* wert) const {
        // The && short-circuits, so getString and the text compare run only after the presence
        // check has held; swapping the two operands would read the field even when the row leaves
        // it empty.
        return holds(ctx.allPresent(p, liste)) && holds(ctx.compareString(kEq, ctx.getString(p, feld), wert));
    }
};

} // namespace

// Reports a household row whose field 0206103 is filled after an empty row. Per its message,
// several households must be entered one after another without gaps.
void R_quor_10_2018::dHH_100200031(MainValidatorController& ctx, const std::vector<int>& index) {
    // Each rule keeps its Rule as a function-local static, built once on the first call. It holds
    // the path, the severity kFehler, the rule number, the field the message points at, and the
    // message text.
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200031", kFehler, "100200031", "0206103",
                           "Es wurden Aufwendungen für mehrere doppelte Haushaltsführungen geltend gemacht. Bitte geben Sie mehrere doppelte Haushaltsführungen lückenlos aufsteigend an."};
    static const List eintrag = fields({"0206103"}, i, r);
    // Every rule in this file passes the same upTo(10) limit. Each predicate is given one
    // IterationState p per household row and returns true when the row breaks the rule.
    anlageN(ctx, index, rule, upTo(10), present(ctx, afterEmptyRow(eintrag)));
}

// Fires when a row has any detail but lacks at least one of the required fields 0206103, 0206205
// and 0206404.
void R_quor_10_2018::dHH_100200032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200032", kFehler, "100200032", "0206103",
                           "Es wurden Angaben zur doppelten Haushaltsführung gemacht. Bitte geben Sie auch den Beschäftigungsort, den Grund für den doppelten Haushalt und das Datum der Begründung des doppelten Haushalts an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // The detail list holds none of the three required fields, so a row filled only with required
    // fields can never fire. Field 0206304 is not in this list either, so a row holding only
    // 0206304 does not trigger this rule.
    static const List angaben =
        fields({"0206504", "0206506", "0206602", "0206704", "0206805", "0206903", "0206904", "0206906",
                "0206907", "0207003", "0207116", "0207117", "0207211", "0207303", "0207304", "0207305",
                "0207411", "0207511", "0207611", "0207702", "0207901", "0208011", "0208107", "0208202"},
               i, r);
    static const List pflichtangaben = fields({"0206103", "0206205", "0206404"}, i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // For example, a row with only 0206805 filled fires because 0206103 is absent. Once all
        // three required fields are present, the result is false whatever else the row holds.
        return holds(ctx.anyPresent(p, angaben)) && holds(ctx.anyAbsent(p, pflichtangaben));
    });
}

// Fires when the end date 0206304 lies before the begin date 0206103. The comparison is made only
// for rows whose begin year equals the assessment year.
void R_quor_10_2018::dHH_100200033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200033", kFehler, "100200033", "0206304",
                           "Das Ende der doppelten Haushaltsführung liegt vor dem Beginn. Bitte prüfen Sie Ihre Angaben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List beginnUndEnde = fields({"0206103", "0206304"}, i, r);
    static const RtIdentifierTemplate beginn = field("0206103", i, r), ende = field("0206304", i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Both dates must be present before any getDate call is made; otherwise the row is
        // skipped.
        if (!holds(ctx.allPresent(p, beginnUndEnde))) return false;
        // The assessment year comes from metaAccess_ and is read again for every row inside the
        // predicate.
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        // For example, with assessment year vz, a begin in year vz-1 returns false whatever the
        // end is. A begin in year vz with an end one day earlier goes on to fire.
        if (!holds(ctx.compareNumbers(kEq, ctx.getYear(ctx.getDate(p, beginn)), vz))) return false;
        const ZRVDate begonnen = ctx.getDate(p, beginn);
        // kLt is strict, so an end on the same day as the begin passes.
        return holds(ctx.compareDates(kLt, ctx.getDate(p, ende), begonnen));
    });
}

// Fires when the begin year lies after the assessment year and any travel, lodging or meal expense
// field of the row is filled.
void R_quor_10_2018::dHH_100200060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200060", kFehler, "100200060", "0206103",
                           "Das Datum des Beginns des doppelten Haushalts liegt in der Zukunft und es wurden Aufwendungen für Fahrtkosten, Kosten der Unterkunft am Beschäftigungsort und / oder Mehraufwendungen für Verpflegung angegeben. Liegen vorweggenommene Werbungskosten vor, sind diese ausschließlich zu den sonstigen Aufwendungen einzutragen ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List beginnListe = fields({"0206103"}, i, r);
    static const RtIdentifierTemplate beginn = field("0206103", i, r);
    // This expense list includes 0207302 but not 0206602, 0206704 or 0208202, so amounts entered
    // only in those fields never trigger this rule.
    static const List aufwendungen = fields(
        {"0206805", "0206903", "0206904", "0206906", "0206907", "0207003", "0207116", "0207117", "0207211", "0207302",
         "0207303", "0207304", "0207305", "0207411", "0207511", "0207611", "0207702", "0207901", "0208011", "0208107"},
        i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // A row without a begin date is skipped, since the year cannot be taken from it.
        if (!holds(ctx.allPresent(p, beginnListe))) return false;
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        // For example, a begin in year vz+1 with 0206903 filled returns true. A begin in year vz
        // returns false, because kGt is strict.
        return holds(ctx.compareNumbers(kGt, ctx.getYear(ctx.getDate(p, beginn)), vz)) &&
               holds(ctx.anyPresent(p, aufwendungen));
    });
}

// Has two triggers: an end date without a begin date, or a begin in or before the assessment year
// with no end date.
void R_quor_10_2018::dHH_100200061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200061", kFehler, "100200061", "0206103",
                           "Bitte geben Sie das Datum der Begründung und des ununterbrochenen Bestehens der doppelten Haushaltsführung gemeinsam ein ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // Both dates get their own one-field lists, so allPresent and nonePresent can test each date
    // separately.
    static const List ende = fields({"0206304"}, i, r), beginnListe = fields({"0206103"}, i, r);
    static const RtIdentifierTemplate beginn = field("0206103", i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // The first trigger needs no year: 0206304 filled while 0206103 is empty fires at once.
        if (holds(ctx.allPresent(p, ende)) && holds(ctx.nonePresent(p, beginnListe))) return true;
        // If neither date is present, the first branch has already failed and this returns false,
        // so an empty row never fires.
        if (!holds(ctx.allPresent(p, beginnListe))) return false;
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        // For example, a begin in year vz or vz-1 with no end date returns true. A begin in year
        // vz+1 with no end date returns false, and so does any row where both dates are present.
        return holds(ctx.compareNumbers(kLe, ctx.getYear(ctx.getDate(p, beginn)), vz)) &&
               holds(ctx.nonePresent(p, ende));
    });
}

// Fires when the own-household date 0206506 lies after the begin date 0206103. Equal dates pass,
// because kGt is strict.
void R_quor_10_2018::dHH_100200062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200062", kFehler, "100200062", "0206506",
                           "Das Datum der Begründung des eigenen Haushalts darf nicht nach dem Beginn der doppelten Haushaltsführung liegen, da ein eigener Hausstand eine Voraussetzung für die Begründung einer doppelten Haushaltsführung darstellt ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List beginnUndSeit = fields({"0206103", "0206506"}, i, r);
    static const RtIdentifierTemplate beginn = field("0206103", i, r), seit = field("0206506", i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Both dates must be present; if either is missing, the row is not checked.
        if (!holds(ctx.allPresent(p, beginnUndSeit))) return false;
        const ZRVDate begonnen = ctx.getDate(p, beginn);
        // The order of arguments matters: this asks whether seit is later than begonnen, not the
        // reverse.
        return holds(ctx.compareDates(kGt, ctx.getDate(p, seit), begonnen));
    });
}

// Fires when 0206405 is filled but 0206404 is empty.
void R_quor_10_2018::dHH_100200034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200034", kFehler, "100200034", "0206404",
                           "Bitte geben Sie zusätzlich zur Staatenangabe für den ausländischen Beschäftigungsort auch Postleitzahl und Ort an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0206405"}, i, r), fehlt = fields({"0206404"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when 0206403 is filled but 0206405 is empty. Together with dHH_100200034, this forms a
// chain: 0206403 requires 0206405, which in turn requires 0206404.
void R_quor_10_2018::dHH_100200083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200083", kFehler, "100200083", "0206405",
                           "Es wurde angegeben, dass der doppelte Haushalt im Ausland liegt. Bitte geben Sie auch den ausländischen Staat, in dem sich der doppelte Haushalt befindet, an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0206403"}, i, r), fehlt = fields({"0206405"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when 0207702 or 0208107 is filled but 0206403 is empty. This adds the first link to the
// chain above, so filling 0207702 leads in turn to requiring 0206403, 0206405 and 0206404.
void R_quor_10_2018::dHH_100200084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200084", kFehler, "100200084", "0207702",
                           "Es liegen Eintragungen zur Größe der Zweitwohnung des doppelten Haushalts im Ausland oder zu den Pauschbeträgen für Mehraufwendungen für Verpflegung bei einer doppelten Haushaltsführung im Ausland vor. Bei den allgemeinen Angaben zum doppelten Haushalt fehlt jedoch die Eintragung, dass der doppelte Haushalt im Ausland liegt ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0207702", "0208107"}, i, r), fehlt = fields({"0206403"}, i, r);
    // anyOf means one of the two fields is enough. For example, 0208107 filled alone with 0206403
    // empty fires.
    anlageN(ctx, index, rule, upTo(10), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Fires when the row holds any entry but key 0206504 is absent.
void R_quor_10_2018::dHH_100200036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200036", kFehler, "100200036", "0206504",
                           "Es wurden Angaben zur doppelten Haushaltsführung gemacht. Bitte geben Sie auch an, ob ein eigener Hausstand am Lebensmittelpunkt bestand ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // Unlike the detail list of dHH_100200032, this list also holds the dates 0206103, 0206304 and
    // 0206506, so a row with only a begin date already demands 0206504.
    static const List angabe =
        fields({"0206103", "0206304", "0206506", "0206602", "0206704", "0206805", "0206903", "0206904", "0206906",
                "0206907", "0207003", "0207116", "0207117", "0207211", "0207303", "0207304", "0207305", "0207411",
                "0207511", "0207611", "0207702", "0207901", "0208011", "0208107", "0208202"},
               i, r);
    static const List fehlt = fields({"0206504"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Fires when any expense field is filled and key 0206504 holds "2".
void R_quor_10_2018::dHH_100200037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200037", kFehler, "100200037", "0206504",
                           "Es wurde der Abzug von Mehraufwendungen für doppelte Haushaltsführung beantragt, es liegt jedoch kein eigener Hausstand am Lebensmittelpunkt vor. In diesem Fall können keine Aufwendungen für doppelte Haushaltsführung abgezogen werden ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List aufwendungen =
        fields({"0206602", "0206704", "0206805", "0206903", "0206904", "0206906", "0206907", "0207003",
                "0207116", "0207117", "0207211", "0207302", "0207303", "0207304", "0207305", "0207411",
                "0207511", "0207611", "0207702", "0207901", "0208011", "0208107", "0208202"},
               i, r);
    // Each rule builds its own static key over 0206504; these keys are built once and share no
    // state.
    static const Schluessel hausstand{"0206504"};
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // For example, 0206504 = "2" with 0206903 filled returns true. 0206504 = "1" or an absent
        // key returns false, because ist checks presence first.
        return holds(ctx.anyPresent(p, aufwendungen)) && hausstand.ist(ctx, p, "2");
    });
}

// Fires when key 0206504 holds "1" but 0206506 or 0206505 is empty.
void R_quor_10_2018::dHH_100200038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200038", kFehler, "100200038", "0206506",
                           "Es wurde angegeben, dass ein eigener Hausstand am Lebensmittelpunkt vorliegt. Bitte geben Sie auch Postleitzahl und Ort des eigenen Hausstandes sowie den Zeitpunkt, seit dem dieser besteht, an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const Schluessel hausstand{"0206504"};
    static const List seitUndOrt = fields({"0206506", "0206505"}, i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // anyAbsent means one missing field is enough. For example, key "1" with 0206505 filled
        // and 0206506 empty fires.
        return hausstand.ist(ctx, p, "1") && holds(ctx.anyAbsent(p, seitUndOrt));
    });
}

// Mirror image of dHH_100200038: fires when key 0206504 holds "2" while 0206506 or 0206505 is
// filled.
void R_quor_10_2018::dHH_100200039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200039", kFehler, "100200039", "0206504",
                           "Es wurde angegeben, dass kein eigener Hausstand am Lebensmittelpunkt vorliegt. Gleichzeitig wurden aber Ort und oder Zeitpunkt der Begründung des eigenen Hausstandes angegeben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const Schluessel hausstand{"0206504"};
    static const List seitUndOrt = fields({"0206506", "0206505"}, i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Key "2" with only 0206505 filled returns true. With both fields empty, it returns false.
        return hausstand.ist(ctx, p, "2") && holds(ctx.anyPresent(p, seitUndOrt));
    });
}

// Fires when 0206704 is filled together with any other expense field of the row.
void R_quor_10_2018::dHH_100200040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200040", kFehler, "100200040", "0206704",
                           "Es wurde angegeben, dass anstelle der Mehraufwendungen für doppelte Haushaltsführung Fahrtkosten für mehr als eine wöchentliche Heimfahrt geltend gemacht werden. Der gleichzeitige Abzug weiterer Aufwendungen für doppelte Haushaltsführung ist nicht möglich ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // The list does not contain 0206704 itself, so a row holding only 0206704 never fires.
    static const List aufwendungen =
        fields({"0206805", "0206903", "0206904", "0206906", "0206907", "0207003", "0207116",
                "0207117", "0207211", "0207302", "0207303", "0207304", "0207305", "0207411",
                "0207511", "0207611", "0207702", "0207901", "0208011", "0208107", "0208202"},
               i, r);
    static const List heimfahrten = fields({"0206704"}, i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Both sides must hold. For example, 0206704 plus 0207116 fires, while 0207116 alone does
        // not.
        return holds(ctx.anyPresent(p, aufwendungen)) && holds(ctx.allPresent(p, heimfahrten));
    });
}

// Fires when any of the ten travel fields is filled but key 0206805 is absent.
void R_quor_10_2018::dHH_100200041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200041", kFehler, "100200041", "0206805",
                           "Es wurden Fahrtkosten im Rahmen der doppelten Haushaltsführung erklärt. Bitte geben Sie auch an, ob die Fahrten mit einem Firmenwagen oder im Rahmen einer unentgeltlichen Sammelbeförderung des Arbeitgebers durchgeführt wurden ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields(
        {"0206903", "0206904", "0206906", "0206907", "0207116", "0207117", "0207302", "0207303", "0207304", "0207305"},
        i, r);
    static const List fehlt = fields({"0206805"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Fires when key 0206805 holds "1" and any travel field is filled. The list holds the same ten
// fields as dHH_100200041 in a different order.
void R_quor_10_2018::dHH_100200053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200053", kFehler, "100200053", "0206805",
                           "Es wurde angegeben, dass die Fahrten im Rahmen der doppelten Haushaltsführung insgesamt mit einem Firmenwagen oder im Rahmen einer Sammelbeförderung des Arbeitgebers durchgeführt wurden. Daher dürfen keine Fahrtkosten steuerlich geltend gemacht werden ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const Schluessel firmenwagen{"0206805"};
    static const List fahrtkosten = fields(
        {"0206903", "0206904", "0206906", "0206907", "0207116", "0207117", "0207303", "0207304", "0207305", "0207302"},
        i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // A key of "2", or any other value, lets travel costs through. Only "1" rules them out.
        return firmenwagen.ist(ctx, p, "1") &&
               holds(ctx.anyPresent(p, fahrtkosten));
    });
}

// Fires when 0206904 is filled but 0206903 is empty.
void R_quor_10_2018::dHH_100200042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200042", kFehler, "100200042", "0206903",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde für die erste Fahrt zum Beschäftigungsort / letzte Fahrt zum eigenen Hausstand ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die gefahrenen Kilometer an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0206904"}, i, r), fehlt = fields({"0206903"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when the pair 0206904/0206905 is only partly filled. Per the message, the rate and its
// explanation must be entered together.
void R_quor_10_2018::dHH_100200043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200043", kFehler, "100200043", "0206904",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für die erste Fahrt zum Beschäftigungsort / letzte Fahrt zum eigenen Hausstand Angaben zum Kilometersatz bei Einzelnachweis für das private Kfz getätigt. Bitte geben Sie den Kilometersatz und die Erläuterung zur Berechnung des Kilometersatzes gemeinsam an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List zusammen = fields({"0206904", "0206905"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, partlyOf(zusammen)));
}

// The motorbike counterpart of dHH_100200042: fires when 0206907 is filled but 0206906 is empty.
void R_quor_10_2018::dHH_100200054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200054", kFehler, "100200054", "0206906",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde für die erste Fahrt zum Beschäftigungsort / letzte Fahrt zum eigenen Hausstand ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die mit dem Motorrad gefahrenen Kilometer an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0206907"}, i, r), fehlt = fields({"0206906"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The motorbike counterpart of dHH_100200043: the pair 0206907/0206908 must be filled together.
void R_quor_10_2018::dHH_100200055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200055", kFehler, "100200055", "0206907",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für die erste Fahrt zum Beschäftigungsort / letzte Fahrt zum eigenen Hausstand Angaben zum Kilometersatz bei Einzelnachweis für das Motorrad getätigt. Bitte geben Sie den Kilometersatz und die Erläuterung zur Berechnung des Kilometersatzes gemeinsam an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List zusammen = fields({"0206907", "0206908"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, partlyOf(zusammen)));
}

// The pair 0207116/0207117 must be filled together. One without the other fires.
void R_quor_10_2018::dHH_100200044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200044", kFehler, "100200044", "0207116",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten die einfache Entfernung und die Anzahl der Fahrten nicht gemeinsam eingegeben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List zusammen = fields({"0207116", "0207117"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, partlyOf(zusammen)));
}

// The pair 0207302/0207304 must be filled together. Field 0207303 is not part of this pair check.
void R_quor_10_2018::dHH_100200045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200045", kFehler, "100200045", "0207302",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung die einfache Entfernung und die Anzahl der Fahrten nicht gemeinsam eingegeben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List zusammen = fields({"0207302", "0207304"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, partlyOf(zusammen)));
}

// Fires when 0207305 is filled but 0207303 is empty.
void R_quor_10_2018::dHH_100200046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200046", kFehler, "100200046", "0207303",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die gefahrenen Kilometer an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0207305"}, i, r), fehlt = fields({"0207303"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when 0207303 is filled but 0207302 is empty. This message has no row placeholder, unlike
// most rules here.
void R_quor_10_2018::dHH_100200056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200056", kFehler, "100200056", "0207302",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung die mit privatem Kfz zurückgelegten Kilometer angegeben. Bitte geben Sie auch die einfache Entfernung an."};
    static const List angabe = fields({"0207303"}, i, r), fehlt = fields({"0207302"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when the value in 0207303 is greater than the value in 0207302.
void R_quor_10_2018::dHH_100200085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200085", kFehler, "100200085", "0207303",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung übersteigt bei den wöchentlichen Heimfahrten bei Behinderung die mit privaten Kfz zurückgelegte Strecke die einfache Entfernung."};
    static const List entfernungUndKfz = fields({"0207302", "0207303"}, i, r);
    static const RtIdentifierTemplate entfernung = field("0207302", i, r), kfz = field("0207303", i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Both numbers must be present. If either is missing, this rule stays silent, and
        // dHH_100200056 covers 0207303 without 0207302.
        if (!holds(ctx.allPresent(p, entfernungUndKfz))) return false;
        const ZRVRationalNumber einfach = ctx.getNumber(p, entfernung);
        // kGt is strict. For example, 0207302 = 40 and 0207303 = 55 fires, while 40 and 40 passes.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, kfz), einfach));
    });
}

} // namespace quor_10_2018
