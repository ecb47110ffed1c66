/*
 * Tests ZRVIdentifier, which holds a path text, a list of indices and a sub-area number (usb), and
 * the free function getPfadName, which looks a field's path up through the metadata. Parameterized
 * suites check three things: the strict ordering of identifiers, the four text forms built from
 * any IIdentifier, and the error texts getPfadName raises. Plain tests cover the default indices
 * and usb, the rule of at least two indices, and indices that must survive copies, moves and
 * assignments. They also cover cloning and the print-side view. FremderIdentifier, FakeFeld and
 * FakeMeta are minimal implementations of the runtime interfaces that feed these functions.
 */
#include "comp/quorzrv2/ZRVIdentifier.h"

#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quor::zrv2::ZRVIdentifier;

namespace {

// A usb value of its own, apart from plain -2: plain -2 means no sub-area and is left out of the
// short name, while this one is written there as "@-2" and sorts before -2.
constexpr int kLiteralMinus2 = ZRVIdentifier::USB_LITERAL_MINUS_2;

// An identifier of another kind, to show that the text forms and copies read
// only the three getters.
class FremderIdentifier : public varnokrules_35_0::IIdentifier {
public:
    FremderIdentifier(std::string pfad, std::vector<int> indizes, int usb)
        : pfad_(std::move(pfad)), indizes_(std::move(indizes)), usb_(usb) {}
    const std::string& getFeldId() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    // Returns a new heap object that the caller owns; it is built with the member-wise copy
    // constructor.
    IIdentifier* clone() const override { return new FremderIdentifier(*this); }

private:
    std::string pfad_;
    std::vector<int> indizes_;
    int usb_;
};

// One ordering case: kleiner must sort strictly before groesser, and the name becomes the test
// name.
struct OrdnungsFall {
    const char* name;
    ZRVIdentifier kleiner;
    ZRVIdentifier groesser;
};

class Ordnung : public testing::TestWithParam<OrdnungsFall> {};

// Checks that the pair is asymmetric, that < is irreflexive and that == is consistent with it, so
// the order can serve as a strict weak ordering for sorted containers.
TEST_P(Ordnung, StrictOrderBetweenTheTwo) {
    const OrdnungsFall& f = GetParam();
    EXPECT_TRUE(f.kleiner < f.groesser);
    EXPECT_FALSE(f.groesser < f.kleiner);
    EXPECT_FALSE(f.kleiner < f.kleiner);
    EXPECT_NE(f.kleiner, f.groesser);
    // The same order where both share one path text, as the values of one field read do.
    if (f.kleiner.getFeldId() == f.groesser.getFeldId()) {
        // Rebuilds both identifiers through the constructor that takes a shared path pointer, then
        // checks that order and equality do not depend on whether the path is owned or shared.
        const auto pfad = std::make_shared<const std::string>(f.kleiner.getFeldId());
        const ZRVIdentifier a(pfad, std::vector<int>(f.kleiner.getIndizes()), f.kleiner.getUsb());
        const ZRVIdentifier b(pfad, std::vector<int>(f.groesser.getIndizes()), f.groesser.getUsb());
        EXPECT_TRUE(a < b);
        EXPECT_FALSE(b < a);
        EXPECT_FALSE(a < a);
        EXPECT_NE(a, b);
        EXPECT_EQ(a, f.kleiner);
        EXPECT_FALSE(a < f.kleiner || f.kleiner < a);
    }
}

// Together the cases fix the key order: path bytes first (unsigned, '/' before letters, a prefix
// first), then usb, then indices in lexicographic order with a prefix first. Example: "/A/a" with
// usb 99 still sorts before "/A/b" with usb -2.
INSTANTIATE_TEST_SUITE_P(
    ZRVIdentifier, Ordnung,
    testing::Values(
        OrdnungsFall{"NoSubAreaBeforeSubArea3", ZRVIdentifier("/A/x", {1, 1}, -2), ZRVIdentifier("/A/x", {1, 1}, 3)},
        OrdnungsFall{"LiteralMinus2SortsBeforeNone", ZRVIdentifier("/A/x", {9, 9}, kLiteralMinus2),
                     ZRVIdentifier("/A/x", {1, 1}, -2)},
        OrdnungsFall{"SubAreaDecidesBeforeIndices", ZRVIdentifier("/A/x", {9, 9}, 1), ZRVIdentifier("/A/x", {1, 1}, 2)},
        OrdnungsFall{"FormInstanceBeforeRow", ZRVIdentifier("/A/x", {1, 2}), ZRVIdentifier("/A/x", {2, 1})},
        OrdnungsFall{"IndexPrefixFirst", ZRVIdentifier("/A/x", {1, 1}), ZRVIdentifier("/A/x", {1, 1, 0})},
        OrdnungsFall{"NegativeIndexFirst", ZRVIdentifier("/A/x", {-1, 5}), ZRVIdentifier("/A/x", {0, 1})},
        OrdnungsFall{"PathPrefixFirst", ZRVIdentifier("/ESt1A/X"), ZRVIdentifier("/ESt1A/X/Y")},
        OrdnungsFall{"SlashBeforeLetter", ZRVIdentifier("/ESt1A/X"), ZRVIdentifier("/ESt1AB")},
        OrdnungsFall{"PathDecidesBeforeSubArea", ZRVIdentifier("/A/a", {1, 1}, 99), ZRVIdentifier("/A/b", {1, 1}, -2)},
        OrdnungsFall{"BytesCompareUnsigned", ZRVIdentifier("/A/z"), ZRVIdentifier("/A/\xc3\xa4")}),
    [](const testing::TestParamInfo<OrdnungsFall>& info) { return std::string(info.param.name); });

// Expected results of the four static text forms for one identifier built from path, indices and
// usb.
struct TextFall {
    const char* name;
    std::string pfad;
    std::vector<int> indizes;
    int usb;
    const char* indexPfad;
    const char* kurzname;
    const char* feldidentifikator;
    const char* vordruck;
};

class Textformen : public testing::TestWithParam<TextFall> {};

TEST_P(Textformen, OfAnyIdentifier) {
    const TextFall& f = GetParam();
    // Uses the foreign type so the static text functions are shown to work on any IIdentifier, not
    // only on ZRVIdentifier.
    const FremderIdentifier fremd(f.pfad, f.indizes, f.usb);
    EXPECT_EQ(f.indexPfad, ZRVIdentifier::getIndexPfad(fremd));
    EXPECT_EQ(f.kurzname, ZRVIdentifier::getKurzname(fremd));
    EXPECT_EQ(f.feldidentifikator, ZRVIdentifier::getFeldidentifikator(fremd));
    EXPECT_EQ(f.vordruck, ZRVIdentifier::getVordruck(fremd));
}

// Worked case for "/A/B/C/D" with indices {2,5,7} and usb 4: the first segment takes the first
// index, the last segment the last index, and middle segments take the inner indices in turn,
// getting "*" once those run out. That gives "/A[2]/B[5]/C[*]/D[7]". The short name is last
// segment "/" first index "." last index, plus "@usb" unless usb is plain -2. The form is the text
// from the second character up to the second slash.
INSTANTIATE_TEST_SUITE_P(
    ZRVIdentifier, Textformen,
    testing::Values(
        TextFall{"FormField", "/ESt1A/Allgemeine_Angaben/0100001", {1, 3}, -2,
                 "/ESt1A[1]/Allgemeine_Angaben[*]/0100001[3]", "0100001/1.3", "0100001", "ESt1A"},
        TextFall{"ThreeIndicesFourSegments", "/A/B/C/D", {2, 5, 7}, 4, "/A[2]/B[5]/C[*]/D[7]", "D/2.7@4", "D", "A"},
        TextFall{"OneSegment", "/X", {4, 9}, -2, "/X[9]", "X/4.9", "X", ""},
        TextFall{"NoSlash", "0100001", {1, 1}, -2, "", "0100001/1.1", "0100001", ""},
        // The form id is read from the second character on, whatever the first is.
        TextFall{"TextBeforeFirstSlashIgnored", "ab/X/Y", {3, 4}, -2, "/X[3]/Y[4]", "Y/3.4", "Y", "b"},
        TextFall{"LiteralMinus2WrittenAsMinus2", "/ESt1A/A/0100001", {1, 3}, kLiteralMinus2,
                 "/ESt1A[1]/A[*]/0100001[3]", "0100001/1.3@-2", "0100001", "ESt1A"},
        TextFall{"FormWithoutSecondSlash", "/ESt1A", {1, 1}, 0, "/ESt1A[1]", "ESt1A/1.1@0", "ESt1A", ""},
        TextFall{"HeaderField", "/Vorsatzdat/Vorsatzdaten/StNr", {1, 1}, -2, "/Vorsatzdat[1]/Vorsatzdaten[*]/StNr[1]",
                 "StNr/1.1", "StNr", "Vorsatzdat"},
        // A foreign identifier may carry no index at all: no crash, "*" for the missing one.
        TextFall{"ForeignWithoutIndices", "/A/B", {}, -2, "/A[*]/B[*]", "B/", "B", "A"}),
    [](const testing::TestParamInfo<TextFall>& info) { return std::string(info.param.name); });

// Constructing from a path alone gives indices {1,1} and usb -2, which stands for no sub-area.
TEST(ZRVIdentifier, PathAloneHasDefaultIndicesAndNoSubArea) {
    const ZRVIdentifier id("/Vorsatzdat/Vorsatzdaten/StNr");
    EXPECT_EQ((std::vector<int>{1, 1}), id.getIndizes());
    EXPECT_EQ(-2, id.getUsb());
}

TEST(ZRVIdentifier, FewerThanTwoIndicesRaiseFromEveryIndexConstructor) {
    const char* text = "Es sind immer mindestens zwei Indizes anzugeben";
    // Runs one construction and expects invalid_argument with exactly this message; any other
    // exception type escapes the lambda and fails the test.
    auto erwarteFehler = [&](auto&& bau) {
        try {
            bau();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(text, e.what());
        }
    };
    // Every constructor that takes indices is covered, including the one copying from a foreign
    // identifier and the one taking a shared path.
    erwarteFehler([] { ZRVIdentifier("/A/x", {1}); });
    erwarteFehler([] { ZRVIdentifier("/A/x", {}, 3); });
    erwarteFehler([] { ZRVIdentifier(FremderIdentifier("/A/x", {7}, -2)); });
    erwarteFehler([] { ZRVIdentifier(std::make_shared<const std::string>("/A/x"), std::vector<int>{1}, -2); });
}

TEST(ZRVIdentifier, NoSharedPathIsTheEmptyPath) {
    // A null shared path pointer is accepted and compares equal to an identifier with an empty
    // path.
    const ZRVIdentifier id(std::shared_ptr<const std::string>(), std::vector<int>{1, 2}, 3);
    EXPECT_EQ("", id.getFeldId());
    EXPECT_EQ(ZRVIdentifier("", {1, 2}, 3), id);
}

// Usual index pairs are held once for the process, others by the identifier itself: whichever
// way an identifier is made, copied, moved or assigned over one of the other kind, it reads
// its own indices, also once its source is gone.
TEST(ZRVIdentifier, IndicesSurviveCopiesMovesAndAssignmentsOfEitherKind) {
    // Pairs and a three-index list are mixed so that every (a, b) combination assigns across both
    // kinds of index storage.
    const std::vector<std::vector<int>> faelle{{1, 1}, {16, 32}, {17, 1}, {1, 33}, {0, 1}, {-3, 2}, {2, 3, 4}};
    const auto pfad = std::make_shared<const std::string>("/A/x");
    for (const std::vector<int>& a : faelle) {
        for (const std::vector<int>& b : faelle) {
            const std::string fall = testing::PrintToString(a) + " / " + testing::PrintToString(b);
            // Pairs go through the two-int constructor and other lists through the vector one, so
            // both ways of building are covered.
            auto quelle = std::make_unique<ZRVIdentifier>(
                a.size() == 2 ? ZRVIdentifier(pfad, a[0], a[1], 4) : ZRVIdentifier(pfad, std::vector<int>(a), 4));
            EXPECT_EQ(ZRVIdentifier("/A/x", a, 4), *quelle) << fall;
            ZRVIdentifier kopie(*quelle);
            ZRVIdentifier zugewiesen("/B/y", b, 1);
            zugewiesen = *quelle;
            ZRVIdentifier verschoben("/B/y", b, 1);
            verschoben = ZRVIdentifier(*quelle);
            ZRVIdentifier zwischen(*quelle);
            ZRVIdentifier bewegt(std::move(zwischen));
            // The source is destroyed before anything is read, so a copy that still pointed into
            // its storage would fail here.
            quelle.reset();
            for (const ZRVIdentifier* id : {&kopie, &zugewiesen, &verschoben, &bewegt}) {
                EXPECT_EQ(a, id->getIndizes()) << fall;
                EXPECT_EQ("/A/x", id->getFeldId()) << fall;
                EXPECT_EQ(4, id->getUsb()) << fall;
            }
            // Assigns in the other direction, so an identifier built with a's indices must switch
            // to b's.
            ZRVIdentifier zurueck("/A/x", a, 4);
            zurueck = ZRVIdentifier("/B/y", b, 1);
            EXPECT_EQ(b, zurueck.getIndizes()) << fall;
        }
    }
}

TEST(ZRVIdentifier, CloneAndCopyFromForeignIdentifierKeepAllThreeParts) {
    const FremderIdentifier fremd("/A/x", {2, 3, 4}, 5);
    const ZRVIdentifier kopie(fremd);
    EXPECT_EQ(ZRVIdentifier("/A/x", {2, 3, 4}, 5), kopie);
    // clone hands back a raw pointer that the caller owns, so it is wrapped at once.
    const std::unique_ptr<varnokrules_35_0::IIdentifier> klon(kopie.clone());
    EXPECT_EQ("/A/x", klon->getFeldId());
    EXPECT_EQ((std::vector<int>{2, 3, 4}), klon->getIndizes());
    EXPECT_EQ(5, klon->getUsb());
}

TEST(ZRVIdentifier, PrintSideSeesTheSameValuesAndVariantDefault) {
    const ZRVIdentifier a("/A/x", {2, 3}, 4);
    const ZRVIdentifier b("/B/y");
    const quor::plugin2::iface::IPrintIdentifier& druck = a;
    EXPECT_EQ("/A/x", druck.getFeldId());
    EXPECT_EQ((std::vector<int>{2, 3}), druck.getIndizes());
    EXPECT_EQ(4, druck.getUsb());
    EXPECT_EQ("DEFAULT", druck.getVariante());
    // Both identifiers hand out the same object for getVariante, so the variant is shared rather
    // than held by each identifier.
    EXPECT_EQ(&a.getVariante(), &b.getVariante());
}

// --- path lookup from the metadata ---------------------------------------

class FakeFeld : public varnokrules_35_0::IMetaFeld {
public:
    explicit FakeFeld(boost::any pfad) : pfad_(std::move(pfad)) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // Only the key "PfadName" is answered; any other key throws, which would show up as a failed
    // lookup.
    const boost::any& getWert(const std::string& key) const override {
        if (key != "PfadName") throw std::runtime_error("Schluessel " + key);
        return pfad_;
    }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return name_; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return name_; }
    std::string convert(const std::string& wert, const varnokrules_35_0::DarstellungsInformation*, bool,
                        varnokrules_35_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    boost::any pfad_;
    std::set<std::string> schluessel_;
    std::string name_;
};

// Answers "MetaFeld" with whatever the test put in; records each parameter list.
class FakeMeta : public varnokrules_35_0::IMetaDatenartVZApp {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    // Counts every call, then rejects any request that is not "MetaFeld" with the single string
    // parameter "0100001". A non-string parameter makes any_cast throw bad_any_cast.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        ++anfragen;
        if (key != "MetaFeld" || params.size() != 1 || boost::any_cast<std::string>(params[0]) != "0100001") {
            throw std::runtime_error("falsche Anfrage");
        }
        if (wirft) throw std::runtime_error("Metadaten defekt");
        return antwort;
    }
    bool isFlag5() const override { return false; }

    boost::any antwort;
    bool wirft = false;
    // Mutable because getWertParams is const.
    mutable int anfragen = 0;

private:
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
};

// Two calls must make two metadata queries, so getPfadName keeps no cache between calls.
TEST(GetPfadName, AnswersThePathOfTheFieldAndAsksAgainEachTime) {
    FakeFeld feld(boost::any(std::string("/ESt1A/Allgemeine_Angaben/0100001")));
    FakeMeta meta;
    meta.antwort = static_cast<const varnokrules_35_0::IMetaFeld*>(&feld);
    EXPECT_EQ("/ESt1A/Allgemeine_Angaben/0100001", quor::zrv2::getPfadName("0100001", meta));
    EXPECT_EQ("/ESt1A/Allgemeine_Angaben/0100001", quor::zrv2::getPfadName("0100001", meta));
    EXPECT_EQ(2, meta.anfragen);
}

struct PfadFehlerFall {
    const char* name;
    int art;  // 0 null field, 1 empty answer, 2 wrong type, 3 path of wrong type, 4 metadata raises
    const char* anfang;
};

class GetPfadNameFehler : public testing::TestWithParam<PfadFehlerFall> {};

TEST_P(GetPfadNameFehler, TranslatesTheFailure) {
    const PfadFehlerFall& f = GetParam();
    // Its path value is the int 42 rather than a string, for case 3.
    FakeFeld falscherPfad(boost::any(42));
    FakeMeta meta;
    switch (f.art) {
    case 0: meta.antwort = static_cast<const varnokrules_35_0::IMetaFeld*>(nullptr); break;
    // Leaves antwort as an empty boost::any.
    case 1: break;
    case 2: meta.antwort = std::string("kein Feld"); break;
    case 3: meta.antwort = static_cast<const varnokrules_35_0::IMetaFeld*>(&falscherPfad); break;
    case 4: meta.wirft = true; break;
    }
    try {
        quor::zrv2::getPfadName("0100001", meta);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // find returning 0 means the message starts with the expected prefix; text after the
        // prefix may vary.
        EXPECT_EQ(0u, std::string(e.what()).find(f.anfang)) << e.what();
    }
}

// A null field and a throwing metadata source both give the "keine entsprechenden
// Meta-Informationen" message, with the cause appended after the colon. An empty or wrongly typed
// answer, or a path of the wrong type, gives the "nicht im richtigen Format" message.
INSTANTIATE_TEST_SUITE_P(
    ZRVIdentifier, GetPfadNameFehler,
    testing::Values(
        PfadFehlerFall{"NullField", 0,
                       "Es liegen keine entsprechenden Meta-Informationen zum Feld \"0100001\" vor: "
                       "Meta-Informationen zum Feld \"0100001\" koennen nicht geladen werden"},
        PfadFehlerFall{"EmptyAnswer", 1,
                       "Meta-Informationen zum Feld \"0100001\" liegen nicht im richtigen Format vor: "},
        PfadFehlerFall{"AnswerOfOtherType", 2,
                       "Meta-Informationen zum Feld \"0100001\" liegen nicht im richtigen Format vor: "},
        PfadFehlerFall{"PathOfOtherType", 3,
                       "Meta-Informationen zum Feld \"0100001\" liegen nicht im richtigen Format vor: "},
        PfadFehlerFall{"MetadataRaises", 4,
                       "Es liegen keine entsprechenden Meta-Informationen zum Feld \"0100001\" vor: Metadaten defekt"}),
    [](const testing::TestParamInfo<PfadFehlerFall>& info) { return std::string(info.param.name); });

} // namespace
