/*
 * Tests the adapters around validation data, results and logging. `DatenImpl` stores one value per
 * identifier, walks its values through an iterator, and renders an identifier as a display path.
 * `ErgebnisFacade` collects findings and counts them by their number. `WexaErgebnisImpl` forwards
 * findings into a facade after filtering one key. `WexaLoggerImpl` forwards to a given logger, or
 * writes to standard error when it has none. `StderrFang` captures that stream, and `MerkLogger`
 * records forwarded texts so each test can compare exact output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "metadata/DatenImpl.h"
#include "metadata/ErgebnisFacade.h"
#include "metadata/FeldWerteIteratorWrapper.h"
#include "metadata/LoggerImpl.h"
#include "metadata/WexaErgebnisImpl.h"
#include "metadata/WexaLoggerImpl.h"
#include "runtime/RtExternalIdentifier.h"

using namespace varnokrules_35_0;

namespace {

// Empty identifier set passed for all three set arguments of every `addHinweis`/`addFehler` call
// in this file.
const ExternalIdentifierSet kLeer;

// A second `setWert` on an equal identifier is ignored rather than replacing the value.
// Identifiers that differ only in the last constructor argument (-2 versus 1) are separate keys,
// and an unset one reads as "". The iterator then yields both values in the order shown.
TEST(DatenImpl, FirstValueStaysAndSubAreaSeparatesKeys) {
    DatenImpl d;
    const RtExternalIdentifier a("0100001", {1, 1}, -2);
    const RtExternalIdentifier aUsb("0100001", {1, 1}, 1);
    d.setWert(a, "erst");
    d.setWert(RtExternalIdentifier("0100001", {1, 1}, -2), "zweit");
    EXPECT_EQ("erst", d.getWert(a));
    EXPECT_EQ("", d.getWert(aUsb));
    d.setWert(aUsb, "usb");
    EXPECT_EQ("usb", d.getWert(aUsb));

    // Owned here through `unique_ptr`; the loop advances with `next()` until `hasNext()` is false.
    std::unique_ptr<IDatenIterator> it(d.getIterator());
    std::vector<std::string> werte;
    for (; it->hasNext(); it->next()) {
        werte.push_back(it->getIdentifier()->getFeldId() + "=" + it->getWert());
    }
    EXPECT_EQ((std::vector<std::string>{"0100001=erst", "0100001=usb"}), werte);
}

// One display-path case. `name` becomes the test name through `PrintTo` and the name generator,
// and `usb` is the third identifier argument.
struct FeldnameFall {
    const char* name;
    const char* pfad;
    std::vector<int> indizes;
    int usb;
    const char* erwartet;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FeldnameFall& c, std::ostream* os) { *os << c.name; }

class Feldname : public ::testing::TestWithParam<FeldnameFall> {};

TEST_P(Feldname, DisplayPath) {
    const FeldnameFall& f = GetParam();
    EXPECT_EQ(f.erwartet, DatenImpl().getFeldname(RtExternalIdentifier(f.pfad, f.indizes, f.usb)));
}

// The leading bracket shows the third argument, empty for -2 and "[4]" for 4. When there are fewer
// indices than path parts, the expectations put the first index in its own leading segment and the
// last on the final part. "/A/B/C" with {1, 3} gives "/[]/[1]/A[]/B[]/C[3]". With one index per
// part, each part carries its own: "/[]/A[1]/B[2]/C[3]".
INSTANTIATE_TEST_SUITE_P(
    Pfade, Feldname,
    ::testing::Values(FeldnameFall{"DreiTeile", "/A/B/C", {1, 3}, -2, "/[]/[1]/A[]/B[]/C[3]"},
                      FeldnameFall{"MitUnterbereich", "/A/B/C", {1, 3}, 4, "/[4]/[1]/A[]/B[]/C[3]"},
                      FeldnameFall{"GleichVieleIndizes", "A/B/C", {1, 2, 3}, -2, "/[]/A[1]/B[2]/C[3]"},
                      FeldnameFall{"EinTeil", "0100001", {1, 1}, -2, "/[]/0100001[1]"},
                      FeldnameFall{"OhneIndizes", "/A/B", {}, -2, "/[]/[]/A[]/B[]"}),
    [](const ::testing::TestParamInfo<FeldnameFall>& i) { return i.param.name; });

// `count` counts entries by the fifth argument, whether they came from `addHinweis` or
// `addFehler`: three entries carry 3 and one carries 1. The overload taking a text gives the same
// 3 here. Entries keep insertion order; hints get `art` 1 and errors `art` 0. The external
// identifier is stored as an internal one with the same path, indices and number.
TEST(ErgebnisFacade, KeepsFindingsAndCountsByCategoryOnly) {
    ErgebnisFacade f;
    const RtExternalIdentifier id("/A/0100001", {2, 3}, 5);
    f.addHinweis("R1", "k1", id, "m1", 3, kLeer, kLeer, kLeer);
    f.addHinweis("R2", "k2", id, "m2", 3, kLeer, kLeer, kLeer);
    f.addFehler("R3", "k3", id, "m3", 3, kLeer, kLeer, kLeer);
    f.addFehler("R4", "k4", id, "m4", 1, kLeer, kLeer, kLeer);
    EXPECT_EQ(3, f.count(3));
    EXPECT_EQ(3, f.count("egal", 3));
    EXPECT_EQ(1, f.count(1));
    EXPECT_EQ(0, f.count(0));
    const std::vector<ErgebnisEintrag> e = f.getErgebnisse();
    ASSERT_EQ(4u, e.size());
    EXPECT_EQ(1, e[0].art);
    EXPECT_EQ(0, e[2].art);
    EXPECT_EQ("k3", e[2].schluessel);
    EXPECT_EQ("R3", e[2].regelName);
    EXPECT_EQ("m3", e[2].meldung);
    EXPECT_EQ(RtInternalIdentifier("/A/0100001", IndexVector{2, 3}, 5), e[2].feld);
}

// Only the exact key "testIDNummer" is dropped, for both errors and hints. The variant with a
// trailing space passes and lands first. `count` on the wrapper reports the two entries that
// reached the facade.
TEST(WexaErgebnisImpl, DropsOnlyTheExactTestNumberKey) {
    ErgebnisFacade ziel;
    WexaErgebnisImpl w(&ziel);
    const RtExternalIdentifier id("0100001", {1, 1}, -2);
    w.addFehler("R", "testIDNummer", id, "m", 1, kLeer, kLeer, kLeer);
    w.addHinweis("R", "testIDNummer", id, "m", 1, kLeer, kLeer, kLeer);
    w.addFehler("R", "testIDNummer ", id, "m", 1, kLeer, kLeer, kLeer);
    w.addHinweis("R", "andere", id, "m", 1, kLeer, kLeer, kLeer);
    ASSERT_EQ(2u, ziel.getErgebnisse().size());
    EXPECT_EQ("testIDNummer ", ziel.getErgebnisse()[0].schluessel);
    EXPECT_EQ(2, w.count(1));
}

// Captures what is written to the standard error stream while it lives.
class StderrFang {
public:
    // `puffer_` is declared before `alt_`, so the stream already exists when its buffer is
    // installed into `std::cerr`. The destructor puts the previous buffer back before `puffer_` is
    // destroyed.
    StderrFang() : alt_(std::cerr.rdbuf(puffer_.rdbuf())) {}
    ~StderrFang() { std::cerr.rdbuf(alt_); }
    std::string text() const { return puffer_.str(); }

private:
    std::ostringstream puffer_;
    std::streambuf* alt_;
};

// With no logger, debug, info and trace are dropped, while warn, error and fatal are written as
// "LEVEL::text" lines.
TEST(WexaLoggerImpl, WithoutLoggerWritesWarningsErrorsAndFatalsOnly) {
    StderrFang fang;
    WexaLoggerImpl l(nullptr);
    l.debug("d");
    l.info("i");
    l.trace("t");
    l.warn("w");
    l.error("e");
    l.fatal("f");
    EXPECT_EQ("WARN::w\nERROR::e\nFATAL::f\n", fang.text());
    EXPECT_FALSE(l.isDebugEnabled());
    EXPECT_TRUE(l.isWarnEnabled());
}

// Records every text with its level; its switches are set by the test.
class MerkLogger : public ILogger {
public:
    // Each entry is "level:text" in call order.
    std::vector<std::string> texte;
    // Tests set these two switches to drive `isTraceEnabled` and `isErrorEnabled`; the other
    // switch answers are fixed.
    bool trace_ = false;
    bool error_ = false;
    void debug(const std::string& t) override { texte.push_back("debug:" + t); }
    void info(const std::string& t) override { texte.push_back("info:" + t); }
    void trace(const std::string& t) override { texte.push_back("trace:" + t); }
    void warn(const std::string& t) override { texte.push_back("warn:" + t); }
    void error(const std::string& t) override { texte.push_back("error:" + t); }
    void fatal(const std::string& t) override { texte.push_back("fatal:" + t); }
    bool isDebugEnabled() const override { return true; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return false; }
};

// Both debug and warn are forwarded even though the target reports warn as disabled. The enabled
// answers are read from the target (debug true, warn false), and nothing reaches standard error
// while a logger is present.
TEST(WexaLoggerImpl, ForwardsAndCopiesTheSwitches) {
    StderrFang fang;
    MerkLogger ziel;
    WexaLoggerImpl l(&ziel);
    l.debug("d");
    l.warn("w");
    EXPECT_EQ((std::vector<std::string>{"debug:d", "warn:w"}), ziel.texte);
    EXPECT_TRUE(l.isDebugEnabled());
    EXPECT_FALSE(l.isWarnEnabled());
    EXPECT_EQ("", fang.text());
}

// Every level reports disabled, even after an `error` call.
TEST(LoggerImpl, WantsNothing) {
    LoggerImpl l;
    l.error("x");
    EXPECT_FALSE(l.isDebugEnabled() || l.isInfoEnabled() || l.isTraceEnabled() || l.isWarnEnabled() ||
                 l.isErrorEnabled() || l.isFatalEnabled());
}

// With trace and error switched on, the wrapper traces its construction, each `current()` and each
// `next()`. Calling `current()` past the end throws `runtime_error` and first logs the same text
// as an error entry. That is why at least four entries exist and the last equals "error:" plus the
// message.
TEST(FeldWerteIteratorWrapper, TracesStepsAndRefusesAnExhaustedIterator) {
    DatenImpl d;
    d.setWert(RtExternalIdentifier("0100001", {1, 1}, -2), "x");
    MerkLogger log;
    log.trace_ = true;
    log.error_ = true;
    FeldWerteIteratorWrapper w(&log, d.getIterator());
    ASSERT_TRUE(w.hasNext());
    EXPECT_EQ("0100001", w.current()->getFeldId());
    w.next();
    EXPECT_FALSE(w.hasNext());
    // try/FAIL instead of `EXPECT_THROW` so the message text can be inspected.
    try {
        w.current();
        FAIL() << "exhausted iterator answered";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_EQ(0u, text.find("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @"));
        EXPECT_NE(std::string::npos, text.find(" abzufragen, aber dieser iterator ist nicht gueltig."));
        EXPECT_EQ("error:" + text, log.texte.back());
    }
    ASSERT_GE(log.texte.size(), 4u);
    EXPECT_EQ(0u, log.texte[0].find("trace:Neuer FeldWerteIteratorWrapper fuer iterator @"));
    EXPECT_EQ(0u, log.texte[1].find("trace:Aktuelles Element des FeldWerteIterators @"));
    EXPECT_NE(std::string::npos, log.texte[2].find(" wird weitergeschaltet."));
}

// An empty data set gives an exhausted iterator from the start, and the wrapper refuses it even
// without a logger to report to.
TEST(FeldWerteIteratorWrapper, WithoutLoggerStillRefuses) {
    DatenImpl d;
    FeldWerteIteratorWrapper w(nullptr, d.getIterator());
    EXPECT_THROW(w.current(), std::runtime_error);
}

} // namespace
