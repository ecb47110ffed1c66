/*
 * Table-driven tests of ordnungsmerkmalNamensteil, which turns a name and a length into a code.
 * For a positive length the code has exactly that many letters, for example "Bach" with 6 gives
 * "BCHAXX": the consonants B, C and H first, then the vowel A, then X to fill up. A length of zero
 * or below gives an empty string, and an empty name gives all X. Upper and lower case give the
 * same code.
 */
#include "comp/quorzrv2/OrdnungsmerkmalNamensteil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NamensFall {
    const char* name;
    const char* eingabe;
    // The wanted code length; the expected code is always this long when positive.
    int laenge;
    const char* code;
};

class Namensteil : public testing::TestWithParam<NamensFall> {};

TEST_P(Namensteil, GivesTheCode) {
    EXPECT_EQ(quor::zrv2::ordnungsmerkmalNamensteil(GetParam().eingabe, GetParam().laenge), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Namensteil,
    testing::Values(NamensFall{"GmbhEntferntSchWirdY", "Schmidt GmbH", 2, "YM"},
                    NamensFall{"NurVokaleVonHinten", "Ua", 2, "AU"},
                    NamensFall{"MitXAufgefuellt", "Ei", 3, "IEX"},
                    NamensFall{"EntfernungAuchInWoertern", "Hagen", 2, "HN"},
                    NamensFall{"Mustermann", "Mustermann", 2, "MS"},
                    NamensFall{"Erika", "Erika", 2, "RK"},
                    NamensFall{"UmlautBytesFallenWeg", "Müller", 2, "ML"},
                    NamensFall{"BindestrichUndSch", "Meier-Schulze", 3, "MRY"},
                    NamensFall{"UmlautImEntferntenText", "Huber & Söhne", 3, "HBR"},
                    NamensFall{"GmbhUndCoVorGmbh", "Weber GmbH & Co KG", 3, "WBR"},
                    NamensFall{"TitelMitPunkt", "Dr. Anna", 4, "NNAA"},
                    NamensFall{"KleinUndGrossGleich", "sCHMITT", 2, "YM"},
                    NamensFall{"LeererName", "", 2, "XX"},
                    NamensFall{"LaengeNull", "Schmidt", 0, ""},
                    NamensFall{"LaengeNegativ", "Schmidt", -3, ""},
                    NamensFall{"Laenger", "Bach", 6, "BCHAXX"}),
    [](const testing::TestParamInfo<NamensFall>& info) { return std::string(info.param.name); });

} // namespace
