// Any value text, of any length and any bytes, gives every format a check
// result (0, 1 or 2), never an exception.
#include "formats/FormatDefinitionFactory.h"
#include "formats/FormatParameter.h"
#include "tests/formats/FakeDefdatenSteuernummer.h"
#include "tests/formats/FormatTestUmgebung.h"

#include <gtest/gtest.h>

#include <random>

namespace varnokrules_35_0 {
namespace {

// Builds the values every format is fed: fixed edge cases (empty, a lone NUL, single high bytes,
// bare signs and separators, impossible dates, texts thousands of characters long, numbers at the
// edge of fifteen digits), then 600 generated ones. Because the generator is seeded with 99, each
// call returns the same list, so a failing value can be replayed.
std::vector<std::string> werte() {
    std::vector<std::string> w = {"", std::string("\0", 1), "\xFF", "\xC3", "-", "+", ",", ".", "-,", "0,",
                                  ",5", "00.00.0000", "0.0.0", "99.99.9999", "31.02.2018-", "-", "--",
                                  "1-2-3", "01.01-01.01-01.01", std::string(5000, '9'),
                                  std::string(3000, '-') + "1", "12." + std::string(400, '0'),
                                  "999999999999999", "-999999999999999", "0,000000000000001"};
    std::mt19937 zufall(99);
    for (int i = 0; i < 300; ++i) {
        // Each of the 300 rounds adds one text of 0 to 23 arbitrary bytes, including NUL and bytes
        // that are not valid UTF-8.
        std::string roh(zufall() % 24, '\0');
        for (char& c : roh) c = static_cast<char>(zufall() % 256);
        w.push_back(roh);
        std::string nah(zufall() % 24, '0');
        // The second text of the round uses the same length range but draws from digits,
        // separators, signs, slash, blank, X and @. The literal has 18 visible characters, so
        // zufall() % 18 stays in 0..17 and never picks its terminating NUL.
        for (char& c : nah) c = "0123456789.,-+/ X@"[zufall() % 18];
        w.push_back(nah);
    }
    return w;
}

TEST(FormatRobustheit, jederWertGibtEinErgebnis) {
    const FormatParameterZahl zahl{true, false, false, 5, 2, 3, 2, 2, 9, 9, true, "-100", "100,5"};
    const FormatParameterZahl ganz{false, true, true, -1, -1, -1, -1, 1, -1, 20, false, "", ""};
    const FormatParameterString text{1, 10, 1, 10, "[A-Z]+.*", "Wert $Feld.Wert$ in $Feld$", false, false};
    const FormatParameterDatum datum{"dd.MM.yyyy", true, 3};
    const FormatParameterDatum tagMonat{"dd.MM.", false, 2};
    const FormatParameterDatum monat{"MM", false, 0};
    const FormatParameterDatumBereich bereich{"dd.MM", false, "-", 1};
    const FormatParameterDatumBereich bereichVoll{"dd.MM.yyyy", true, "-", 2};
    const FormatParameterJa ja{"X"};
    const FormatParameterJaNein janein{"1", "2"};
    const char* const liste[] = {"a", "b", nullptr};
    const FormatParameterEnumeration enumeration{"$Feld$: $Feld.Wert$", liste, liste, nullptr, nullptr, ""};
    const FormatParameterNichtAbgeschlosseneEnumeration offen{5, liste};
    // Each entry pairs the kind number handed to createFormatDefinition with the parameter block
    // it reads; the blocks are locals of this test and outlive every format built from them.
    std::vector<std::pair<int, const void*>> formate = {
        {0, &zahl}, {0, &ganz}, {1, &text}, {2, &datum}, {2, &tagMonat}, {2, &monat}, {3, &bereich},
        {3, &bereichVoll}, {4, &ja}, {5, &janein}, {7, &enumeration}, {8, &offen}};
    std::vector<FormatParameterVordefiniert> typen;
    for (const char* typ : {"IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr",
                            "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ", "DATUM_TTMMJJ",
                            "deutscheUStIdNr", "Verfahrenskennung", "Registrierungsnummer", "FAMKASchluessel",
                            "FAMKASchluesselNurNumerischerTeil"})
        typen.push_back(FormatParameterVordefiniert{2, 40, typ});
    // Pointers into typen are taken only after the loop above has filled it, since a later
    // push_back could reallocate and leave earlier pointers dangling.
    for (const FormatParameterVordefiniert& t : typen) formate.push_back({6, &t});

    for (const auto& f : formate) {
        std::unique_ptr<IFormatDefinition> format(createFormatDefinition(f.first, f.second));
        for (const std::string& w : werte()) {
            for (bool utf8 : {true, false}) {
                // A new Pruefung and host per value and mode keeps findings of one check out of
                // the next, so the findings compared below belong to this value alone.
                test::Pruefung p;
                test::FakeDefdatenSteuernummer host = test::beispielHost();
                p.defdaten = &host;
                p.utf8 = utf8;
                // Starting at -1, outside 0..2, makes the range check fail if the call never
                // assigned.
                int ergebnis = -1;
                ASSERT_NO_THROW(ergebnis = p.pruefe(*format, w)) << f.first << " " << w;
                EXPECT_TRUE(ergebnis >= 0 && ergebnis <= 2);
                // A result of 0 must come with no recorded finding, and any other result with at
                // least one.
                EXPECT_EQ(ergebnis == 0, p.ergebnis.funde.empty()) << f.first << " " << w;
            }
        }
    }
}

} // namespace
} // namespace varnokrules_35_0
