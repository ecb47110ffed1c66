#pragma once

#include <cstdint>
#include <string>

// Number texts with "," as the decimal separator: normalising, testing, lenient parsing and
// formatting. "Blanks" are the characters of " \t\r\n".
namespace quor { namespace util {

std::string stripSign(const std::string& text);           // trimmed, one leading sign removed, trimmed again
std::string unsignedNumberText(const std::string& text);  // stripSign, "0" when that is empty
std::string zeroPaddedNumber(const std::string& text, int width);  // unsignedNumberText filled with "0" to width
std::string signedNumberText(const std::string& text);    // "-" if the trimmed text has one, then unsignedNumberText
std::string signedZeroPaddedNumber(const std::string& text, int width);  // the same sign, then zeroPaddedNumber

// Trimmed, leading zeros removed (one kept before "," or alone), "+" dropped, "-" kept:
// "007" -> "7", "00,50" -> "0,50", "" -> "0". Non-numbers pass through trimmed.
std::string normalizeNumberText(const std::string& text);
// Trimmed, sign kept, "0" put in front of a text that does not begin with a digit: ",5" -> "0,5".
std::string numberTextForParsing(const std::string& text);

bool isInteger(const std::string& text);       // stripSign gives a non-empty run of "0".."9"
bool isDecimalText(const std::string& text);   // non-empty; after the sign only digits and at most one ","
bool hasTwoDecimals(const std::string& text);  // isDecimalText with "," third from the end

// Lenient readers: 0 for texts that are no number.
int textToInt(const std::string& text);    // as C atoi, clamped to the int range
long textToLong(const std::string& text);  // as C atol, clamped to the long range
double parseDouble(const std::string& text);  // integer or decimal text, "," as the point
float parseFloat(const std::string& text);    // parseDouble as float
std::int64_t parseLong(const std::string& text);  // integer text, or the part before "," of a decimal text

// Fixed notation with that many decimals and "," as the point.
std::string formatDecimal(double value, int precision);
// printf-style formatting limited to maximumLength bytes (longer results are cut there); empty
// for a null format or an output error.
std::string formatText(int maximumLength, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The decimal-point character of the global locale as a one-character text.
std::string decimalPoint();

}}  // namespace quor::util
