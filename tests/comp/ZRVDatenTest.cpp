/*
 * Tests the value blocks of the zrv2 component: ZRVDaten stores texts keyed by ZRVIdentifier
 * (field path, indices and an optional sub-area) in identifier order, ZRVErklDaten adds header
 * getters, private reference numbers and unreadable sub-areas, and ZRVNutzdatenListe holds shared
 * blocks. setWert replaces a value while addWert keeps the first one, and the hinted addWert must
 * build the same map as the plain one. The tests also cover both iterators, display names, form
 * detection, and the dump output, which DumpTest captures by installing a recording logger in the
 * FactoryTable.
 */
#include "comp/quorzrv2/PrivateKennnummerFehler.h"
#include "comp/quorzrv2/ZRVDaten.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::ZRVDaten;
using quor::zrv2::ZRVErklDaten;
using quor::zrv2::ZRVIdentifier;
using quor::zrv2::ZRVNutzdatenListe;

namespace {

// Path of form, group and field; the tests derive display names and forms from its segments.
const std::string kFeld = "/ESt1A/Allgemeine_Angaben/0100001";

// Walks the block's iterator and copies each identifier into a ZRVIdentifier, since the iterator
// is owned here and released at return.
std::vector<std::pair<ZRVIdentifier, std::string>> alleWerte(const ZRVDaten& daten) {
    std::vector<std::pair<ZRVIdentifier, std::string>> werte;
    const std::unique_ptr<varnokrules_35_0::IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        werte.emplace_back(ZRVIdentifier(*it->getIdentifier()), it->getWert());
    }
    return werte;
}

TEST(ZRVDaten, AbsentValueReadsEmpty) {
    ZRVDaten daten("Praefix");
    daten.setWert(ZRVIdentifier(kFeld, {1, 1}), "x");
    // A different index or a sub-area (third argument 3) is another identifier, so both reads give
    // an empty text rather than "x".
    EXPECT_EQ("", daten.getWert(ZRVIdentifier(kFeld, {1, 2})));
    EXPECT_EQ("", daten.getWert(ZRVIdentifier(kFeld, {1, 1}, 3)));
    EXPECT_EQ("x", daten.getWert(ZRVIdentifier(kFeld, {1, 1})));
}

TEST(ZRVDaten, SetWertReplacesAddWertKeepsTheFirst) {
    ZRVDaten daten;
    const ZRVIdentifier id(kFeld);
    daten.setWert(id, "eins");
    daten.setWert(id, "zwei");
    EXPECT_EQ("zwei", daten.getWert(id));
    // Setting an empty text keeps the entry instead of removing it, so the block still holds one
    // value.
    daten.setWert(id, "");
    EXPECT_EQ(1u, daten.getWerte().size());

    const ZRVIdentifier neu("/ESt1A/Allgemeine_Angaben/0100002");
    // addWert returns true only when the identifier was new and refuses to overwrite.
    EXPECT_TRUE(daten.addWert(neu, "erster"));
    EXPECT_FALSE(daten.addWert(neu, "zweiter"));
    EXPECT_EQ("erster", daten.getWert(neu));
}

// Storing near an earlier value gives the same block as storing without a hint, whatever the
// order: in order, backwards, between stored values, with a stale hint, and a value stored
// already is refused (the first one stays) without moving the hint.
TEST(ZRVDaten, AddWertNearAnEarlierValueKeepsOrderAndTheFirst) {
    const std::string andererPfad = "/ESt1A/Allgemeine_Angaben/0100002";
    const std::vector<std::pair<ZRVIdentifier, std::string>> folge{
        {ZRVIdentifier(kFeld, {1, 1}), "a"},         {ZRVIdentifier(kFeld, {2, 1}), "b"},
        {ZRVIdentifier(andererPfad, {1, 1}), "c"},   {ZRVIdentifier(kFeld, {3, 1}), "d"},
        {ZRVIdentifier(kFeld, {1, 2}), "e"},         {ZRVIdentifier(kFeld, {2, 1}), "doppelt"},
        {ZRVIdentifier(kFeld, {1, 1}, 4), "f"},      {ZRVIdentifier(kFeld, {9, 9}), "g"},
        {ZRVIdentifier("/ESt1A/A/0000001"), "h"},    {ZRVIdentifier(kFeld, {4, 1}), "i"},
        {ZRVIdentifier(andererPfad, {1, 1}), "doppelt"}};
    ZRVDaten ohne;
    ZRVDaten mit;
    // The hint starts at end(); addWert with a hint moves it to the stored entry when it adds one
    // and leaves it alone on refusal.
    ZRVDaten::Werte::const_iterator nahe = mit.getWerte().end();
    for (const auto& [id, text] : folge) {
        const auto vorher = nahe;
        // Copies of id and text are passed because the hinted overload takes its arguments by
        // value or rvalue.
        const bool neu = mit.addWert(ZRVIdentifier(id), std::string(text), nahe);
        // The block without hints gives the expected answer for every step of the sequence.
        EXPECT_EQ(ohne.addWert(id, text), neu) << text;
        if (neu) {
            EXPECT_EQ(id, nahe->first);
            EXPECT_EQ(text, nahe->second);
        } else {
            EXPECT_TRUE(vorher == nahe);
        }
    }
    EXPECT_EQ(ohne.getWerte(), mit.getWerte());
    EXPECT_EQ("b", mit.getWert(ZRVIdentifier(kFeld, {2, 1})));
    EXPECT_EQ("c", mit.getWert(ZRVIdentifier(andererPfad, {1, 1})));
}

// A block of many values, given in a scattered order with every third identifier repeated and
// long texts among them, holds the first value of each identifier in identifier order, as a
// plain ordered map of them does; so does its destruction leave nothing behind (sanitizer runs).
TEST(ZRVDaten, ManyValuesWithRepeatsHoldTheFirstOfEachInOrder) {
    std::map<std::tuple<std::string, int, std::vector<int>>, std::string> erwartet;
    ZRVDaten daten;
    ZRVDaten::Werte::const_iterator nahe = daten.getWerte().end();
    for (int i = 0; i < 6000; ++i) {
        // Because i and i + 4001 give the same n, iterations 4001 to 5999 repeat earlier
        // identifiers, and since n / 97 and n % 97 recover n, different n always give different
        // identifiers.
        const int n = (i * 7919) % 4001;
        const std::string pfad = "/ESt1A/Gruppe" + std::to_string(n % 13) + "/" + std::to_string(1000000 + n % 97);
        const int usb = n % 5 == 0 ? 3 : ZRVIdentifier::KEIN_USB;
        const std::vector<int> indizes{n % 7 + 1, n / 97 + 1};
        // The trailing i makes every text unique, so the stored text shows which insertion won.
        const std::string text = (n % 4 == 0 ? std::string(40, 'x') : std::string()) + std::to_string(i);
        // std::map::emplace keeps the first value of a key, which is the behaviour addWert must
        // match.
        const bool neu = erwartet.emplace(std::make_tuple(pfad, usb, indizes), text).second;
        // Even i use the plain addWert and odd i the hinted one, so both paths add to the same
        // block.
        if (i % 2 == 0) {
            EXPECT_EQ(neu, daten.addWert(ZRVIdentifier(pfad, indizes, usb), text)) << i;
        } else {
            EXPECT_EQ(neu, daten.addWert(ZRVIdentifier(pfad, indizes, usb), std::string(text), nahe)) << i;
        }
    }
    ASSERT_EQ(erwartet.size(), daten.getWerte().size());
    auto it = erwartet.begin();
    // Walking both in step checks that the block orders by path, then sub-area, then indices, as
    // the tuple key does.
    for (const auto& [id, text] : daten.getWerte()) {
        EXPECT_EQ(std::get<0>(it->first), id.getFeldId());
        EXPECT_EQ(std::get<1>(it->first), id.getUsb());
        EXPECT_EQ(std::get<2>(it->first), id.getIndizes());
        EXPECT_EQ(it->second, text);
        ++it;
    }
}

// An identifier of another kind with a single index.
class EinIndex : public varnokrules_35_0::IIdentifier {
public:
    const std::string& getFeldId() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    // Returns -2 for the sub-area and holds only one index, unlike a ZRVIdentifier.
    int getUsb() const override { return -2; }
    IIdentifier* clone() const override { return new EinIndex(*this); }

private:
    std::string pfad_ = kFeld;
    std::vector<int> indizes_{1};
};

TEST(ZRVDaten, IdentifierWithOneIndexRaisesAndStoresNothing) {
    ZRVDaten daten;
    // Every access with a one-index identifier throws std::invalid_argument, and the failed set
    // and add leave the block empty.
    EXPECT_THROW(daten.setWert(EinIndex(), "x"), std::invalid_argument);
    EXPECT_THROW(daten.addWert(EinIndex(), "x"), std::invalid_argument);
    EXPECT_THROW(daten.getWert(EinIndex()), std::invalid_argument);
    EXPECT_TRUE(daten.getWerte().empty());
}

TEST(ZRVDaten, IteratesInIdentifierOrderNotInsertionOrder) {
    ZRVDaten daten;
    daten.setWert(ZRVIdentifier(kFeld, {1, 1}, 3), "usb3");
    daten.setWert(ZRVIdentifier(kFeld, {2, 1}), "zweite Instanz");
    daten.setWert(ZRVIdentifier(kFeld, {1, 2}), "zweite Zeile");
    daten.setWert(ZRVIdentifier("/ESt1A/A/0000001"), "anderes Feld");
    const auto werte = alleWerte(daten);
    ASSERT_EQ(4u, werte.size());
    // The other path sorts first, {1, 2} comes before {2, 1}, and the entry with sub-area 3 comes
    // after those without one.
    EXPECT_EQ("anderes Feld", werte[0].second);
    EXPECT_EQ("zweite Zeile", werte[1].second);
    EXPECT_EQ("zweite Instanz", werte[2].second);
    EXPECT_EQ("usb3", werte[3].second);
}

TEST(ZRVDaten, IteratorOverEmptyBlockHasNothingAndStaysSafe) {
    ZRVDaten daten;
    const std::unique_ptr<varnokrules_35_0::IDatenIterator> it(daten.getIterator());
    EXPECT_FALSE(it->hasNext());
    // Calling next past the end leaves hasNext false; the identifier then reads null and the value
    // empty.
    it->next();
    EXPECT_FALSE(it->hasNext());
    EXPECT_EQ(nullptr, it->getIdentifier());
    EXPECT_EQ("", it->getWert());
}

TEST(ZRVDaten, PrintIteratorWalksTheSameValues) {
    ZRVDaten daten;
    daten.setWert(ZRVIdentifier(kFeld, {1, 1}, 4), "v");
    const std::unique_ptr<iface::IPrintDatenIterator> it(daten.getPrintIterator());
    ASSERT_TRUE(it->hasNext());
    EXPECT_EQ(kFeld, it->getIdentifier()->getFeldId());
    EXPECT_EQ(4, it->getIdentifier()->getUsb());
    // The print iterator reports the variant "DEFAULT" for values stored through a ZRVIdentifier.
    EXPECT_EQ("DEFAULT", it->getIdentifier()->getVariante());
    EXPECT_EQ("v", it->getWert());
    it->next();
    EXPECT_FALSE(it->hasNext());
}

TEST(ZRVDaten, DisplayNamesOfPlainAndDeclarationBlocks) {
    ZRVDaten daten("Block 1: ");
    ZRVErklDaten erkl;
    const ZRVIdentifier id(kFeld, {1, 1});
    // A plain block writes its prefix and every path segment with an index; the group segment
    // shows [*].
    EXPECT_EQ("Block 1: /ESt1A[1]/Allgemeine_Angaben[*]/0100001[1]", daten.getFeldname(id));
    // A declaration block uses the last path segment and the indices joined by ".".
    EXPECT_EQ("0100001/1.1", erkl.getFeldname(id));
    const varnokrules_35_0::IDaten& alsDaten = erkl;
    // Called through the IDaten base to show the override, which appends "@" and the sub-area.
    EXPECT_EQ("0100001/1.1@7", alsDaten.getFeldname(ZRVIdentifier(kFeld, {1, 1}, 7)));
}

TEST(ZRVDaten, HasVordruckOnlyForPathsBelowTheForm) {
    ZRVDaten daten;
    EXPECT_FALSE(daten.hasVordruck("ESt1A"));
    daten.setWert(ZRVIdentifier("/ESt1A"), "x");
    // A value at "/ESt1A" itself or below "/ESt1AB" does not count for form "ESt1A"; only a path
    // starting with "/ESt1A/" does.
    EXPECT_FALSE(daten.hasVordruck("ESt1A"));
    daten.setWert(ZRVIdentifier("/ESt1AB/x"), "x");
    EXPECT_FALSE(daten.hasVordruck("ESt1A"));
    daten.setWert(ZRVIdentifier("/ESt1A/x"), "x");
    EXPECT_TRUE(daten.hasVordruck("ESt1A"));
    EXPECT_TRUE(daten.hasVordruck("ESt1AB"));
}

TEST(ZRVErklDaten, HeaderValueGettersReadOnlyIndices11WithoutSubArea) {
    ZRVErklDaten erkl;
    // The header getters read only indices {1, 1} without a sub-area, so both of these values are
    // ignored.
    erkl.setWert(ZRVIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", {1, 2}), "falsch");
    erkl.setWert(ZRVIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1}, 3), "falsch");
    EXPECT_EQ("", erkl.getStNr());
    erkl.setWert(ZRVIdentifier("/Vorsatzdat/Vorsatzdaten/StNr"), "2181508150");
    EXPECT_EQ("2181508150", erkl.getStNr());
    erkl.setAbsOrt("Berlin");
    erkl.setIDEhefrau("04452397687");
    EXPECT_EQ("Berlin", erkl.getWert(ZRVIdentifier("/Vorsatzdat/Vorsatzdaten/AbsOrt")));
    EXPECT_EQ("04452397687", erkl.getWert(ZRVIdentifier("/Vorsatzdat/Vorsatzdaten/IDEhefrau")));
    EXPECT_EQ("", erkl.getOrdNrArt());
}

TEST(ZRVErklDaten, SecondPrivateReferenceNumberRaisesAndKeepsTheFirst) {
    ZRVErklDaten erkl;
    const ZRVIdentifier id(kFeld, {1, 2});
    erkl.setPrivateKennnummer(id, "PK1");
    try {
        // A second private reference number under the same identifier throws
        // PrivateKennnummerFehler, whose message names the field path.
        erkl.setPrivateKennnummer(id, "PK2");
        FAIL() << "no exception";
    } catch (const quor::zrv2::PrivateKennnummerFehler& e) {
        EXPECT_EQ("Unter " + kFeld + " ist bereits eine private Kennnummer hinterlegt worden", std::string(e.what()));
    }
    EXPECT_EQ("PK1", erkl.getPrivateKennnummer(id));
    // Another index of the same path has no number and reads empty.
    EXPECT_EQ("", erkl.getPrivateKennnummer(ZRVIdentifier(kFeld, {1, 3})));
}

TEST(ZRVErklDaten, UnreadableSubAreasKeptInInsertionOrder) {
    ZRVErklDaten erkl;
    const ZRVIdentifier id(kFeld);
    erkl.addNichtParsbareUsb(id, "x");
    erkl.addNichtParsbareUsb(ZRVIdentifier("/A/a"), "frueher");
    erkl.addNichtParsbareUsb(id, "a");
    // Equal identifiers keep their insertion order ("x" before "a") in the multimap, rather than
    // being sorted by text.
    const auto bereich = erkl.getNichtParsbareUsb().equal_range(id);
    std::vector<std::string> texte;
    for (auto it = bereich.first; it != bereich.second; ++it) texte.push_back(it->second);
    EXPECT_EQ((std::vector<std::string>{"x", "a"}), texte);
}

class DumpTest : public testing::Test {
protected:
    void SetUp() override {
        // The factory returns the fixture's own logger, so the fixture keeps ownership and log_
        // records every line written during the test.
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
    }
    std::vector<std::pair<int, std::string>> zeilen() const {
        std::vector<std::pair<int, std::string>> z;
        for (const auto& e : log_.eintraege()) z.emplace_back(e.level, e.text);
        return z;
    }
    // Declared before log_, so it is constructed before SetUp installs the logger and destroyed
    // after log_.
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
};

using Zeilen = std::vector<std::pair<int, std::string>>;

TEST_F(DumpTest, ListWritesBlocksWithIdentifiersButNoValues) {
    ZRVNutzdatenListe liste;
    auto block = boost::make_shared<ZRVDaten>();
    block->setWert(ZRVIdentifier(kFeld), "geheim");
    auto erkl = boost::make_shared<ZRVErklDaten>();
    erkl->setWert(ZRVIdentifier("/A/b", {2, 3, 4}, ZRVIdentifier::USB_LITERAL_MINUS_2), "geheim");
    liste.add(block);
    liste.add(erkl);
    liste.dump();
    // The dump writes counts, paths, indices and sub-areas but never the stored text "geheim"; a
    // declaration block adds its own level-2 line before the plain block's lines.
    EXPECT_EQ((Zeilen{{2, "ZRVNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:"},
                      {1, "ZRVNutzdatenListe  - 1. Nutzdatensatz:"},
                      {1, "ZRVDaten  Nutzdaten mit 1 Feldern."},
                      {1, "ZRVDaten  " + kFeld + " (1, 1), Usb: -2, Index Lieferung: DEFAULT"},
                      {1, "ZRVNutzdatenListe  - 2. Nutzdatensatz:"},
                      {2, "ZRVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"},
                      {1, "ZRVDaten  Nutzdaten mit 1 Feldern."},
                      {1, "ZRVDaten  /A/b (2, 3, 4), Usb: -2147483648, Index Lieferung: DEFAULT"}}),
              zeilen());
}

TEST_F(DumpTest, EmptyListWritesOnlyItsFirstLine) {
    ZRVNutzdatenListe liste;
    liste.dump();
    EXPECT_EQ((Zeilen{{2, "ZRVNutzdatenListe  Nutzdatenliste mit 0 Nutzdatensaetzen:"}}), zeilen());
}

TEST(ZRVNutzdatenListe, GetBeyondTheEndAndNullBlockRaise) {
    ZRVNutzdatenListe liste;
    auto block = boost::make_shared<ZRVDaten>();
    liste.add(block);
    EXPECT_EQ(block.get(), liste.get(0));
    // get checks the position and throws std::out_of_range past the last block; a null block is
    // refused with std::invalid_argument and leaves the size at one.
    EXPECT_THROW(liste.get(1), std::out_of_range);
    EXPECT_THROW(liste.add(boost::shared_ptr<ZRVDaten>()), std::invalid_argument);
    EXPECT_EQ(1u, liste.size());
}

} // namespace
