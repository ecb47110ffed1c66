/*
 * Handles number texts with ',' as the decimal point. Text helpers trim with blanks, split off one
 * sign and pad. The tests check shapes without converting, and the lenient readers return 0
 * instead of failing. The formatters write through snprintf and swap '.' for ','. parseDouble puts
 * the global locale's point in place of ',' before a stream reads the text.
 */
#include "util/NumberText.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

#include "util/ByteText.h"
#include "util/CharacterText.h"

namespace quor { namespace util {

namespace {

const char blanks[] = " \t\r\n";

bool onlyDigits(const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

const std::string& comma() {
    static const std::string text(",");
    return text;
}

const std::string& point() {
    static const std::string text(".");
    return text;
}

}  // namespace

std::string stripSign(const std::string& text) {
    std::string t = trim(text, blanks);
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        t = trim(t.substr(1), blanks);
    return t;
}

std::string unsignedNumberText(const std::string& text) {
    std::string t = stripSign(text);
    return t.empty() ? std::string("0") : t;
}

std::string zeroPaddedNumber(const std::string& text, int width) {
    return padLeft(unsignedNumberText(text), width, '0');
}

std::string signedNumberText(const std::string& text) {
    const std::string t = trim(text, blanks);
    // The sign is looked for in the trimmed text, while unsignedNumberText does its own trimming
    // of the untouched text.
    return (startsWith(t, "-") ? "-" : "") + unsignedNumberText(text);
}

std::string signedZeroPaddedNumber(const std::string& text, int width) {
    const std::string t = trim(text, blanks);
    return (startsWith(t, "-") ? "-" : "") + zeroPaddedNumber(text, width);
}

std::string normalizeNumberText(const std::string& text) {
    std::string t = trim(text, blanks);
    const std::string sign = startsWith(t, "-") ? "-" : "";
    t = unsignedNumberText(t);
    // Erases every leading zero, then puts one back when nothing or only the fraction is left:
    // "-007" gives "-7", "000" gives "0", and a lone "-" gives "-0".
    if (startsWith(t, "0")) {
        t.erase(0, t.find_first_not_of('0') == std::string::npos ? t.size() : t.find_first_not_of('0'));
        if (t.empty() || t[0] == ',')
            t.insert(0, "0");
    }
    return sign + t;
}

std::string numberTextForParsing(const std::string& text) {
    std::string t = trim(text, blanks);
    if (t.empty())
        return t;
    // A '+' is dropped and a '-' kept; a text that was only a sign becomes "0" with it, so " - "
    // gives "-0".
    const std::string sign = t[0] == '-' ? "-" : "";
    if (t[0] == '+' || t[0] == '-')
        t = trim(t.substr(1), blanks);
    if (t.empty() || t[0] < '0' || t[0] > '9')
        t.insert(0, "0");
    return sign + t;
}

bool isInteger(const std::string& text) {
    const std::string t = stripSign(text);
    return !t.empty() && onlyDigits(t);
}

bool isDecimalText(const std::string& text) {
    if (trim(text, blanks).empty())
        return false;
    const std::string t = stripSign(text);
    // A lone ',' passes, with or without a sign before it; two commas or any other character fail.
    int commas = 0;
    for (char ch : t) {
        if (ch == ',')
            ++commas;
        else if (ch < '0' || ch > '9')
            return false;
    }
    return commas <= 1;
}

bool hasTwoDecimals(const std::string& text) {
    if (!isDecimalText(text))
        return false;
    const std::string t = trim(text, blanks);
    // Checked on the trimmed text: "1,25" and ",25" pass, while "1,5" and "125" fail.
    return t.size() >= 3 && t[t.size() - 3] == ',';
}

int textToInt(const std::string& text) {
    // strtol instead of atoi: an out-of-range number is clamped, not undefined.
    errno = 0;
    // strtol reads leading white space, a sign and digits up to the first other character, and
    // gives 0 when there are none, so "12ab" gives 12.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

long textToLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

double parseDouble(const std::string& text) {
    if (!isDecimalText(text) && !isInteger(text))
        return 0.0;
    // The stream reads with the global locale's decimal point, so ',' is swapped for that
    // character and not for a fixed '.'.
    const std::string t = replaceAll(numberTextForParsing(text), comma(), decimalPoint());
    if (t.empty())
        return 0.0;
    std::istringstream in(t);
    double value = 0.0;
    in >> value;
    return in.fail() ? 0.0 : value;
}

float parseFloat(const std::string& text) {
    // Converting a double beyond the float range is undefined; such values become infinite.
    const double value = parseDouble(text);
    if (value > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t parseLong(const std::string& text) {
    // strtoll serves where the original platform had _atoi64; it saturates on overflow.
    if (isInteger(text))
        return std::strtoll(signedNumberText(text).c_str(), nullptr, 10);
    // A decimal text keeps the part before ',', cut toward zero: "-12,7" gives -12, and ",5" gives
    // 0 because the empty part becomes "0".
    if (isDecimalText(text))
        return std::strtoll(signedNumberText(textBefore(text, ",")).c_str(), nullptr, 10);
    return 0;
}

std::string formatDecimal(double value, int precision) {
    if (precision < 0)
        precision = 0;
    // Sized by a first pass, so large magnitudes and precisions cannot overflow the buffer.
    const int n = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (n <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
    // Any '.' in the output becomes ','; under the C locale, 2.5 at precision 2 gives "2,50".
    return replaceAll(std::string(buffer.data(), static_cast<std::size_t>(n)), point(), comma());
}

std::string formatText(int maximumLength, const char* format, ...) {
    if (format == nullptr || maximumLength < 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(maximumLength) + 2);
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer.data(), static_cast<std::size_t>(maximumLength) + 1, format, args);
    va_end(args);
    if (n <= 0)
        return std::string();
    // n is the full length the output would have had, so it is capped: maximumLength 3 with "%d"
    // and 12345 gives n 5 and returns "123". An empty output also gives an empty text.
    return std::string(buffer.data(), static_cast<std::size_t>(n < maximumLength ? n : maximumLength));
}

std::string decimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

}}  // namespace quor::util
