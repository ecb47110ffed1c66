#include "runtime/ZRVDate.h"

namespace varnokrules_35_0 {

namespace {

// A calendar day as plain numbers. Dates moved forward are compared in this
// form, because a date moved past the end of the supported calendar range
// cannot be built as a date object.
struct Tag
{
    int jahr;
    int monat;
    int tag;
};

bool liegtNach(const Tag& a, const Tag& b)
{
    if (a.jahr != b.jahr)
        return a.jahr > b.jahr;
    if (a.monat != b.monat)
        return a.monat > b.monat;
    return a.tag > b.tag;
}

// Own month length: the calendar's one refuses years past its range, which a
// date moved forward from the range's last year reaches.
int monatsLaenge(int jahr, int monat)
{
    static constexpr int kLaenge[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schaltjahr ? 29 : kLaenge[monat - 1];
}

Tag zerlege(const boost::gregorian::date& d)
{
    const auto ymd = d.year_month_day();
    return Tag{static_cast<int>(ymd.year), static_cast<int>(ymd.month), static_cast<int>(ymd.day)};
}

// Moved forward by whole years; the last day of a month stays the last day.
Tag plusJahre(const Tag& d, int jahre)
{
    const int jahr = d.jahr + jahre;
    if (d.tag == monatsLaenge(d.jahr, d.monat))
        return Tag{jahr, d.monat, monatsLaenge(jahr, d.monat)};
    return Tag{jahr, d.monat, d.tag};
}

// Moved forward by whole months; the day is clamped to the target month.
Tag plusMonate(const Tag& d, int monate)
{
    const int gesamt = d.jahr * 12 + (d.monat - 1) + monate;
    const int jahr = gesamt / 12;
    const int monat = gesamt % 12 + 1;
    const int laenge = monatsLaenge(jahr, monat);
    return Tag{jahr, monat, d.tag < laenge ? d.tag : laenge};
}

int ganzeJahre(const Tag& a, const Tag& b)
{
    if (liegtNach(a, b))
        return -ganzeJahre(b, a);
    const int n = b.jahr - a.jahr;
    return liegtNach(plusJahre(a, n), b) ? n - 1 : n;
}

int ganzeMonate(const Tag& a, const Tag& b)
{
    if (liegtNach(a, b))
        return -ganzeMonate(b, a);
    int m = 12 * ganzeJahre(a, b);
    while (!liegtNach(plusMonate(a, m), b))
        ++m;
    return m - 1;
}

ZRVRationalNumber zahl(std::int64_t n) { return ZRVRationalNumber(RationalNumber(n), false, false, false); }

} // namespace

ZRVRationalNumber ZRVDate::getDatumsteil(const ZRVDate& d, int code)
{
    if (d.invalid_)
        return ZRVRationalNumber::ZAHL_UNGUELTIG;
    if (d.empty_)
        return ZRVRationalNumber::ZAHL_LEER;
    if (d.datum_.is_special())
        return zahl(0);
    const Tag t = zerlege(d.datum_);
    switch (code) {
    case JAHR:
        return zahl(t.jahr);
    case MONAT:
        return zahl(t.monat);
    default:
        return zahl(t.tag);
    }
}

ZRVRationalNumber ZRVDate::getDifferenz(const ZRVDate& a, const ZRVDate& b, int code)
{
    if (a.invalid_ || b.invalid_)
        return ZRVRationalNumber::ZAHL_UNGUELTIG;
    if (a.empty_ || b.empty_)
        return ZRVRationalNumber::ZAHL_LEER;
    if (a.datum_.is_special() || b.datum_.is_special())
        return zahl(0);
    switch (code) {
    case JAHR:
        return zahl(ganzeJahre(zerlege(a.datum_), zerlege(b.datum_)));
    case MONAT:
        return zahl(ganzeMonate(zerlege(a.datum_), zerlege(b.datum_)));
    default:
        return zahl((b.datum_ - a.datum_).days());
    }
}

} // namespace varnokrules_35_0
