// VAT identification numbers. Valid numbers are published ones or were found
// by a separate script; each is followed by a copy with one digit changed.
#include "formats/FeldtypVordefiniert.h"
#include "formats/UstIdNrValidatorRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace varnokrules_35_0 {
namespace {

// One row of the table: name becomes the gtest case name, wert goes to verify unchanged, and
// erwartet is the id that verify must return, 0 for rows the table treats as valid.
struct UStIdFall {
    const char* name;
    const char* wert;
    int erwartet;
};

// Lets gtest print a failing parameter by its name instead of as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const UStIdFall& f) { return os << f.name; }

class UStIdNrTest : public ::testing::TestWithParam<UStIdFall> {};

TEST_P(UStIdNrTest, antwortetMitDerErwartetenId) {
    const UStIdFall& f = GetParam();
    // No host data is passed, so the answer depends on the text alone. The input is streamed after
    // the assertion so that a failure shows the exact number that was judged.
    EXPECT_EQ(f.erwartet, getFeldtypVordefiniert("UStIdNr").verify(f.wert, nullptr)) << f.wert;
}

// Each changed copy expects 905. The last block probes the edges. A lowercase code and the empty
// text give 901, and DE with eight digits gives 902. Short texts such as FR1234, RO1234 or a bare
// AT give 903, and ATU followed by twelve digits gives 904. An unregistered GR prefix, a leading
// zero, a letter among the digits and AT without U all give 905. RO00019 shows that five
// characters after RO are accepted where four are not.
const UStIdFall kFaelle[] = {
    {"DEgueltig1", "DE136695976", 0},
    {"DEfalsch1", "DE136695977", 905},
    {"ATgueltig1", "ATU13585627", 0},
    {"ATfalsch1", "ATU13585628", 905},
    {"BEgueltig1", "BE0428759497", 0},
    {"BEfalsch1", "BE0428759498", 905},
    {"DKgueltig1", "DK13585628", 0},
    {"DKfalsch1", "DK13585629", 905},
    {"FIgueltig1", "FI20774740", 0},
    {"FIfalsch1", "FI20774741", 905},
    {"FRgueltig1", "FR40303265045", 0},
    {"FRfalsch1", "FR40303265046", 905},
    {"ELgueltig1", "EL094259216", 0},
    {"ELfalsch1", "EL094259217", 905},
    {"IEgueltig1", "IE6388047V", 0},
    {"IEfalsch1", "IE6388048V", 905},
    {"ITgueltig1", "IT00743110157", 0},
    {"ITfalsch1", "IT00743110158", 905},
    {"LUgueltig1", "LU26375245", 0},
    {"LUfalsch1", "LU26375246", 905},
    {"NLgueltig1", "NL004495445B01", 0},
    {"NLfalsch1", "NL004495445B00", 905},
    {"PTgueltig1", "PT501964843", 0},
    {"PTfalsch1", "PT501964844", 905},
    {"GBgueltig1", "GB980780684", 0},
    {"GBfalsch1", "GB980780685", 905},
    {"PLgueltig1", "PL8567346215", 0},
    {"PLfalsch1", "PL8567346216", 905},
    {"SEgueltig1", "SE556188840401", 0},
    {"SEfalsch1", "SE556188840402", 905},
    {"ESgueltig1", "ESA28015865", 0},
    {"ESfalsch1", "ESA28015866", 905},
    {"ESgueltig2", "ESX2482300W", 0},
    {"ESfalsch2", "ESX2482301W", 905},
    {"HUgueltig1", "HU12892312", 0},
    {"HUfalsch1", "HU12892313", 905},
    {"SIgueltig1", "SI50223054", 0},
    {"SIfalsch1", "SI50223055", 905},
    {"SKgueltig1", "SK2022749619", 0},
    {"SKfalsch1", "SK2022749610", 905},
    {"CZgueltig1", "CZ25123891", 0},
    {"CZfalsch1", "CZ25123892", 905},
    {"CYgueltig1", "CY10259033P", 0},
    {"CYfalsch1", "CY10259034P", 905},
    {"HRgueltig1", "HR33392005961", 0},
    {"HRfalsch1", "HR33392005962", 905},
    {"LTgueltig1", "LT119511515", 0},
    {"LTfalsch1", "LT119511516", 905},
    {"LVgueltig1", "LV40003521600", 0},
    {"LVfalsch1", "LV40003521601", 905},
    {"MTgueltig1", "MT11679112", 0},
    {"MTfalsch1", "MT11679113", 905},
    {"EEgueltig1", "EE100931558", 0},
    {"EEfalsch1", "EE100931559", 905},
    {"ROgueltig1", "RO18547290", 0},
    {"ROfalsch1", "RO18547291", 905},
    {"BGgueltig1", "BG175074752", 0},
    {"BGfalsch1", "BG175074753", 905},
    {"IEgueltig2", "IE8Z49289F", 0},
    {"IEfalsch2", "IE8Z49280F", 905},
    {"FRgueltig2", "FRK7399859412", 0},
    {"FRfalsch2", "FRK7399859413", 905},
    {"ESgueltig3", "ESB58378431", 0},
    {"ESfalsch3", "ESB58378432", 905},
    {"BGgueltig2", "BG7547159083", 0},
    {"BGfalsch2", "BG7547159085", 905},
    {"BGgueltig3", "BG9996030824", 0},
    {"BGfalsch3", "BG9996030825", 905},
    {"CZgueltig2", "CZ619935181", 0},
    {"CZfalsch2", "CZ619935182", 905},
    {"CZgueltig3", "CZ530101123", 0},
    {"CZfalsch3", "CZ530100123", 905},
    {"CZgueltig4", "CZ8556131144", 0},
    {"CZfalsch4", "CZ8556131145", 905},
    {"GBgueltig2", "GB897514026001", 0},
    {"GBfalsch2", "GB897514026000", 905},
    {"IEgueltig3", "IE3873716VH", 0},
    {"IEfalsch3", "IE3873717VH", 905},
    {"ROgueltig2", "RO201462", 0},
    {"ROfalsch2", "RO201463", 905},
    {"LTgueltig2", "LT799240532610", 0},
    {"LTfalsch2", "LT799240532611", 905},
    {"ESgueltig4", "ESB64620420", 0},
    {"ESfalsch4", "ESB64620421", 905},
    {"ESgueltig5", "ESY6304145C", 0},
    {"ESfalsch5", "ESY6304146C", 905},
    {"ESgueltig6", "ES00497484V", 0},
    {"ESfalsch6", "ES00497485V", 905},
    {"FRgueltig3", "FR4R796009523", 0},
    {"FRfalsch3", "FR4R796009524", 905},
    {"MTgueltig2", "MT24528237", 0},
    {"MTfalsch2", "MT24528238", 905},
    {"kleinCode", "de136695976", 901},
    {"DEacht", "DE13669597", 902},
    {"FRvier", "FR1234", 903},
    {"ATdreizehn", "ATU123456789012", 904},
    {"GRstattEL", "GR094259216", 905},
    {"DEfuehrendeNull", "DE036695976", 905},
    {"ROvier", "RO1234", 903},
    {"ROfuenf", "RO00019", 0},
    {"SKfuehrendeNull", "SK0220227496", 905},
    {"MTunter100001", "MT10000037", 905},
    {"leer", "", 901},
    {"nurCode", "AT", 903},
    {"DEbuchstabe", "DE13669597A", 905},
    {"ATohneU", "AT113585627", 905},
};

// Case names come from the name field. gtest requires them to be unique within the suite and made
// only of letters, digits and underscores, so each new row needs a fresh name of that form.
INSTANTIATE_TEST_SUITE_P(Laender, UStIdNrTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<UStIdFall>& info) { return info.param.name; });

// Expects each of these 28 codes to resolve to a validator that reports the same code. Greece is
// registered as EL, not GR, and lookup is case-sensitive, so both GR and lowercase de give
// nullptr.
TEST(UstIdNrValidatorRegistry, kenntAchtundzwanzigLaenderUnterIhremKuerzel) {
    const char* kuerzel[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL",
                             "IE", "IT", "HR", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                             "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    for (const char* k : kuerzel) {
        const IUstIdNrValidator* regel = UstIdNrValidatorRegistry::find(k);
        // ASSERT_NE ends the test at the first code that is not found, so the dereference on the
        // next line never meets a null pointer.
        ASSERT_NE(nullptr, regel) << k;
        EXPECT_EQ(k, regel->getLaenderkuerzel());
    }
    EXPECT_EQ(nullptr, UstIdNrValidatorRegistry::find("GR"));
    EXPECT_EQ(nullptr, UstIdNrValidatorRegistry::find("de"));
}

struct DeFall {
    const char* name;
    const char* wert;
    int erwartet;
};

class DeutscheUStIdNrTest : public ::testing::TestWithParam<DeFall> {};

// This type takes the nine digits without the DE prefix. By these cases, a wrong length gives
// 1101, and that includes the prefixed form. A leading zero or a letter gives 1102, and raising
// the last digit by one gives 1103.
TEST_P(DeutscheUStIdNrTest, antwortetMitDerErwartetenId) {
    EXPECT_EQ(GetParam().erwartet,
              getFeldtypVordefiniert("deutscheUStIdNr").verify(GetParam().wert, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DeutscheUStIdNrTest,
    ::testing::Values(DeFall{"gueltig", "136695976", 0}, DeFall{"plusEins", "136695977", 1103},
                      DeFall{"fuehrendeNull", "036695976", 1102},
                      DeFall{"mitCode", "DE136695976", 1101}, DeFall{"acht", "13669597", 1101},
                      DeFall{"buchstabe", "13669597A", 1102}),
    [](const ::testing::TestParamInfo<DeFall>& info) { return info.param.name; });

} // namespace
} // namespace varnokrules_35_0
