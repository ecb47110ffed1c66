#pragma once

#include <cstddef>
#include <string>

#include "formats/Pattern.h"

namespace varnokrules_35_0 {

// Runs one pattern over one text. Refers to both (neither is copied), so
// both must outlive the matcher; belongs to one thread.
class Matcher {
public:
    // Prepares a search from offset 0. Throws std::invalid_argument for a
    // pattern without compiled code (a moved-from pattern).
    Matcher(const Pattern& pattern, const std::string& subject);
    // A temporary subject would dangle.
    Matcher(const Pattern&, std::string&&) = delete;
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;
    ~Matcher();

    // Searches from the current offset; true on a match, which is then
    // remembered and moves the offset behind it. An empty match moves the
    // offset one byte further, so that repeated calls always end.
    bool find();

    // Restarts at offset 0 and searches; true only when the match covers
    // the whole subject.
    bool matches();

    // Text of capture group n of the last match; empty when n is not below
    // groupCount(), the group did not take part, or nothing matched yet.
    std::string group(std::size_t n) const;

    // Number of groups of the match data: capture groups + 1.
    std::size_t groupCount() const;

private:
    const Pattern& pattern_;
    const std::string& subject_;
    pcre2_match_data* matchData_ = nullptr;
    std::size_t offset_ = 0;
    bool matched_ = false;
    std::size_t matchStart_ = 0;
    std::size_t matchEnd_ = 0;
};

}  // namespace varnokrules_35_0
