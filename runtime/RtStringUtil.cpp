/*
 * Byte-wise text helpers without shared state. Each one returns a new value except split, which
 * appends to the caller's vector. isBlank is built on repeated trim calls, and the char overload
 * of join forwards to the string overload.
 */
#include "runtime/RtStringUtil.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace varnokrules_35_0 {
namespace RtStringUtil {

std::size_t countChar(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWithBlank(const std::string& text)
{
    return !text.empty() && (text.front() == ' ' || text.front() == '\t');
}

bool endsWithBlank(const std::string& text)
{
    // An empty text has no last character; answering false avoids reading before it.
    return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

bool isBlank(const std::string& text)
{
    std::string rest = trim(text, " ");
    rest = trim(rest, "\t");
    rest = trim(rest, "\n");
    rest = trim(rest, "\r");
    return rest.empty();
}

bool isNullOrEmpty(const std::string& text)
{
    // The literal text "null" counts as empty. The comparison is exact, so "NULL" or " null" does
    // not.
    return text.empty() || text == "null";
}

std::string join(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += separator;
        result += parts[i];
    }
    return result;
}

std::string join(const std::vector<std::string>& parts, char separator)
{
    return join(parts, std::string(1, separator));
}

std::string stripFirstAndLast(const std::string& text)
{
    // "ab" gives "" and "abc" gives "b". Sizes 0 to 2 never reach substr, whose length would
    // otherwise wrap.
    return text.size() <= 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string replaceChar(const std::string& text, char from, char to)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search text would match everywhere and never advance.
    if (search.empty())
        return text;
    std::string result;
    std::size_t start = 0;
    for (std::size_t pos = text.find(search); pos != std::string::npos; pos = text.find(search, start)) {
        // Copies the text between the end of the previous match and this one, then the
        // replacement. The next search starts after the whole match, so matches never overlap:
        // "aaa" with search "aa" becomes replacement + "a".
        result.append(text, start, pos - start);
        result += replacement;
        start = pos + search.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

void split(const std::string& text, char separator, std::vector<std::string>& parts)
{
    std::size_t start = 0;
    for (std::size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
        // Appends without clearing the vector, so earlier parts stay. For "a,,b," and ',', the
        // parts "a", "", "b" and "" are added, the last one by the append after the loop.
        parts.emplace_back(text, start, pos - start);
        start = pos + 1;
    }
    parts.emplace_back(text, start, std::string::npos);
}

int toInt(const std::string& text)
{
    errno = 0;
    // With no end pointer the parse stops silently. "12ab" gives 12, and text without leading
    // digits gives 0.
    long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol saturates at the long range; a narrowing cast would wrap.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string trim(const std::string& text, const std::string& chars)
{
    std::size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos)
        return std::string();
    // A first kept character exists here, so last is at least first and the length is at least 1:
    // "xx" with chars "x" already returned "" above.
    std::size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

} // namespace RtStringUtil
} // namespace varnokrules_35_0
