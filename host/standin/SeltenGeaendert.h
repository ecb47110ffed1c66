#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

namespace quor::plugin2::standin {

namespace seltengeaendert {
// A number that no state of any object has had before.
std::uint64_t neueNummer();
// The state of `besitzer` under `nummer` that this thread read last, or null.
const void* gemerkt(const void* besitzer, std::uint64_t nummer);
// Keeps the state for this thread's next reads (replacing what it kept of `besitzer`).
void merke(const void* besitzer, std::uint64_t nummer, std::shared_ptr<const void> stand);
} // namespace seltengeaendert

// State that every thread reads all the time and that changes seldom (the settings, the
// factory table), read without a lock or a counter that the readers share. A change copies
// the state under a lock, changes the copy and publishes it under a new number; a thread keeps
// the state it read last with its number and takes the lock again only when the number has
// changed. A reader sees every change published before its read started. Until the first
// change, readers take the first state directly (kept for the object's life).
template <class T>
class SeltenGeaendert {
public:
    explicit SeltenGeaendert(T anfang = T())
        : stand_(std::make_shared<const T>(std::move(anfang))), nummer_(seltengeaendert::neueNummer()),
          anfang_(stand_), anfangsNummer_(nummer_.load(std::memory_order_relaxed)) {}
    SeltenGeaendert(const SeltenGeaendert&) = delete;
    SeltenGeaendert& operator=(const SeltenGeaendert&) = delete;

    // The current state. The reference stays valid until this thread reads any such state
    // again, so a reader copies out what it needs before it calls anything that may read one.
    const T& lies() const {
        const std::uint64_t nummer = nummer_.load(std::memory_order_acquire);
        // Never changed: the first state, which lives as long as the object.
        if (nummer == anfangsNummer_) {
            return *anfang_;
        }
        if (const void* gemerkt = seltengeaendert::gemerkt(this, nummer)) {
            return *static_cast<const T*>(gemerkt);
        }
        std::shared_ptr<const T> stand;
        std::uint64_t gelesen;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stand = stand_;
            gelesen = nummer_.load(std::memory_order_relaxed);
        }
        const T& wert = *stand;
        seltengeaendert::merke(this, gelesen, std::move(stand));
        return wert;
    }

    // Changes the state: `aenderung` gets a copy of the current one to change. Readers see the
    // new state from their next read on. Changes are serialised.
    template <class F>
    void aendere(F&& aenderung) {
        const std::lock_guard<std::mutex> lock(mutex_);
        auto neu = std::make_shared<T>(*stand_);
        std::forward<F>(aenderung)(*neu);
        stand_ = std::move(neu);
        nummer_.store(seltengeaendert::neueNummer(), std::memory_order_release);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const T> stand_;  // under mutex_
    std::atomic<std::uint64_t> nummer_;
    // The first state and its number, kept for the object's life.
    const std::shared_ptr<const T> anfang_;
    const std::uint64_t anfangsNummer_;
};

} // namespace quor::plugin2::standin
