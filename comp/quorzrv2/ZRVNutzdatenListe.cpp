/*
 * Keeps the payload blocks of one request as shared pointers in input order. add refuses null
 * blocks, so dump and get can use every stored pointer without a check. The raw pointer from get
 * stays valid as long as the list holds its block.
 */
#include "comp/quorzrv2/ZRVNutzdatenListe.h"

#include "comp/quorzrv2/HostLogger.h"

#include <stdexcept>
#include <string>

namespace quor::zrv2 {

ZRVNutzdatenListe::~ZRVNutzdatenListe() = default;

void ZRVNutzdatenListe::dump() {
    auto* logger = getHostLogger();
    if (logger != nullptr) {
        logger->log(2, "ZRVNutzdatenListe  Nutzdatenliste mit " + std::to_string(bloecke_.size()) +
                           " Nutzdatensaetzen:");
    }
    // Counted from 1 in the log, so the first block is announced as "1. Nutzdatensatz".
    std::size_t position = 0;
    for (const auto& block : bloecke_) {
        ++position;
        if (logger != nullptr) {
            logger->log(1, "ZRVNutzdatenListe  - " + std::to_string(position) + ". Nutzdatensatz:");
        }
        // The block's own dump runs whether or not a host logger exists.
        block->dump();
    }
}

void ZRVNutzdatenListe::add(const boost::shared_ptr<ZRVDaten>& daten) {
    if (!daten) {
        throw std::invalid_argument("ZRVNutzdatenListe::add: kein Nutzdatenblock");
    }
    bloecke_.push_back(daten);
}

ZRVDaten* ZRVNutzdatenListe::get(std::size_t position) const {
    if (position >= bloecke_.size()) {
        throw std::out_of_range("ZRVNutzdatenListe::get: Position " + std::to_string(position) +
                                " ausserhalb der Liste");
    }
    return bloecke_[position].get();
}

} // namespace quor::zrv2
