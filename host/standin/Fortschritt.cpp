/*
 * Collects progress reports in a vector guarded by a mutex, so progress objects on several threads
 * may add reports while another thread copies or clears the list.
 */
#include "host/standin/Fortschritt.h"

namespace quor::plugin2::standin {

void FortschrittsProtokoll::add(const FortschrittsMeldung& meldung) {
    std::lock_guard<std::mutex> lock(mutex_);
    meldungen_.push_back(meldung);
}

std::vector<FortschrittsMeldung> FortschrittsProtokoll::meldungen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return meldungen_;
}

void FortschrittsProtokoll::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    meldungen_.clear();
}

} // namespace quor::plugin2::standin
