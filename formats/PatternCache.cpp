#include "formats/PatternCache.h"

#include <mutex>
#include <unordered_map>

namespace varnokrules_35_0 {

namespace {

struct PatternCacheState {
    std::mutex mutex;
    std::unordered_map<std::string, Pattern> patterns;
};

PatternCacheState& cacheState() {
    static PatternCacheState state;
    return state;
}

}  // namespace

const Pattern& PatternCache::get(const std::string& text, bool utf) {
    PatternCacheState& state = cacheState();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto it = state.patterns.find(text);
    if (it == state.patterns.end()) {
        it = state.patterns.emplace(text, Pattern(text, utf)).first;
    }
    return it->second;
}

}  // namespace varnokrules_35_0
