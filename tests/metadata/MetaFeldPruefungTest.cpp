// Value checks and conversions that a field runs through its format.

#include <gtest/gtest.h>

#include "formats/FormatParameter.h"
#include "formats/IDefdatenSteuernummer.h"
#include "metadata/GeneratedMetaRecords.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/ValidType.h"
#include "runtime/DarstellungsInformation.h"
#include "runtime/Exceptions.h"

using namespace varnokrules_35_0;

namespace {

// Only two codes, each with the display text at the same position.
const char* const kEnumWerte[] = {"04", "02", nullptr};
const char* const kEnumAnzeige[] = {"Altkatholisch", "Evangelisch", nullptr};

const FormatParameterString kText{-1, 999, 0, 500, "", "", true, false};
const FormatParameterString kMuster{-1, -1, 1, 5, "\\d+", "Das Feld '$Feld$' enthält '$Feld.Wert$'.", false, false};
// Has the same digit pattern as kMuster, yet its field passes an unchecked value through unchanged
// in the conversion cases.
const FormatParameterString kOhnePruefung{-1, 3, 0, 3, "\\d+", "", false, true};
const FormatParameterEnumeration kEnum{"Das Feld '$Feld$' enthält einen ungültigen Wert.", kEnumWerte, kEnumAnzeige,
                                       nullptr, nullptr, ""};
const FormatParameterDatum kDatum{"dd.MM.yyyy", false, 0};
const FormatParameterVordefiniert kStNr{0, 0, "Steuernummer"};
// A second predefined type. Like the tax number, it is checked only when host data are passed.
const FormatParameterVordefiniert kLaenderkuerzel{0, 0, "Laenderkuerzel"};

// All columns except number, id, path, kind code and parameter are fixed, as in every record here.
GenFeldRecord feld(int nr, const char* id, const char* pfad, int art, const void* parameter) {
    return GenFeldRecord{nr, 0, nullptr, 0, nullptr, id, pfad, 1, false, art, parameter, "C", "", "", false, "1",
                         false, false, "", "", false, nullptr, 0, nullptr, 0, nullptr};
}

const GenFeldRecord kFelder[] = {
    feld(0, "0000001", "/P/A/0000001", 1, &kText),
    feld(1, "0000002", "/P/A/0000002", 1, &kMuster),
    feld(2, "0000003", "/P/A/0000003", 1, &kOhnePruefung),
    feld(3, "0000004", "/P/A/0000004", 7, &kEnum),
    feld(4, "0000006", "/P/A/0000006", 2, &kDatum),
    feld(5, "0000011", "/P/A/0000011", 6, &kStNr),
    feld(6, "0000012", "/P/A/0000012", 6, &kLaenderkuerzel),
    feld(0, nullptr, nullptr, 0, nullptr),
};
const GenFeldRecord* const kFeldChunks[] = {kFelder, nullptr};
// Holds no rule table at all, only the terminating nullptr.
const GenRegelRecord* const kRegelChunks[] = {nullptr};
const GenContainerRecord kContainer[] = {
    {"/P", 1, "", -1, ""}, {"/P/A", 0, "", -1, ""}, {nullptr, 0, nullptr, 0, nullptr}};
const char* const kKeineNamen[] = {nullptr};
const GenSortInfoRecord kKeineSortInfo[] = {{nullptr, nullptr}};
const GenHeaderRecord kKopf = {"35.0.1", ',', false, false, kKeineNamen, kKeineSortInfo, "10", "10", 2018, 2018, "",
                               "quor", "1.4", "2.10", true, -1, "g", "h", true, false, false, true, true};

// The datenart is built once, on the first lookup. The result of findFeld is dereferenced
// unchecked, so the id must be in kFelder.
const IMetaFeld& f(const char* id) {
    static const MetaDatenartVZApp d(&kKopf, kFeldChunks, kRegelChunks, kContainer);
    return *d.findFeld(id);
}

DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsInformation d;
    for (const auto& w : werte) {
        d.setWert(w.first, w.second);
    }
    return d;
}

// With enumeration conversion on, converting outward turns a code into its display text, and
// converting inward takes a display text back to its code.
const DarstellungsInformation kEnumAnzeigen = darstellung({{"KonvertiereEnumerationen", "j"}});
// Dates in year-month-day order with "-" between the parts, for example "2018-03-15".
const DarstellungsInformation kJahrZuerst =
    darstellung({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}});

struct KonvertierungsFall {
    const char* name;
    const char* id;
    const char* wert;
    // nullptr means convert with no representation.
    const DarstellungsInformation* settings;
    bool toExternal;
    const char* erwartet;  // null: formally invalid
};

void PrintTo(const KonvertierungsFall& c, std::ostream* os) { *os << c.name; }

class Konvertierung : public ::testing::TestWithParam<KonvertierungsFall> {};

// Valid cases must convert to the expected text. Invalid ones must throw FormalUngueltigException,
// with the fixed prefix followed by the format's own message.
TEST_P(Konvertierung, ConvertsOrRefuses) {
    const KonvertierungsFall& c = GetParam();
    if (c.erwartet != nullptr) {
        EXPECT_EQ(c.erwartet, f(c.id).convert(c.wert, c.settings, c.toExternal, nullptr));
        return;
    }
    try {
        f(c.id).convert(c.wert, c.settings, c.toExternal, nullptr);
        FAIL() << "accepted " << c.wert;
    } catch (const FormalUngueltigException& e) {
        const std::string praefix = std::string("Der Wert '") + c.wert +
                                    "' ist mit der gegebenen Darstellungsinformation formal ungueltig: ";
        const std::string text = e.what();
        // find returns 0 only when the message begins with the prefix.
        EXPECT_EQ(0u, text.find(praefix)) << text;
        EXPECT_GT(text.size(), praefix.size()) << "the format's own message is missing";
    }
}

// A text field turns "\r\n" into "\n", but the field without a value check keeps it. With
// enumeration conversion on, an inward value must be a display text, so the code "02" is refused.
// Without settings "02" passes unchanged. "2018-03-15" comes in as "15.03.2018". An internal-form
// date given as external input is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Konvertierung,
    ::testing::Values(
        KonvertierungsFall{"ZeilenendeWirdLinefeed", "0000001", "a\r\nb", nullptr, false, "a\nb"},
        KonvertierungsFall{"TextUnveraendert", "0000001", "Müller", nullptr, true, "Müller"},
        KonvertierungsFall{"MusterVerletzt", "0000002", "12a", nullptr, false, nullptr},
        KonvertierungsFall{"MusterErfuellt", "0000002", "123", nullptr, false, "123"},
        KonvertierungsFall{"OhneWertpruefungUnveraendert", "0000003", "x\r\ny", nullptr, false, "x\r\ny"},
        KonvertierungsFall{"EnumNachAussen", "0000004", "04", &kEnumAnzeigen, true, "Altkatholisch"},
        KonvertierungsFall{"EnumNachInnen", "0000004", "Evangelisch", &kEnumAnzeigen, false, "02"},
        KonvertierungsFall{"EnumCodeStattAnzeige", "0000004", "02", &kEnumAnzeigen, false, nullptr},
        KonvertierungsFall{"EnumOhneEinstellung", "0000004", "02", nullptr, false, "02"},
        KonvertierungsFall{"EnumNachAussenUngueltig", "0000004", "Evangelisch", &kEnumAnzeigen, true, nullptr},
        KonvertierungsFall{"DatumNachInnen", "0000006", "2018-03-15", &kJahrZuerst, false, "15.03.2018"},
        KonvertierungsFall{"DatumNachAussen", "0000006", "15.03.2018", &kJahrZuerst, true, "2018-03-15"},
        KonvertierungsFall{"DatumFalscheReihenfolge", "0000006", "15.03.2018", &kJahrZuerst, false, nullptr}),
    [](const ::testing::TestParamInfo<KonvertierungsFall>& i) { return i.param.name; });

// Validierung needs the value to check as a parameter. Without it the call ends in this
// runtime_error.
TEST(MetaFeldValidierung, WithoutParameterRaises) {
    try {
        f("0000002").getWertParams("Validierung", {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.", e.what());
    }
}

// A valid value answers true. An invalid one throws with the field's path in the message. A
// parameter that is not a std::string fails in boost::any_cast.
TEST(MetaFeldValidierung, ValidValueAnswersTrueInvalidRaisesWithPath) {
    EXPECT_TRUE(boost::any_cast<bool>(f("0000002").getWertParams("Validierung", {std::string("123")})));
    try {
        f("0000002").getWertParams("Validierung", {std::string("12a")});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Der Wert '12a' ist fuer das Feld '/P/A/0000002' nicht gueltig.", e.what());
    }
    EXPECT_THROW(f("0000002").getWertParams("Validierung", {42}), boost::bad_any_cast);
}

// Without host data, both predefined types answer ValidType::NICHT_GEPRUEFT, whose value is 0, not
// a bool, even for a value that means nothing.
TEST(MetaFeldValidierung, TaxNumberTypesWithoutHostDataAreNotChecked) {
    for (const char* id : {"0000011", "0000012"}) {
        const boost::any a = f(id).getWertParams("Validierung", {std::string("kein Wert")});
        // The type is checked before the cast, so a bool answer fails this assertion instead of
        // throwing.
        ASSERT_EQ(typeid(ValidType::Value), a.type()) << id;
        EXPECT_EQ(ValidType::NICHT_GEPRUEFT, boost::any_cast<ValidType::Value>(a));
        EXPECT_EQ(0, static_cast<int>(boost::any_cast<ValidType::Value>(a)));
    }
}

// Host tax-number data that know one country code.
class EinLand : public IDefdatenSteuernummer {
public:
    // Every query answers empty, false or nullptr, except isLaenderkuerzel, which accepts only
    // "DE".
    const IFormatierung* getFormatierung(int) override { return nullptr; }
    bool isBundesfinanzamtsnummer(int) override { return false; }
    const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int, int, int) override { return nullptr; }
    const IFinanzamtAdresse* getFinanzamtAdresse(int) override { return nullptr; }
    std::string getLandText(int) override { return std::string(); }
    // Returns a reference to a member, so the list stays valid for as long as the object.
    const NegativmusterListe& getNegativmuster(int) override { return leer_; }
    bool isLaenderkuerzel(const std::string& k) override { return k == "DE"; }

private:
    NegativmusterListe leer_;
};

TEST(MetaFeldValidierung, TaxNumberTypesWithHostDataAreChecked) {
    EinLand host;
    // Declared as the interface pointer, because boost::any_cast matches exact types and would not
    // find an EinLand* under IDefdatenSteuernummer*.
    IDefdatenSteuernummer* t = &host;
    // The host data follow the value as the second parameter. "DE" passes and "XX" throws with the
    // field path.
    EXPECT_TRUE(boost::any_cast<bool>(f("0000012").getWertParams("Validierung", {std::string("DE"), t})));
    try {
        f("0000012").getWertParams("Validierung", {std::string("XX"), t});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Der Wert 'XX' ist fuer das Feld '/P/A/0000012' nicht gueltig.", e.what());
    }
}

} // namespace
