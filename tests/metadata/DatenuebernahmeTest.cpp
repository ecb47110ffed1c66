/*
 * Tests data transfer between two data kinds through the metadata key interface. A local
 * definition supplies a three-field source kind, three mapping rules and a validator stub.
 * getWertParams on the source metadata then yields one vector of mappings per rule, in rule order.
 * Fixed inputs check joining and cutting of text, one mapping per repeated instance, summing with
 * rounding, the required-target query, error messages for invalid calls, and prior-year fill data
 * on the target kind. The returned mappings are deleted through Besitz.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/FormatParameter.h"
#include "formats/IFormatDefinition.h"
#include "metadata/DatenImpl.h"
#include "metadata/IUebernahmeDefinition.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/QuelldatenartBeschreibung.h"
#include "metadata/ZuordnungsVorschrift.h"
#include "runtime/IErgebnis.h"
#include "runtime/IVRValidator.h"
#include "runtime/RtExternalIdentifier.h"
#include "tests/metadata/Meta2Tabellen.h"

namespace varnokrules_35_0 {
namespace {

// The text and amount formats are positional parameter lists shared by the source fields.
const FormatParameterString kText{-1, 20, 0, 20, "", "", false, false};
const FormatParameterZahl kBetrag{true, true, false, 8, -1, 2, -1, 0, -1, 12, false, "", ""};

// Fills only the number, id, path, format kind and format parameter of a field record, and all
// other members stay fixed.
#define FELD(nr, id, pfad, art, param)                                                                           \
    {nr, 0, nullptr, 0, nullptr, id, pfad, 1, false, art, param, "", "", "", false, "1", false, false, "", "", false, \
     nullptr, 0, nullptr, 0, nullptr}
const GenFeldRecord kQuellFelder[] = {
    FELD(0, "9000001", "/Q/9000001", FORMAT_STRING, &kText),
    FELD(1, "9000002", "/Q/9000002", FORMAT_ZAHL, &kBetrag),
    FELD(2, "9000003", "/Q/9000003", FORMAT_STRING, &kText),
    FELD(0, nullptr, nullptr, 0, nullptr),
};
#undef FELD
// The chunk list likewise ends with nullptr.
const GenFeldRecord* const kQuellChunks[] = {kQuellFelder, nullptr};

// Collects results but counts only errors of kind 1, the kind the validator stub reports. Hints
// are accepted and dropped.
class Senke : public IErgebnis {
public:
    int fehler = 0;
    bool addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const ExternalIdentifierSet&, const ExternalIdentifierSet&, const ExternalIdentifierSet&) override {
        return true;
    }
    bool addFehler(const std::string&, const std::string&, const IIdentifier&, const std::string&, int k,
                   const ExternalIdentifierSet&, const ExternalIdentifierSet&, const ExternalIdentifierSet&) override {
        // The bool adds 1 or 0, so only kind 1 raises the count.
        fehler += k == 1;
        return true;
    }
    int count(int k) const override { return k == 1 ? fehler : 0; }
};

// Checks nothing unless meldeFehler is set, and then reports one kind-1 error on the first source
// field.
class Validator : public IVRValidator {
public:
    bool meldeFehler = false;
    void checkAll(IDaten*, const ApplikationsBedingungen&, IErgebnis& e, const ValidierungsModus&, ILogger*) override {
        if (meldeFehler) e.addFehler("R", "1", RtExternalIdentifier("/Q/9000001", {1, 1}, -2), "m", 1, {}, {}, {});
    }
    void check(IDaten*, const IIdentifierSet&, const ApplikationsBedingungen&, IErgebnis&, const ValidierungsModus&,
               ILogger*) override {}
    IMetaDatenartVZApp* getMeta() override { return nullptr; }
    boost::any getProperty(const std::string&) override { return boost::any(); }
};

// Rule 1 joins first and last name into /A's text field; rule 2 copies the amount of every
// instance (kind 1); rule 3 sums the amounts of all instances (kind 4) into /K's number field.
class Definition : public IUebernahmeDefinition {
public:
    // beschreibung_ is built first and handed to quelle_, which also receives this definition and
    // the field chunks.
    Definition()
        : beschreibung_("Q", "Quelle", 2018, "", "1", "b", true, true, ',', ""),
          quelle_(beschreibung_, &meta2test::datenart(), this, kQuellChunks) {
        // Each Zielfeld array ends with a default-constructed Zielfeld.
        static const Zielfeld name[] = {
            Zielfeld("/A/Allg/0100001[1,1]", KonvertierungsInformation(Konvertierungsart::NONE), false, false,
                     IfCondition(), false),
            Zielfeld()};
        // The [-1,1] target leaves the first index open, and the running number from evaluate
        // fills it later.
        static const Zielfeld betrag[] = {
            Zielfeld("/K/Daten/0300200[-1,1]", KonvertierungsInformation(Konvertierungsart::NONE), false, false,
                     IfCondition(), false),
            Zielfeld()};
        // The sum target converts with RUNDEN, which turns 12,75 into 13 in the first test.
        static const Zielfeld summe[] = {
            Zielfeld("/K/Daten/0300100[1,1]", KonvertierungsInformation(Konvertierungsart::RUNDEN), false, false,
                     IfCondition(), false),
            Zielfeld()};
        // Only rule 1's list is built with true, and only its mapping is expected to report
        // BenutzerEntscheidet.
        static const ZielfeldListe nameListe[] = {ZielfeldListe(name, true)};
        static const ZielfeldListe betragListe[] = {ZielfeldListe(betrag, false)};
        static const ZielfeldListe summeListe[] = {ZielfeldListe(summe, false)};
        static const ZielfeldListe* const nameKeys[] = {nameListe};
        static const ZielfeldListe* const betragKeys[] = {betragListe};
        static const ZielfeldListe* const summeKeys[] = {summeListe};
        // Two source paths separated by ';' feed one target and are joined with a blank.
        static const char* const nameQuellen[] = {"/Q/9000001[1,1];/Q/9000003[1,1]", nullptr};
        static const char* const betragQuellen[] = {"/Q/9000002[1,1]", nullptr};
        // Rule 1 uses kind 0, which yields one mapping for the joined name.
        static const int art0[] = {0}, art1[] = {1}, art4[] = {4}, pos0[] = {0};
        // Rules are pushed in number order, and getWertParams returns their mapping vectors in
        // that order.
        regeln_.emplace_back(new ZuordnungsVorschrift(1, nameQuellen, nameKeys, "/A/Allg/0100001[1,1]", "", 1, 1,
                                                      &meta2test::datenart(), false, art0, pos0));
        regeln_.emplace_back(new ZuordnungsVorschrift(2, betragQuellen, betragKeys, "/K/Daten/0300200[1,1]",
                                                      "/A/Allg/0100001[1,1]", 1, 1, &meta2test::datenart(), false,
                                                      art1, pos0));
        regeln_.emplace_back(new ZuordnungsVorschrift(3, betragQuellen, summeKeys, "", "", 1, 1,
                                                      &meta2test::datenart(), false, art4, pos0));
    }

    // Sets running number 3 for every rule, and it appears as the first index of the amount
    // target. Rule 1 gets one repetition; the others get one per /Q/9000002 instance, keyed by
    // that instance's first index.
    void evaluate(BedingungsErgebnis& e, int nummer, const TransferValueMap& s, const TransferValueMap&) const override {
        e.laufendeNummer = 3;
        if (nummer == 1) {
            addRepetition(e.wiederholungen, 1, 0);
        } else {
            for (const auto& w : s) {
                if (w.first.getPath() == "/Q/9000002") addRepetition(e.wiederholungen, w.first.getIndices()[0], 0);
            }
        }
    }
    void getZuordnungsVorschriften(std::vector<ZuordnungsVorschrift*>& v) const override {
        for (const auto& r : regeln_) v.push_back(r.get());
    }
    // The const_cast is needed because the interface returns non-const metadata from a const
    // method.
    IMetaDatenartVZApp* getQuellMetadaten() const override { return const_cast<MetaDatenartVZApp*>(&quelle_); }
    IVRValidator* getValidator() const override { return &validator; }

    const MetaDatenartVZApp& quelle() const { return quelle_; }
    // Mutable, so the const getValidator can hand out a writable pointer and tests can switch
    // meldeFehler between calls.
    mutable Validator validator;

private:
    // Must stay declared before quelle_, since members initialise in declaration order and
    // quelle_'s constructor takes it.
    QuelldatenartBeschreibung beschreibung_;
    MetaDatenartVZApp quelle_;
    std::vector<std::unique_ptr<ZuordnungsVorschrift>> regeln_;
};

using Zuordnungen = std::vector<std::vector<const IMetaZuordnung*>>;

// Deletes every mapping the calls hand back when the test ends, including after a failed ASSERT.
struct Besitz {
    Zuordnungen z;
    ~Besitz() {
        for (auto& v : z) {
            for (const IMetaZuordnung* m : v) delete m;
        }
    }
};

std::string text(const IMetaZuordnung* m, std::size_t paar = 0) {
    // Returns the value text of one pair in the target unit. at throws if the pair is missing, and
    // any_cast throws if another type is stored.
    return boost::any_cast<const ZuordnungZiel&>(m->getWert(MetaKey::Zieleinheit)).at(paar).second;
}

long gruppe(const IMetaZuordnung* m) {
    // The group id is stored as long, so asking for int would throw bad_any_cast.
    return boost::any_cast<long>(m->getWert(MetaKey::GruppenIDFuerNaechsteFreie));
}

TEST(Datenuebernahme, EinfuelldatenZwischenZweiDatenarten) {
    Definition def;
    const RtExternalIdentifier vor("/Q/9000001", {1, 1}, -2), nach("/Q/9000003", {1, 1}, -2),
        b1("/Q/9000002", {1, 1}, -2), b2("/Q/9000002", {2, 1}, -2);
    // The two amount instances, with indices 1 and 2, give the two groups checked below.
    const CallerValueMap quelle{{&vor, "Maximilian"}, {&nach, "Mustermann-Schulze"}, {&b1, "10,25"}, {&b2, "2,50"}};
    Besitz b;
    b.z = boost::any_cast<Zuordnungen>(def.quelle().getWertParams(
        MetaKey::ZuordnungEinfuelldaten, {boost::any(quelle), boost::any(CallerValueMap())}));
    ASSERT_EQ(b.z.size(), 3u);
    // Joined with one blank and cut at the target's maximum length of 10.
    ASSERT_EQ(b.z[0].size(), 1u);
    EXPECT_EQ(text(b.z[0][0]), "Maximilian");
    EXPECT_TRUE(boost::any_cast<bool>(b.z[0][0]->getWert(MetaKey::BenutzerEntscheidet)));
    // One mapping per instance, each in its own group, the open index filled with the running number.
    ASSERT_EQ(b.z[1].size(), 2u);
    EXPECT_EQ(gruppe(b.z[1][0]), 1);
    EXPECT_EQ(gruppe(b.z[1][1]), 2);
    EXPECT_EQ(text(b.z[1][0]), "10,25");
    EXPECT_EQ(text(b.z[1][1]), "2,50");
    const auto& ziel = boost::any_cast<const ZuordnungZiel&>(b.z[1][0]->getWert(MetaKey::Zieleinheit));
    // The open first index of [-1,1] now holds the running number 3.
    EXPECT_EQ(RtExternalIdentifier(*ziel[0].first[0]), RtExternalIdentifier("/K/Daten/0300200", {3, 1}, -2));
    // Both amounts summed (12,75) and rounded for the whole-number target.
    ASSERT_EQ(b.z[2].size(), 1u);
    EXPECT_EQ(text(b.z[2][0]), "13");
    // The sum mapping lists both amount instances as its sources.
    EXPECT_EQ(boost::any_cast<const ZuordnungQuelle&>(b.z[2][0]->getWert(MetaKey::Quelleinheit)).size(), 2u);
}

TEST(Datenuebernahme, LeererWertWirdAbgewiesen) {
    Definition def;
    const RtExternalIdentifier vor("/Q/9000001", {1, 1}, -2);
    try {
        // A value of blanks only is refused with the exception below.
        def.quelle().getWertParams(MetaKey::ZuordnungEinfuelldaten,
                                   {boost::any(CallerValueMap{{&vor, "   "}}), boost::any(CallerValueMap())});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fuer das Feld /Q/9000001 wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur "
                               "aus Leerzeichen bestehende Werte sind nicht erlaubt.");
    }
}

TEST(Datenuebernahme, BenoetigteZielfelder) {
    Definition def;
    DatenImpl daten;
    // Only the amount field has data, so only rules reading /Q/9000002 contribute targets.
    daten.setWert(RtExternalIdentifier("/Q/9000002", {1, 1}, -2), "1,00");
    Senke senke;
    const boost::any r = def.quelle().getWertParams(MetaKey::ZuordnungBenoetigteZielFelder,
                                                    {boost::any(static_cast<IDaten*>(&daten)),
                                                     boost::any(static_cast<IErgebnis*>(&senke))});
    const auto& felder = boost::any_cast<const std::set<const IIdentifier*>&>(r);
    EXPECT_EQ(felder.size(), 2u);  // both lists of rule 2; rule 1 names no present source path

    // Once the validator reports a kind-1 error, the query returns an empty set instead.
    def.validator.meldeFehler = true;
    const boost::any leer = def.quelle().getWertParams(MetaKey::ZuordnungBenoetigteZielFelder,
                                                       {boost::any(static_cast<IDaten*>(&daten)),
                                                        boost::any(static_cast<IErgebnis*>(&senke))});
    EXPECT_TRUE(boost::any_cast<const std::set<const IIdentifier*>&>(leer).empty());

    DatenImpl fremd;
    fremd.setWert(RtExternalIdentifier("/Q/9999999", {1, 1}, -2), "x");
    Senke sauber;
    def.validator.meldeFehler = false;
    // Here the returned any holds no value at all, unlike the empty set above, because no rule's
    // source path occurs in the data.
    EXPECT_TRUE(def.quelle()
                    .getWertParams(MetaKey::ZuordnungBenoetigteZielFelder,
                                   {boost::any(static_cast<IDaten*>(&fremd)), boost::any(static_cast<IErgebnis*>(&sauber))})
                    .empty());
    try {
        // One extra parameter is too few, since the query needs two or three.
        def.quelle().getWertParams(MetaKey::ZuordnungBenoetigteZielFelder, {boost::any(static_cast<IDaten*>(&daten))});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    }
}

TEST(Datenuebernahme, NurAufQuelldatenarten) {
    try {
        // The fill-data key throws when used on target metadata.
        meta2test::datenart().getWertParams(MetaKey::ZuordnungEinfuelldaten, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Schluessel 'ZuordnungEinfuelldaten' darf nur fuer Quelldatenarten und nur auf den "
                               "Quelldatenartmetadaten aufgerufen werden.");
    }
}

TEST(Datenuebernahme, EinfuelldatenAusVorjahr) {
    DatenImpl daten;
    // Only this entry passes. The unknown field, the zero index and the entry with 4 as its last
    // constructor argument go to the rejected map, three in all.
    daten.setWert(RtExternalIdentifier("/A/Allg/0100001", {1, 1}, -2), "gut");
    daten.setWert(RtExternalIdentifier("/A/Allg/0199999", {1, 1}, -2), "unbekannt");
    daten.setWert(RtExternalIdentifier("/A/Allg/0100002", {0, 1}, -2), "index null");
    daten.setWert(RtExternalIdentifier("/V/Obj/0500001", {1, 1}, 4), "usb zu gross");
    CallerValueMap ungenutzt, abgelehnt;
    Besitz b;
    // The parameters are the data, a pointer to the map named ungenutzt, a null tax-number
    // definition and a pointer to the map of rejected values.
    b.z = boost::any_cast<Zuordnungen>(meta2test::datenart().getWertParams(
        MetaKey::EinfuelldatenAusVorjahr,
        {boost::any(static_cast<IDaten*>(&daten)), boost::any(&ungenutzt),
         boost::any(static_cast<IDefdatenSteuernummer*>(nullptr)), boost::any(&abgelehnt)}));
    ASSERT_EQ(b.z.size(), 1u);
    ASSERT_EQ(b.z[0].size(), 1u);
    EXPECT_EQ(text(b.z[0][0]), "gut");
    EXPECT_EQ(gruppe(b.z[0][0]), 1);
    EXPECT_EQ(abgelehnt.size(), 3u);
    // The key for transfer within VZ throws when given a single int parameter.
    EXPECT_THROW(meta2test::datenart().getWertParams(MetaKey::DatenuebernahmeInnerhalbVonVZ, {boost::any(1)}),
                 std::runtime_error);
}

// Calls buildMappings directly with one instance, so that an unknown repetition kind can be set.
TEST(Datenuebernahme, UnbekannteWiederholungsart) {
    static const Zielfeld z[] = {Zielfeld("/K/Daten/0300200[1,1]", KonvertierungsInformation(Konvertierungsart::NONE),
                                          false, false, IfCondition(), false),
                                 Zielfeld()};
    // Each vector of the instance holds one entry, for its single group.
    ZuordnungsInstanz i;
    i.zielMetadaten = &meta2test::datenart();
    i.gruppen = {{RtInternalIdentifier("/Q/9000001", {1, 1}, -2)}};
    i.listen = {ZielfeldListe(z, false)};
    // Kind 5 is none of the kinds 0, 1 or 4 used above, so buildMappings throws an error naming
    // it.
    i.wiederholungsarten = {5};
    i.indexPositionen = {0};
    i.nummern = {1};
    std::vector<ZuordnungsInstanz> instanzen{i};
    const TransferValueMap s{{RtInternalIdentifier("/Q/9000001", {1, 1}, -2), "x"}};
    try {
        buildMappings(instanzen, s, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Wiederholungsart 5");
    }
}

} // namespace
} // namespace varnokrules_35_0
