/*
 * Tests the formal-error text functions, the UTF-8 to ISO-8859-15 transcoder and the functions
 * that report formal errors into a result sink. A global gtest environment brackets the whole run
 * with XMLPlatformUtils::Initialize and Terminate. SammelErgebnis stores each reported error as a
 * Fund and only counts notes, so tests can inspect rule, key, field id, message, category and the
 * three identifier sets. The part after __has_include builds a full FormatPruefKontext to check
 * how <fieldName> and the $Feld$ and $Feld.Wert$ markers are filled.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/UniversalStringTranscoder.h"
#include "runtime/IErgebnis.h"
#include "runtime/RtExternalIdentifier.h"

using namespace varnokrules_35_0;

namespace {

// The transcoding service needs the XML library.
class XercesUmgebung : public ::testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};
::testing::Environment* const kXerces = ::testing::AddGlobalTestEnvironment(new XercesUmgebung);

// feld keeps only the identifier's field id; the three sets are copies of those passed to
// addFehler.
struct Fund {
    std::string regel, key, feld, meldung;
    int kategorie;
    ExternalIdentifierSet referenziert, leer, unbestimmt;
};

class SammelErgebnis : public IErgebnis {
public:
    // Notes are counted, never stored, and always accepted.
    bool addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                    const ExternalIdentifierSet&) override {
        ++hinweise;
        return true;
    }
    bool addFehler(const std::string& regel, const std::string& key, const IIdentifier& feld,
                   const std::string& meldung, int kategorie, const ExternalIdentifierSet& a,
                   const ExternalIdentifierSet& b, const ExternalIdentifierSet& c) override {
        fehler.push_back(Fund{regel, key, feld.getFeldId(), meldung, kategorie, a, b, c});
        return true;
    }
    // Ignores the category asked for and returns the number of stored errors.
    int count(int) const override { return static_cast<int>(fehler.size()); }

    std::vector<Fund> fehler;
    int hinweise = 0;
};

TEST(FormalerFehlertextTest, Utf8StaysOtherwiseIso885915) {
    // The second argument picks the alternative wording, the third UTF-8 rather than ISO-8859-15
    // output.
    const std::string utf8 = getFormalerFehlertext(49, false, true);
    const std::string iso = getFormalerFehlertext(49, false, false);
    EXPECT_NE(utf8.find("f\xC3\xBCr Ja"), std::string::npos);
    EXPECT_NE(iso.find("f\xFCr Ja"), std::string::npos);
    EXPECT_EQ(utf8.size(), iso.size() + 3);  // "ä" and two "ü"
    // The alternative wording of id 49 starts with a different sentence than the default one.
    EXPECT_EQ(getFormalerFehlertext(49, true, true).substr(0, 30), "Der im Feld '$<fieldName>$' en");
    // Id 0 gives an empty text, while 86 lies outside the known ids 1 to 85 and throws.
    EXPECT_EQ(getFormalerFehlertext(0, false, false), "");
    EXPECT_THROW(getFormalerFehlertext(86, false, false), std::runtime_error);
}

TEST(FormalerFehlertextTest, EveryMessageIsRepresentableInIso885915) {
    // Each id from 1 to 85 in both wordings must come through transcoding as non-empty text.
    for (int id = 1; id <= 85; ++id) {
        for (const bool alternativ : {false, true}) {
            const std::string iso = getFormalerFehlertext(id, alternativ, false);
            EXPECT_FALSE(iso.empty()) << id;
            for (const char c : iso) {
                EXPECT_NE(static_cast<unsigned char>(c), 0xC3) << id;  // no UTF-8 lead byte left
            }
        }
    }
}

TEST(FormalerFehlertextTest, PredefinedTypeTexts) {
    // Arguments are key, id, alternative wording and UTF-8 output, in the same order as
    // getFormalerFehlertext.
    EXPECT_EQ(getVordefiniertFehlertext("ungueltigeIDNummer", 701, false, false),
              "Feld '$<fieldName>$': Ung\xFCltige Identifikationsnummer.");
    EXPECT_EQ(getVordefiniertFehlertext("ungueltigeBundessteuernummer", 301, true, true),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ung\xC3\xBCltig.");
    EXPECT_EQ(getVordefiniertFehlertext("ungueltigeIBAN", 0, false, false), "");
    // ungueltigeIBAN has no text for id 605, so the call throws as the lookup does.
    EXPECT_THROW(getVordefiniertFehlertext("ungueltigeIBAN", 605, false, true), std::runtime_error);
}

struct TranscodeCase {
    const char* name;
    std::string utf8;
    std::string iso;
};

class TranscoderTest : public ::testing::TestWithParam<TranscodeCase> {};

TEST_P(TranscoderTest, Iso885915Bytes) {
    const UniversalStringTranscoder transcoder;
    EXPECT_EQ(transcoder.transcode(GetParam().utf8), GetParam().iso);
}

const TranscodeCase kTranscode[] = {
    {"Empty", "", ""},
    {"Ascii", "abc", "abc"},
    {"Umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},
    {"Euro", "\xE2\x82\xAC", "\xA4"},
    {"OeLigature", "\xC5\x93", "\xBD"},
    {"LongText", std::string(5000, 'x') + "\xC3\xBC", std::string(5000, 'x') + "\xFC"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TranscoderTest, ::testing::ValuesIn(kTranscode),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TranscoderTest, UnrepresentableAndInvalidInputFailAsRuntimeErrors) {
    const UniversalStringTranscoder transcoder;
    // All three kinds of bad input arrive as std::runtime_error, so callers need only catch that
    // one type.
    EXPECT_THROW(transcoder.transcode("\xC2\xA4"), std::runtime_error);          // currency sign
    EXPECT_THROW(transcoder.transcode("\xF0\x9F\x98\x80"), std::runtime_error);  // outside the BMP
    EXPECT_THROW(transcoder.transcode("a\xC3"), std::runtime_error);             // cut sequence
}

TEST(ReportFormalerFehlerTest, ReportsUnderFormalePruefung) {
    SammelErgebnis ergebnis;
    // The identifier is reported as the field and is also the only member of the first set, while
    // the other two sets stay empty.
    const RtExternalIdentifier feld("/ESt1A/Allgemein/0100001", {1, 1}, -2);
    // Reporting an ordinary error answers 1, and the rule name is always formalePruefung whatever
    // the key.
    EXPECT_EQ(reportFormalerFehler(ergebnis, FormaleFehlerKeys::zahlZuLang, feld, "Text", false), 1);
    ASSERT_EQ(ergebnis.fehler.size(), 1u);
    const Fund& f = ergebnis.fehler[0];
    EXPECT_EQ(f.regel, "formalePruefung");
    EXPECT_EQ(f.key, "zahlZuLang");
    EXPECT_EQ(f.feld, "/ESt1A/Allgemein/0100001");
    EXPECT_EQ(f.meldung, "Text");
    EXPECT_EQ(f.kategorie, 1);
    ASSERT_EQ(f.referenziert.size(), 1u);
    EXPECT_EQ(*f.referenziert.begin(), feld);
    EXPECT_TRUE(f.leer.empty());
    EXPECT_TRUE(f.unbestimmt.empty());
    EXPECT_EQ(ergebnis.hinweise, 0);
}

struct AnswerCase {
    const char* name;
    const char* key;
    bool nichtsMelden;
    int antwort;
    std::size_t gemeldet;
};

class ReportAntwortTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ReportAntwortTest, AnswerDoesNotDependOnReporting) {
    SammelErgebnis ergebnis;
    const RtExternalIdentifier feld("0100081", {1, 1}, -2);
    // The answer depends on the key alone: testIDNummer answers 2, ungueltigeIDNummer 1, while
    // nichtsMelden decides only whether addFehler is called.
    EXPECT_EQ(reportFormalerFehler(ergebnis, GetParam().key, feld, "m", GetParam().nichtsMelden), GetParam().antwort);
    EXPECT_EQ(ergebnis.fehler.size(), GetParam().gemeldet);
}

const AnswerCase kAnswers[] = {
    {"ErrorReported", "ungueltigeIDNummer", false, 1, 1},
    {"ErrorSilent", "ungueltigeIDNummer", true, 1, 0},
    {"TestNumberReported", "testIDNummer", false, 2, 1},
    {"TestNumberSilent", "testIDNummer", true, 2, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReportAntwortTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#if __has_include("runtime/ValidationLogger.h")
#include "formats/FormatPruefKontext.h"
#include "metadata/WertDarstellung.h"
#include "runtime/IDaten.h"
#include "metadata/LoggerImpl.h"
#include "runtime/ILogger.h"
#include "runtime/ValidationLogger.h"
#include "ErwarteteFehlertexte.h"

namespace {

// Gives every field the display name "Vorname".
class NamensDaten : public IDaten {
public:
    // Returns an empty value and a null iterator; only the display name matters to these tests.
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getFeldname(const IIdentifier&) const override { return "Vorname"; }
    IDatenIterator* getIterator() const override { return nullptr; }
};

// One check context over a value, with a sink that collects.
struct Kontext {
    // Members are built in declaration order, so feld, ergebnis, darstellung, still, logger and
    // daten all exist before kontext is constructed from them; kontext has to stay the last
    // member.
    explicit Kontext(const std::string& wert, bool nichtsMelden = false)
        : darstellung(',', DarstellungsInformation(), 2018),
          logger(&still),
          kontext(wert, feld, ergebnis, nichtsMelden, darstellung, nullptr, logger, daten, false, true) {}

    RtExternalIdentifier feld{"/ESt1A/Allgemein/0100001", {1, 1}, -2};
    SammelErgebnis ergebnis;
    WertDarstellung darstellung;
    LoggerImpl still;
    ValidationLogger logger;
    NamensDaten daten;
    FormatPruefKontext kontext;
};

// Replaces every <fieldName> with Vorname and resumes the search at the replacement, which holds
// no placeholder and so cannot match again; e.g. "<fieldName> und <fieldName>" becomes "Vorname
// und Vorname".
std::string gefuellt(std::string text) {
    const std::string platzhalter = "<fieldName>";
    for (std::size_t pos = text.find(platzhalter); pos != std::string::npos; pos = text.find(platzhalter, pos)) {
        text.replace(pos, platzhalter.size(), "Vorname");
    }
    return text;
}

class GefuellterFehlertextTest : public ::testing::TestWithParam<erwartet::IdText> {};

TEST_P(GefuellterFehlertextTest, ReportsTheFilledText) {
    // A fresh Kontext per wording keeps the sink at exactly one error, so index 0 is the error
    // just reported.
    for (const bool alternativ : {false, true}) {
        Kontext k("x");
        const std::string vorlage = getFormalerFehlertext(GetParam().id, alternativ, true);
        EXPECT_EQ(reportFormalerFehlerText("feldLeer", vorlage, k.kontext), 1);
        ASSERT_EQ(k.ergebnis.fehler.size(), 1u);
        EXPECT_EQ(k.ergebnis.fehler[0].meldung, gefuellt(alternativ ? GetParam().alternativ : GetParam().standard));
        EXPECT_EQ(k.ergebnis.fehler[0].feld, "/ESt1A/Allgemein/0100001");
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, GefuellterFehlertextTest, ::testing::ValuesIn(erwartet::kIdTexte),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

TEST(ReportFormalerFehlerTextTest, FillsEveryFieldNameAndKeepsTheDollars) {
    Kontext k("x");
    reportFormalerFehlerText("feldLeer", getFormalerFehlertext(74, false, true), k.kontext);
    // Only <fieldName> is replaced; the dollar signs around it remain in the message.
    EXPECT_EQ(k.ergebnis.fehler.at(0).meldung, "Der Wert des Feldes '$Vorname$' darf kein Leerstring sein.");
    Kontext zweimal("x");
    reportFormalerFehlerText("feldLeer", "<fieldName> und <fieldName>", zweimal.kontext);
    EXPECT_EQ(zweimal.ergebnis.fehler.at(0).meldung, "Vorname und Vorname");
    Kontext ohne("x");
    reportFormalerFehlerText("feldLeer", "Ohne Platzhalter.", ohne.kontext);
    EXPECT_EQ(ohne.ergebnis.fehler.at(0).meldung, "Ohne Platzhalter.");
}

TEST(ReportFormalerFehlerTextTest, SilentContextStillAnswers) {
    Kontext k("x", true);
    // With nichtsMelden set nothing reaches the sink, yet the return still tells a test number (2)
    // from an error (1).
    EXPECT_EQ(reportFormalerFehlerText("testIDNummer", "t", k.kontext), 2);
    EXPECT_EQ(reportFormalerFehlerText("ungueltigeIDNummer", "t", k.kontext), 1);
    EXPECT_TRUE(k.ergebnis.fehler.empty());
}

TEST(FehlertextMitWertTest, PutsValueThenFieldName) {
    Kontext k("02");
    // $Feld$ turns into the display name inside its dollar signs, while $Feld.Wert$ is replaced
    // together with its dollars by the value, at every occurrence.
    EXPECT_EQ(getFehlertextMitWert("Das Feld '$Feld$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert.", k.kontext),
              "Das Feld '$Vorname$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert.");
    EXPECT_EQ(getFehlertextMitWert("'$Feld.Wert$' in $Feld$, '$Feld.Wert$'", k.kontext),
              "'02' in $Vorname$, '02'");
}

}  // namespace
#endif
