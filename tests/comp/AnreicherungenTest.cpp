/*
 * The tests exercise each enrichment step of the zrv2 pipeline on a small in-memory declaration,
 * control block or request, run it with the fixture's ProcessingContext, and then check the values
 * it wrote, its return code, the result object and the recorded log lines. Parameterised suites
 * hold one case per row, named after the row's first member. The MitMeta fixture registers field
 * ids with paths so that the steps that write by id can resolve them through getPfadName.
 * Tele-number tests drive the step's random draw through an injected seed function so results can
 * be reproduced.
 */
#include "comp/quorzrv2/AnreichernAnlageAUS.h"
#include "comp/quorzrv2/AnreichernContent.h"
#include "comp/quorzrv2/AnreichernControlData.h"
#include "comp/quorzrv2/AnreichernESt1A.h"
#include "comp/quorzrv2/AnreichernEmpfaenger.h"
#include "comp/quorzrv2/AnreichernOrdnungsbegriff.h"
#include "comp/quorzrv2/AnreichernTeleNummer.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/standin/ControlData.h"
#include "host/standin/ProcessingRequest.h"
#include "tests/comp/AnreicherungFakes.h"
#include "util/RandomGenerator.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using namespace quor::zrv2;

namespace {

// Every value in these tests sits at index [1, 1], the same index wert() and the steps are checked
// at.
ZRVIdentifier feld(const std::string& pfad) { return ZRVIdentifier(pfad, std::vector<int>{1, 1}); }

// ---------------------------------------------------------------- AnreichernContent

struct ContentFall {
    const char* name;
    const char* empfaenger;
    const char* erwartet;
};

class Content : public anreicherung::MitProtokoll, public testing::WithParamInterface<ContentFall> {};

// The step gets the recipient through the member pointer getEmpfaenger and writes it into the
// target field; "alt" stays whenever nothing would be left after trimming.
TEST_P(Content, StoresTheTrimmedRecipientOrLeavesTheField) {
    const ZRVIdentifier ziel = feld("/Vorsatzdat/Vorsatzdaten/Bundesfinanzamtsnummer");
    ZRVDaten daten;
    daten.setWert(ziel, "alt");
    daten.setEmpfaenger(GetParam().empfaenger);
    standin::ControlData control;
    Verarbeitungsergebnis ergebnis;
    AnreichernContent schritt(&ZRVDaten::getEmpfaenger, ziel);
    EXPECT_EQ(schritt.run(control, daten, context, ergebnis), 0);
    EXPECT_EQ(daten.getWert(ziel), GetParam().erwartet);
}

// Outer blanks, tabs and CR LF are removed, inner blanks stay, and empty or whitespace-only input
// writes nothing.
INSTANTIATE_TEST_SUITE_P(Faelle, Content,
                         testing::Values(ContentFall{"MitBlanks", " 9198 ", "9198"},
                                         ContentFall{"MitTabUndZeilenende", "\t9198\r\n", "9198"},
                                         ContentFall{"InnenBlankBleibt", " 91 98 ", "91 98"},
                                         ContentFall{"Leer", "", "alt"},
                                         ContentFall{"NurBlanks", " \t \n", "alt"}),
                         [](const testing::TestParamInfo<ContentFall>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- request-level recipient

class Empfaenger : public anreicherung::MitProtokoll {
protected:
    ZRVDaten& block(const std::string& art, const std::string& empfaenger) {
        // The list is handed to the request as a raw pointer through release, so the unique_ptr
        // does not delete it when block returns.
        auto liste = std::make_unique<ZRVNutzdatenListe>();
        auto daten = boost::make_shared<ZRVErklDaten>();
        daten->setEmpfaengerId(art);
        daten->setEmpfaenger(empfaenger);
        liste->add(daten);
        request.setNutzdaten(liste.release());
        return *daten;
    }
    standin::ProcessingRequest request;
    Verarbeitungsergebnis ergebnis;
};

struct EmpfaengerFall {
    const char* name;
    const char* art;
    const char* empfaenger;
    const char* erwartet;
};

class EmpfaengerArt : public Empfaenger, public testing::WithParamInterface<EmpfaengerFall> {};

// Whatever the payload's kind, the header's recipient kind is set to "L".
TEST_P(EmpfaengerArt, SetsRecipientAndKindL) {
    block(GetParam().art, GetParam().empfaenger);
    EXPECT_EQ(AnreichernEmpfaenger().run(request, context, ergebnis), 0);
    EXPECT_EQ(request.controlData().getEmpfaenger(), GetParam().erwartet);
    EXPECT_EQ(request.controlData().getEmpfaengerTyp(), "L");
}

// The expected texts come from Steuernummern::getLandText("Land " + number). For kind "F", "9198"
// yields "Land 91", so the first two digits are used; "3" yields "Land 3", and empty or
// non-numeric input yields 0. Kind "L" keeps the text, and other kinds keep it untrimmed.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EmpfaengerArt,
    testing::Values(EmpfaengerFall{"FinanzamtGibtLandtext", "F", "9198", "Land 91"},
                    EmpfaengerFall{"FinanzamtLeerIstLand0", "F", "", "Land 0"},
                    EmpfaengerFall{"FinanzamtNichtNumerischIstLand0", "F", "x198", "Land 0"},
                    EmpfaengerFall{"FinanzamtEinstellig", "F", "3", "Land 3"},
                    EmpfaengerFall{"LandUnveraendert", "L", "9", "9"},
                    EmpfaengerFall{"AndereArtUngetrimmt", "X", " OP ", " OP "}),
    [](const testing::TestParamInfo<EmpfaengerFall>& info) { return std::string(info.param.name); });

TEST_F(Empfaenger, WithoutPayloadListNothingIsTouched) {
    request.controlData().setEmpfaengerTyp("vorher");
    // No payload list returns 610001017; an empty list returns 610001032. Neither run changes the
    // recipient kind set before or the recipient.
    EXPECT_EQ(AnreichernEmpfaenger().run(request, context, ergebnis), 610001017);
    request.setNutzdaten(new ZRVNutzdatenListe);
    EXPECT_EQ(AnreichernEmpfaenger().run(request, context, ergebnis), 610001032);
    EXPECT_EQ(request.controlData().getEmpfaengerTyp(), "vorher");
    EXPECT_EQ(request.controlData().getEmpfaenger(), "");
    EXPECT_TRUE(geloggt(4, "Es liegen keine Nutzdaten vor"));
}

TEST_F(Empfaenger, FixedTextsOfTheQzpDataKindOverrideThePayloadHeader) {
    block("F", "9198");
    // The block's "F"/"9198" header is never read: each AnreichernControlData writes its fixed
    // text through the setter it was given.
    AnreichernControlData("L", &iface::IControlData::setEmpfaengerTyp).run(request, context, ergebnis);
    EXPECT_EQ(AnreichernControlData("OP", &iface::IControlData::setEmpfaenger).run(request, context, ergebnis), 0);
    EXPECT_EQ(request.controlData().getEmpfaengerTyp(), "L");
    EXPECT_EQ(request.controlData().getEmpfaenger(), "OP");
}

// ---------------------------------------------------------------- tele-number

class TeleNummer : public anreicherung::MitProtokoll {
protected:
    standin::ControlData control;
    ZRVErklDaten erkl;
    Verarbeitungsergebnis ergebnis;
};

TEST_F(TeleNummer, ReplacesTheSentNumberAndHandsTheSameToTheResult) {
    erkl.setTeleNummer("OLD");
    // A fixed seed makes the draw reproducible: the number must equal what
    // RandomGenerator(4711).randomId(3) gives.
    AnreichernTeleNummer schritt(false, [] { return 4711; });
    EXPECT_EQ(schritt.run(control, erkl, context, ergebnis), 0);
    const std::string tele = erkl.getTeleNummer();
    ASSERT_EQ(tele.size(), 3u);
    EXPECT_NE(tele, "OLD");
    EXPECT_EQ(ergebnis.getTelenummer(), tele);
    EXPECT_EQ(tele, quor::util::RandomGenerator(4711).randomId(3));
    // With the flag false the number goes only into the header and the result, not into the field.
    EXPECT_EQ(erkl.getWert(feld("/Vorsatz/TeleNummer")), "");
    EXPECT_TRUE(geloggt(1, "Telenummer wird generiert"));
}

TEST_F(TeleNummer, FlagAlsoStoresItAsFieldValue) {
    // With the flag true the same number is also stored as the value of /Vorsatz/TeleNummer.
    AnreichernTeleNummer schritt(true, [] { return 1; });
    schritt.run(control, erkl, context, ergebnis);
    EXPECT_EQ(erkl.getWert(feld("/Vorsatz/TeleNummer")), erkl.getTeleNummer());
}

TEST_F(TeleNummer, NeverHoldsBlockedTextsNorOOrZero) {
    // The blocked list mixes single characters and a two-character text; "XY" must not occur
    // anywhere in the number.
    steuernummern.sperrliste = {"A", "B", "1", "XY"};
    int seed = 0;
    AnreichernTeleNummer schritt(false, [&] { return seed; });
    // Over 300 seeds each number has three characters from 1-9 and A-Z, never O or 0, and nothing
    // from the list.
    for (seed = 0; seed < 300; ++seed) {
        schritt.run(control, erkl, context, ergebnis);
        const std::string& tele = erkl.getTeleNummer();
        ASSERT_EQ(tele.size(), 3u) << seed;
        ASSERT_EQ(tele.find_first_of("AB1O0"), std::string::npos) << tele;
        ASSERT_EQ(tele.find("XY"), std::string::npos) << tele;
        ASSERT_EQ(tele.find_first_not_of("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"), std::string::npos) << tele;
    }
}

// The blocked texts are taken from the host on every run: a changed list
// takes effect at once and the former one no longer applies.
TEST_F(TeleNummer, ChangedBlockedListTakesEffectAtOnce) {
    int seed = 0;
    AnreichernTeleNummer schritt(false, [&] { return seed; });
    // ziehe sets the list, draws 300 seeded numbers and counts those containing zeichen. Once "C"
    // is no longer blocked it reappears, which shows the list is not cached between runs.
    const auto ziehe = [&](const std::vector<std::string>& liste, const char* zeichen) {
        steuernummern.sperrliste = liste;
        int treffer = 0;
        for (seed = 0; seed < 300; ++seed) {
            schritt.run(control, erkl, context, ergebnis);
            treffer += erkl.getTeleNummer().find(zeichen) != std::string::npos ? 1 : 0;
        }
        return treffer;
    };
    EXPECT_EQ(ziehe({"C"}, "C"), 0);
    EXPECT_GT(ziehe({"D"}, "C"), 0);
    EXPECT_EQ(ziehe({"D"}, "D"), 0);
}

TEST_F(TeleNummer, UnseededRunsDrawFreshNumbers) {
    // Without a seed function, 20 runs must give at least two different numbers.
    AnreichernTeleNummer schritt(false);
    std::set<std::string> gesehen;
    for (int i = 0; i < 20; ++i) {
        schritt.run(control, erkl, context, ergebnis);
        gesehen.insert(erkl.getTeleNummer());
    }
    EXPECT_GT(gesehen.size(), 1u);
}

// ---------------------------------------------------------------- main-form values

class MitMeta : public anreicherung::MitProtokoll {
protected:
    // Fields are registered by id and path only, without containers: seven main-form fields and
    // four fields each for AUS_EM_R and AUS_EF_R.
    MitMeta() {
        for (const char* id : {"0100070", "0100071", "0100072", "0100073", "0100074", "0100075", "0100076"}) {
            meta.addFeld(id, std::string("/ESt1A/Allgemeine_Angaben/") + id);
        }
        for (const char* id : {"0600000", "0600001", "0600002", "0600003"}) {
            meta.addFeld(id, std::string("/AUS_EM_R/Familienstiftungen/") + id);
        }
        for (const char* id : {"0610000", "0610001", "0610002", "0610003"}) {
            meta.addFeld(id, std::string("/AUS_EF_R/Einkuenfte/") + id);
        }
    }
    // The value of a field id at [1, 1], or "-" when it has none.
    std::string wert(const std::string& id) const {
        // The id is resolved to its path through meta, as the steps do, so a wrong mapping shows
        // up here as "-".
        const auto& werte = erkl.getWerte();
        const std::string pfad = getPfadName(id, meta);
        const auto it = werte.find(feld(pfad));
        return it == werte.end() ? "-" : it->second;
    }

    anreicherung::Meta meta;
    standin::ControlData control;
    ZRVErklDaten erkl;
    Verarbeitungsergebnis ergebnis;
};

struct ESt1AFall {
    const char* name;
    const char* tele;
    const char* art;
    const char* adresse;
    std::size_t schluesselLaenge;
    const char* version;
    const char* bescheid;
    // expected 0100070, 0100071, 0100072, 0100076 ("-": none) and key piece lengths (0: none)
    const char* f70;
    const char* f71;
    const char* f72;
    const char* f76;
    std::size_t s73, s74, s75;
};

class ESt1A : public MitMeta, public testing::WithParamInterface<ESt1AFall> {};

TEST_P(ESt1A, WritesTheHeaderValuesInto0100070To0100076) {
    const ESt1AFall& f = GetParam();
    erkl.setTeleNummer(f.tele);
    erkl.setArtRueckuebermittlung(f.art);
    erkl.setAdresseRueckuebermittlung(f.adresse);
    std::string schluessel;
    // The key repeats a to z, so each piece can be matched back by concatenation.
    for (std::size_t i = 0; i < f.schluesselLaenge; ++i) {
        schluessel += static_cast<char>('a' + i % 26);
    }
    erkl.setSchluesselRueckuebermittlung(schluessel);
    erkl.setVersion(f.version);
    erkl.setRueckuebermittlungBescheid(f.bescheid);
    EXPECT_EQ(AnreichernESt1A(meta).run(control, erkl, context, ergebnis), 0);

    EXPECT_EQ(wert("0100070"), f.f70);
    EXPECT_EQ(wert("0100071"), f.f71);
    EXPECT_EQ(wert("0100072"), f.f72);
    EXPECT_EQ(wert("0100076"), f.f76);
    // A length of 0 means the field must stay unset; otherwise the pieces in order must join back
    // into the whole key.
    const std::size_t laengen[3] = {f.s73, f.s74, f.s75};
    const char* ids[3] = {"0100073", "0100074", "0100075"};
    std::string zusammen;
    for (int i = 0; i < 3; ++i) {
        if (laengen[i] == 0) {
            EXPECT_EQ(wert(ids[i]), "-") << ids[i];
        } else {
            EXPECT_EQ(wert(ids[i]).size(), laengen[i]) << ids[i];
            zusammen += wert(ids[i]);
        }
    }
    EXPECT_EQ(zusammen, schluessel);
    EXPECT_TRUE(geloggt(1, "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer"));
}

// The key is cut into pieces of at most 999: 2500 gives 999 + 999 + 502, 1000 gives 999 + 1, 1999
// gives 999 + 999 + 1. In version "2", "nein" gives 0100076 "2" and "ja" gives "1"; "Ja", version
// "1" and "2 " give nothing. An empty tele-number is still written, but empty kind and address are
// not. Values are taken untrimmed.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ESt1A,
    testing::Values(
        ESt1AFall{"Alles", "K3M", "3", "a@b.de", 2500, "2", "nein", "K3M", "3", "a@b.de", "2", 999, 999, 502},
        ESt1AFall{"LeereTeleWirdGeschrieben", "", "", "", 0, "", "", "", "-", "-", "-", 0, 0, 0},
        ESt1AFall{"UngetrimmtUebernommen", " K3M", " 3 ", " x ", 0, "1", "", " K3M", " 3 ", " x ", "-", 0, 0, 0},
        ESt1AFall{"Schluessel999", "K3M", "", "", 999, "", "", "K3M", "-", "-", "-", 999, 0, 0},
        ESt1AFall{"Schluessel1000", "K3M", "", "", 1000, "", "", "K3M", "-", "-", "-", 999, 1, 0},
        ESt1AFall{"Schluessel1998", "K3M", "", "", 1998, "", "", "K3M", "-", "-", "-", 999, 999, 0},
        ESt1AFall{"Schluessel1999", "K3M", "", "", 1999, "", "", "K3M", "-", "-", "-", 999, 999, 1},
        ESt1AFall{"BescheidJa", "K3M", "", "", 0, "2", "ja", "K3M", "-", "-", "1", 0, 0, 0},
        ESt1AFall{"BescheidAndererText", "K3M", "", "", 0, "2", "Ja", "K3M", "-", "-", "-", 0, 0, 0},
        ESt1AFall{"BescheidNurInVersion2", "K3M", "", "", 0, "1", "ja", "K3M", "-", "-", "-", 0, 0, 0},
        ESt1AFall{"Version2MitBlankZaehltNicht", "K3M", "", "", 0, "2 ", "ja", "K3M", "-", "-", "-", 0, 0, 0}),
    [](const testing::TestParamInfo<ESt1AFall>& info) { return std::string(info.param.name); });

TEST_F(MitMeta, ESt1AKeepsAFieldThatHasNoHeaderValueAndOverwritesTheTeleNumber) {
    // 0100072 has no header value here, so the sent text stays, while 0100070 is overwritten with
    // the empty tele-number.
    erkl.setWert(feld("/ESt1A/Allgemeine_Angaben/0100072"), "gesendet");
    erkl.setWert(feld("/ESt1A/Allgemeine_Angaben/0100070"), "ABC");
    AnreichernESt1A(meta).run(control, erkl, context, ergebnis);
    EXPECT_EQ(wert("0100072"), "gesendet");
    EXPECT_EQ(wert("0100070"), "");
}

TEST_F(MitMeta, UnknownFieldIdRaisesTheMetadataError) {
    // An empty Meta knows no field ids, so resolving the first id fails with std::runtime_error.
    anreicherung::Meta leer;
    EXPECT_THROW(AnreichernESt1A(leer).run(control, erkl, context, ergebnis), std::runtime_error);
}

// ---------------------------------------------------------------- foreign-income forms

struct AusFall {
    const char* name;
    int person;
    std::vector<std::string> vordrucke;
    std::vector<std::string> markiert;
};

class AnlageAUS : public MitMeta, public testing::WithParamInterface<AusFall> {};

TEST_P(AnlageAUS, MarksTheFieldsOfThePersonsForms) {
    const AusFall& f = GetParam();
    for (const auto& v : f.vordrucke) {
        // One value per form marks it as present; only the form name in the first path component
        // matters.
        erkl.setWert(feld("/" + v + "/Abschnitt/Wert"), "1");
    }
    EXPECT_EQ(AnreichernAnlageAUS(f.person, meta).run(control, erkl, context, ergebnis), 0);
    std::vector<std::string> markiert;
    for (const char* id : {"0600000", "0600001", "0600002", "0600003", "0610000", "0610001", "0610002", "0610003"}) {
        const std::string w = wert(id);
        if (w != "-") {
            EXPECT_EQ(w, "X") << id;
            markiert.push_back(id);
        }
    }
    EXPECT_EQ(markiert, f.markiert);
}

// Person 0 marks the AUS_EM fields and person 1 the AUS_EF fields. An R form marks the first two
// fields, and a V form marks all four, also when the R form is present too. The other person's
// forms, or none, mark nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnlageAUS,
    testing::Values(AusFall{"PersonANurR", 0, {"AUS_EM_R"}, {"0600000", "0600001"}},
                    AusFall{"PersonANurV", 0, {"AUS_EM_V"}, {"0600000", "0600001", "0600002", "0600003"}},
                    AusFall{"PersonABeide", 0, {"AUS_EM_V", "AUS_EM_R"}, {"0600000", "0600001", "0600002", "0600003"}},
                    AusFall{"PersonAFormenVonB", 0, {"AUS_EF_V", "AUS_EF_R"}, {}},
                    AusFall{"PersonBNurR", 1, {"AUS_EF_R"}, {"0610000", "0610001"}},
                    AusFall{"PersonBNurV", 1, {"AUS_EF_V"}, {"0610000", "0610001", "0610002", "0610003"}},
                    AusFall{"KeineForm", 1, {"ESt1A"}, {}}),
    [](const testing::TestParamInfo<AusFall>& info) { return std::string(info.param.name); });

// A form counts as present by the first component of a value's path alone, wherever
// its values stand among the others; a path without leading '/' is read as before.
TEST_F(MitMeta, AnlageAUSFindsTheFormByTheFirstPathComponent) {
    struct Fall {
        std::vector<std::string> pfade;
        bool markiert;
    };
    // Only an exact "AUS_EM_V" followed by '/' counts: "/AUS_EM_V" alone fails and "/AUS_EM_V/"
    // succeeds. The first character is skipped even when it is not '/', so "XAUS_EM_V/A/W" counts.
    // 0600002 is checked because only a V form marks it.
    const Fall faelle[] = {
        {{"/AUS_EM_VX/A/W", "/AUS_EM/A/W", "/AUS_EM_/A/W", "/AUS_EM_U/A/W"}, false},
        {{"/AUS_EM_V"}, false},
        {{"/N/AUS_EM_V/W"}, false},
        {{"/A/W", "/AUS_EM_V/A/W", "/AUS_EM_VX/A/W", "/Z/W"}, true},
        {{"/AUS_EM_V/"}, true},
        {{"/AUS_EM_U/A/W", "/AUS_EM_V/W"}, true},
        {{"XAUS_EM_V/A/W"}, true},
        {{"/ESt1A/A/W", "XAUS_EM_V/A/W"}, true},
    };
    for (const Fall& f : faelle) {
        ZRVErklDaten daten;
        for (const std::string& pfad : f.pfade) {
            daten.setWert(feld(pfad), "1");
        }
        EXPECT_EQ(AnreichernAnlageAUS(0, meta).run(control, daten, context, ergebnis), 0);
        EXPECT_EQ(daten.getWert(feld(getPfadName("0600002", meta))), f.markiert ? "X" : "") << f.pfade.front();
    }
}

TEST_F(MitMeta, AnlageAUSRefusesAnUnknownPerson) {
    // A person other than 0 or 1 is rejected already in the constructor.
    EXPECT_THROW(AnreichernAnlageAUS(2, meta), std::invalid_argument);
    EXPECT_THROW(AnreichernAnlageAUS(-1, meta), std::invalid_argument);
}

// ---------------------------------------------------------------- Ordnungsbegriff

class FesterBegriff : public IOrdnungsbegriff {
public:
    explicit FesterBegriff(std::string text) : text_(std::move(text)) {}
    // Counts its calls, so tests can see whether the step asked for a key at all.
    std::string build(iface::IControlData&, ZRVErklDaten&, const ProcessingContext&) override {
        ++aufrufe;
        return text_;
    }
    int aufrufe = 0;

private:
    std::string text_;
};

struct BegriffFall {
    const char* name;
    const char* ordNrArt;
    const char* begriff;
    bool alsFeldwert;
    int code;
    const char* stNr;          // expected header tax number
    const char* feldwert;      // expected value of "/Vorsatz/Ordnungsbegriff"
    const char* ergebnisWert;  // expected Ordnungsbegriff of the result
    int aufrufe;
};

class Ordnungsbegriff : public anreicherung::MitProtokoll, public testing::WithParamInterface<BegriffFall> {};

// Only the exact kind "O" asks the builder. A 13-character answer goes into the header tax number,
// or into the field when alsFeldwert is set, and always into the result. Any other length returns
// 610001032, stores nothing and logs at level 4.
TEST_P(Ordnungsbegriff, NewRegistrationGetsThe13CharacterKey) {
    const BegriffFall& f = GetParam();
    standin::ControlData control;
    ZRVErklDaten erkl;
    erkl.setOrdNrArt(f.ordNrArt);
    erkl.setStNr("2893081508152");
    Verarbeitungsergebnis ergebnis;
    auto builder = boost::make_shared<FesterBegriff>(f.begriff);
    EXPECT_EQ(AnreichernOrdnungsbegriff(builder, f.alsFeldwert).run(control, erkl, context, ergebnis), f.code);
    EXPECT_EQ(erkl.getStNr(), f.stNr);
    EXPECT_EQ(erkl.getWert(feld("/Vorsatz/Ordnungsbegriff")), f.feldwert);
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), f.ergebnisWert);
    EXPECT_EQ(builder->aufrufe, f.aufrufe);
    EXPECT_EQ(geloggt(2, "Neuaufnahme einer Erklaerungssteuer"), f.aufrufe == 1);
    EXPECT_EQ(geloggt(4, "Ordnungsmerkmal ist nicht 13 Zeichen lang"), f.code != 0);
}

// "9198MSRK35A7K" has 13 characters; the 10- and 14-character variants fail. Kind "S", empty, or "
// O" with a blank are not trimmed to "O", so they never call the builder and leave the tax number
// as sent.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ordnungsbegriff,
    testing::Values(
        BegriffFall{"NeuaufnahmeWirdStNr", "O", "9198MSRK35A7K", false, 0, "9198MSRK35A7K", "", "9198MSRK35A7K", 1},
        BegriffFall{"NeuaufnahmeAlsFeldwert", "O", "9198MSRK35A7K", true, 0, "2893081508152", "9198MSRK35A7K",
                    "9198MSRK35A7K", 1},
        BegriffFall{"ZehnZeichen", "O", "9198MSRK35", false, 610001032, "2893081508152", "", "", 1},
        BegriffFall{"VierzehnZeichen", "O", "9198MSRK35A7KX", false, 610001032, "2893081508152", "", "", 1},
        BegriffFall{"MitSteuernummer", "S", "9198MSRK35A7K", false, 0, "2893081508152", "", "", 0},
        BegriffFall{"OhneArt", "", "9198MSRK35A7K", false, 0, "2893081508152", "", "", 0},
        BegriffFall{"ArtUngetrimmt", " O", "9198MSRK35A7K", false, 0, "2893081508152", "", "", 0}),
    [](const testing::TestParamInfo<BegriffFall>& info) { return std::string(info.param.name); });

} // namespace
