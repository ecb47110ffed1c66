#pragma once
#include "host/iface/IFortschritt.h"

#include <mutex>
#include <vector>

namespace quor::plugin2::standin {

// One progress report.
struct FortschrittsMeldung {
    int phase;
    int done;
    int total;
};

// Collects the progress reports of every progress object made over it.
class QUOR_HOST_API FortschrittsProtokoll {
public:
    // Keeps one report.
    void add(const FortschrittsMeldung& meldung);
    // A copy of every report so far, in order.
    std::vector<FortschrittsMeldung> meldungen() const;
    // Forgets every report.
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<FortschrittsMeldung> meldungen_;
};

// A progress object as the stand-in host's factory 4 makes it: it reports into
// a protocol that outlives it.
class QUOR_HOST_API Fortschritt : public iface::IFortschritt {
public:
    explicit Fortschritt(FortschrittsProtokoll& protokoll) : protokoll_(protokoll) {}
    // Records the report in the protocol.
    void progress(int phase, int done, int total) override { protokoll_.add({phase, done, total}); }

private:
    FortschrittsProtokoll& protokoll_;
};

} // namespace quor::plugin2::standin
