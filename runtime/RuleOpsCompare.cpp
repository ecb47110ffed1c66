/*
 * Compares numbers, dates and texts by operator code and checks field values against sets, other
 * field lists, duplicates, equal rows and text prefixes for rule evaluation. The checks return 0
 * when the condition holds for certain and 2 when it fails or cannot be evaluated, and several use
 * 1 for answers that absent or uncertain values could still change. Unknown or misused operator
 * codes throw std::runtime_error. Field-list checks walk the identifiers, read only points whose
 * presence state is 0 and keep the values in a WertMenge, which compares by number for number
 * fields and by text otherwise. findEqualRows builds its row tables once per done flag and then
 * answers for the current row.
 */
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <stdexcept>

#include "formats/FormatDefinitionZahl.h"
#include "formats/Matcher.h"
#include "formats/PatternCache.h"
#include "formats/Utf8CodePoints.h"
#include "metadata/IMetaDataValidierung.h"
#include "runtime/RuleOperationsWalk.h"

namespace varnokrules_35_0 {

namespace {

// Codes of the comparison operators as the rules are generated with them.
enum Operator : int {
    GROESSER = 0,
    UNGLEICH = 1,
    KLEINER = 2,
    GLEICH = 3,
    GROESSER_GLEICH = 4,
    KLEINER_GLEICH = 5,
    // The four tolerance codes are consecutive, so op - TOLERANZ_10 indexes kGrenze in
    // compareNumbers.
    TOLERANZ_10 = 8,
    TOLERANZ_5 = 9,
    TOLERANZ_2 = 10,
    TOLERANZ_1 = 11,
    NICHT_MUSTER = 12
};

// Always throws; zeilenende only appends a newline to the message.
[[noreturn]] void unbekannterOperator(int op, bool zeilenende)
{
    std::ostringstream text;
    text << "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" << op << ">";
    if (zeilenende)
        text << "\n";
    throw std::runtime_error(text.str());
}

// 0 when the relation holds for certain, 1 when the operands' uncertainty
// could still move them, for a ("a is greater") or for !a ("a is less").
int sicherheit(bool aGroesser, const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    // a > b is certain only if a cannot be smaller and b cannot be larger; for example, a = 5
    // flagged may-be-less against an exact b = 3 gives 1.
    if (aGroesser)
        return a.isMayBeLess() || b.isMayBeGreater() ? 1 : 0;
    return a.isMayBeGreater() || b.isMayBeLess() ? 1 : 0;
}

int textVergleich(int op, const std::string& a, const std::string& b)
{
    // The empty check comes before the operator check, so a misused ordering or tolerance code
    // throws only for two non-empty texts.
    if (a.empty() || b.empty())
        return 2;
    switch (op) {
    case GLEICH:
        return a == b ? 0 : 2;
    case UNGLEICH:
        return a != b ? 0 : 2;
    case GROESSER:
    case KLEINER:
    case GROESSER_GLEICH:
    case KLEINER_GLEICH:
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case TOLERANZ_10:
    case TOLERANZ_5:
    case TOLERANZ_2:
    case TOLERANZ_1:
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    default:
        unbekannterOperator(op, true);
    }
}

} // namespace

int RuleOperations::compareNumbers(int op, const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    // An undefined or invalid operand makes every relation fail with 2, before the operator is
    // looked at.
    if (a.isUndefiniert() || b.isUndefiniert() || a.isInvalid() || b.isInvalid())
        return 2;
    switch (op) {
    case GROESSER:
        return a > b ? sicherheit(true, a, b) : 2;
    case GROESSER_GLEICH:
        return a >= b ? sicherheit(true, a, b) : 2;
    case KLEINER:
        return a < b ? sicherheit(false, a, b) : 2;
    case KLEINER_GLEICH:
        return a <= b ? sicherheit(false, a, b) : 2;
    case GLEICH:
        if (a != b)
            return 2;
        // Equal values are certain only if neither operand is uncertain.
        return a.isUnsicher() || b.isUnsicher() ? 1 : 0;
    case UNGLEICH:
        if (a == b)
            return 2;
        // A true inequality is judged in the direction in which it holds, a greater or a less
        // relation.
        return sicherheit(a > b, a, b);
    case TOLERANZ_10:
    case TOLERANZ_5:
    case TOLERANZ_2:
    case TOLERANZ_1: {
        static const int kGrenze[] = {10, 5, 2, 1};
        ZRVRationalNumber differenz = (a - b).betrag();
        // The tolerance relation holds when |a - b| strictly exceeds the bound: under TOLERANZ_5,
        // a = 12 and b = 6 give 6 > 5 and pass, while a = 11 and b = 6 give 5 and yield 2.
        if (differenz.isUndefiniert() || !(differenz.getWert() > RationalNumber(kGrenze[op - TOLERANZ_10])))
            return 2;
        return sicherheit(a > b, a, b);
    }
    default:
        unbekannterOperator(op, false);
    }
}

int RuleOperations::compareDates(int op, const ZRVDate& a, const ZRVDate& b)
{
    // Dates carry no uncertainty, so the answer is only 0 or 2; special dates never compare, and
    // tolerance or pattern codes throw.
    if (a.getDatum().is_special() || b.getDatum().is_special())
        return 2;
    const auto& x = a.getDatum();
    const auto& y = b.getDatum();
    switch (op) {
    case GROESSER:
        return x > y ? 0 : 2;
    case UNGLEICH:
        return x != y ? 0 : 2;
    case KLEINER:
        return x < y ? 0 : 2;
    case GLEICH:
        return x == y ? 0 : 2;
    case GROESSER_GLEICH:
        return x >= y ? 0 : 2;
    case KLEINER_GLEICH:
        return x <= y ? 0 : 2;
    default:
        unbekannterOperator(op, true);
    }
}

int RuleOperations::compareString(int op, const ZRVString& a, const std::string& b)
{
    // The ZRVString operand is checked here; the plain string b is only tested for emptiness in
    // textVergleich.
    if (a.isEmpty() || a.isInvalid())
        return 2;
    return textVergleich(op, a.getText(), b);
}

int RuleOperations::compareStrings(int op, const ZRVString& a, const ZRVString& b)
{
    if (a.isEmpty() || a.isInvalid() || b.isEmpty() || b.isInvalid())
        return 2;
    return textVergleich(op, a.getText(), b.getText());
}

int RuleOperations::compareStringToValue(int op, const std::string& a, const ZRVString& b)
{
    if (b.isEmpty() || b.isInvalid())
        return 2;
    return textVergleich(op, a, b.getText());
}

int RuleOperations::matchesPattern(int op, const ZRVString& value, const std::string& pattern) const
{
    // An empty value gives 2 under either operator, so NICHT_MUSTER does not hold for it.
    if (value.getText().empty())
        return 2;
    Matcher matcher(PatternCache::get(pattern, meta_.isEncodingUTF8()), value.getText());
    const bool matches = matcher.matches();
    // Only NICHT_MUSTER inverts the match; any other code is taken as the positive match.
    if (op == NICHT_MUSTER)
        return matches ? 2 : 0;
    return matches ? 0 : 2;
}

int RuleOperations::isValueInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                 const std::set<ZRVString>& set) const
{
    ZRVString text = getString(state, tmpl);
    if (text.getText().empty())
        return 2;
    // Membership uses the ordering of ZRVString in the set.
    return set.count(text) ? 0 : 2;
}

int RuleOperations::isValueNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                    const std::set<ZRVString>& set) const
{
    ZRVString text = getString(state, tmpl);
    // A value found in the set, or an empty one, gives 2 at once.
    if (text.getText().empty() || set.count(text))
        return 2;
    bool empty = false;
    for (const ZRVString& element : set) {
        // An invalid element makes the answer 2, and an empty element lowers a certain 0 to 1.
        if (element.isInvalid())
            return 2;
        empty = empty || element.isEmpty();
    }
    return empty ? 1 : 0;
}

int RuleOperations::isNumberInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                  const std::set<ZRVRationalNumber>& set) const
{
    ZRVString text = getString(state, tmpl);
    if (text.getText().empty())
        return 2;
    ZRVRationalNumber number(text);
    for (const ZRVRationalNumber& element : set)
        if (!element.isInvalid() && !element.isUnsicher() && element == number)
            return 0;
    return 2;
}

int RuleOperations::isNumberNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                     const std::set<ZRVRationalNumber>& set) const
{
    ZRVString text = getString(state, tmpl);
    if (text.getText().empty())
        return 2;
    ZRVRationalNumber number(text);
    bool unsicher = false;
    for (const ZRVRationalNumber& element : set) {
        // An invalid element or a certain equal one gives 2; otherwise uncertain elements leave
        // the answer at 1.
        if (element.isInvalid() || (!element.isUnsicher() && element == number))
            return 2;
        unsicher = unsicher || element.isUnsicher();
    }
    return unsicher ? 1 : 0;
}

bool RuleOperations::isNumberField(const std::string& path) const
{
    // A path with no format definition fails the cast and counts as a text field.
    return dynamic_cast<const FormatDefinitionZahl*>(meta_.getFormatDefinition(path)) != nullptr;
}

const std::string& RuleOperations::presentText(const RtInternalIdentifier& identifier) const
{
    return store_.getWert(identifier);
}

namespace {

// Values of one comparison walk: numbers for number fields, else texts.
struct WertMenge {
    bool zahlen;
    std::set<RationalNumber> numbers;
    std::set<std::string> texts;

    // A text that is no number matches no number: an unusable value would
    // compare equivalent to every element of the ordered set.
    bool contains(const std::string& text) const
    {
        if (!zahlen)
            return texts.count(text) > 0;
        RationalNumber n(text);
        return !n.isUngueltig() && numbers.count(n) > 0;
    }
    // False when the value was there already.
    bool insert(const std::string& text)
    {
        if (!zahlen)
            return texts.insert(text).second;
        RationalNumber n(text);
        // An invalid number reports true and is not stored, so two non-numbers in a number field
        // never count as duplicates.
        return n.isUngueltig() || numbers.insert(n).second;
    }
    bool empty() const { return zahlen ? numbers.empty() : texts.empty(); }
};

} // namespace

int RuleOperations::anyValueNotInSet(const IterationState& state, const TemplateList& list,
                                     const std::set<std::string>& set) const
{
    // Number mode follows the first template's field only; an empty list compares texts. The set's
    // elements are inserted in the same mode, so they compare as the walked values do.
    WertMenge menge{!list.empty() && isNumberField(list.front().getId()), {}, {}};
    for (const std::string& element : set)
        menge.insert(element);
    bool found = walk(
        state, list, Narrowing::Plain,
        [&](const RtInternalIdentifier& id) { return presenceState(id, false) == 0 && !menge.contains(presentText(id)); },
        true);
    return found ? 0 : 2;
}

// Narrows the free levels itself instead of using walk, keeping the row level as the template
// gives it; any narrowing or absent point lowers a certain 0 to 1.
int RuleOperations::noValueInSet(const IterationState& state, const TemplateList& list,
                                 const std::set<std::string>& set) const
{
    WertMenge menge{!list.empty() && isNumberField(list.front().getId()), {}, {}};
    for (const std::string& element : set)
        menge.insert(element);
    bool absent = false;
    for (const RtIdentifierTemplate& tmpl : list) {
        FieldGroupTemplate group(tmpl, state);
        // A partial check whose store lacks some of the path's sub-areas cannot see the whole
        // range.
        if (isPartialCheck() && group.usbSpansRange() && !store_.isAlleUsb(group.getPath()))
            return 2;
        // The row level of a field stays as the template gives it.
        const std::size_t levels = group.levelCount();
        const std::size_t end = group.isRowLevelLast() && levels > 0 ? levels - 1 : levels;
        for (std::size_t level = 0; level < end; ++level)
            if (FieldGroupTemplate::isFreeLevel(mask_, level) && group.narrowLevel(level, store_.getMaxIndex(level)))
                absent = true;
        for (FieldGroupIterator it = group.iterator(); it.hasNext();) {
            RtInternalIdentifier id = it.nextIdentifier();
            int s = presenceState(id, false);
            if (s == 2)
                return 2;
            if (s == 1)
                absent = true;
            else if (menge.contains(presentText(id)))
                return 2;
        }
    }
    return absent ? 1 : 0;
}

int RuleOperations::anyValueAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const
{
    // b's values are collected in a's number mode, so both sides compare the same way; a b with no
    // present value gives 2 before a is walked.
    WertMenge menge{!a.empty() && isNumberField(a.front().getId()), {}, {}};
    walk(
        state, b, Narrowing::PlainFiltered,
        [&](const RtInternalIdentifier& id) {
            if (presenceState(id, false) == 0)
                menge.insert(presentText(id));
            return false;
        },
        true);
    if (menge.empty())
        return 2;
    bool found = walk(
        state, a, Narrowing::PlainFiltered,
        [&](const RtInternalIdentifier& id) { return presenceState(id, false) == 0 && menge.contains(presentText(id)); },
        true);
    return found ? 0 : 2;
}

int RuleOperations::hasDuplicateValues(const IterationState& state, const TemplateList& list) const
{
    WertMenge menge{!list.empty() && isNumberField(list.front().getId()), {}, {}};
    bool found = walk(
        state, list, Narrowing::Plain,
        [&](const RtInternalIdentifier& id) { return presenceState(id, false) == 0 && !menge.insert(presentText(id)); },
        true);
    return found ? 0 : 2;
}

namespace {

// The text under which a value takes part in the row comparison. A plain
// decimal number ("-", digits, at most one "," or ".") is written in one
// spelling, so that "1,0", "1.00" and "001" meet "1"; the spelling is done on
// the digits, so no number is too long for it. A non-number never has that
// spelling and keeps its bytes.
std::string vergleichsText(const std::string& text)
{
    // For example, "-007,50" keeps the sign, drops the leading zeros to "7", trims the fraction
    // "50" to "5" and gives "-7,5"; "-0,0" has no digits left and gives "0"; "1e3" stops at 'e'
    // and is returned unchanged.
    std::size_t pos = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const bool negativ = pos == 1 && text[0] == '-';
    const std::size_t ganzAnfang = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    const std::size_t ganzEnde = pos;
    std::size_t bruchAnfang = pos;
    std::size_t bruchEnde = pos;
    if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
        bruchAnfang = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        bruchEnde = pos;
    }
    // Trailing non-digits or a sign or separator with no digits at all leave the text as it is.
    if (pos != text.size() || (ganzEnde == ganzAnfang && bruchEnde == bruchAnfang))
        return text;
    std::size_t ganz = ganzAnfang;
    while (ganz < ganzEnde && text[ganz] == '0')
        ++ganz;
    while (bruchEnde > bruchAnfang && text[bruchEnde - 1] == '0')
        --bruchEnde;
    std::string zahl;
    if (negativ && (ganz < ganzEnde || bruchEnde > bruchAnfang))
        zahl += '-';
    if (ganz < ganzEnde)
        zahl.append(text, ganz, ganzEnde - ganz);
    else
        zahl += '0';
    if (bruchEnde > bruchAnfang) {
        zahl += ',';
        zahl.append(text, bruchAnfang, bruchEnde - bruchAnfang);
    }
    return zahl;
}

// The first `levelCount` levels of a point (all of them for 0 or less).
IndexVector gekuerzt(const IndexVector& punkt, int levelCount)
{
    if (levelCount <= 0 || static_cast<std::size_t>(levelCount) >= punkt.size())
        return punkt;
    return IndexVector(punkt.begin(), punkt.begin() + levelCount);
}

} // namespace

// While done is false, builds a table keyed by the sub-area index followed by the point's indices,
// cut to levelCount entries, with one normalised text per template. Rows equal to another row go
// to equalRows and the rest to uniqueRows, and done lets later calls reuse the maps. The current
// row gives 0 when it has an equal partner, 1 when unique and 2 when it has no present value.
int RuleOperations::findEqualRows(const IterationState& state, const TemplateList& list, int levelCount,
                                  std::map<IndexVector, std::vector<std::string>>& equalRows,
                                  std::map<IndexVector, std::vector<std::string>>& uniqueRows, bool& done) const
{
    if (!done) {
        equalRows.clear();
        uniqueRows.clear();
        std::map<IndexVector, std::vector<std::string>> zeilen;
        // One walk per template: the template's position in the list is the
        // column, even when two templates name the same field.
        TemplateList einzeln(1);
        for (std::size_t spalte = 0; spalte < list.size(); ++spalte) {
            einzeln[0] = list[spalte];
            const bool unevaluable = walk(state, einzeln, Narrowing::Plain, [&](const RtInternalIdentifier& id) {
                const int s = presenceState(id, false);
                if (s != 0)
                    return s == 2;
                // The sub-area index is the first level, so levelCount 2 keeps the sub-area and
                // the first index.
                IndexVector punkt{id.getUsbIndex()};
                punkt.insert(punkt.end(), id.getIndices().begin(), id.getIndices().end());
                std::vector<std::string>& zeile =
                    zeilen.try_emplace(gekuerzt(punkt, levelCount), list.size()).first->second;
                // Several points of one column on a row: the first filled value stands.
                if (zeile[spalte].empty())
                    zeile[spalte] = vergleichsText(presentText(id));
                return false;
            });
            if (unevaluable)
                return 2;
        }
        // Empty columns take part too: rows {"1","x"}, {"1","x"} and {"2","x"} make the first two
        // equal and the third unique.
        std::map<std::vector<std::string>, int> haeufigkeit;
        for (const auto& zeile : zeilen)
            ++haeufigkeit[zeile.second];
        for (auto& zeile : zeilen) {
            const bool gleich = haeufigkeit[zeile.second] > 1;
            (gleich ? equalRows : uniqueRows).emplace(zeile.first, std::move(zeile.second));
        }
        done = true;
    }
    const IndexVector aktuell = gekuerzt(state.getValues(), levelCount);
    if (equalRows.count(aktuell))
        return 0;
    return uniqueRows.count(aktuell) ? 1 : 2;
}

} // namespace varnokrules_35_0

namespace varnokrules_35_0 {

bool RuleOperations::collectValues(const IterationState& state, const TemplateList& list,
                                   std::set<std::string>& texts, bool& absent) const
{
    // texts is not cleared, so values add to what it already holds; absent records any point in
    // state 1.
    absent = false;
    bool unevaluable = walk(state, list, Narrowing::Plain, [&](const RtInternalIdentifier& id) {
        const int s = presenceState(id, false);
        if (s == 0)
            texts.insert(presentText(id));
        absent = absent || s == 1;
        return s == 2;
    });
    return !unevaluable;
}

int RuleOperations::noValueAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const
{
    std::set<std::string> texts;
    bool absent = false;
    if (!collectValues(state, b, texts, absent))
        return 2;
    const int result = noValueInSet(state, a, texts);
    // An absent value in b lowers a certain 0 to 1; answers of 1 and 2 pass through unchanged.
    return result == 0 && absent ? 1 : result;
}

int RuleOperations::anyValueNotAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const
{
    std::set<std::string> texts;
    bool absent = false;
    if (!collectValues(state, b, texts, absent))
        return 2;
    const int result = anyValueNotInSet(state, a, texts);
    // Same rule as noValueAmong: an absent value in b lowers a certain 0 to 1.
    return result == 0 && absent ? 1 : result;
}

int RuleOperations::firstTextPrefixDiffers(const IterationState& state, const TemplateList& list) const
{
    std::vector<std::string> texts;
    walk(
        state, list, Narrowing::Plain,
        [&](const RtInternalIdentifier& id) {
            if (presenceState(id, false) == 0)
                texts.push_back(presentText(id));
            // The walk stops once two present values are held.
            return texts.size() == 2;
        },
        true);
    if (texts.size() < 2)
        return 2;
    // The first value's first four characters come from utf8Teil when hasUtf8() holds, otherwise
    // from its first four bytes. They are compared with the whole second value: "ABCDEF" against
    // "ABCD" gives 2, and against "ABC" gives 0.
    const std::string prefix = hasUtf8() ? utf8Teil(texts[0], 0, 4) : texts[0].substr(0, 4);
    return texts[1] != prefix ? 0 : 2;
}

} // namespace varnokrules_35_0
