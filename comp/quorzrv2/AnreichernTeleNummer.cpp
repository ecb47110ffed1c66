#include "comp/quorzrv2/AnreichernTeleNummer.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "util/RandomGenerator.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

AnreichernTeleNummer::AnreichernTeleNummer(bool alsFeldwert, SeedQuelle seedQuelle)
    : alsFeldwert_(alsFeldwert), seedQuelle_(std::move(seedQuelle)) {}

int AnreichernTeleNummer::run(iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext& context,
                              Verarbeitungsergebnis& ergebnis) {
    if (iface::IHostLogger* logger = getHostLogger()) {
        logger->log(iface::LOG_DETAIL, "Telenummer wird generiert");
    }
    if (context.getSteuernummerService() == nullptr) {
        throw std::invalid_argument("AnreichernTeleNummer: kein Steuernummer-Service");
    }
    const std::vector<std::string> sperrliste = context.getSteuernummerService()->getTeleNummerSperrliste();
    // A generator per run: requests share no random state.
    quor::util::RandomGenerator generator = seedQuelle_ ? quor::util::RandomGenerator(seedQuelle_())
                                                        : quor::util::RandomGenerator();
    const std::string teleNummer =
        generator.randomId(3, std::set<std::string>(sperrliste.begin(), sperrliste.end()));
    erklaerung.setTeleNummer(teleNummer);
    ergebnis.setTelenummer(teleNummer);
    if (alsFeldwert_) {
        erklaerung.setWert(ZRVIdentifier("/Vorsatz/TeleNummer", std::vector<int>{1, 1}), teleNummer);
    }
    return RC_OK;
}

} // namespace quor::zrv2
