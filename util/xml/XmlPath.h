#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quor { namespace util { namespace xml {

// One step of a location path in the reader's XPath subset, or of the
// reader's current path.
struct XmlPathStep {
    enum Kind : std::int32_t { element = 0, attribute = 1, descendant = 2 };

    std::string name;             // local name; empty for the descendant marker
    std::int32_t position = -1;   // 1-based among same-named siblings; -1 any
    std::int32_t kind = element;
};

using XmlPath = std::vector<XmlPathStep>;

// Results of matchPath.
enum XmlPathMatch : int { noMatch = 0, belowMatch = 1, fullMatch = 2 };

// Steps of an absolute or relative path; "/" and "" give none. A position
// that is no number raises boost::bad_lexical_cast.
XmlPath parseXPath(const std::string& text);

// One segment between slashes as a step (empty segment: descendant marker).
XmlPathStep parseXPathStep(const std::string& segment);

// The segment from `position` to the next "/" (position moves behind it);
// false when `position` has reached the end of the text.
bool nextPathSegment(const std::string& text, std::size_t& position, std::string& segment);

// Matches an expression against the current path: 0 none, 1 the path lies
// below a match, 2 full match.
int matchPath(const XmlPath& expression, const XmlPath& current);

// 2 if either is 2, else 1 if either is 1, else 0.
int combineMatch(int a, int b);

// The steps written back as text ("/a[2]/@b//c").
std::string xpathToString(const XmlPath& steps);

}}}  // namespace quor::util::xml
