#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Refuses a block that carries a value of a field the metadata marks as
// inserted ("EingefuegtKennzeichen" "J" or "P"): such fields are filled by the
// processing itself and must not come from the application. The mark of a
// field the metadata knows is looked up once per step and remembered by path
// (the metadata does not change); the step may run on several threads at once.
class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    // Reads field metadata from `meta` (not owned; must outlive the step).
    explicit CheckEingefuegtKennzeichen(const varnokrules_35_0::IMetaDatenartVZApp& meta);
    // Walks all values: every marked field is logged at level 4, and then the
    // answer is 610301106; an unknown field is logged at level 3 and skipped.
    // 610001032 for an iterator without identifier or a std::runtime_error of
    // the metadata (logged at level 4). Other exceptions leave the step.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    // Paths differ mostly in their last characters (the field id): the last eight
    // bytes and the length are mixed, shorter paths are hashed whole.
    struct PfadHash {
        std::size_t operator()(const std::string& pfad) const {
            if (pfad.size() < 8) {
                return std::hash<std::string>()(pfad);
            }
            std::uint64_t ende;
            std::memcpy(&ende, pfad.data() + pfad.size() - 8, 8);
            const std::uint64_t x = (ende ^ (static_cast<std::uint64_t>(pfad.size()) << 56)) * 0x9E3779B97F4A7C15ull;
            return static_cast<std::size_t>(x ^ (x >> 29));
        }
    };

    const varnokrules_35_0::IMetaDatenartVZApp* meta_;
    // Known fields by path: true when marked "J" or "P". Only fields the
    // metadata knows are kept, so the table stays within the metadata's size.
    std::shared_mutex sperre_;
    std::unordered_map<std::string, bool, PfadHash> markiert_;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<INutzdatenProcessingStep>
createCheckEingefuegtKennzeichen(const varnokrules_35_0::IMetaDatenartVZApp& meta);

} // namespace quor::zrv2
