/*
 * Checks the generated metadata tables of quor_10_2018 against the instance built from them:
 * properties answered by getProperty with their exact boost::any types, the null-terminated
 * container table, the chunked field table, the set of legal UTF-16 units, per-field formats and
 * parameters, value validation and the recognition of undescribed fields. Helpers walk the raw
 * records, and most tests compare what Meta_quor_10_2018 or MetaDatenartVZApp answer with those
 * records. The Generator fixture copies fields.tsv into a temporary directory per process and
 * test, edits one cell, runs the Python table generator on it and reads its error output, so each
 * failure case concerns a single known line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "formats/FormatParameter.h"
#include "generated/quor_10_2018/MetaTabellen.h"
#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "formats/FormatDefinitionFactory.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"

namespace {

using namespace varnokrules_35_0;
using quor_10_2018::Meta_quor_10_2018;

// ---- getProperty ---------------------------------------------------------------------------

enum class Art { Text, Zeichen, Flag, Leer };

// One getProperty case: name labels the test instance, key is passed to getProperty, and art
// chooses which one of text, zeichen or flag is compared; the other two are unused for that case,
// and Leer expects an empty boost::any.
struct PropertyFall {
    const char* name;
    const char* key;
    Art art;
    const char* text;
    char zeichen;
    bool flag;
};

class GetPropertyTest : public ::testing::TestWithParam<PropertyFall> {};

TEST_P(GetPropertyTest, AnswersWithTheExactType) {
    const PropertyFall& f = GetParam();
    const boost::any wert = Meta_quor_10_2018::getProperty(f.key);
    switch (f.art) {
    case Art::Text:
        // The type is asserted before any_cast, because any_cast with the wrong type throws
        // bad_any_cast instead of failing with a readable message.
        ASSERT_EQ(wert.type(), typeid(std::string));
        EXPECT_EQ(boost::any_cast<std::string>(wert), f.text);
        break;
    case Art::Zeichen:
        ASSERT_EQ(wert.type(), typeid(char));
        EXPECT_EQ(boost::any_cast<char>(wert), f.zeichen);
        break;
    case Art::Flag:
        ASSERT_EQ(wert.type(), typeid(bool));
        EXPECT_EQ(boost::any_cast<bool>(wert), f.flag);
        break;
    case Art::Leer:
        EXPECT_TRUE(wert.empty());
        break;
    }
}

// Name and key differ only for the Feldnamen_Eindeutig row, whose name is just the test label;
// AppVersion and MaxAnzahlUSB are accepted keys that answer an empty value, unlike the unknown
// keys tested below, which throw.
const PropertyFall kPropertyFaelle[] = {
    {"Datenart", "Datenart", Art::Text, "10", 0, false},
    {"LangName", "LangName", Art::Text, "10", 0, false},
    {"AppVersion", "AppVersion", Art::Leer, nullptr, 0, false},
    {"Version", "Version", Art::Text, "1.4", 0, false},
    {"Anwendung", "Anwendung", Art::Text, "quor", 0, false},
    {"BranchUrsprung", "BranchUrsprung", Art::Text, "2.10", 0, false},
    {"VRVersion", "VRVersion", Art::Text, "35.0.1", 0, false},
    {"Dezimaltrenner", "Dezimaltrenner", Art::Zeichen, nullptr, ',', false},
    {"VZbasiert", "VZbasiert", Art::Flag, nullptr, 0, true},
    {"MaxAnzahlUSB", "MaxAnzahlUSB", Art::Leer, nullptr, 0, false},
    {"VRServletname", "VRServletname", Art::Text, "generator version 5.0.1 (Build: 2019-05-31T18:49:23MESZ)", 0,
     false},
    {"FeldnamenEindeutig", "Feldnamen_Eindeutig", Art::Flag, nullptr, 0, true},
    {"MitOberflaeche", "MitOberflaeche", Art::Flag, nullptr, 0, false},
    {"Teilgenerierung", "Teilgenerierung", Art::Flag, nullptr, 0, false},
    {"Jahressteuer", "Jahressteuer", Art::Flag, nullptr, 0, true},
    {"VZ", "VZ", Art::Text, "2018", 0, false},
};

// Each instance is named after its name field, so a failure reads as, for example,
// Schluessel/GetPropertyTest.AnswersWithTheExactType/Version.
INSTANTIATE_TEST_SUITE_P(Schluessel, GetPropertyTest, ::testing::ValuesIn(kPropertyFaelle),
                         [](const ::testing::TestParamInfo<PropertyFall>& i) { return std::string(i.param.name); });

// The value of VRHostname is not fixed here; only its type and that it is not empty are checked.
TEST(GetProperty, HostNameIsAShortText) {
    const boost::any wert = Meta_quor_10_2018::getProperty("VRHostname");
    ASSERT_EQ(wert.type(), typeid(std::string));
    EXPECT_FALSE(boost::any_cast<std::string>(wert).empty());
}

// Installs a global locale that groups thousands by three with '.', under which a year written
// through a freshly made stream would read "2.018"; expecting "2018" shows VZ is not formatted
// under the global locale.
TEST(GetProperty, VzIgnoresTheGlobalLocale) {
    // The first global call is only there to capture the locale in force before the test in alt;
    // the locale it installs is replaced at once by the grouping one.
    const std::locale alt = std::locale::global(std::locale(std::locale::classic(), new std::numpunct<char>()));
    struct Gruppiert : std::numpunct<char> {
        std::string do_grouping() const override { return "\3"; }
        char do_thousands_sep() const override { return '.'; }
    };
    std::locale::global(std::locale(std::locale::classic(), new Gruppiert));
    const boost::any wert = Meta_quor_10_2018::getProperty("VZ");
    // The previous global locale is restored right after the call, before any expectation, so
    // later tests do not run under the grouping locale.
    std::locale::global(alt);
    EXPECT_EQ(boost::any_cast<std::string>(wert), "2018");
}

TEST(GetProperty, RefusesKeysOutsideItsTable) {
    // Keys differing only by case, the empty key and keys that belong to other tables all have to
    // throw runtime_error with this exact message; a key that returns instead is recorded by
    // ADD_FAILURE.
    for (const char* key : {"ZielDatenart", "datenart", "VZFuerDatumsErgaenzung", "EncodingUTF8", ""}) {
        try {
            Meta_quor_10_2018::getProperty(key);
            ADD_FAILURE() << "no error for key '" << key << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!") << key;
        }
    }
}

// ---- container table -----------------------------------------------------------------------

std::vector<const GenContainerRecord*> alleContainer() {
    // Collects container records up to the terminating record, whose pfadName is null.
    std::vector<const GenContainerRecord*> out;
    for (const GenContainerRecord* c = quor_10_2018::containerRecords(); c->pfadName != nullptr; ++c)
        out.push_back(c);
    return out;
}

// Besides the count, it checks that forms come in this order with their maximum counts, that each
// nested container follows its parent and has maxAnzahl 0, that no path repeats, and that index
// fields and USB values are unset throughout.
TEST(ContainerTabelle, Holds297RecordsWithFormsInRunOrder) {
    const auto container = alleContainer();
    ASSERT_EQ(container.size(), 297u);
    EXPECT_EQ(quor_10_2018::anzahlContainerRecords(), 297);
    const std::vector<std::pair<std::string, int>> erwartet = {
        {"/ESt1A", 1}, {"/WA_ESt", 1}, {"/ESt1A_U", 99}, {"/Kind", 14}, {"/L", 99}, {"/WB", 9}, {"/G", 2},
        {"/Zins_EM", 99}, {"/Zins_EF", 99}, {"/S", 2}, {"/N", 2}, {"/N_AUS_EM", 99}, {"/N_AUS_EF", 99},
        {"/N_GRE_EM", 9}, {"/N_GRE_EF", 9}, {"/KAP", 2}, {"/KAP_BET", 2}, {"/KAP_I_EM_V", 1},
        {"/KAP_I_EM_R", 999}, {"/KAP_I_EF_V", 1}, {"/KAP_I_EF_R", 999}, {"/AUS_EM_V", 100}, {"/AUS_EM_R", 1},
        {"/AUS_EF_V", 100}, {"/AUS_EF_R", 1}, {"/R", 2}, {"/SO", 1}, {"/V", 999}, {"/V_Z", 1}, {"/FW", 99},
        {"/VOR", 1}, {"/AV", 1}, {"/13a", 9}, {"/AV13a", 9}, {"/Vorsatzdat", 1}, {"/StBer_Zus", 1}};
    std::vector<std::pair<std::string, int>> formen;
    std::set<std::string> gesehen;
    for (const GenContainerRecord* c : container) {
        const std::string pfad = c->pfadName;
        // For "/ESt1A/Allgemeine_Angaben" the parent is "/ESt1A"; for "/ESt1A" the last slash is
        // at position 0, the parent is empty and the record counts as a form.
        const std::string eltern = pfad.substr(0, pfad.rfind('/'));
        if (eltern.empty()) {
            formen.emplace_back(pfad, c->maxAnzahl);
        } else {
            // A child only needs its parent somewhere earlier in the table, not directly before
            // it.
            EXPECT_TRUE(gesehen.count(eltern)) << pfad << " before its parent";
            EXPECT_EQ(c->maxAnzahl, 0) << pfad;
        }
        EXPECT_TRUE(gesehen.insert(pfad).second) << pfad;
        EXPECT_STREQ(c->indexFelder, "") << pfad;
        EXPECT_EQ(c->maxUsb, -1) << pfad;
        EXPECT_STREQ(c->usbIndexFeld, "") << pfad;
    }
    // Only forms are compared with erwartet; the sections between forms are checked by the loop
    // above.
    EXPECT_EQ(formen, erwartet);
    EXPECT_STREQ(container.front()->pfadName, "/ESt1A");
    EXPECT_STREQ(container[1]->pfadName, "/ESt1A/Allgemeine_Angaben");
    EXPECT_STREQ(container.back()->pfadName, "/StBer_Zus");
    // These two paths show that names may hold non-ASCII letters and that sections nest more than
    // one level under a form.
    EXPECT_TRUE(gesehen.count("/L/Ermittlung_Einkuenfte_aus_außerordentlichen_Holznutzungen"));
    EXPECT_TRUE(gesehen.count("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater"));
}

// ---- legal characters ----------------------------------------------------------------------

struct ZeichenFall {
    // einheit is a single UTF-16 code unit, and legal says whether the instance's Zeichensatz must
    // contain it.
    const char* name;
    char16_t einheit;
    bool legal;
};

class LegaleZeichenTest : public ::testing::TestWithParam<ZeichenFall> {};

TEST_P(LegaleZeichenTest, InstanceHoldsTheSetAtItsBoundaries) {
    const Zeichensatz& satz = Meta_quor_10_2018::getInstance()->getMetaDataValidierung()->getZeichensatz();
    // count answers 0 or 1 for a set, so comparing it with 1 turns membership into the expected
    // bool.
    EXPECT_EQ(satz.count(GetParam().einheit) == 1, GetParam().legal);
}

// The cases sit on both sides of each edge of the legal ranges, e.g. 0x7E legal and 0x7F not, 0xA0
// not and 0xA1 legal, 0x20AB not, 0x20AC legal and 0x20AD not.
const ZeichenFall kZeichenFaelle[] = {
    {"Zeilenvorschub", 0x0A, true},  {"Wagenruecklauf", 0x0D, true},  {"Tab", 0x09, false},
    {"U001F", 0x1F, false},          {"Leerzeichen", 0x20, true},     {"Tilde", 0x7E, true},
    {"DEL", 0x7F, false},            {"U00A0", 0xA0, false},          {"U00A1", 0xA1, true},
    {"U00A3", 0xA3, true},           {"U00A4", 0xA4, false},          {"U00A5", 0xA5, true},
    {"U00A6", 0xA6, false},          {"U00A7", 0xA7, true},           {"U00A8", 0xA8, false},
    {"U00A9", 0xA9, false},          {"U00AA", 0xAA, true},           {"U00AC", 0xAC, true},
    {"U00AD", 0xAD, false},          {"U00AE", 0xAE, true},           {"U00B3", 0xB3, true},
    {"U00B4", 0xB4, false},          {"U00B5", 0xB5, true},           {"U00B6", 0xB6, true},
    {"U00B7", 0xB7, false},          {"U00B8", 0xB8, false},          {"U00B9", 0xB9, true},
    {"U00BB", 0xBB, true},           {"U00BC", 0xBC, false},          {"U00BE", 0xBE, false},
    {"U00BF", 0xBF, true},           {"U00C0", 0xC0, true},           {"U00FF", 0xFF, true},
    {"U0100", 0x100, false},         {"U0151", 0x151, false},         {"U0152", 0x152, true},
    {"U0153", 0x153, true},          {"U0154", 0x154, false},         {"U0160", 0x160, true},
    {"U0161", 0x161, true},          {"U0178", 0x178, true},          {"U017D", 0x17D, true},
    {"U017E", 0x17E, true},          {"U017F", 0x17F, false},         {"U20AB", 0x20AB, false},
    {"Euro", 0x20AC, true},          {"U20AD", 0x20AD, false},
};

INSTANTIATE_TEST_SUITE_P(Grenzen, LegaleZeichenTest, ::testing::ValuesIn(kZeichenFaelle),
                         [](const ::testing::TestParamInfo<ZeichenFall>& i) { return std::string(i.param.name); });

// The set of the table must be just as large as the table, so no unit repeats; the index checks
// pin contiguous runs, e.g. 0x20 to 0x7E at indices 2 to 96 is 95 units both ways, and 0xC0 to
// 0xFF at 117 to 180 is 64 units both ways.
TEST(LegaleZeichen, Are189DistinctUnitsInTableOrder) {
    const std::vector<char16_t> z = quor_10_2018::legaleZeichen();
    ASSERT_EQ(z.size(), 189u);
    EXPECT_EQ(std::set<char16_t>(z.begin(), z.end()).size(), 189u);
    EXPECT_EQ(z[0], 0x0A);
    EXPECT_EQ(z[1], 0x0D);
    EXPECT_EQ(z[2], 0x20);
    EXPECT_EQ(z[96], 0x7E);
    EXPECT_EQ(z[97], 0xA1);
    EXPECT_EQ(z[116], 0xBF);
    EXPECT_EQ(z[117], 0xC0);
    EXPECT_EQ(z[180], 0xFF);
    EXPECT_EQ(z.back(), 0x20AC);
    EXPECT_EQ(Meta_quor_10_2018::getInstance()->getMetaDataValidierung()->getZeichensatz().size(), 189u);
}

// ---- field table ---------------------------------------------------------------------------

std::vector<const GenFeldRecord*> alleFelder() {
    // Field records come as a null-terminated array of chunk pointers, each chunk ending in a
    // record with null pfadName; both levels are walked in order, so the result keeps table order.
    std::vector<const GenFeldRecord*> out;
    for (const GenFeldRecord* const* chunk = quor_10_2018::feldRecordChunks(); *chunk != nullptr; ++chunk)
        for (const GenFeldRecord* f = *chunk; f->pfadName != nullptr; ++f) out.push_back(f);
    return out;
}

// The map from uniqueName to record is built once, on the first call; an unknown id throws
// out_of_range naming the id, so a mistyped id fails the test with a message.
const GenFeldRecord& feld(const std::string& id) {
    static const std::map<std::string, const GenFeldRecord*> nachId = [] {
        std::map<std::string, const GenFeldRecord*> m;
        for (const GenFeldRecord* f : alleFelder()) m[f->uniqueName] = f;
        return m;
    }();
    const auto it = nachId.find(id);
    if (it == nachId.end()) throw std::out_of_range("no field " + id);
    return *it->second;
}

TEST(FeldTabelle, EveryFieldLiesInAKnownSectionAndIsNumberedByPosition) {
    std::set<std::string> sektionen;
    std::vector<std::string> formen;
    for (const GenContainerRecord* c : alleContainer()) {
        const std::string p = c->pfadName;
        // A slash only at position 0 marks a form such as "/ESt1A"; every deeper path is a section
        // that fields can lie in.
        if (p.rfind('/') == 0) formen.push_back(p);
        else sektionen.insert(p);
    }
    const auto felder = alleFelder();
    ASSERT_EQ(static_cast<int>(felder.size()), quor_10_2018::anzahlFeldRecords());
    std::set<std::string> ids;
    std::size_t letzteForm = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const GenFeldRecord& f = *felder[i];
        const std::string pfad = f.pfadName;
        // interneNummer must equal the record's position counted across all chunks, starting at 0.
        EXPECT_EQ(f.interneNummer, static_cast<int>(i));
        EXPECT_TRUE(ids.insert(f.uniqueName).second) << f.uniqueName;
        const std::string eltern = pfad.substr(0, pfad.rfind('/'));
        EXPECT_TRUE(sektionen.count(eltern)) << pfad;
        // The last path segment must be the field's uniqueName, e.g. "0100001" for
        // "/ESt1A/Allgemeine_Angaben/0100001".
        EXPECT_EQ(pfad.substr(pfad.rfind('/') + 1), f.uniqueName);
        // The second slash ends the form name, so "/ESt1A/Allgemeine_Angaben/0100001" belongs to
        // "/ESt1A"; its index among the forms may never fall below that of the field before.
        const std::string form = pfad.substr(0, pfad.find('/', 1));
        const std::size_t pos = std::find(formen.begin(), formen.end(), form) - formen.begin();
        EXPECT_GE(pos, letzteForm) << pfad << ": fields are grouped by form in container order";
        letzteForm = pos;
        EXPECT_GE(f.maxZeile, 1) << pfad;
        EXPECT_GE(f.formatArt, 0);
        EXPECT_LE(f.formatArt, 8);
        EXPECT_NE(f.formatParameter, nullptr) << pfad;
        // formatKennzeichen must be a string of exactly one character.
        EXPECT_EQ(std::string(f.formatKennzeichen).size(), 1u) << pfad;
    }
    EXPECT_STREQ(felder.front()->pfadName, "/ESt1A/Allgemeine_Angaben/0100001");
    EXPECT_STREQ(felder.back()->pfadName, "/Vorsatzdat/Vorsatzdaten/Bundesfinanzamtsnummer");
}

TEST(FeldTabelle, ChunksHold500RecordsEach) {
    // Each chunk but the last must hold exactly 500 records and the last at least one, and the
    // counts must add up to anzahlFeldRecords.
    const GenFeldRecord* const* chunks = quor_10_2018::feldRecordChunks();
    int gesamt = 0;
    for (; *chunks != nullptr; ++chunks) {
        int n = 0;
        while ((*chunks)[n].pfadName != nullptr) ++n;
        gesamt += n;
        // chunks[1] is the next chunk pointer; while it is not null, the current chunk is not the
        // last one.
        if (chunks[1] != nullptr) EXPECT_EQ(n, 500);
        else EXPECT_GT(n, 0);
    }
    EXPECT_EQ(gesamt, quor_10_2018::anzahlFeldRecords());
}

TEST(FeldTabelle, HeaderFieldsComeLastInTheirOrder) {
    const std::vector<std::string> kopf = {"ordNrArt", "unterfallart", "vorgang", "Erstelldatum", "Erstellzeit",
                                           "StNr",     "ID",           "IDEhefrau", "Zeitraum",   "AbsName",
                                           "AbsStr",   "AbsPlz",       "AbsOrt",  "Bundesfinanzamtsnummer"};
    const auto felder = alleFelder();
    ASSERT_GT(felder.size(), kopf.size());
    // erster is the index of the first header field, 14 records before the end.
    const std::size_t erster = felder.size() - kopf.size();
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        EXPECT_EQ(felder[erster + i]->uniqueName, kopf[i]);
        EXPECT_EQ(std::string(felder[erster + i]->pfadName), "/Vorsatzdat/Vorsatzdaten/" + kopf[i]);
    }
    // Before them only 7-digit ids and the certificate fields that the
    // pipeline fills from the request's control data.
    for (std::size_t i = 0; i < erster; ++i) {
        const std::string id = felder[i]->uniqueName;
        // An id counts as plain when it has seven characters and all are digits.
        const bool ziffern = id.size() == 7 && std::all_of(id.begin(), id.end(), ::isdigit);
        EXPECT_TRUE(ziffern || id == "TOLM_Online_Zertifikatsdatenabfrage" || id == "TOLM_Zertifikat_StnrOrganisation")
            << id;
    }
}

// Expected values for one field; art is the expected formatArt, and a null druckText skips the
// text comparison for that row.
struct Erkennung {
    const char* id;
    const char* pfad;
    int zeilen;
    const char* kennzeichen;
    const char* zeile;
    const char* druckText;  // null: checked separately
    int art;
};

class TellingRowTest : public ::testing::TestWithParam<Erkennung> {};

TEST_P(TellingRowTest, MatchesItsDescription) {
    const Erkennung& e = GetParam();
    const GenFeldRecord& f = feld(e.id);
    EXPECT_STREQ(f.pfadName, e.pfad);
    EXPECT_EQ(f.maxZeile, e.zeilen);
    EXPECT_STREQ(f.formatKennzeichen, e.kennzeichen);
    EXPECT_STREQ(f.vordruckZeilennummer, e.zeile);
    if (e.druckText != nullptr) {
        EXPECT_STREQ(f.druckText, e.druckText);
        // The print text and the text on the surface must both equal the expected description.
        EXPECT_STREQ(f.oberflaechenText, e.druckText);
    }
    EXPECT_EQ(f.formatArt, e.art);
}

// The nine rows cover the formatArt values 0 to 8 once each; the TellingRows tests read each
// field's parameters through the type that goes with its value.
const Erkennung kErkennungen[] = {
    {"0100001", "/ESt1A/Allgemeine_Angaben/0100001", 1, "X", "0", "Einkommensteuererklärung", 4},
    {"0100008", "/ESt1A/Allgemeine_Angaben/0100008", 1, "C", "6", "Telefonische Rückfragen tagsüber unter Nummer", 1},
    {"0100081", "/ESt1A/Allgemeine_Angaben/0100081", 1, "I", "7", "Identifikationsnummer", 6},
    {"0100401", "/ESt1A/Allgemeine_Angaben/0100401", 1, "D", "8", "Geburtsdatum", 2},
    {"0100402", "/ESt1A/Allgemeine_Angaben/0100402", 1, "H", "11", "Religion", 7},
    {"0101403", "/ESt1A/Allgemeine_Angaben/0101403", 1, "C", "13", "Wohnsitzstaat", 8},
    {"0104307", "/ESt1A/Sonderausgaben/0104307", 99, "G", "38", "Betrag", 0},
    {"0109812", "/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/0109812", 1, "Y", "9", nullptr, 5},
    {"0120104", "/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/0120104", 12, "B", "8", "Zeitraum", 3},
};

// Test names are "F" followed by the id, e.g. F0100001.
INSTANTIATE_TEST_SUITE_P(Zeilen, TellingRowTest, ::testing::ValuesIn(kErkennungen),
                         [](const ::testing::TestParamInfo<Erkennung>& i) { return "F" + std::string(i.param.id); });

template <class P>
const P& parameter(const char* id) {
    // formatParameter is cast to P unchecked, so the caller must choose the type matching the
    // field's formatArt, e.g. FormatParameterJa for 0100001 of art 4 and FormatParameterZahl for
    // 0104307 of art 0.
    return *static_cast<const P*>(feld(id).formatParameter);
}

TEST(TellingRows, YesOnlyFieldOnTheFirstPage) {
    EXPECT_STREQ(parameter<FormatParameterJa>("0100001").wertWahr, "X");
    EXPECT_TRUE(feld("0100001").ersteSeiteFeld);
}

TEST(TellingRows, TextOfOneTo25Characters) {
    const auto& p = parameter<FormatParameterString>("0100008");
    EXPECT_EQ(p.minLaenge, 1);
    EXPECT_EQ(p.maxLaenge, 25);
    EXPECT_EQ(p.pruefMinLaenge, 1);
    EXPECT_EQ(p.pruefMaxLaenge, 25);
}

TEST(TellingRows, IdentificationNumberOfElevenDigitsInsertedAsP) {
    const auto& p = parameter<FormatParameterVordefiniert>("0100081");
    EXPECT_STREQ(p.typName, "IDNr");
    EXPECT_EQ(p.minLaenge, 11);
    EXPECT_EQ(p.maxLaenge, 11);
    EXPECT_STREQ(feld("0100081").eingefuegtKennzeichen, "P");
}

TEST(TellingRows, BirthDateIsMandatoryEverywhere) {
    const GenFeldRecord& f = feld("0100401");
    EXPECT_STREQ(parameter<FormatParameterDatum>("0100401").format, "dd.MM.yyyy");
    // Each of the two mandatory lists must hold exactly one entry, 0, and the field must also be
    // marked mandatory globally.
    ASSERT_EQ(f.anzahlPflicht, 1);
    EXPECT_EQ(f.pflicht[0], 0);
    ASSERT_EQ(f.anzahlVordruckPflicht, 1);
    EXPECT_EQ(f.vordruckPflicht[0], 0);
    EXPECT_TRUE(f.globalPflicht);
}

TEST(TellingRows, ReligionIsAnEnumerationOf23Codes) {
    const auto& p = parameter<FormatParameterEnumeration>("0100402");
    std::vector<std::string> werte, texte;
    // werte and oberflaechenwerte are null-terminated arrays; both must hold 23 entries, so a code
    // and its text pair by index.
    for (const char* const* w = p.werte; *w != nullptr; ++w) werte.push_back(*w);
    for (const char* const* t = p.oberflaechenwerte; *t != nullptr; ++t) texte.push_back(*t);
    ASSERT_EQ(werte.size(), 23u);
    ASSERT_EQ(texte.size(), 23u);
    // The codes keep the order of the table, which is not numeric order ("04" before "02").
    EXPECT_EQ((std::vector<std::string>{werte[0], werte[1], werte[2]}), (std::vector<std::string>{"04", "02", "05"}));
    EXPECT_EQ(texte[0], "Altkatholisch");
    EXPECT_EQ(texte[1], "Evangelisch");
    EXPECT_STREQ(p.fehlertext, "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(p.kategorieNamen, nullptr);
}

TEST(TellingRows, StateOfResidenceIsAnOpenEnumerationOfFifty) {
    EXPECT_EQ(parameter<FormatParameterNichtAbgeschlosseneEnumeration>("0101403").maxLaenge, 50);
}

TEST(TellingRows, AmountOfUpToTwelveDigits) {
    const auto& p = parameter<FormatParameterZahl>("0104307");
    EXPECT_EQ(p.vorkommastellen, 12);
    EXPECT_EQ(p.nachkommastellen, 0);
}

TEST(TellingRows, YesNoQuestionWithOneCodeNumber) {
    const GenFeldRecord& f = feld("0109812");
    const auto& p = parameter<FormatParameterJaNein>("0109812");
    EXPECT_STREQ(p.wertWahr, "1");
    EXPECT_STREQ(p.wertFalsch, "2");
    const std::string text = f.druckText;
    const std::string ende = "(1 = Ja, 2 = Nein)";
    ASSERT_GT(text.size(), ende.size());
    // The print text must end with the code explanation, matching wertWahr "1" and wertFalsch "2".
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
    ASSERT_EQ(f.anzahlSbKz, 1);
    // The field has exactly one Sachbereich and Kennzahl entry; all of its indices must be -1.
    for (int i : f.sbKz[0].indizes) EXPECT_EQ(i, -1);
    EXPECT_STREQ(f.sbKz[0].sachbereich, "18");
    EXPECT_STREQ(f.sbKz[0].kennzahl, "169");
}

TEST(TellingRows, PaymentPeriodIsADayMonthRange) {
    const auto& p = parameter<FormatParameterDatumBereich>("0120104");
    EXPECT_STREQ(p.format, "dd.MM");
    EXPECT_STREQ(p.trenner, "-");
}

// ---- single values against the field formats ----------------------------------------------------

struct WertFall {
    // gueltig true means the field's "Validierung" call must answer true without throwing; false
    // means it must throw runtime_error.
    const char* name;
    const char* id;
    const char* wert;
    bool gueltig;
};

class FeldWertTest : public ::testing::TestWithParam<WertFall> {};

// Values a careful declaration holds, through the field's own format check; and values the
// descriptions exclude (the adviser flag's "X", a period without its years, a date before 1900
// where the check applies).
TEST_P(FeldWertTest, PassesOrFailsItsFormatCheck) {
    const WertFall& w = GetParam();
    // getWertParams("MetaFeld") finds the field by id and answers it as a const IMetaFeld* inside
    // boost::any; it is null for an unknown id.
    const boost::any a = Meta_quor_10_2018::getInstance()->getWertParams("MetaFeld", {boost::any(std::string(w.id))});
    const IMetaFeld* f = boost::any_cast<const IMetaFeld*>(a);
    ASSERT_NE(f, nullptr) << w.id;
    if (w.gueltig) {
        // The inner EXPECT_TRUE sits inside EXPECT_NO_THROW, so both a false answer and an
        // exception fail a valid case.
        EXPECT_NO_THROW(EXPECT_TRUE(boost::any_cast<bool>(f->getWertParams("Validierung", {std::string(w.wert)}))));
    } else {
        EXPECT_THROW(f->getWertParams("Validierung", {std::string(w.wert)}), std::runtime_error);
    }
}

// Invalid values pair with valid ones of the same field: 0110906 with "1" and "X", 0102605 with
// years 2019 and 1899, 0501903 with and without years; 0700102 accepts 1895, so the 1900 bound
// holds only for some fields.
const WertFall kWerte[] = {
    {"ETinOfAWageTaxCertificate", "0200003", "BRGRSBNE83I22U", true},
    {"AdvisersFirstName", "0102501", "Maria", true},
    {"AdvisersAddress", "0102601", "Musterstraße 12a", true},
    {"AdvisersPlace", "0102701", "12345 Musterstadt", true},
    {"AdvisersClientNumber", "0102810", "M-4711/2018", true},
    {"AdvisersTelephone", "0102801", "0211 123456", true},
    {"AdviserFlagIsOne", "0110906", "1", true},
    {"AdviserFlagIsNotX", "0110906", "X", false},
    {"DateOfSignature", "0102605", "01.03.2019", true},
    {"DateOfSignatureBefore1900", "0102605", "01.03.1899", false},
    {"BirthDateBefore1900", "0100401", "31.12.1899", false},
    {"BuildingAcquiredBefore1900", "0700102", "01.04.1895", true},
    {"RelationshipPeriodOverTwoYears", "0501903", "01.06.2017-30.06.2019", true},
    {"RelationshipPeriodWithoutYears", "0501903", "01.01-31.12", false},
    {"ResidencePeriodOfAChild", "0500703", "01.01.2018-31.12.2018", true},
    {"MultiLineExplanation", "0109108", "Erbschaft 2016\nAufstellung liegt bei", true},
    {"TeleNumberOfTheEnrichment", "0100070", "A7K", true},
    {"ForeignIncomeMark", "0600000", "X", true},
    {"CommuterCountry", "0201701", "Schweiz", true},
    {"CommutingDisabilityBox", "0203507", "1", true},
};

INSTANTIATE_TEST_SUITE_P(Werte, FeldWertTest, ::testing::ValuesIn(kWerte),
                         [](const ::testing::TestParamInfo<WertFall>& i) { return std::string(i.param.name); });

// ---- gaps of the table -----------------------------------------------------------------------

struct UnbeschriebenFall {
    const char* id;
    bool unbeschrieben;
};

// The table knows it is incomplete: an id of seven digits in the block of a form it describes
// is an undescribed field; a described field, an id of no form's block and any other name are not.
TEST(Luecken, UndescribedFieldsAreIdsOfAKnownFormsBlock) {
    const IMetaDataValidierung& meta = *Meta_quor_10_2018::getInstance()->getMetaDataValidierung();
    for (const UnbeschriebenFall& f : {UnbeschriebenFall{"0100004", true}, UnbeschriebenFall{"2949999", true},
                                       UnbeschriebenFall{"0100401", false}, UnbeschriebenFall{"9990004", false},
                                       UnbeschriebenFall{"010004", false}, UnbeschriebenFall{"01000041", false},
                                       UnbeschriebenFall{"01000a4", false}, UnbeschriebenFall{"AbsName", false},
                                       UnbeschriebenFall{"/ESt1A/Sonderausgaben/0100004", false}}) {
        // Besides the two undescribed ids, the cases cover a described id, six and eight digits, a
        // letter among the digits, a header field name and a full path.
        EXPECT_EQ(meta.isUnbeschriebenesFeld(f.id), f.unbeschrieben) << f.id;
    }
}

// ---- the instance --------------------------------------------------------------------------

TEST(Instanz, IsOneObjectForConcurrentFirstCallers) {
    // Eight threads call getInstance at once; each writes only its own slot and all are joined
    // before reading, so every pointer seen must be the one of the first thread.
    std::vector<Meta_quor_10_2018*> gesehen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < gesehen.size(); ++i)
        threads.emplace_back([&gesehen, i] { gesehen[i] = Meta_quor_10_2018::getInstance(); });
    for (auto& t : threads) t.join();
    for (Meta_quor_10_2018* m : gesehen) EXPECT_EQ(m, gesehen[0]);
    EXPECT_FALSE(gesehen[0]->isFlag5());
}

TEST(Instanz, FindsFieldsByPathAndNoFieldPastTheTable) {
    Meta_quor_10_2018* meta = Meta_quor_10_2018::getInstance();
    // A field found by its full path must report the last segment as UniqueName.
    const boost::any a =
        meta->getWertParams("MetaFeld", {boost::any(std::string("/ESt1A/Sonderausgaben/0104307"))});
    const IMetaFeld* f = boost::any_cast<const IMetaFeld*>(a);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(f->getWert("UniqueName")), "0104307");
    const boost::any b = meta->getWertParams(
        "MetaFeld", {boost::any(std::string("/Vorsatzdat/Vorsatzdaten/Bundesfinanzamtsnummer"))});
    EXPECT_NE(boost::any_cast<const IMetaFeld*>(b), nullptr);
    // A seven-digit id that the table does not hold, under an existing section, answers null and
    // not an error.
    const boost::any c = meta->getWertParams("MetaFeld", {boost::any(std::string("/ESt1A/Sonderausgaben/9999999"))});
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(c), nullptr);
    EXPECT_FALSE(meta->getSchluessel().empty());
}

TEST(Instanz, AnswersCodeNumbersOfTheTable) {
    Meta_quor_10_2018* meta = Meta_quor_10_2018::getInstance();
    const auto feldZu = [meta](const char* id) {
        return boost::any_cast<const IMetaFeld*>(meta->getWertParams("MetaFeld", {boost::any(std::string(id))}));
    };
    const IMetaFeld* frage = feldZu("0109812");
    ASSERT_NE(frage, nullptr);
    // The answers for 0109812 are the same Sachbereich and Kennzahl that its raw record carries in
    // TellingRows.
    EXPECT_EQ(frage->getSachbereich({1, 1}, ""), "18");
    EXPECT_EQ(frage->getKennzahl({1, 1}, ""), "169");
    // A print text naming its code number "(Kennzahl 87.543)" carries it as Sachbereich and Kennzahl.
    const IMetaFeld* summe = feldZu("0227908");
    ASSERT_NE(summe, nullptr);
    // The code number 87.543 splits at the dot into Sachbereich "87" and Kennzahl "543".
    EXPECT_EQ(summe->getSachbereich({3, 2}, ""), "87");
    EXPECT_EQ(summe->getKennzahl({3, 2}, ""), "543");
}

// The generator's lookup tables against the same records read without them: every field and
// container is found under its texts, with the same answers, and nothing else is found.
TEST(Instanz, LookupTablesOfTheGeneratorAgreeWithTheRecords) {
    using quor_10_2018::containerRecords;
    using quor_10_2018::feldRecordChunks;
    // mit gets the generator's index record with its lookup tables; ohne is built from the same
    // records without one, so each answer both can give has to agree.
    const MetaDatenartVZApp mit(&quor_10_2018::kopfRecord(), feldRecordChunks(), quor_10_2018::regelRecordChunks(),
                                containerRecords(), &createFormatDefinition, &quor_10_2018::indexRecord());
    const MetaDatenartVZApp ohne(&quor_10_2018::kopfRecord(), feldRecordChunks(), quor_10_2018::regelRecordChunks(),
                                 containerRecords(), &createFormatDefinition);
    const MetaDataValidierungIntern& vm = *mit.getMetaDataValidierung();
    const MetaDataValidierungIntern& vo = *ohne.getMetaDataValidierung();
    const auto nummer = [](const IMetaFeld* f) {
        // nummer reads a field's number through getWert("Validierung") as an int and maps a null
        // field to -1, so a failed lookup shows as -1 in the expectation.
        return f == nullptr ? -1 : boost::any_cast<int>(f->getWert("Validierung"));
    };
    int felder = 0;
    for (const GenFeldRecord* const* chunk = feldRecordChunks(); *chunk != nullptr; ++chunk) {
        for (const GenFeldRecord* r = *chunk; r->pfadName != nullptr; ++r, ++felder) {
            const std::string id = r->uniqueName;
            SCOPED_TRACE(id);
            // All five lookups, by path, by id, by unique id, by number and by path without
            // tables, must reach the record's own number.
            EXPECT_EQ(nummer(mit.findFeld(r->pfadName)), r->interneNummer);
            EXPECT_EQ(nummer(mit.findFeld(id)), r->interneNummer);
            EXPECT_EQ(nummer(mit.findFeldEindeutig(id)), r->interneNummer);
            EXPECT_EQ(nummer(mit.findFeldByNummer(r->interneNummer)), r->interneNummer);
            EXPECT_EQ(nummer(ohne.findFeld(r->pfadName)), r->interneNummer);
            EXPECT_EQ(vm.getMaxUsb(id), vo.getMaxUsb(id));
            // getMaxZeile is checked against the raw record itself; the other answers are compared
            // between the two instances.
            EXPECT_EQ(vm.getMaxZeile(id), r->maxZeile);
            EXPECT_EQ(vm.getMaxIndicesFeld(id), vo.getMaxIndicesFeld(id));
            EXPECT_EQ(vm.isIndexFeld(id), vo.isIndexFeld(id));
            EXPECT_EQ(vm.getInterneFeldnummer(id), static_cast<unsigned int>(r->interneNummer));
            EXPECT_NE(mit.findFormat(id), nullptr);
        }
    }
    EXPECT_EQ(felder, quor_10_2018::anzahlFeldRecords());
    for (const GenContainerRecord* c = containerRecords(); c->pfadName != nullptr; ++c) {
        SCOPED_TRACE(c->pfadName);
        const IMetaContainer* container = mit.findContainer(c->pfadName);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(boost::any_cast<std::string>(container->getWert("PfadName")), c->pfadName);
        EXPECT_EQ(vm.getMaxUsb(c->pfadName), vo.getMaxUsb(c->pfadName));
        EXPECT_EQ(vm.getMaxIndicesContainer(c->pfadName), vo.getMaxIndicesContainer(c->pfadName));
        EXPECT_EQ(vm.getFeldNamen(c->pfadName), vo.getFeldNamen(c->pfadName));
        EXPECT_EQ(vm.getContainerPfade(c->pfadName), vo.getContainerPfade(c->pfadName));
    }
    // Names outside the tables: empty, root only, a suffix after a field, a trailing space, no
    // leading slash, a prefix of a form and an unknown id.
    for (const char* fremd : {"", "/", "/ESt1A/Allgemeine_Angaben/0100001x", "0100001 ", "ESt1A", "/ESt1", "9999999"}) {
        EXPECT_EQ(mit.findFeld(fremd), nullptr) << fremd;
        EXPECT_EQ(mit.findContainer(fremd), nullptr) << fremd;
        // Unknown names answer -2 for getMaxUsb and 0 for getMaxZeile.
        EXPECT_EQ(vm.getMaxUsb(fremd), -2) << fremd;
        EXPECT_EQ(vm.getMaxZeile(fremd), 0) << fremd;
    }
    // namen turns a list of fields into their UniqueNames in list order, so both instances compare
    // by name and order.
    const auto namen = [](const std::vector<const IMetaFeld*>& liste) {
        std::vector<std::string> n;
        for (const IMetaFeld* f : liste) n.push_back(boost::any_cast<std::string>(f->getWert("UniqueName")));
        return n;
    };
    EXPECT_EQ(namen(mit.getGlobalePflichtfelder()), namen(ohne.getGlobalePflichtfelder()));
    EXPECT_FALSE(mit.getGlobalePflichtfelder().empty());
    // Equal sizes come first, so that each key of mit is looked up in ohne with at, which throws
    // if the key is missing.
    ASSERT_EQ(mit.getVordruckPflichtfelder().size(), ohne.getVordruckPflichtfelder().size());
    for (const auto& eintrag : mit.getVordruckPflichtfelder()) {
        EXPECT_EQ(namen(eintrag.second), namen(ohne.getVordruckPflichtfelder().at(eintrag.first))) << eintrag.first;
    }
}

// ---- generator -----------------------------------------------------------------------------

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name holds the process id and the test's name, so concurrent runs and
        // separate tests never share files.
        verzeichnis_ = "/tmp/quor_gen_test_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The path is quoted in single quotes for the shell; a failed mkdir stops the test before
        // any file is written.
        ASSERT_EQ(std::system(("mkdir -p '" + verzeichnis_ + "'").c_str()), 0);
        std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/generated/quor_10_2018/data/fields.tsv");
        std::string zeile;
        while (std::getline(in, zeile)) zeilen_.push_back(zeile);
        // The file must hold more than three lines.
        ASSERT_GT(zeilen_.size(), 3u);
    }
    // The directory is removed after each test, whether it passed or not.
    void TearDown() override { std::system(("rm -rf '" + verzeichnis_ + "'").c_str()); }

    // Runs the generator on the rows; answers its exit status and puts its error text into fehler.
    int lauf(const std::vector<std::string>& zeilen, std::string& fehler) {
        {
            // The inner scope closes the stream, so every row is on disk before the generator
            // reads the file.
            std::ofstream out(verzeichnis_ + "/fields.tsv");
            for (const std::string& z : zeilen) out << z << '\n';
        }
        const std::string quelle = std::string(QUOR_SOURCE_DIR) + "/generated/quor_10_2018/";
        const std::string befehl = "python3 '" + quelle + "tools/gen_meta_tables.py' '" + verzeichnis_ +
                                   "/fields.tsv' '" + quelle + "data/containers.tsv' '" + verzeichnis_ +
                                   "/out.inc' 2> '" + verzeichnis_ + "/fehler.txt'";
        // std::system answers the shell's status, nonzero when the generator fails.
        const int status = std::system(befehl.c_str());
        std::ifstream f(verzeichnis_ + "/fehler.txt");
        std::stringstream s;
        s << f.rdbuf();
        fehler = s.str();
        return status;
    }

    // Row line (1-based, counting the column line) with one column replaced.
    std::vector<std::string> mitSpalte(std::size_t zeile, std::size_t spalte, const std::string& wert) {
        std::vector<std::string> z = zeilen_;
        std::vector<std::string> zellen;
        // zeile counts from 1, so mitSpalte(3, ...) edits zeilen_[2].
        std::stringstream s(z[zeile - 1]);
        std::string zelle;
        while (std::getline(s, zelle, '\t')) zellen.push_back(zelle);
        while (zellen.size() < 22) zellen.push_back("");
        zellen[spalte] = wert;
        std::string neu;
        // Cells are joined again with tabs and no leading tab.
        for (std::size_t i = 0; i < zellen.size(); ++i) neu += (i ? "\t" : "") + zellen[i];
        z[zeile - 1] = neu;
        return z;
    }

    std::string verzeichnis_;
    std::vector<std::string> zeilen_;
};

TEST_F(Generator, AcceptsTheTable) {
    std::string fehler;
    EXPECT_EQ(lauf(zeilen_, fehler), 0) << fehler;
}

// Each case breaks one line of the table; the generator must exit nonzero, and its error text must
// begin with "fields.tsv:" and that line's number.
TEST_F(Generator, RejectsMalformedRowsWithTheirLineNumber) {
    struct Fall {
        const char* was;
        std::vector<std::string> zeilen;
        const char* zeilenangabe;
    };
    std::vector<std::string> kurz = zeilen_;
    kurz[4] = kurz[4].substr(0, kurz[4].rfind('\t'));
    std::vector<std::string> doppelt = zeilen_;
    doppelt[6] = mitSpalte(7, 1, zeilen_[5].substr(zeilen_[5].find('\t') + 1, 7))[6];
    const std::vector<Fall> faelle = {
        {"missing column", kurz, "fields.tsv:5: "},
        {"unknown section", mitSpalte(3, 2, "/ESt1A/Gibt_es_nicht/0100002"), "fields.tsv:3: "},
        {"format kind 9", mitSpalte(4, 6, "9"), "fields.tsv:4: "},
        {"broken parameters", mitSpalte(8, 7, "{\"wertWahr\":"), "fields.tsv:8: "},
        {"missing parameter", mitSpalte(6, 7, "{}"), "fields.tsv:6: "},
        {"position", mitSpalte(9, 0, "77"), "fields.tsv:9: "},
        {"flag", mitSpalte(10, 11, "ja"), "fields.tsv:10: "},
        {"two-letter mark", mitSpalte(11, 8, "NN"), "fields.tsv:11: "},
        {"field twice", doppelt, "fields.tsv:7: "},
    };
    for (const Fall& f : faelle) {
        std::string fehler;
        EXPECT_NE(lauf(f.zeilen, fehler), 0) << f.was;
        // rfind with start position 0 answers 0 only when fehler begins with the expected prefix.
        EXPECT_EQ(fehler.rfind(f.zeilenangabe, 0), 0u) << f.was << ": " << fehler;
    }
}

} // namespace
