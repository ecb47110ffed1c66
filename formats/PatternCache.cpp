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
    // Asked for values of every run on every thread: each thread keeps the patterns it has
    // looked up (entries of the process-wide map are never removed, so the references stay
    // valid) and takes the lock only for a text it has not asked before.
    thread_local std::unordered_map<std::string, const Pattern*> gesehen;
    const auto bekannt = gesehen.find(text);
    if (bekannt != gesehen.end()) {
        return *bekannt->second;
    }
    PatternCacheState& state = cacheState();
    const Pattern* pattern;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        auto it = state.patterns.find(text);
        if (it == state.patterns.end()) {
            it = state.patterns.emplace(text, Pattern(text, utf)).first;
        }
        pattern = &it->second;
    }
    gesehen.emplace(text, pattern);
    return *pattern;
}

}  // namespace varnokrules_35_0
