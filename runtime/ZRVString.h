#pragma once

#include <string>
#include <utility>

namespace varnokrules_35_0 {

// A text value of the rules together with where it came from: an absent or
// empty field (`empty`) or a field that cannot be evaluated (`invalid`).
class ZRVString
{
public:
    // The text with its two flags as given.
    ZRVString(std::string text, bool empty, bool invalid)
        : text_(std::move(text)), empty_(empty), invalid_(invalid)
    {
    }
    virtual ~ZRVString() = default;
    ZRVString(const ZRVString&) = default;
    ZRVString(ZRVString&&) = default;
    ZRVString& operator=(const ZRVString&) = default;
    ZRVString& operator=(ZRVString&&) = default;

    // Concatenation; empty only when both are, invalid when either is.
    ZRVString operator+(const ZRVString& b) const
    {
        return ZRVString(text_ + b.text_, empty_ && b.empty_, invalid_ || b.invalid_);
    }
    // Appends a plain text; stays empty only when that text is empty too.
    ZRVString operator+(const std::string& t) const
    {
        return ZRVString(text_ + t, empty_ && t.empty(), invalid_);
    }
    // Byte-wise comparison of the texts; the flags play no part.
    bool operator==(const ZRVString& b) const { return text_ == b.text_; }
    bool operator<(const ZRVString& b) const { return text_ < b.text_; }

    // Whether the text has length 0 (independent of the empty flag).
    bool isTextLeer() const { return text_.empty(); }
    // The text.
    const std::string& getText() const { return text_; }
    // Whether the value stems from an absent or empty field.
    bool isEmpty() const { return empty_; }
    // Whether the value stems from a field that cannot be evaluated.
    bool isInvalid() const { return invalid_; }

private:
    std::string text_;
    bool empty_;
    bool invalid_;
};

} // namespace varnokrules_35_0
