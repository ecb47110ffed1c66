#include "comp/quorzrv2/AnreichernTeleNummer.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "util/RandomGenerator.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {

// A blocked list and the set the generator wants of it.
struct Sperre {
    std::vector<std::string> liste;
    std::set<std::string> menge;
};

// The set of the host's blocked texts. The list is the same on nearly every
// run, so each thread keeps the set made of the last list it saw and reuses it
// while the list is equal; building it anew cost more than drawing the number.
const Sperre& sperre(std::vector<std::string>&& liste) {
    thread_local std::unique_ptr<Sperre> letzte;
    if (!letzte || letzte->liste != liste) {
        auto neu = std::make_unique<Sperre>();
        neu->menge.insert(liste.begin(), liste.end());
        neu->liste = std::move(liste);
        letzte = std::move(neu);
    }
    return *letzte;
}

} // namespace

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
    const Sperre& gesperrt = sperre(context.getSteuernummerService()->getTeleNummerSperrliste());
    // A generator per run: requests share no random state.
    quor::util::RandomGenerator generator = seedQuelle_ ? quor::util::RandomGenerator(seedQuelle_())
                                                        : quor::util::RandomGenerator();
    const std::string teleNummer = generator.randomId(3, gesperrt.menge);
    erklaerung.setTeleNummer(teleNummer);
    ergebnis.setTelenummer(teleNummer);
    if (alsFeldwert_) {
        erklaerung.setWert(ZRVIdentifier("/Vorsatz/TeleNummer", std::vector<int>{1, 1}), teleNummer);
    }
    return RC_OK;
}

} // namespace quor::zrv2
