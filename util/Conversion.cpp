/*
 * Converts numbers and booleans to and from text with ',' as the decimal point. Floating output
 * goes through generalNotation, which rounds on the exact decimal expansion, before '.' becomes
 * ','. Readers report every failure as boost::bad_lexical_cast, which the default-taking forms
 * catch as std::bad_cast.
 */
#include "util/Conversion.h"

#include <boost/lexical_cast.hpp>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>

#include "util/ByteText.h"
#include "util/CharacterText.h"
#include "util/NumberText.h"

namespace quor { namespace util {

namespace {

// Raises the same exception type that boost::lexical_cast raises, so the readers here fail with
// the one exception type lexical_cast uses.
template <class Target>
[[noreturn]] void failConversion() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(Target));
}

// The stream's default notation (as printf "%g") with the given significant digits, but halves
// rounded away from zero on every platform: the exact decimal expansion decides the rounding.
std::string generalNotation(double value, int significant) {
    // Infinities and NaN have no digit expansion to round, so the classic-locale stream writes
    // them in its own spelling.
    if (!std::isfinite(value)) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << value;
        return out.str();
    }
    if (value == 0.0)
        return std::signbit(value) ? "-0" : "0";

    // A double's exact expansion never needs more than 767 significant digits.
    const int exactDigits = 800;
    // The first snprintf only measures, so the buffer fits the whole expansion. Example: 0.125
    // with 2 significant digits.
    const int n = std::snprintf(nullptr, 0, "%.*e", exactDigits, value);
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*e", exactDigits, value);
    const std::string exact(buffer.data(), static_cast<std::size_t>(n));

    const bool negative = exact[0] == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = exact.find('e');
    // digits holds the leading digit followed by the fraction, without the point; for 0.125 it is
    // 125 and zeros, with exponent -1.
    std::string digits = exact.substr(mantissaStart, 1) + exact.substr(mantissaStart + 2, e - mantissaStart - 2);
    int exponent = std::stoi(exact.substr(e + 1));

    // Only the first dropped digit decides: the expansion is exact, so '5' or more means at least
    // half. For 0.125 at 2 digits, '5' turns 12 into 13.
    const bool roundUp = digits[static_cast<std::size_t>(significant)] >= '5';
    digits.resize(static_cast<std::size_t>(significant));
    if (roundUp) {
        // Carries through trailing nines; when all are nines, a 1 is put in front with the length
        // kept and the exponent raised, so 9.99 at 2 digits becomes 10 with exponent 1.
        int i = significant - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // This is the same choice as %g. 12345 at 4 digits becomes 1235 with exponent 4 and prints
    // 1.235e+04, while 0.125 at 2 prints 0.13.
    if (exponent < -4 || exponent >= significant) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += tail;
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // Exponent e means e+1 digits before the point, and missing ones are padded with zeros.
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    return out;
}

template <class Float>
Float readFloatingPoint(const std::string& text) {
    // A leading point gets a 0 in front and ',' becomes '.', so " -,5" becomes "-0.5".
    const std::string t = replaceAll(numberTextForParsing(text), ",", ".");
    // With the classic global locale, lexical_cast reads the text directly, and its failure is
    // raised again through failConversion.
    if (std::locale() == std::locale::classic()) {
        try {
            return boost::lexical_cast<Float>(t);
        } catch (const boost::bad_lexical_cast&) {
            failConversion<Float>();
        }
    }
    // Otherwise a stream fixed to the classic locale reads the text; an empty text or one not
    // starting with a digit or sign fails before reading.
    if (t.empty() || !((t[0] >= '0' && t[0] <= '9') || t[0] == '+' || t[0] == '-'))
        failConversion<Float>();
    std::istringstream in(t);
    in.imbue(std::locale::classic());
    Float value = 0;
    in >> value;
    // The whole text must be consumed: "1.5x" reads 1.5 but fails on the leftover x.
    if (in.fail() || in.peek() != std::char_traits<char>::eof())
        failConversion<Float>();
    return value;
}

template <class Integer>
Integer readInteger(const std::string& text) {
    return boost::lexical_cast<Integer>(text);
}

}  // namespace

std::string toString(short value) { return std::to_string(value); }
std::string toString(unsigned short value) { return std::to_string(value); }
std::string toString(int value) { return std::to_string(value); }
std::string toString(unsigned int value) { return std::to_string(value); }
std::string toString(long value) { return std::to_string(value); }
std::string toString(unsigned long value) { return std::to_string(value); }
std::string toString(long long value) { return std::to_string(value); }
std::string toString(unsigned long long value) { return std::to_string(value); }

std::string toString(float value) {
    return replaceAll(generalNotation(static_cast<double>(value), 4), ".", ",");
}

std::string toString(double value) {
    return replaceAll(generalNotation(value, 13), ".", ",");
}

std::string toString(bool value) { return value ? "true" : "false"; }

std::string toString(const void* value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.exceptions(std::ios::badbit | std::ios::failbit);
    out << value;
    return out.str();
}

template <> int fromString<int>(const std::string& text) { return readInteger<int>(text); }
template <> long fromString<long>(const std::string& text) { return readInteger<long>(text); }
template <> long long fromString<long long>(const std::string& text) { return readInteger<long long>(text); }

template <> unsigned int fromString<unsigned int>(const std::string& text) {
    // lexical_cast would wrap "-5" around to a large unsigned value.
    const std::size_t first = text.find_first_not_of(' ');
    // Leading spaces are skipped before the sign check, so " -5" is refused here too.
    if (first != std::string::npos && text[first] == '-')
        failConversion<unsigned int>();
    return readInteger<unsigned int>(text);
}

template <> float fromString<float>(const std::string& text) { return readFloatingPoint<float>(text); }
template <> double fromString<double>(const std::string& text) { return readFloatingPoint<double>(text); }

bool toBool(const std::string& text) {
    // Compared in lower case but not trimmed, so "YES" is true and " yes" raises.
    const std::string lower = toLower(text);
    if (lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1")
        return true;
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0")
        return false;
    failConversion<bool>();
}

bool toBool(const std::string& text, bool defaultValue) {
    try {
        return toBool(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

bool isTrue(const std::string& text) {
    return toBool(text, false);
}

}}  // namespace quor::util
