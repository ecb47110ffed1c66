/*
 * Checks number and money-amount texts against a field's parameters and turns the first violation
 * into a numbered formal error text. The constructor reads the parameter record once and derives
 * from it the decimal patterns, the error family and the attribute map. check then runs a fixed
 * sequence of tests: sign, grammar, digit count, sign rules, decimals, integer digits, zero,
 * leading zeros, length and range. It stops at the first failure through melde, which takes the
 * error id from fehlerId and fills in the text's placeholders. convert and compare work on the
 * text alone and do not depend on check.
 */
#include "formats/FormatDefinitionZahl.h"

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/FormatTextHilfen.h"
#include "formats/Matcher.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/WertDarstellung.h"

#include <cstring>
#include <stdexcept>

namespace varnokrules_35_0 {

namespace K = FormaleFehlerKeys;
using formattext::ersetze;
using formattext::zahl;

namespace {

// Pattern text for each separator, escaped for the pattern engine and indexed the way trennerIndex
// returns it.
const char* const kTrennerMuster[2] = {"\\.", ","};
// The separator each index of kTrennerMuster stands for.
const char kTrennerZeichen[2] = {'.', ','};

// Any separator other than '.' maps to the comma slot 1.
int trennerIndex(char trenner) { return trenner == '.' ? 0 : 1; }

bool passt(const Pattern& muster, const std::string& text) {
    Matcher m(muster, text);
    return m.matches();
}

std::string txt(const char* t) { return formattext::text(t); }

} // namespace

void FormatDefinitionZahl::FeldMuster::setze(const std::string& t, const Gestalt& g) {
    text = t;
    gestalt = g;
    // A text the engine rejects leaves muster empty, so construction still finishes and the
    // failure shows up only in passt.
    try {
        muster.reset(new Pattern(t));
    } catch (const std::runtime_error&) {
        muster.reset();
    }
}

bool FormatDefinitionZahl::FeldMuster::passt(const std::string& wert) const {
    if (!muster) {
        // Without a compiled pattern the text is compiled again here, so the engine's rejection
        // surfaces during check rather than in the constructor.
        const Pattern nochmals(text);  // throws "Pattern ... nicht valide"
        return varnokrules_35_0::passt(nochmals, wert);
    }
    // The empty text is the integer-digit pattern for a limit of zero, and it accepts only the
    // empty value.
    if (text.empty()) return wert.empty();
    // A compiled pattern is not run; its Gestalt reads the same shape by hand.
    return hatGestalt(wert, gestalt);
}

FormatDefinitionZahl::FormatDefinitionZahl(const FormatParameterZahl& p)
    : vorzeichen_(p.vorzeichen), nullErlaubt_(p.nullErlaubt), fuehrendeNullen_(p.fuehrendeNullen),
      vorkommastellen_(p.vorkommastellen), nachkommastellen_(p.nachkommastellen),
      maxNachkommastellen_(p.maxNachkommastellen), pruefMinLaenge_(p.pruefMinLaenge),
      pruefMaxLaenge_(p.pruefMaxLaenge), geld_(p.geldbetrag), minWertText_(txt(p.minWert)),
      maxWertText_(txt(p.maxWert)) {
    std::string feldtyp = "Zahl";
    // Money fields whose decimal count is not 0, including -1, get the Feldtyp with cents.
    if (geld_) feldtyp = p.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
    // Bounds are parsed once here; an empty or null text leaves the bound unset, and check then
    // skips it.
    if (!minWertText_.empty()) minWert_ = RationalNumber(minWertText_);
    if (!maxWertText_.empty()) maxWert_ = RationalNumber(maxWertText_);

    // n aliases nachkommastellen_, so the assignment below rewrites the member itself: a -1 next
    // to a positive maximum becomes 0.
    int& n = nachkommastellen_;
    const int m = maxNachkommastellen_;
    // Fixed decimals are a positive count with the same maximum or none, e.g. n 2 and m -1 give
    // nullen_ "00" and, for each separator, the pattern [-]?[0-9]+, the separator, then [0-9]{2}.
    if (n > 0 && (m == n || m == -1)) {
        nullen_.assign(static_cast<std::size_t>(n), '0');
        for (int i = 0; i < 2; ++i)
            genaueDezimalen_[i].setze(std::string("[-]?[0-9]+") + kTrennerMuster[i] + "[0-9]{" + zahl(n) + "}",
                                      Gestalt{1, -1, 2, kTrennerZeichen[i], n, n});
    }
    // Optional decimals are a maximum without a required count, e.g. n -1 and m 3 allow up to
    // three places after an optional separator.
    if (m > 0 && (n == 0 || n == -1)) {
        for (int i = 0; i < 2; ++i)
            optionaleDezimalen_[i].setze(std::string("[-]?[0-9]+(") + kTrennerMuster[i] + "[0-9]{0," + zahl(m) +
                                             "})?",
                                         Gestalt{1, -1, 1, kTrennerZeichen[i], 0, m});
        n = 0;
    }
    // A range of decimals, e.g. n 2 and m 4, requires two to four places; m equal to n also lands
    // here, and check uses this pattern for every positive n and m.
    if (n > 0 && m > 0)
        for (int i = 0; i < 2; ++i)
            dezimalBereich_[i].setze(std::string("[-]?[0-9]+") + kTrennerMuster[i] + "[0-9]{" + zahl(n) + "," +
                                         zahl(m) + "}",
                                     Gestalt{1, -1, 2, kTrennerZeichen[i], n, m});
    // Vorkommastellen 0 leaves the empty pattern, which matches only the empty text.
    vorkomma_.setze(vorkommastellen_ > 0 ? "[-]?[0-9]{1," + zahl(vorkommastellen_) + "}" : std::string(),
                    Gestalt{1, vorkommastellen_, 0, 0, 0, 0});

    // The family uses the rewritten n, so a money field counts as with cents only for exactly two
    // decimals.
    if (!geld_) familie_ = Familie::Zahl;
    else familie_ = n == 2 ? Familie::GeldMitCent : Familie::GeldOhneCent;

    // The attribute reports 0 where the parameter gave no count and n otherwise; the maximum falls
    // back to this value when it is not given.
    const int nAttribut = p.nachkommastellen == -1 ? 0 : n;
    attribute_["Feldtyp"] = feldtyp;
    attribute_["Nachkommastellen"] = nAttribut;
    attribute_["MaxNachkommastellen"] = m == -1 ? nAttribut : m;
    // With unlimited integer digits the attribute is left out, so getWert returns leererWert for
    // it.
    if (vorkommastellen_ != -1) attribute_["Vorkommastellen"] = vorkommastellen_;
    attribute_["MinLaenge"] = static_cast<int>(p.minLaenge);
    attribute_["MaxLaenge"] = static_cast<int>(p.maxLaenge);
    attribute_["NullErlaubt"] = nullErlaubt_;
    attribute_["FuehrendeNullen"] = fuehrendeNullen_;
    attribute_["Vorzeichen"] = vorzeichen_;
}

const boost::any& FormatDefinitionZahl::getWert(const std::string& key) const {
    const auto it = attribute_.find(key);
    return it == attribute_.end() ? leererWert() : it->second;
}

// Maps a finding key to the numeric id of its message text; the id depends on the family, on
// whether a sign is allowed and on the field's decimal rule.
int FormatDefinitionZahl::fehlerId(const std::string& key) const {
    const bool v = vorzeichen_;
    const int n = nachkommastellen_, m = maxNachkommastellen_;
    // Family order: number, money with cents, money without cents.
    auto je = [this](int zahlId, int mitCent, int ohneCent) {
        return familie_ == Familie::Zahl ? zahlId : familie_ == Familie::GeldMitCent ? mitCent : ohneCent;
    };
    // dezimalRegel picks the number-family text for a decimal finding: 1 for whole numbers, 4 for
    // a maximum that differs from n, 2 or 3 for fixed decimals without or with a sign, and 5 for
    // anything else, e.g. n -1 with m -1.
    int dezimalRegel;
    if (n == 0 && (m == 0 || m == -1)) dezimalRegel = 1;
    else if (m > 0 && m != n) dezimalRegel = 4;
    else if (n > 0 && (m == n || m == -1)) dezimalRegel = v ? 3 : 2;
    else dezimalRegel = 5;

    if (key == K::zahlMitPlus) return je(v ? 8 : 7, v ? 37 : 36, v ? 25 : 24);
    if (key == K::zahlHatUngueltigeZeichen || key == K::zahlOhneDezimalTrenner ||
        key == K::zahlFalscheAnzahlNachkommastellen)
        return je(dezimalRegel, v ? 35 : 34, v ? 23 : 22);
    if (key == K::zahlMitVorzeichen) return je(7, 36, 24);
    if (key == K::zahlIstNull) return v ? 16 : 15;
    if (key == K::zahlNullEnthaeltVorzeichen) return je(10, 38, 26);
    // Cannot occur with cents (two decimals are required); the form error stands in.
    if (key == K::zahlHatDezimalTrenner) return je(9, v ? 35 : 34, v ? 23 : 22);
    if (key == K::zahlZuvieleVorkommastellen)
        return je(n == 0 && m <= 0 ? (v ? 14 : 13) : (v ? 12 : 11), v ? 40 : 39, v ? 28 : 27);
    if (key == K::zahlHatFuehrendeNullen) return je(17, 41, 29);
    if (key == K::zahlZuKurz) return je(18, 42, 30);
    if (key == K::zahlZuLang) return je(19, 43, 31);
    if (key == K::zahlZuKlein) return je(20, 44, 32);
    return je(21, 45, 33);  // zahlZuGross
}

// Builds the text for key and reports it; placeholders the text does not contain are left alone,
// and the result is whatever reportFormalerFehlerText returns.
int FormatDefinitionZahl::melde(const FormatPruefKontext& kontext, const char* key, char trenner) const {
    std::string text = getFormalerFehlertext(fehlerId(key), kontext.alternativeTexte, kontext.utf8);
    text = ersetze(text, "<decimalSeparator>", std::string(1, trenner));
    // Names the other separator in plural, e.g. with '.' the text speaks of commas.
    text = ersetze(text, "<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte");
    text = ersetze(text, "<zeros>", nullen_);
    text = ersetze(text, "<numberOfDecimalPlaces>", zahl(nachkommastellen_));
    text = ersetze(text, "<maxNumberOfDecimalPlaces>", zahl(maxNachkommastellen_));
    text = ersetze(text, "<numberOfDigitsBeforeDecimalPoint>", zahl(vorkommastellen_));
    text = ersetze(text, "<minLength>", zahl(pruefMinLaenge_));
    text = ersetze(text, "<maxLength>", zahl(pruefMaxLaenge_));
    text = ersetze(text, "<minValue>", minWertText_);
    text = ersetze(text, "<maxValue>", maxWertText_);
    return reportFormalerFehlerText(key, text, kontext);
}

// With plus and ',' the text "+12,5" is true; "-12," is false because the separator needs a digit
// after it, and "" is false because at least one digit is required.
bool FormatDefinitionZahl::hatZahlGestalt(const std::string& wert, bool plus, char trenner) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    if (plus) {
        if (wert.empty() || wert[0] != '+') return false;
        i = 1;
    } else if (!wert.empty() && wert[0] == '-') {
        i = 1;
    }
    std::size_t ende = i;
    while (ende < wert.size() && ziffer(wert[ende])) ++ende;
    if (ende == i) return false;
    if (ende == wert.size()) return true;
    if (wert[ende] != trenner) return false;
    std::size_t nachkomma = ende + 1;
    while (nachkomma < wert.size() && ziffer(wert[nachkomma])) ++nachkomma;
    return nachkomma > ende + 1 && nachkomma == wert.size();
}

// With the shape {1, -1, 2, ',', 2, 2}, "-3,50" is true, "3" is false because nach 2 requires the
// separator, and "3,5" is false because it has only one decimal.
bool FormatDefinitionZahl::hatGestalt(const std::string& wert, const Gestalt& g) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = !wert.empty() && wert[0] == '-' ? 1 : 0;
    std::size_t ende = i;
    while (ende < wert.size() && ziffer(wert[ende])) ++ende;
    const std::size_t vor = ende - i;
    if (vor < static_cast<std::size_t>(g.vorMin) || (g.vorMax >= 0 && vor > static_cast<std::size_t>(g.vorMax)))
        return false;
    // The value ends after the integer digits, which is acceptable unless decimals are required.
    if (ende == wert.size()) return g.nach != 2;
    if (g.nach == 0 || wert[ende] != g.trenner) return false;
    std::size_t nachkomma = ende + 1;
    while (nachkomma < wert.size() && ziffer(wert[nachkomma])) ++nachkomma;
    const std::size_t nach = nachkomma - ende - 1;
    return nachkomma == wert.size() && nach >= static_cast<std::size_t>(g.nachMin) &&
           nach <= static_cast<std::size_t>(g.nachMax);
}

int FormatDefinitionZahl::check(const FormatPruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& v = kontext.wert;
    // The caller's separator decides which of the two prebuilt patterns is used.
    const char trenner = kontext.darstellung.getDezimalTrenner();
    const int l = trennerIndex(trenner);
    const int n = nachkommastellen_, m = maxNachkommastellen_;

    // The number grammar shared by every number format, read without a pattern.
    if (hatZahlGestalt(v, true, kTrennerZeichen[l])) return melde(kontext, K::zahlMitPlus, trenner);
    // Anything outside the grammar, including the empty text, counts as invalid characters.
    if (!hatZahlGestalt(v, false, kTrennerZeichen[l])) return melde(kontext, K::zahlHatUngueltigeZeichen, trenner);

    // One pass for the digits, the sign, the separator and whether any digit is not 0.
    std::size_t ziffern = 0;
    bool hatMinus = false;
    bool istNull = true;
    std::size_t trennerPos = std::string::npos;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '-') {
            hatMinus = true;
        } else if (c == trenner) {
            if (trennerPos == std::string::npos) trennerPos = i;
        } else {
            ++ziffern;
            if (c != '0') istNull = false;
        }
    }
    const bool hatTrenner = trennerPos != std::string::npos;
    // More than 15 digits gets the fixed error 6 with its length placeholder set to 15, before any
    // family-specific test.
    if (ziffern > 15) {
        const std::string text = ersetze(getFormalerFehlertext(6, kontext.alternativeTexte, kontext.utf8),
                                         "<maxLength>", "15");
        return reportFormalerFehlerText(K::stelligkeitZuLang, text, kontext);
    }

    // The grammar leaves digits, one '-' in front and the separator: with at most 15 digits the
    // value is zero exactly when every digit is 0.
    if (vorzeichen_) {
        // Signed fields object to a minus on zero only where zero itself is allowed; otherwise the
        // zero test further down reports the value.
        if (istNull && nullErlaubt_ && hatMinus) return melde(kontext, K::zahlNullEnthaeltVorzeichen, trenner);
    } else if (hatMinus) {
        // For unsigned fields, a negative zero of a money field that forbids zero reports the zero
        // finding; every other minus reports the sign finding.
        if (istNull && !nullErlaubt_ && geld_) return melde(kontext, K::zahlIstNull, trenner);
        return melde(kontext, K::zahlMitVorzeichen, trenner);
    }

    // The decimal tests run in order: a separator where none may be, a missing separator where
    // decimals are required, then the count against the pattern for the field's rule.
    if (n == 0 && m < 1 && hatTrenner) return melde(kontext, K::zahlHatDezimalTrenner, trenner);
    if (n > 0 && !hatTrenner) return melde(kontext, K::zahlOhneDezimalTrenner, trenner);
    if (n > 0 && m == -1 && !genaueDezimalen_[l].passt(v))
        return melde(kontext, K::zahlFalscheAnzahlNachkommastellen, trenner);
    if (m > 0 && n == 0 && !optionaleDezimalen_[l].passt(v))
        return melde(kontext, K::zahlFalscheAnzahlNachkommastellen, trenner);
    if (m > 0 && n > 0 && !dezimalBereich_[l].passt(v))
        return melde(kontext, K::zahlFalscheAnzahlNachkommastellen, trenner);

    // The part before the separator, or the whole text when there is none, must fit the
    // integer-digit limit with the sign included; e.g. a limit of 3 rejects "-1234,5".
    if (vorkommastellen_ >= 0 && !vorkomma_.passt(v.substr(0, trennerPos)))
        return melde(kontext, K::zahlZuvieleVorkommastellen, trenner);

    if (istNull && !nullErlaubt_) return melde(kontext, K::zahlIstNull, trenner);

    if (!fuehrendeNullen_) {
        // A sign is skipped first; a 0 followed by anything but the separator counts as a leading
        // zero, so "007" and "-05" fail while "0" and "0,5" pass.
        std::size_t i = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
        if (i + 1 < v.size() && v[i] == '0' && v[i + 1] != trenner)
            return melde(kontext, K::zahlHatFuehrendeNullen, trenner);
    }

    // The length counts the whole text, sign and separator included.
    const long long laenge = static_cast<long long>(v.size());
    if (pruefMinLaenge_ != -1 && laenge < pruefMinLaenge_) return melde(kontext, K::zahlZuKurz, trenner);
    if (pruefMaxLaenge_ != -1 && laenge > pruefMaxLaenge_) return melde(kontext, K::zahlZuLang, trenner);

    // Without bounds the value is never parsed.
    if (minWertText_.empty() && maxWertText_.empty()) return FORMAT_GUELTIG;
    // At most 15 digits: the value always fits.
    const RationalNumber wert(v);
    if (!minWertText_.empty() && minWert_ > wert) return melde(kontext, K::zahlZuKlein, trenner);
    if (!maxWertText_.empty() && maxWert_ < wert) return melde(kontext, K::zahlZuGross, trenner);
    return FORMAT_GUELTIG;
}

std::string FormatDefinitionZahl::getBeispielText(const IMetaDataValidierung& meta,
                                                  const DarstellungsInformation& settings) const {
    // Without fixed decimals the example is a plain "0"; otherwise e.g. nullen_ "00" with ','
    // gives "0,00".
    if (nullen_.empty()) return "0";
    const WertDarstellung darstellung(meta.getDezimaltrenner(), settings, meta.getErgaenzungsjahr());
    return std::string("0") + darstellung.getDezimalTrenner() + nullen_;
}

std::string FormatDefinitionZahl::convert(const std::string& value, const WertDarstellung& darstellung,
                                          bool toExternal, IDefdatenSteuernummer*) const {
    // Empty values, and representations without a separator of their own, come back unchanged.
    if (value.empty() || !darstellung.hasDezimalTrenner()) return value;
    const char von = toExternal ? darstellung.getStandardDezimalTrenner() : darstellung.getDezimalTrenner();
    const char nach = toExternal ? darstellung.getDezimalTrenner() : darstellung.getStandardDezimalTrenner();
    std::string ergebnis = value;
    // Only the one separator character is swapped, e.g. '.' to ',' turns "12.50" into "12,50";
    // every other character stays as it is.
    for (char& c : ergebnis)
        if (c == von) c = nach;
    return ergebnis;
}

int FormatDefinitionZahl::compare(const std::string& a, const std::string& b) const {
    // Orders by the parsed amount, not by the text; equal amounts give 0.
    const RationalNumber x(a), y(b);
    if (x < y) return -1;
    if (y < x) return 1;
    return 0;
}

} // namespace varnokrules_35_0
