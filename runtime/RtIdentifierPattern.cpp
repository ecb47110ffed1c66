/*
 * Reads identifier patterns from the text form "path[usb][i,j,...]" or "path[i,j,...]", and fills
 * their placeholder indices at an iteration point. parseList splits the text at ';' and hands each
 * non-empty item to parse. parse splits an item at '[' and reads the last part as the index list;
 * with exactly three parts the middle part is the sub-area. toInternalIdentifier later replaces
 * the -1 entries with the caller's values. For example, "A/B[3][-1,2]" splits into "A/B", "3]" and
 * "-1,2]", giving indices {-1,2} and sub-area 3.
 */
#include "runtime/RtIdentifierPattern.h"

#include <stdexcept>

#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

namespace varnokrules_35_0 {

namespace {

// Adjacent separators give empty parts. parseList skips these, but parse passes them to
// lexical_cast, which throws; "path[]" therefore fails on its one empty index item.
std::vector<std::string> splitAt(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    boost::algorithm::split(parts, text, [sep](char c) { return c == sep; });
    return parts;
}

// A part such as "2]" without its closing character.
std::string withoutLast(const std::string& part)
{
    // The last character is dropped without checking that it is ']'.
    return part.empty() ? part : part.substr(0, part.size() - 1);
}

} // namespace

RtIdentifierPattern::RtIdentifierPattern(std::string path, std::vector<int> indices, int usb)
    : path_(std::move(path)), indices_(std::move(indices)), usb_(usb)
{
}

RtIdentifierPattern RtIdentifierPattern::parse(const std::string& text)
{
    std::vector<std::string> parts = splitAt(text, '[');
    if (parts.size() < 2)
        throw std::invalid_argument("Identifier-Muster ohne Indexliste: '" + text + "'");
    std::vector<int> indices;
    for (const std::string& item : splitAt(withoutLast(parts.back()), ','))
        indices.push_back(boost::lexical_cast<int>(item));
    // Two parts means the pattern has no sub-area bracket, and then 1 is used.
    int usb = parts.size() == 2 ? 1 : boost::lexical_cast<int>(withoutLast(parts[1]));
    return RtIdentifierPattern(parts.front(), std::move(indices), usb);
}

std::vector<RtIdentifierPattern> RtIdentifierPattern::parseList(const std::string& text)
{
    std::vector<RtIdentifierPattern> result;
    for (const std::string& item : splitAt(text, ';'))
        if (!item.empty())
            result.push_back(parse(item));
    return result;
}

RtInternalIdentifier RtIdentifierPattern::toInternalIdentifier(const std::vector<int>& values,
                                                               int usbIndex) const
{
    // Only positions covered by both vectors are filled. Indices {-1,2,-1} with values {7,8} give
    // {7,2,-1}.
    IndexVector indices(indices_.begin(), indices_.end());
    for (std::size_t i = 0; i < indices.size() && i < values.size(); ++i)
        if (indices[i] == -1)
            indices[i] = values[i];
    // The pattern's own sub-area is never kept. Pattern -1 with usbIndex 4 gives 4, while pattern
    // 3 gives -2.
    int usb = (usb_ == -1 && usbIndex != 0) ? usbIndex : -2;
    return RtInternalIdentifier(path_, std::move(indices), usb);
}

} // namespace varnokrules_35_0
