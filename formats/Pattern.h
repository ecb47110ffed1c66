#pragma once

#include <cstdint>
#include <string>

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

namespace varnokrules_35_0 {

// A compiled regular expression that only ever matches whole texts: it is
// anchored at the start of the search and at the end of the subject.
// Read-only after construction, so one pattern serves any number of threads.
class Pattern {
public:
    // Compiles text, in UTF-8 mode when utf is set, plus extraOptions (PCRE2
    // compile options). Throws std::runtime_error "Pattern " + text +
    // " nicht valide" when the text does not compile.
    explicit Pattern(const std::string& text, bool utf = false, std::uint32_t extraOptions = 0);

    // Copies the compiled code.
    Pattern(const Pattern& other);
    // Takes the compiled code over; the source is left without code.
    Pattern(Pattern&& other) noexcept;
    Pattern& operator=(const Pattern& other);
    Pattern& operator=(Pattern&& other) noexcept;
    ~Pattern();

    // The pattern text it was compiled from.
    const std::string& getText() const { return text_; }

    // The compiled code; null only for a moved-from pattern.
    const pcre2_code* code() const { return code_; }

private:
    std::string text_;
    pcre2_code* code_ = nullptr;
};

}  // namespace varnokrules_35_0
