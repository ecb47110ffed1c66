/*
 * Owns one compiled PCRE2 code object. The copy constructor compiles nothing; it duplicates the
 * compiled code. A move hands the code over and leaves the source null. Copy assignment builds a
 * full copy first and then moves it in, so a failed copy leaves the target unchanged.
 */
#include "formats/Pattern.h"

#include <stdexcept>
#include <utility>

#include <new>

namespace varnokrules_35_0 {

Pattern::Pattern(const std::string& text, bool utf, std::uint32_t extraOptions) : text_(text) {
    // Both anchors are always set, so any match runs from the search start to the subject's end.
    std::uint32_t options = PCRE2_ANCHORED | PCRE2_ENDANCHORED | extraOptions;
    if (utf) {
        options |= PCRE2_UTF;
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // The length is passed explicitly, so the text needs no terminator and may contain NUL bytes.
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), options, &errorCode,
                          &errorOffset, nullptr);
    if (code_ == nullptr) {
        throw std::runtime_error("Pattern " + text + " nicht valide");
    }
}

Pattern::Pattern(const Pattern& other) : text_(other.text_) {
    // A moved-from source copies as a pattern without code.
    if (other.code_ != nullptr) {
        code_ = pcre2_code_copy(other.code_);
        if (code_ == nullptr) {
            throw std::bad_alloc();
        }
    }
}

Pattern::Pattern(Pattern&& other) noexcept : text_(std::move(other.text_)), code_(other.code_) {
    other.code_ = nullptr;
}

Pattern& Pattern::operator=(const Pattern& other) {
    if (this != &other) {
        // If copying throws here, *this is untouched.
        Pattern copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Pattern& Pattern::operator=(Pattern&& other) noexcept {
    if (this != &other) {
        // pcre2_code_free does nothing for a null pointer, so a moved-from target is fine.
        pcre2_code_free(code_);
        text_ = std::move(other.text_);
        code_ = other.code_;
        other.code_ = nullptr;
    }
    return *this;
}

Pattern::~Pattern() { pcre2_code_free(code_); }

}  // namespace varnokrules_35_0
