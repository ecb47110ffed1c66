/*
 * Wraps PCRE2 match data sized for one compiled pattern. find() advances a byte offset through the
 * subject, matches() restarts at 0 and demands a whole-subject match, and group() reads the
 * offsets of the last successful find.
 */
#include "formats/Matcher.h"

#include <new>
#include <stdexcept>

namespace varnokrules_35_0 {

Matcher::Matcher(const Pattern& pattern, const std::string& subject) : pattern_(pattern), subject_(subject) {
    if (pattern.code() == nullptr) {
        throw std::invalid_argument("Matcher ohne uebersetztes Pattern");
    }
    // Creating the data from the pattern sizes the offset vector to one pair per capture group
    // plus the whole match.
    matchData_ = pcre2_match_data_create_from_pattern(pattern.code(), nullptr);
    if (matchData_ == nullptr) {
        throw std::bad_alloc();
    }
}

Matcher::~Matcher() { pcre2_match_data_free(matchData_); }

bool Matcher::find() {
    // Reached after an empty match at the end. Example: subject "ab" with an empty match at 2 sets
    // the offset to 3, so the next find stops.
    if (offset_ > subject_.size()) {
        matched_ = false;
        return false;
    }
    // Each pattern is compiled anchored, so a match can only begin exactly at offset_.
    const int rc = pcre2_match(pattern_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(),
                               offset_, 0, matchData_, nullptr);
    // A miss and a matching error are treated alike: nothing is matched afterwards.
    if (rc < 0) {
        matched_ = false;
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    matched_ = true;
    matchStart_ = ovector[0];
    matchEnd_ = ovector[1];
    // An empty match would be found again at the same place for ever.
    offset_ = matchEnd_ > matchStart_ ? matchEnd_ : matchEnd_ + 1;
    return true;
}

bool Matcher::matches() {
    offset_ = 0;
    matched_ = false;
    return find() && matchStart_ == 0 && matchEnd_ == subject_.size();
}

std::string Matcher::group(std::size_t n) const {
    if (!matched_ || n >= groupCount()) {
        return std::string();
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    // Group n occupies vector slots 2n and 2n+1. Group 0 is the whole match.
    const PCRE2_SIZE start = ovector[2 * n];
    const PCRE2_SIZE end = ovector[2 * n + 1];
    // A group that took no part is unset, and its text is empty.
    if (start == PCRE2_UNSET || end == PCRE2_UNSET || end < start) {
        return std::string();
    }
    return subject_.substr(start, end - start);
}

std::size_t Matcher::groupCount() const { return pcre2_get_ovector_count(matchData_); }

}  // namespace varnokrules_35_0
