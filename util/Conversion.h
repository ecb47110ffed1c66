#pragma once

#include <string>
#include <typeinfo>

// Numbers and booleans to text and back. Failed conversions raise boost::bad_lexical_cast
// (source std::string, the target type); the *OrDefault forms return the default instead.
namespace quor { namespace util {

// Decimal digits, "-" before a negative value, no grouping.
std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
// Shortest of fixed and scientific notation with 4 (float) or 13 (double) significant digits,
// halves rounded away from zero, "," as the decimal point.
std::string toString(float value);
std::string toString(double value);
// "true" or "false".
std::string toString(bool value);
// The address in hexadecimal.
std::string toString(const void* value);

// Reads a text: int, long, long long (optional sign and digits, nothing else, in range),
// unsigned int (no "-" at all), float and double (see numberTextForParsing; "," or "." as the point).
template <class T> T fromString(const std::string& text);
template <> int fromString<int>(const std::string& text);
template <> long fromString<long>(const std::string& text);
template <> long long fromString<long long>(const std::string& text);
template <> unsigned int fromString<unsigned int>(const std::string& text);
template <> float fromString<float>(const std::string& text);
template <> double fromString<double>(const std::string& text);

// fromString, or the default when the text cannot be read.
template <class T> T fromStringOrDefault(const std::string& text, T defaultValue) {
    try {
        return fromString<T>(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

// "true", "yes", "ja", "ok", "1" give true and "false", "no", "nein", "0" false, in any case,
// untrimmed; any other text raises.
bool toBool(const std::string& text);
bool toBool(const std::string& text, bool defaultValue);
// True exactly where toBool gives true.
bool isTrue(const std::string& text);

}}  // namespace quor::util
