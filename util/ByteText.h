#pragma once

#include <string>
#include <vector>

// Byte-level text functions (no UTF-8 decoding).
namespace quor { namespace util {

bool startsWith(const std::string& text, const std::string& part);  // false when part is longer
bool endsWith(const std::string& text, const std::string& part);

std::string withPrefix(const std::string& text, const std::string& prefix);  // prefix added unless present
std::string withSuffix(const std::string& text, const std::string& suffix);  // suffix added unless present

// Bytes before the first separator; the whole text when there is none.
std::string textBefore(const std::string& text, const std::string& separator);
// Bytes from the first separator on (separator included); the whole text when there is none.
std::string textFrom(const std::string& text, const std::string& separator);
// Bytes after the first separator; the whole text when there is none or either text is empty.
std::string textAfter(const std::string& text, const std::string& separator);
// Bytes before the last separator; the whole text when there is none.
std::string textBeforeLast(const std::string& text, const std::string& separator);
// head = bytes before the first separator, tail = bytes after it; without one head = text, tail
// empty; an empty separator gives an empty head and the whole text as tail.
void splitAtFirst(const std::string& separator, const std::string& text, std::string& head, std::string& tail);

// Every occurrence replaced, left to right, without overlaps or rescanning the insertions.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// Removes occurrences until none is left (also those that a removal joins).
std::string eraseAll(const std::string& text, const std::string& part);

// "a", "a oder b", "a, b oder c"; "{ leer! }" for an empty list.
std::string joinOder(const std::vector<std::string>& items);

// True when the text begins with a UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC byte-order mark.
bool startsWithByteOrderMark(const char* text);

// Control bytes, bytes >= 0x80 and the bytes of "$&+,/:;=?@ #%" become "%XX".
std::string urlEncode(const std::string& text);
// "%XX" becomes one byte; a "%" without two hex digits is copied as it is.
std::string urlDecode(const std::string& text);

}}  // namespace quor::util
