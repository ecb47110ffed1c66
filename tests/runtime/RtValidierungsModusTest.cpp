/*
 * Checks the defaults of ValidierungsModus, that a copy no longer follows its source, and the
 * static names of check modes and rule kinds. The constructor takes a calendar function, which
 * lets the date tests inject a fixed day.
 */
#include <gtest/gtest.h>

#include "runtime/ValidierungsModus.h"

using namespace varnokrules_35_0;

namespace {

// Passed as the calendar function, so getAktuellesDatumFuerTest has a fixed answer.
boost::gregorian::date festesHeute()
{
    return boost::gregorian::date(2019, 7, 17);
}

TEST(RtValidierungsModus, DefaultChecksEverythingWithTodayFromTheCalendar)
{
    ValidierungsModus modus(&festesHeute);
    EXPECT_EQ(modus.getPruefungsart(), ValidierungsModus::GESAMT_PRUEFUNG);
    EXPECT_EQ(modus.getRegelart(), ValidierungsModus::ALLE);
    EXPECT_EQ(modus.getDefdatenSteuernummer(), nullptr);
    EXPECT_EQ(modus.getAktuellesDatumFuerTest(), festesHeute());
    // An unset Dezimaltrenner is expected to read back as the text "null".
    EXPECT_EQ(modus.getDarstellungsInformation().getWert("Dezimaltrenner"), "null");
    EXPECT_EQ(ValidierungsModus().getAktuellesDatumFuerTest(), boost::gregorian::day_clock::local_day());
}

TEST(RtValidierungsModus, CopiesAreIndependent)
{
    ValidierungsModus modus(&festesHeute);
    modus.setRegelart(ValidierungsModus::HINWEIS);
    modus.getDarstellungsInformation().setWert("K", "v");
    // The copy is taken after "K" is set to "v", and the original is changed afterwards. The copy
    // keeping "v" shows that it does not share its DarstellungsInformation with the original.
    ValidierungsModus copy(modus);
    modus.getDarstellungsInformation().setWert("K", "w");
    EXPECT_EQ(copy.getRegelart(), ValidierungsModus::HINWEIS);
    EXPECT_EQ(copy.getDarstellungsInformation().getWert("K"), "v");
}

TEST(RtValidierungsModus, NamesOfModesAndRuleKinds)
{
    // Indexes 0 to 2 have names; 3 and -1 are expected to give an empty string.
    EXPECT_EQ(ValidierungsModus::pruefungsartName(0), "nurFormalOhnePflichtFeldPruefung");
    EXPECT_EQ(ValidierungsModus::pruefungsartName(1), "gesamtPruefungMitAbbruchBeiFormalenFehlern");
    EXPECT_EQ(ValidierungsModus::pruefungsartName(2), "gesamtPruefung");
    EXPECT_EQ(ValidierungsModus::pruefungsartName(3), "");
    EXPECT_EQ(ValidierungsModus::regelartName(0), "FEHLER");
    EXPECT_EQ(ValidierungsModus::regelartName(1), "HINWEIS");
    EXPECT_EQ(ValidierungsModus::regelartName(2), "ALLE");
    EXPECT_EQ(ValidierungsModus::regelartName(-1), "");
}

} // namespace
