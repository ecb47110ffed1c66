/*
 * Tests three enrichment steps for income tax declarations: building the Ordnungsmerkmal of a new
 * registration, copying certificate facts into the TOLM fields, and converting a tax number into
 * its form field. The EStTest fixture registers the target fields in the fake metadata and offers
 * neuaufnahme for a complete new registration, wert to read a field at indices [1, 1], and anzahl
 * to count protocol lines. Tests run either a step's run, checking code, fields and log, or
 * EStOrdnungsmerkmal::build and datumsteil directly.
 */
#include "comp/quorzrv2/AnreichernOrdnungsbegriff.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "est/AnreichernStNr.h"
#include "est/AnreichernTOLM.h"
#include "est/EStOrdnungsmerkmal.h"
#include "host/standin/ControlData.h"
#include "tests/comp/AnreicherungFakes.h"

#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standin = quor::plugin2::standin;
using quor::est::AnreichernStNr;
using quor::est::AnreichernTOLM;
using quor::est::EStOrdnungsmerkmal;
using quor::zrv2::Verarbeitungsergebnis;
using quor::zrv2::ZRVErklDaten;
using quor::zrv2::ZRVIdentifier;

namespace {

// Every field the tests touch sits at indices [1, 1].
ZRVIdentifier feld(const std::string& pfad) { return ZRVIdentifier(pfad, std::vector<int>{1, 1}); }

class EStTest : public anreicherung::MitProtokoll {
protected:
    // Only fields registered here can be written by the steps under test.
    EStTest() {
        meta.addFeld("0100010", "/ESt1A/Allgemeine_Angaben/0100010");
        meta.addFeld("0100201", "/ESt1A/Allgemeine_Angaben/0100201");
        meta.addFeld("0100301", "/ESt1A/Allgemeine_Angaben/0100301");
        meta.addFeld("0100401", "/ESt1A/Allgemeine_Angaben/0100401");
        meta.addFeld("0100604", "/ESt1A/Allgemeine_Angaben/TOLM/0100604");
        meta.addFeld("TOLM_Online_Zertifikatsdatenabfrage", "/ESt1A/TOLM/TOLM_Online_Zertifikatsdatenabfrage");
        meta.addFeld("TOLM_Zertifikat_IdNr", "/ESt1A/TOLM/TOLM_Zertifikat_IdNr");
        meta.addFeld("TOLM_Zertifikat_StnrOrganisation", "/ESt1A/TOLM/TOLM_Zertifikat_StnrOrganisation");
    }
    // A complete new registration: tax office 9198, Erika Mustermann, born 31.12.1999, tele-number A7K.
    void neuaufnahme() {
        erkl.setOrdNrArt("O");
        erkl.setEmpfaenger("9198");
        erkl.setWert(feld("/ESt1A/Allgemeine_Angaben/0100201"), "Mustermann");
        erkl.setWert(feld("/ESt1A/Allgemeine_Angaben/0100301"), "Erika");
        erkl.setWert(feld("/ESt1A/Allgemeine_Angaben/0100401"), "31.12.1999");
        erkl.setTeleNummer("A7K");
    }
    // The value at [1, 1] of a path, or "-" when it has none.
    std::string wert(const std::string& pfad) const {
        // Looks up the exact identifier with indices [1, 1]; a value at other indices is reported
        // as "-".
        const auto it = erkl.getWerte().find(feld(pfad));
        return it == erkl.getWerte().end() ? "-" : it->second;
    }
    int anzahl(int level, const std::string& text) const {
        int n = 0;
        for (const auto& e : protokoll.eintraege()) {
            // Adds one for each entry with exactly this level and text.
            n += e.level == level && e.text == text;
        }
        return n;
    }

    anreicherung::Meta meta;
    standin::ControlData control;
    ZRVErklDaten erkl;
    Verarbeitungsergebnis ergebnis;
};

// ---------------------------------------------------------------- Ordnungsmerkmal

TEST_F(EStTest, NewRegistrationGetsThe13CharacterOrdnungsmerkmalAsTaxNumberAndResult) {
    neuaufnahme();
    erkl.setStNr("");
    // The new registration has an empty tax number, so the built 13-character key replaces it and
    // becomes the result's Ordnungsbegriff.
    quor::zrv2::AnreichernOrdnungsbegriff schritt(boost::make_shared<EStOrdnungsmerkmal>(meta), false);
    EXPECT_EQ(schritt.run(control, erkl, context, ergebnis), 0);
    // The key is the receiver 9198, two characters for the surname, two for the first name, the
    // date digit sum 35 for 31.12.1999, and the tele-number A7K.
    EXPECT_EQ(erkl.getStNr(), "9198MSRK35A7K");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "9198MSRK35A7K");
    // The new registration line appears twice in the protocol.
    EXPECT_EQ(anzahl(2, "Neuaufnahme einer Erklaerungssteuer"), 2);
    // Without an assessment year 2010 the second-page note field stays empty.
    EXPECT_EQ(wert("/ESt1A/Allgemeine_Angaben/0100010"), "-");
}

TEST_F(EStTest, WithoutTeleNumberTheKeyHasTenCharactersAndTheBlockFails) {
    neuaufnahme();
    erkl.setTeleNummer("");
    erkl.setStNr("2893081508152");
    // build still returns the 10-character key without the tele-number part.
    EXPECT_EQ(EStOrdnungsmerkmal(meta).build(control, erkl, context), "9198MSRK35");
    quor::zrv2::AnreichernOrdnungsbegriff schritt(boost::make_shared<EStOrdnungsmerkmal>(meta), false);
    // The block rejects a key that is not 13 characters with 610001032 and leaves both the tax
    // number and the Ordnungsbegriff unchanged.
    EXPECT_EQ(schritt.run(control, erkl, context, ergebnis), 610001032);
    EXPECT_EQ(erkl.getStNr(), "2893081508152");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "");
    EXPECT_TRUE(geloggt(4, "Ordnungsmerkmal: Telenummer wurde nicht generiert"));
    EXPECT_TRUE(geloggt(4, "Ordnungsmerkmal ist nicht 13 Zeichen lang"));
}

struct FehltFall {
    const char* name;
    const char* leer; // which part is empty
    const char* ergebnis;
    const char* log;
};

class FehlenderTeil : public EStTest, public testing::WithParamInterface<FehltFall> {};

TEST_P(FehlenderTeil, IsLoggedAndTheBuildGoesOn) {
    neuaufnahme();
    const std::string teil = GetParam().leer;
    if (teil == "Empfaenger") {
        erkl.setEmpfaenger("");
    } else if (teil == "Tele") {
        erkl.setTeleNummer("");
    } else {
        // Any other part names the last path segment of the field to clear.
        erkl.setWert(feld("/ESt1A/Allgemeine_Angaben/" + teil), "");
    }
    EXPECT_EQ(EStOrdnungsmerkmal(meta).build(control, erkl, context), GetParam().ergebnis);
    EXPECT_EQ(anzahl(4, GetParam().log), 1);
    int fehler = 0;
    for (const auto& e : protokoll.eintraege()) {
        fehler += e.level == 4;
    }
    // No other level 4 line may appear, so each missing part is reported once and nothing else
    // fails.
    EXPECT_EQ(fehler, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FehlenderTeil,
    testing::Values(
        FehltFall{"Empfaenger", "Empfaenger", "MSRK35A7K", "Ordnungsmerkmal: Kein Empfaenger angegeben"},
        FehltFall{"Name", "0100201", "9198XXRK35A7K",
                  "Ordnungsmerkmal: Name des Steuerpflichtigen nicht im Steuerfall enthalten"},
        FehltFall{"Vorname", "0100301", "9198MSXX35A7K",
                  "Ordnungsmerkmal: Vorname des Steuerpflichtigen nicht im Steuerfall enthalten"},
        FehltFall{"Geburtsdatum", "0100401", "9198MSRK00A7K",
                  "Ordnungsmerkmal: Geburtsdatum des Steuerpflichtigen nicht im Steuerfall enthalten"},
        FehltFall{"Tele", "Tele", "9198MSRK35", "Ordnungsmerkmal: Telenummer wurde nicht generiert"}),
    [](const testing::TestParamInfo<FehltFall>& info) { return std::string(info.param.name); });

struct DatumFall {
    const char* name;
    const char* datum;
    const char* teil;
};

class Datumsteil : public testing::TestWithParam<DatumFall> {};

TEST_P(Datumsteil, IsTheDigitSumInTwoCharacters) {
    EXPECT_EQ(EStOrdnungsmerkmal::datumsteil(GetParam().datum), GetParam().teil);
}

// Fourteen nines sum to 126, of which only the first two characters "12" are kept; no digits give
// "00".
INSTANTIATE_TEST_SUITE_P(Faelle, Datumsteil,
                         testing::Values(DatumFall{"Einstellig", "01.01.2000", "04"},
                                         DatumFall{"Zweistellig", "31.12.1999", "35"},
                                         DatumFall{"Leer", "", "00"},
                                         DatumFall{"OhneZiffern", "ab.cd", "00"},
                                         DatumFall{"DreistelligAbgeschnitten", "99999999999999", "12"}),
                         [](const testing::TestParamInfo<DatumFall>& info) { return std::string(info.param.name); });

TEST_F(EStTest, AssessmentYear2010AlsoNotesTheSecondPage) {
    neuaufnahme();
    // An assessment year containing 2010 also fills 0100010 with the second-page note, while the
    // key stays the same.
    meta.werte.set("VZ", std::string("VZ 2010"));
    EXPECT_EQ(EStOrdnungsmerkmal(meta).build(control, erkl, context), "9198MSRK35A7K");
    EXPECT_EQ(wert("/ESt1A/Allgemeine_Angaben/0100010"), "siehe Seite 2 ff.");
}

TEST_F(EStTest, NoPersonalValueIsLogged) {
    neuaufnahme();
    EStOrdnungsmerkmal(meta).build(control, erkl, context);
    for (const auto& e : protokoll.eintraege()) {
        // No protocol line may contain the receiver, the names, the date or the tele-number of the
        // registration.
        for (const char* geheim : {"9198", "Mustermann", "Erika", "31.12.1999", "A7K"}) {
            EXPECT_EQ(e.text.find(geheim), std::string::npos) << e.text;
        }
    }
}

// ---------------------------------------------------------------- electronic delivery

struct TolmFall {
    const char* name;
    bool online;
    const char* id;
    const char* vz;
    const char* online_;        // expected TOLM_Online_Zertifikatsdatenabfrage ("-": none)
    const char* idNr;           // expected TOLM_Zertifikat_IdNr
    const char* f0100604;       // expected 0100604
    const char* organisation;   // expected TOLM_Zertifikat_StnrOrganisation
};

class Tolm : public EStTest, public testing::WithParamInterface<TolmFall> {};

// The step always returns 0 and logs its level 1 line, whether or not anything is copied.
TEST_P(Tolm, CopiesTheCertificateFacts) {
    const TolmFall& f = GetParam();
    control.setOnlineZertifikatsdatenabfrage(f.online);
    control.setZertifikatId(f.id);
    // The year is read from the VZ metadata value, so a case with an empty VZ only works when the
    // year is never needed.
    meta.werte.set("VZ", std::string(f.vz));
    EXPECT_EQ(AnreichernTOLM(meta).run(control, erkl, context, ergebnis), 0);
    EXPECT_EQ(wert("/ESt1A/TOLM/TOLM_Online_Zertifikatsdatenabfrage"), f.online_);
    EXPECT_EQ(wert("/ESt1A/TOLM/TOLM_Zertifikat_IdNr"), f.idNr);
    EXPECT_EQ(wert("/ESt1A/Allgemeine_Angaben/TOLM/0100604"), f.f0100604);
    EXPECT_EQ(wert("/ESt1A/TOLM/TOLM_Zertifikat_StnrOrganisation"), f.organisation);
    EXPECT_TRUE(geloggt(1, "Anreichern der für die TOLM-Prüfungen benötigten Felder"));
}

// Without the query nothing is written. With it, the online flag is set to "true"; an 11-character
// id goes to 0100604 from 2018 on and to TOLM_Zertifikat_IdNr before, a 13-character id goes to
// the organisation field, and other lengths are not copied. The length is taken untrimmed: "
// 234567890 " counts 11 and is copied with its spaces.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tolm,
    testing::Values(TolmFall{"OhneAbfrageNichts", false, "12345678901", "2018", "-", "-", "-", "-"},
                    TolmFall{"IdNr2018", true, "12345678901", "2018", "true", "-", "12345678901", "-"},
                    TolmFall{"IdNrVor2018", true, "12345678901", "2017", "true", "12345678901", "-", "-"},
                    TolmFall{"IdNrUngetrimmt", true, " 234567890 ", "2018", "true", "-", " 234567890 ", "-"},
                    TolmFall{"Organisation", true, "2893081508152", "2018", "true", "-", "-", "2893081508152"},
                    TolmFall{"ZwoelfZeichen", true, "123456789012", "2018", "true", "-", "-", "-"},
                    TolmFall{"LeereId", true, "", "", "true", "-", "-", "-"}),
    [](const testing::TestParamInfo<TolmFall>& info) { return std::string(info.param.name); });

TEST_F(EStTest, TolmWithAnAssessmentYearWithoutDigitsFailsOnlyWhenItNeedsTheYear) {
    control.setOnlineZertifikatsdatenabfrage(true);
    meta.werte.set("VZ", std::string("VZ"));
    control.setZertifikatId("12345678901");
    // With an 11-character id the year is needed, and reading "VZ" as a number throws
    // boost::bad_lexical_cast out of run.
    EXPECT_THROW(AnreichernTOLM(meta).run(control, erkl, context, ergebnis), boost::bad_lexical_cast);
    control.setZertifikatId("2893081508152");
    // A 13-character id goes to the organisation field without reading the year, so the same VZ
    // causes no failure.
    EXPECT_EQ(AnreichernTOLM(meta).run(control, erkl, context, ergebnis), 0);
}

// ---------------------------------------------------------------- tax number of 2010

struct StNrFall {
    const char* name;
    const char* ordNrArt;
    const char* stNr;
    const char* feldwert;    // expected target value ("-": none)
    const char* umgesetzt;   // what the service was asked ("" : not asked)
    bool fehlerLog;
};

class StNr : public EStTest, public testing::WithParamInterface<StNrFall> {};

TEST_P(StNr, ConvertsANamedTaxNumberIntoTheField) {
    const StNrFall& f = GetParam();
    erkl.setOrdNrArt(f.ordNrArt);
    erkl.setStNr(f.stNr);
    // The step writes into the field given at construction and returns 0 even when no conversion
    // is possible.
    EXPECT_EQ(AnreichernStNr(feld("/ESt1A/Allgemeine_Angaben/0100005")).run(control, erkl, context, ergebnis), 0);
    EXPECT_EQ(wert("/ESt1A/Allgemeine_Angaben/0100005"), f.feldwert);
    EXPECT_EQ(steuernummern.letzteUmsetzung, f.umgesetzt);
    EXPECT_EQ(geloggt(4, "Die uebergebene Steuernummer kann nicht angereichert werden"), f.fehlerLog);
    // The declaration's own tax number is never changed, not even trimmed.
    EXPECT_EQ(erkl.getStNr(), f.stNr);
}

// Only number kind "S" asks the service, with the trimmed number; " 2893081508152 " is asked as
// "2893081508152" and filled as "930/81508152". A number the service cannot convert leaves the
// field empty with a level 4 line, while an empty trimmed number, kind "O" and the untrimmed kind
// "S " ask nothing and log nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StNr,
    testing::Values(StNrFall{"Umgesetzt", "S", " 2893081508152 ", "930/81508152", "2893081508152", false},
                    StNrFall{"NichtUmsetzbar", "S", "28930815", "-", "28930815", true},
                    StNrFall{"LeerNachTrim", "S", " \t", "-", "", false},
                    StNrFall{"Neuaufnahme", "O", "2893081508152", "-", "", false},
                    StNrFall{"ArtUngetrimmt", "S ", "2893081508152", "-", "", false}),
    [](const testing::TestParamInfo<StNrFall>& info) { return std::string(info.param.name); });

} // namespace
