/*
 * Tests DefdatenSteuernummerImpl over the anreicherung::Steuernummern fake. Each getter forwards
 * its question to the service, copies the answer into an object the Impl keeps, and returns a
 * pointer or reference to that object, so a later call overwrites what an earlier caller still
 * holds. lebendeAntworten counts the answer objects still alive; an unchanged count shows the Impl
 * deleted each answer it received. A null service is refused in the constructor.
 */
#include "comp/quorzrv2/DefdatenSteuernummerImpl.h"
#include "tests/comp/AnreicherungFakes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using anreicherung::lebendeAntworten;
using quor::zrv2::DefdatenSteuernummerImpl;

namespace {

class DefdatenSteuernummer : public testing::Test {
protected:
    anreicherung::Steuernummern service;
    DefdatenSteuernummerImpl defdaten{&service};
};

TEST_F(DefdatenSteuernummer, FormatIsOneMemberRefilledPerLandAndTheHostObjectIsDeleted) {
    const int vorher = lebendeAntworten();
    // Both calls return the same member object, and the values of 28 are replaced by those of 91.
    // The expected numbers and prefix follow the Land asked for: 91 gives 91 to 94 and P91.
    const auto* erstes = defdaten.getFormatierung(28);
    const auto* zweites = defdaten.getFormatierung(91);
    EXPECT_EQ(erstes, zweites);
    EXPECT_EQ(zweites->getStellenBezirk(), 91);
    EXPECT_EQ(zweites->getStellenFinanzamt(), 92);
    EXPECT_EQ(zweites->getZahlwert3(), 93);
    EXPECT_EQ(zweites->getStellenUnterscheidungsnummer(), 94);
    EXPECT_EQ(zweites->getPraefix(), "P91");
    EXPECT_EQ(zweites->getTrenner1(), "/");
    EXPECT_EQ(zweites->getTrenner2(), "-");
    EXPECT_EQ(zweites->getTrenner3(), " ");
    EXPECT_EQ(lebendeAntworten(), vorher);
}

TEST_F(DefdatenSteuernummer, NoFormatFromTheHostLeavesNoValuesOfTheLandBefore) {
    defdaten.getFormatierung(28);
    // Land 0 gets no format from the service. Every number and text then falls back to zero or
    // empty instead of keeping the values of 28.
    const auto* format = defdaten.getFormatierung(0);
    EXPECT_EQ(format->getStellenBezirk(), 0);
    EXPECT_EQ(format->getZahlwert3(), 0);
    EXPECT_EQ(format->getPraefix(), "");
    EXPECT_EQ(format->getTrenner3(), "");
}

TEST_F(DefdatenSteuernummer, CheckDigitProcedurePassesTheThreeNumbersAndCopiesTheLists) {
    const int vorher = lebendeAntworten();
    defdaten.getPruefziffernverfahren(11, 2, 3);
    // The earlier call shows that a later one replaces the recorded question rather than appending
    // to it: only the last three numbers remain, in argument order.
    const auto* verfahren = defdaten.getPruefziffernverfahren(28, 2893, 17);
    EXPECT_EQ(service.letzteVerfahrensfrage, (std::vector<int>{28, 2893, 17}));
    EXPECT_EQ(verfahren->getName(), "11er-Verfahren");
    EXPECT_EQ(verfahren->getFaktoren(), std::vector<int>(12, 28));
    EXPECT_EQ(verfahren->getSummanden(), (std::vector<int>{2893, 17}));
    EXPECT_EQ(lebendeAntworten(), vorher);
}

TEST_F(DefdatenSteuernummer, AddressAsksWithTheDecimalTextAndMapsThePlaces) {
    const auto* adresse = defdaten.getFinanzamtAdresse(9198);
    EXPECT_EQ(service.letzteAdressfrage, "9198");
    EXPECT_FALSE(service.landPlatzGegeben);
    EXPECT_EQ(adresse->getAdressteil1(), "Deroystr. 20");
    EXPECT_EQ(adresse->getAdressteil2(), "80335");
    EXPECT_EQ(adresse->getAdressteil3(), "Muenchen");
    EXPECT_EQ(adresse->getAdressteil4(), "Finanzamt Muenchen");
}

TEST_F(DefdatenSteuernummer, UnknownOfficeAfterAKnownOneAnswersNoAddress) {
    defdaten.getFinanzamtAdresse(9198);
    // A miss after a hit clears all four address parts of the kept object.
    const auto* adresse = defdaten.getFinanzamtAdresse(1234);
    EXPECT_EQ(service.letzteAdressfrage, "1234");
    EXPECT_EQ(adresse->getAdressteil1(), "");
    EXPECT_EQ(adresse->getAdressteil4(), "");
}

TEST_F(DefdatenSteuernummer, PassThroughAnswers) {
    EXPECT_TRUE(defdaten.isBundesfinanzamtsnummer(9198));
    EXPECT_FALSE(defdaten.isBundesfinanzamtsnummer(9199));
    EXPECT_TRUE(defdaten.isLaenderkuerzel("DE"));
    EXPECT_FALSE(defdaten.isLaenderkuerzel("XX"));
    EXPECT_EQ(defdaten.getLandText(28), "Land 28");
    const auto& muster = defdaten.getNegativmuster(28);
    ASSERT_EQ(muster.size(), 2u);
    EXPECT_EQ(muster[0], (varnokrules_35_0::Negativmuster{"^28.*", "Land"}));
    // getNegativmuster hands out one vector for every Land, so the reference taken for 28 now
    // holds the patterns of 11.
    EXPECT_EQ(&defdaten.getNegativmuster(11), &muster);
    EXPECT_EQ(muster[0].first, "^11.*");
}

TEST(DefdatenSteuernummerOhneService, IsRefused) {
    EXPECT_THROW(DefdatenSteuernummerImpl(nullptr), std::invalid_argument);
}

} // namespace
