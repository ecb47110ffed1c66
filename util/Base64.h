#pragma once

#include <cstddef>
#include <string>

// Decoding of base64 texts (RFC 4648 alphabet, "=" padding). Line breaks are skipped anywhere;
// characters outside the alphabet are decoded as the value 63 and not reported.
namespace quor { namespace util {

// The bytes of a base64 text. Raises std::runtime_error "Invalid source, size is not a multiple
// of 4" when the text without line breaks does not form whole groups of four.
std::string decodeBase64(const std::string& text);

// Decodes length bytes of text into buffer (at most bufferSize bytes) and returns the number of
// bytes written. Raises std::runtime_error "Invalid parameter" for a null pointer or a buffer too
// small, and the size error as decodeBase64.
int decodeBase64Into(char* buffer, std::size_t bufferSize, const char* text, std::size_t length);

// 3 * length / 4 for a length that is a non-negative multiple of 4; otherwise the size error.
int decodedBase64Size(int length);

}}  // namespace quor::util
