/*
 * Verifies and converts German tax numbers. The internal form has thirteen digits: a two-digit
 * Land code, two more tax-office digits, a 0, and eight digits ending in the check digit.
 * pruefeSteuernummer runs the shared checks against the host data: form, known tax office, Land,
 * district, negative patterns, and the host's check-digit procedure. The conversions rebuild
 * between the internal form and a surface form "…@LL", using a pattern assembled from the Land's
 * IFormatierung and cached per verifier. The federal tax number and tax-office verifiers reuse
 * these checks.
 */
#include "formats/SteuernummerVerifier.h"

#include "formats/BundesfinanzamtsnummerVerifier.h"
#include "formats/BundessteuernummerVerifier.h"
#include "formats/IDefdatenSteuernummer.h"
#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace varnokrules_35_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// The message of every failed surface-to-internal conversion. It is returned, not thrown.
const char* const kUngueltigeSteuernummer =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
// Both conversions throw this when no host data are given.
const char* const kOhneDefdaten =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
    "(IMetafeld::convert)";

// Groups 1 and 2 are the first and second digit pairs; together they form the four-digit
// tax-office number.
const Pattern& internesMuster() {
    static const Pattern muster("([0-9]{2})([0-9]{2})0[0-9]{8}", true);
    return muster;
}

// Any thirteen digits. Group 1 is the Land code, used even when the caller's pattern has no
// groups.
const Pattern& landMuster() {
    static const Pattern muster("([0-9]{2})[0-9]{11}", true);
    return muster;
}

// The host's answers are pointers into its own objects; a null answer breaks
// the interface's promise and must not be dereferenced.
template <typename T>
const T& pruefeAntwort(const T* antwort, const char* operation) {
    // std::invalid_argument is a logic_error, so the runtime_error handler in convertToInternal
    // does not catch it.
    if (antwort == nullptr)
        throw std::invalid_argument(std::string("IDefdatenSteuernummer::") + operation +
                                    " lieferte keinen Wert.");
    return *antwort;
}

// Substring that tolerates positions and counts outside the text: the
// host decides the digit counts, and a count it gets wrong must not throw.
std::string teil(const std::string& text, long long start, long long anzahl) {
    // Clamps the start to 0..size and the count to what remains. Example: teil("12345", 3, 5)
    // gives "45", and a negative count gives "".
    const long long groesse = static_cast<long long>(text.size());
    start = std::clamp(start, 0LL, groesse);
    anzahl = std::clamp(anzahl, 0LL, groesse - start);
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(anzahl));
}

// Digit sum of the absolute value. 0 gives 0.
int ziffernsumme(std::int64_t zahl) {
    if (zahl < 0) zahl = -zahl;
    int summe = 0;
    for (; zahl > 0; zahl /= 10) summe += static_cast<int>(zahl % 10);
    return summe;
}

// Ten's complement of the last digit of the sum. Example: 23 gives 7, and 30 gives 0.
int zehnerErgaenzung(std::int64_t summe) {
    const std::int64_t rest = verifier::modPositiv(summe, 10);
    return rest == 0 ? 0 : static_cast<int>(10 - rest);
}

// The four check-digit procedures. Sums run in 64 bits with mathematical
// remainders, so host factors of any size or sign cannot overflow.
bool pruefzifferStimmt(const std::string& wert, const IPruefziffernverfahrenDefinition& verfahren,
                       bool& verfahrenBekannt) {
    // The caller has already checked for exactly 12 factors, and the value has matched a
    // thirteen-digit pattern. Digits 0 to 11 are weighted, and character 12 is the check digit.
    const std::vector<int>& f = verfahren.getFaktoren();
    int d[12];
    for (int i = 0; i < 12; ++i) d[i] = verifier::ziffer(wert[static_cast<std::size_t>(i)]);
    const int c = verifier::ziffer(wert[12]);
    const std::string& name = verfahren.getName();
    // Reset only for an unknown name. The caller needs both flags to accept.
    verfahrenBekannt = true;
    if (name == "11er-Verfahren" || name == "11er-Verfahren-NRW") {
        std::int64_t summe = 0;
        for (int i = 0; i < 12; ++i) summe += static_cast<std::int64_t>(f[i]) * d[i];
        const std::int64_t rest = verifier::modPositiv(summe, 11);
        // The NRW variant takes the remainder itself. A remainder of 10 never equals a digit.
        if (name == "11er-Verfahren-NRW") return rest == c;
        const std::int64_t erwartet = rest == 0 ? 0 : 11 - rest;
        return erwartet == c;  // an expected 10 can never equal a digit
    }
    if (name == "modifiziertes 11er-Verfahren") {
        std::int64_t summe = 0;
        for (int i = 0; i < 12; ++i) {
            std::int64_t produkt = static_cast<std::int64_t>(f[i]) * d[i];
            // Example: 2 × 7 = 14 becomes 4 + 1 = 5.
            if (produkt >= 10) produkt = produkt % 10 + 1;
            summe += produkt;
        }
        return zehnerErgaenzung(summe) == c;
    }
    if (name == "2er-Verfahren") {
        const std::vector<int>& s = verfahren.getSummanden();
        // Summands are checked only for this procedure, so the others accept any summand list.
        if (s.size() != 12)
            throw std::runtime_error("Der Array mit den im Pruefziffernverfahren notwendigen "
                                     "Summanden hat nicht die erwartete Laenge 12.");
        std::int64_t summe = 0;
        for (int i = 0; i < 12; ++i) {
            // a = (summand + digit) mod 10. Its product with the factor is reduced by digit sums
            // to one digit. Example: s = 3, d = 9, f = 7 gives a = 2, then 14, then 5.
            const std::int64_t a = verifier::modPositiv(static_cast<std::int64_t>(s[i]) + d[i], 10);
            int q = ziffernsumme(a * f[i]);
            while (q >= 10) q = ziffernsumme(q);
            summe += q;
        }
        return zehnerErgaenzung(summe) == c;
    }
    // An unknown procedure name reports a check-digit error instead of throwing.
    verfahrenBekannt = false;
    return false;
}

} // namespace

int pruefeSteuernummer(const std::string& wert, IDefdatenSteuernummer* defdaten,
                       const Pattern& muster, bool finanzamtBekannt) {
    // Without host data, the shared checks accept any value.
    if (defdaten == nullptr) return Ids::GUELTIG;
    Matcher m(muster, wert);
    if (!m.matches()) return Ids::STEUERNUMMER_FORMAT;
    int finanzamt = -1;
    // For a pattern without capture groups (the federal one), the text is empty and finanzamt
    // stays −1; that −1 is what getPruefziffernverfahren receives.
    const std::string finanzamtText = m.group(1) + m.group(2);
    if (!finanzamtText.empty() && !verifier::leseInt(finanzamtText, finanzamt)) finanzamt = -1;
    // The caller decides: verify asks the host, and the federal verifier passes true.
    if (!finanzamtBekannt) return Ids::STEUERNUMMER_FINANZAMT;

    Matcher landMatcher(landMuster(), wert);
    // A value that passed muster but is not exactly thirteen digits is reported as a tax-office
    // error.
    if (!landMatcher.matches()) return Ids::STEUERNUMMER_FINANZAMT;
    int land = 0;
    // Land is the first two digits. Example: "91160…" gives 91.
    verifier::leseInt(landMatcher.group(1), land);

    const IFormatierung& formatierung =
        pruefeAntwort(defdaten->getFormatierung(land), "getFormatierung");
    int bezirk = -1;
    // The district starts at index 5, after the four tax-office digits and the 0. With B = 3 it is
    // characters 5 to 7. B ≤ 0 yields empty text and leaves −1.
    const std::string bezirkText = teil(wert, 5, formatierung.getStellenBezirk());
    if (!bezirkText.empty() && !verifier::leseInt(bezirkText, bezirk)) bezirk = -1;
    // Only a district of all zeros is rejected here.
    if (bezirk == 0) return Ids::STEUERNUMMER_BEZIRK;

    // Copied: the answer belongs to the host data and is refilled on the next call.
    const NegativmusterListe negativmuster = defdaten->getNegativmuster(land);
    for (const Negativmuster& eintrag : negativmuster) {
        std::unique_ptr<Pattern> negativ;
        try {
            // Each negative pattern is compiled anew on every call, in UTF mode. A syntax error is
            // rethrown with the pattern text, and the first pattern that matches the whole value
            // gives 1004.
            negativ.reset(new Pattern(eintrag.first, true));
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + eintrag.first +
                                     "\" hat eine ungueltige Syntax.");
        }
        if (verifier::passtGanz(*negativ, wert)) return Ids::STEUERNUMMER_NEGATIVMUSTER;
    }

    const IPruefziffernverfahrenDefinition& verfahren = pruefeAntwort(
        defdaten->getPruefziffernverfahren(land, finanzamt, bezirk), "getPruefziffernverfahren");
    // Checked before the name is read, so every procedure, known or not, needs exactly 12 factors.
    // A wrong count throws rather than returning an id.
    if (verfahren.getFaktoren().size() != 12)
        throw std::runtime_error("Der Array mit den im Pruefziffernverfahren notwendigen Faktoren "
                                 "hat nicht die erwartete Laenge 12.");
    bool bekannt = false;
    const bool stimmt = pruefzifferStimmt(wert, verfahren, bekannt);
    // 1005 covers both a wrong check digit and a procedure name not handled here.
    return (bekannt && stimmt) ? Ids::GUELTIG : Ids::STEUERNUMMER_PRUEFZIFFER;
}

int SteuernummerVerifier::verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    // The internal form is checked even without host data. Only the host-dependent steps are
    // skipped.
    Matcher m(internesMuster(), wert);
    if (!m.matches()) return Ids::STEUERNUMMER_FORMAT;
    if (defdaten == nullptr) return Ids::GUELTIG;
    int finanzamt = 0;
    verifier::leseInt(m.group(1) + m.group(2), finanzamt);
    const bool bekannt = defdaten->isBundesfinanzamtsnummer(finanzamt);
    return pruefeSteuernummer(wert, defdaten, internesMuster(), bekannt);
}

// Builds prefix, F tax-office digits, separator 1, B district digits, separator 2, U digits,
// separator 3, one check digit, then "@" and two Land digits. The classic locale keeps the counts
// free of digit grouping.
const Pattern& SteuernummerVerifier::getKonvertierungsPattern(const IFormatierung& f) const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << f.getPraefix() << "([0-9]{" << f.getStellenFinanzamt() << "})" << f.getTrenner1()
         << "([0-9]{" << f.getStellenBezirk() << "})" << f.getTrenner2() << "([0-9]{"
         << f.getStellenUnterscheidungsnummer() << "})" << f.getTrenner3()
         << "([0-9]{1})@([0-9]{2})";
    const std::string musterText = text.str();
    // The lock guards the shared cache, which is changed from a const method on any thread. The
    // key is the full pattern text, so Lands with identical formats share one compiled pattern.
    std::lock_guard<std::mutex> sperre(mutex_);
    auto it = konvertierungsMuster_.find(musterText);
    if (it == konvertierungsMuster_.end()) {
        it = konvertierungsMuster_
                 .emplace(std::piecewise_construct, std::forward_as_tuple(musterText),
                          std::forward_as_tuple(musterText, true))
                 .first;
    }
    return it->second;
}

KonvertierungsErgebnis SteuernummerVerifier::convertToInternal(const std::string& wert,
                                                               IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) throw std::runtime_error(kOhneDefdaten);
    // A missing '@' throws. Bad content after it only yields the error result.
    const std::size_t at = wert.find('@');
    if (at == std::string::npos)
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    const KonvertierungsErgebnis fehler(wert, kUngueltigeSteuernummer);
    // An '@' at the very end leaves no Land text.
    if (at + 1 == wert.size()) return fehler;
    const std::string landText = wert.substr(at + 1);
    int land = 0;
    if (!verifier::leseInt(landText, land)) return fehler;
    // Catches compile errors from host separators and similar runtime_errors. The invalid_argument
    // from pruefeAntwort passes through.
    try {
        const IFormatierung& formatierung =
            pruefeAntwort(defdaten->getFormatierung(land), "getFormatierung");
        const int stellenFinanzamt = formatierung.getStellenFinanzamt();
        const Pattern& muster = getKonvertierungsPattern(formatierung);
        Matcher m(muster, wert);
        if (!m.matches()) return fehler;
        std::ostringstream landDezimal;
        landDezimal.imbue(std::locale::classic());
        landDezimal << land;
        // The first 4 − F digits of the Land, in decimal, plus the F surface digits. Example: Land
        // 28, F = 3, surface "893" gives "2893".
        const std::string finanzamt = teil(landDezimal.str(), 0, 4LL - stellenFinanzamt) + m.group(1);
        // The first two tax-office digits must repeat the Land text exactly as written after '@'.
        if (finanzamt.size() < 2 || finanzamt.compare(0, 2, landText) != 0) return fehler;
        // Tax office + "0" + district + distinguishing number + check digit. With B + U = 7 this
        // is thirteen characters.
        return KonvertierungsErgebnis(finanzamt + "0" + m.group(2) + m.group(3) + m.group(4),
                                      std::string());
    } catch (const std::runtime_error&) {
        return fehler;
    }
}

KonvertierungsErgebnis SteuernummerVerifier::convertToExternal(const std::string& wert,
                                                               IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) throw std::runtime_error(kOhneDefdaten);
    // verify runs with the host data here, so only fully valid numbers are converted.
    if (verify(wert, defdaten) != Ids::GUELTIG)
        return KonvertierungsErgebnis(wert, "Konvertiere nur gültige Steuernummmern.");
    int land = 0;
    verifier::leseInt(wert.substr(0, 2), land);
    const IFormatierung& f = pruefeAntwort(defdaten->getFormatierung(land), "getFormatierung");
    // Clamping F to 0..4 keeps the start 4 − F inside the tax-office digits. Negative B and U
    // become 0.
    const long long stellenFinanzamt = std::clamp(f.getStellenFinanzamt(), 0, 4);
    const long long bezirk = std::max(f.getStellenBezirk(), 0);
    const long long unterscheidung = std::max(f.getStellenUnterscheidungsnummer(), 0);
    // Example: F = 3, B = 3, U = 4 takes characters 1 to 3, 5 to 7, 8 to 11, then the rest from 12
    // (the check digit), then "@" and the Land.
    const std::string aussen = f.getPraefix() + teil(wert, 4 - stellenFinanzamt, stellenFinanzamt) +
                               f.getTrenner1() + teil(wert, 5, bezirk) + f.getTrenner2() +
                               teil(wert, 5 + bezirk, unterscheidung) + f.getTrenner3() +
                               teil(wert, 5 + bezirk + unterscheidung, 13) + "@" + wert.substr(0, 2);
    return KonvertierungsErgebnis(aussen, std::string());
}

int BundessteuernummerVerifier::verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    // Begins with 91160. The tax office counts as known, and any failing step collapses into 301.
    static const Pattern muster("91160[0-9]{8}", true);
    if (defdaten == nullptr) return Ids::GUELTIG;
    return pruefeSteuernummer(wert, defdaten, muster, true) == Ids::GUELTIG
               ? Ids::GUELTIG
               : Ids::BUNDESSTEUERNUMMER_UNGUELTIG;
}

int BundesfinanzamtsnummerVerifier::verify(const std::string& wert,
                                           IDefdatenSteuernummer* defdaten) const {
    // Without host data, any value passes, even one that is not four digits.
    if (defdaten == nullptr) return Ids::GUELTIG;
    // "[0-9]{4}" over the whole text.
    if (wert.size() != 4 || !verifier::nurZiffern(wert, 0, 4)) return Ids::BUNDESFINANZAMTSNUMMER_FORMAT;
    int finanzamt = 0;
    verifier::leseInt(wert, finanzamt);
    return defdaten->isBundesfinanzamtsnummer(finanzamt) ? Ids::GUELTIG : Ids::BUNDESFINANZAMTSNUMMER_UNBEKANNT;
}

} // namespace varnokrules_35_0
