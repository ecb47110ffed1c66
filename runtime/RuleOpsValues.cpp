/*
 * Reads field values for rules as strings, numbers and dates carrying empty and invalid flags, and
 * provides date construction, part and difference helpers. Each template read tries the same
 * order: a direct store read where absence is plain and one point is named, a fixed identifier, an
 * empty value known without reading, and finally an identifier built from the iteration state.
 * Identifier reads first check isEvaluable and answer with the invalid marker when it fails. Date
 * texts are parsed with the format definition held in the metadata for the field path and its
 * supplement year, partly known dates being completed to the start or end of their range.
 */
#include <stdexcept>

#include "formats/FormatDefinitionDatum.h"
#include "formats/FormatDefinitionDatumBereich.h"
#include "formats/Utf8CodePoints.h"
#include "metadata/DatumParser.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/TeilbekanntesDatum.h"
#include "runtime/FieldValueStore.h"
#include "runtime/MainValidatorController.h"
#include "runtime/RuleOperations.h"
#include "runtime/RuleOperationsWalk.h"
#include "runtime/ValidierungsModus.h"

namespace varnokrules_35_0 {

namespace {

// not_a_date_time is a special date, which the date tests below read as no date value.
const boost::gregorian::date kKeinDatum{boost::date_time::not_a_date_time};

ZRVDate keinDatum(bool empty, bool invalid)
{
    return ZRVDate(kKeinDatum, empty, invalid);
}

bool isDigitsOnly(const std::string& text)
{
    // An empty text also passes, as find_first_not_of then finds nothing; callers check emptiness
    // separately.
    return text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

bool RuleOperations::hasUtf8() const
{
    return meta_.isEncodingUTF8();
}

bool RuleOperations::leerOhneLesen(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    // Where absence is plain, the one identifier of a plain template of a field the store holds
    // nothing of reads as the empty value.
    return !store_.mayHold(tmpl) && absentMeansAbsent(tmpl) && nenntEinenPunkt(tmpl, state);
}

const std::string* RuleOperations::leseSchlicht(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    EinPunkt punkt;
    // A null result tells the caller to fall back to the slower reads; otherwise the pointer
    // refers to the value held in the store.
    if (!absentMeansAbsent(tmpl) || !einPunkt(tmpl, state, punkt))
        return nullptr;
    return &store_.getWert(tmpl, punkt.usb, punkt.indizes, punkt.anzahl);
}

ZRVString RuleOperations::getString(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    // An empty direct read becomes the shared empty marker rather than a ZRVString over empty
    // text.
    if (const std::string* text = leseSchlicht(state, tmpl))
        return text->empty() ? MainValidatorController::leererText() : ZRVString(*text, false, false);
    if (const RtInternalIdentifier* fixed = tmpl.getFixedIdentifier())
        return getString(*fixed);
    if (leerOhneLesen(state, tmpl))
        return MainValidatorController::leererText();
    return getString(tmpl.toIdentifier(state));
}

ZRVString RuleOperations::getString(const RtInternalIdentifier& identifier) const
{
    // Unevaluable identifiers yield the invalid marker without touching the stored value.
    if (!isEvaluable(identifier, false))
        return MainValidatorController::ungueltigerText();
    const std::string& text = store_.getWert(identifier);
    if (text.empty())
        return MainValidatorController::leererText();
    return ZRVString(text, false, false);
}

ZRVRationalNumber RuleOperations::getNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    if (const std::string* text = leseSchlicht(state, tmpl))
        return text->empty() ? ZRVRationalNumber::ZAHL_LEER : ZRVRationalNumber(*text);
    if (const RtInternalIdentifier* fixed = tmpl.getFixedIdentifier())
        return getNumber(*fixed);
    if (leerOhneLesen(state, tmpl))
        return ZRVRationalNumber::ZAHL_LEER;
    return getNumber(tmpl.toIdentifier(state));
}

ZRVRationalNumber RuleOperations::getNumber(const RtInternalIdentifier& identifier) const
{
    if (!isEvaluable(identifier, false))
        return ZRVRationalNumber::ZAHL_UNGUELTIG;
    const std::string& text = store_.getWert(identifier);
    if (text.empty())
        return ZRVRationalNumber::ZAHL_LEER;
    return ZRVRationalNumber(text);
}

ZRVDate RuleOperations::getDate(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    // The template id serves as the format lookup key here, while the identifier read below uses
    // the identifier path.
    if (const std::string* text = leseSchlicht(state, tmpl))
        return text->empty() ? keinDatum(true, false) : datumAus(*text, tmpl.getId());
    if (const RtInternalIdentifier* fixed = tmpl.getFixedIdentifier())
        return getDate(*fixed);
    if (leerOhneLesen(state, tmpl))
        return keinDatum(true, false);
    return getDate(tmpl.toIdentifier(state));
}

ZRVDate RuleOperations::getDate(const RtInternalIdentifier& identifier) const
{
    ZRVString text = getString(identifier);
    // Empty or invalid text gives no date but keeps both flags.
    if (text.isEmpty() || text.isInvalid())
        return keinDatum(text.isEmpty(), text.isInvalid());
    return datumAus(text.getText(), identifier.getPath());
}

ZRVDate RuleOperations::datumAus(const std::string& text, const std::string& pfad) const
{
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta_.getFormatDefinition(pfad));
    // A field without a date format gives a date with neither flag set.
    if (!format)
        return keinDatum(false, false);
    DatumsPaar paar{text, format->getDatumsFormat()};
    // Dates not fully known are completed to the start of their range before parsing.
    if (format->getTeilBekanntArt() != Bekannt)
        completeDatumForGrenze(paar, DatumBereichGrenze::Anfang);
    return ZRVDate(parseDatumWithJahr(paar, meta_.getErgaenzungsjahr()), false, false);
}

ZRVRationalNumber RuleOperations::getAbsoluteNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    return getNumber(state, tmpl).betrag();
}

ZRVRationalNumber RuleOperations::getLength(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    ZRVString text = getString(state, tmpl);
    // UTF-8 metadata counts code points, otherwise bytes: "ä" has length 1 in UTF-8 and 2 as
    // bytes.
    const std::size_t length = hasUtf8() ? utf8Laenge(text.getText()) : text.getText().size();
    return ZRVRationalNumber(static_cast<int>(length), text.isInvalid(), text.isEmpty(), false);
}

ZRVString RuleOperations::getSubstring(const RtInternalIdentifier& identifier, int from, int to) const
{
    ZRVString text = getString(identifier);
    const std::string& s = text.getText();
    const bool utf8 = hasUtf8();
    const std::size_t length = utf8 ? utf8Laenge(s) : s.size();
    // A negative start or a start behind the end gives the empty text
    // instead of reading outside the text.
    if (s.empty() || from < 0 || to < from || length < static_cast<std::size_t>(to))
        return ZRVString("", text.isEmpty(), text.isInvalid());
    const std::size_t start = static_cast<std::size_t>(from);
    const std::size_t count = static_cast<std::size_t>(to - from);
    return ZRVString(utf8 ? utf8Teil(s, start, count) : s.substr(start, count), text.isEmpty(), text.isInvalid());
}

ZRVRationalNumber RuleOperations::getSubstringNumber(const RtInternalIdentifier& identifier, int from, int to) const
{
    ZRVString part = getSubstring(identifier, from, to);
    const std::string& s = part.getText();
    RationalNumber value(0);
    // Only an all-digit part is read as a number; "12a" or an empty part yield 0 with the part's
    // flags.
    if (!s.empty() && isDigitsOnly(s))
        value = RationalNumber(s);
    return ZRVRationalNumber(value, part.isInvalid(), part.isEmpty(), false);
}

ZRVDate RuleOperations::periodBound(const RtInternalIdentifier& identifier, bool begin) const
{
    ZRVString text = getString(identifier);
    if (text.getText().empty())
        return keinDatum(text.isEmpty(), text.isInvalid());
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(meta_.getFormatDefinition(identifier.getPath()));
    if (!format)
        return keinDatum(false, false);
    try {
        // The range text is split at the format's separator; begin selects the first date,
        // otherwise the second, and partly known dates are completed to the matching bound.
        std::pair<DatumsPaar, DatumsPaar> paare =
            parseDatumBereich(text.getText(), format->getTrenner(), format->getDatumsFormat(), true,
                              meta_.getErgaenzungsjahr(), format->getJahresWechselArt());
        DatumsPaar& paar = begin ? paare.first : paare.second;
        if (format->getTeilBekanntArt() != Bekannt)
            completeDatumForGrenze(paar, begin ? DatumBereichGrenze::Anfang : DatumBereichGrenze::Ende);
        return ZRVDate(parseDatum(paar), false, false);
    } catch (const std::exception&) {
        // A range text that the formal check let through but that cannot be
        // read has no date.
        return keinDatum(false, false);
    }
}

ZRVDate RuleOperations::getDatumBereichBeginn(const RtInternalIdentifier& identifier) const
{
    return periodBound(identifier, true);
}

ZRVDate RuleOperations::getDatumBereichEnde(const RtInternalIdentifier& identifier) const
{
    return periodBound(identifier, false);
}

ZRVDate RuleOperations::getCurrentDate() const
{
    return ZRVDate(modus_.getAktuellesDatumFuerTest(), false, false);
}

ZRVDate RuleOperations::getVZDatum() const
{
    return ZRVDate(meta_.getVZFuerDatumsErgaenzung(), false, false);
}

ZRVDate RuleOperations::parseDate(const std::string& text, const std::string& format) const
{
    if (text.empty())
        return keinDatum(false, false);
    return ZRVDate(parseDatumWithJahr(DatumsPaar{text, format}, meta_.getErgaenzungsjahr()), false, false);
}

ZRVDate RuleOperations::getDateWithFormat(const RtInternalIdentifier& identifier, bool earliest,
                                          const std::string& format) const
{
    ZRVString text = getString(identifier);
    if (text.isEmpty() || text.isInvalid() || text.getText().empty())
        return keinDatum(text.isEmpty(), text.isInvalid());
    DatumsPaar paar{text.getText(), format};
    try {
        // A text without a known year gives a date flagged invalid; a runtime error during
        // completion gives a date without flags.
        if (isJahrUnbekannt(paar))
            return keinDatum(false, true);
        completeDatumForGrenze(paar, earliest ? DatumBereichGrenze::Anfang : DatumBereichGrenze::Ende);
    } catch (const std::runtime_error&) {
        return keinDatum(false, false);
    }
    return ZRVDate(parseDatumWithJahr(paar, meta_.getErgaenzungsjahr()), false, false);
}

ZRVRationalNumber RuleOperations::getInstanceNumber(const RtInternalIdentifier& identifier) const
{
    // Only a present identifier with at least one index has an instance number, its first index.
    if (presenceState(identifier, false) != 0 || identifier.getIndices().empty())
        return ZRVRationalNumber::ZAHL_UNGUELTIG;
    return ZRVRationalNumber(identifier.getIndices()[0], false, false, false);
}

ZRVRationalNumber RuleOperations::getRawNumber(const RtInternalIdentifier& identifier) const
{
    // Reads the stored value without the evaluability check the other number reads make.
    const std::string& text = store_.getWert(identifier);
    if (text.empty())
        return ZRVRationalNumber::ZAHL_LEER;
    return ZRVRationalNumber(text);
}

ZRVDate RuleOperations::makeDate(const ZRVRationalNumber& day, const ZRVRationalNumber& month,
                                 const ZRVRationalNumber& year)
{
    // Uncertain operands make the result empty and invalid operands invalid, even when a date is
    // built.
    const bool empty = day.isUnsicher() || month.isUnsicher() || year.isUnsicher();
    const bool invalid = day.isInvalid() || month.isInvalid() || year.isInvalid();
    boost::gregorian::date datum = kKeinDatum;
    try {
        const std::int64_t t = day.toLong();
        const std::int64_t m = month.toLong();
        const std::int64_t j = year.toLong();
        // Only days 1 to 31, months 1 to 12 and years 1400 to 9999 reach date construction; 15, 6,
        // 1399 keeps the special date.
        if (t >= 1 && t <= 31 && m >= 1 && m <= 12 && j >= 1400 && j <= 9999)
            datum = varnokrules_35_0::makeDate(static_cast<int>(t), static_cast<int>(m), static_cast<int>(j));
    } catch (const std::exception&) {
        // An undefined operand has no integer value: no date.
    }
    return ZRVDate(datum, empty, invalid);
}

ZRVDate RuleOperations::makeDateFromCentury(const ZRVRationalNumber& day, const ZRVRationalNumber& month,
                                            const ZRVRationalNumber& century, const ZRVRationalNumber& yearInCentury)
{
    ZRVRationalNumber hundred(100, false, false, false);
    // The year is century times 100 plus the year in century, e.g. 19 and 85 give 1985; an
    // uncertain year in century drops the date but keeps the flags.
    ZRVDate result = makeDate(day, month, century * hundred + yearInCentury);
    if (yearInCentury.isUnsicher())
        return ZRVDate(kKeinDatum, result.isEmpty(), result.isInvalid());
    return result;
}

ZRVRationalNumber RuleOperations::getYear(const ZRVDate& d)
{
    return ZRVDate::getDatumsteil(d, ZRVDate::JAHR);
}

ZRVRationalNumber RuleOperations::getMonth(const ZRVDate& d)
{
    return ZRVDate::getDatumsteil(d, ZRVDate::MONAT);
}

ZRVRationalNumber RuleOperations::getDay(const ZRVDate& d)
{
    return ZRVDate::getDatumsteil(d, ZRVDate::TAG);
}

ZRVRationalNumber RuleOperations::getQuarter(const ZRVDate& d)
{
    ZRVRationalNumber month = getMonth(d);
    // An invalid or uncertain month, or a special date, passes through unchanged.
    if (month.isInvalid() || month.isUnsicher() || d.getDatum().is_special())
        return month;
    // Months map to quarters by integer division: month 5 gives (5 - 1) / 3 + 1 = 2.
    const std::int64_t quarter = (month.toLong() - 1) / 3 + 1;
    return ZRVRationalNumber(static_cast<int>(quarter), false, false, false);
}

ZRVRationalNumber RuleOperations::diffYears(const ZRVDate& a, const ZRVDate& b)
{
    return ZRVDate::getDifferenz(a, b, ZRVDate::JAHR);
}

ZRVRationalNumber RuleOperations::diffMonths(const ZRVDate& a, const ZRVDate& b)
{
    return ZRVDate::getDifferenz(a, b, ZRVDate::MONAT);
}

ZRVRationalNumber RuleOperations::diffDays(const ZRVDate& a, const ZRVDate& b)
{
    return ZRVDate::getDifferenz(a, b, ZRVDate::TAG);
}

int RuleOperations::hasDateValue(const ZRVDate& d)
{
    // 0 only for a real date that is neither empty nor invalid, else 2.
    return !d.getDatum().is_special() && !d.isEmpty() && !d.isInvalid() ? 0 : 2;
}

int RuleOperations::isDateEmpty(const ZRVDate& d)
{
    // A real date or an invalid one gives 2; a special date gives 1 when flagged empty and 0
    // otherwise.
    if (!d.getDatum().is_special() || d.isInvalid())
        return 2;
    return d.isEmpty() ? 1 : 0;
}

} // namespace varnokrules_35_0
