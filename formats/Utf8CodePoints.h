#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace varnokrules_35_0 {

// Code that stands for a sequence that is not valid UTF-8 of at most three
// bytes; it is never a legal character.
constexpr std::uint32_t kUngueltigerCodepoint = 0xFFFF;

// Decodes the code point starting at byte pos and moves pos behind it. One
// byte below 0x80; 0xC2-0xDF with one and 0xE0-0xEF with two continuation
// bytes (0x80-0xBF). A stray continuation byte, a lead byte of four or more
// bytes, a sequence cut off by the end, a bad continuation byte or an
// overlong form gives kUngueltigerCodepoint and moves pos by one byte.
std::uint32_t naechsterCodepoint(const std::string& text, std::size_t& pos);

// Length of text in code points; a text with an invalid sequence counts its
// bytes instead.
std::size_t utf8Laenge(const std::string& text);

// The part of text of count code points from code point start (cut at the
// end of the text); by bytes when the text holds an invalid sequence.
std::string utf8Teil(const std::string& text, std::size_t start, std::size_t count);

}  // namespace varnokrules_35_0
