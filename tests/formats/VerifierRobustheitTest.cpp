// Any text of any length and any bytes gives every verifier an answer: an
// error id, never a crash or an unexpected exception.
#include "formats/FeldtypVordefiniert.h"
#include "formats/SteuernummerVerifier.h"
#include "tests/formats/FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace varnokrules_35_0 {
namespace {

// Every predefined type name. getFeldtypVordefiniert throws std::runtime_error on an unknown name,
// so a typo here breaks the whole robustness test.
const char* const kTypen[] = {"IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel",
                              "UStIdNr", "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ",
                              "DATUM_TTMMJJ", "deutscheUStIdNr", "Verfahrenskennung",
                              "Registrierungsnummer", "FAMKASchluessel",
                              "FAMKASchluesselNurNumerischerTeil"};

// Builds 18 fixed values plus ten per round of the loop below, 4018 values in all. Values with
// embedded NUL bytes pass an explicit length, because the const char* constructor would stop at
// the first NUL. For example, DE, a NUL and eight digits make 2 + 1 + 8 = 11 bytes.
std::vector<std::string> boeseWerte() {
    std::vector<std::string> werte = {
        std::string(),
        std::string("\0", 1),
        std::string("9181081508155\0", 14),
        std::string("DE\0" "36695976", 11),
        "\xFF\xFE\xFD",
        "\xC3",                          // cut-off sequence
        "DE89370400440532013000\xC3",     // valid IBAN followed by a broken byte
        "\xF0\x9F\x98\x80",               // four-byte sequence
        "EU\xC3\xA4" "123456789",
        std::string(1000000, '9'),
        std::string(100000, 'A'),
        "DE" + std::string(200, '1'),
        "ATU" + std::string(40, '9'),
        "@@@@",
        "181/815/08155@",
        "9999999999999999999999999",
        "-91810815081",
        "+9181081508155",
    };
    // A fixed seed makes the std::mt19937 sequence, and so every generated value, the same on each
    // run, which lets a failure be replayed.
    std::mt19937 zufall(4711);
    for (int i = 0; i < 400; ++i) {
        // Random length from 0 to 39, with any byte value, NUL included.
        std::string w(zufall() % 40, '\0');
        for (char& c : w) c = static_cast<char>(zufall() % 256);
        werte.push_back(w);
        // Near misses: plausible alphabets of varying length.
        std::string n(zufall() % 16, '0');
        // The alphabet literal has 25 characters, so % 25 picks indices 0 to 24 and never the
        // terminating NUL. A longer alphabet needs a matching divisor.
        for (char& c : n) c = "0123456789ABUEFKLMXYZ@/. "[zufall() % 25];
        werte.push_back(n);
        // The same near miss is also tried behind several country prefixes.
        werte.push_back(std::string("DE") + n);
        werte.push_back(std::string("ES") + n);
        werte.push_back(std::string("FR") + n);
        werte.push_back(std::string("CZ") + n);
        werte.push_back(std::string("IE") + n);
        werte.push_back(std::string("GB") + n);
        werte.push_back(std::string("BG") + n);
        werte.push_back(std::string("LV") + n);
    }
    return werte;
}

// Accepts 0 and the range 101 to 1502, the lowest and highest ids that the VerifierTest table
// expects. A verifier that starts returning an id outside this range fails here.
bool bekannteId(int id) { return id == 0 || (id >= 101 && id <= 1502); }

TEST(VerifierRobustheit, jederWertGibtEineId) {
    const std::vector<std::string> werte = boeseWerte();
    for (const char* typ : kTypen) {
        const IFeldtypVordefiniert& v = getFeldtypVordefiniert(typ);
        for (const std::string& w : werte) {
            // A fresh host for each value, so no value sees host state left behind by an earlier
            // call.
            test::FakeDefdatenSteuernummer host = test::beispielHost();
            int ohne = -1, mit = -1;
            // Each value is verified once without host data and once with it: 16 types × 4018
            // values × 2 = 128576 calls. ASSERT_NO_THROW stops the test at the first exception.
            ASSERT_NO_THROW(ohne = v.verify(w, nullptr)) << typ;
            EXPECT_TRUE(bekannteId(ohne)) << typ;
            ASSERT_NO_THROW(mit = v.verify(w, &host)) << typ;
            EXPECT_TRUE(bekannteId(mit)) << typ;
        }
    }
}

// When a value contains '@', convertToInternal must not throw, and whenever second carries a
// message, first must hold the input unchanged. Without '@', and that includes the empty value, it
// must throw std::runtime_error. convertToExternal must not throw for any value. The dynamic_cast
// to a reference throws std::bad_cast if the registered object is not a SteuernummerVerifier.
TEST(VerifierRobustheit, konvertierungenGebenAntwortOderDieBeschriebenenFehler) {
    const SteuernummerVerifier& stnr =
        dynamic_cast<const SteuernummerVerifier&>(getFeldtypVordefiniert("Steuernummer"));
    for (const std::string& w : boeseWerte()) {
        test::FakeDefdatenSteuernummer host = test::beispielHost();
        if (w.find('@') != std::string::npos) {
            KonvertierungsErgebnis e;
            ASSERT_NO_THROW(e = stnr.convertToInternal(w, &host));
            if (!e.second.empty()) {
                EXPECT_EQ(w, e.first);
            }
        } else {
            EXPECT_THROW(stnr.convertToInternal(w, &host), std::runtime_error);
        }
        ASSERT_NO_THROW(stnr.convertToExternal(w, &host));
    }
}

TEST(VerifierRobustheit, mehrereThreadsPruefenGleichzeitig) {
    // Each thread has its own host data (they refill their answers); the
    // verifiers and their pattern cache are shared.
    const SteuernummerVerifier& stnr =
        dynamic_cast<const SteuernummerVerifier&>(getFeldtypVordefiniert("Steuernummer"));
    std::vector<std::thread> threads;
    // One counter per thread, indexed by t, so no two threads write the same int. The vector is
    // sized before any thread starts and is never resized.
    std::vector<int> fehler(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &stnr, &fehler] {
            test::FakeDefdatenSteuernummer host = test::beispielHost();
            for (int i = 0; i < 200; ++i) {
                // In both expected results the two digits after '@' come first in the 13-digit
                // internal form.
                if (stnr.convertToInternal("133/8150/8159@51", &host).first != "5133081508159") ++fehler[t];
                if (stnr.convertToInternal("013 815 08153@26", &host).first != "2613081508153") ++fehler[t];
                if (getFeldtypVordefiniert("UStIdNr").verify("CZ8556131144", nullptr) != 0) ++fehler[t];
                if (getFeldtypVordefiniert("IBAN").verify("DE89370400440532013000", nullptr) != 0) ++fehler[t];
                if (getFeldtypVordefiniert("IDNr").verify("86095742719", nullptr) != 0) ++fehler[t];
            }
        });
    }
    // Every thread is joined before fehler is read, so all the writes happen before the checks
    // below.
    for (std::thread& th : threads) th.join();
    for (int f : fehler) EXPECT_EQ(0, f);
}

} // namespace
} // namespace varnokrules_35_0
