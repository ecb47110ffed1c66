/*
 * Parses the reader's XPath subset into steps and matches such an expression against the reader's
 * current element path. It also writes steps back as text.
 */
#include "util/xml/XmlPath.h"

#include "util/Conversion.h"

namespace quor { namespace util { namespace xml {

namespace {

// Walks expression e from step i and current path p from step j in lockstep, branching only at a
// descendant marker. For example, /a//c against a/b/c matches a, then the marker consumes b, then
// c matches: fullMatch.
int matchFrom(const XmlPath& e, std::size_t i, const XmlPath& p, std::size_t j) {
    const std::size_t n = e.size();
    const std::size_t m = p.size();
    for (;;) {
        if (j == m && i == n) return fullMatch;
        // The expression is used up but the current path goes deeper, so the current node lies
        // inside a matched element.
        if (i == n && j < m) return belowMatch;
        // Here only the current path is used up: it is an ancestor of any match, which counts as
        // no match.
        if (i >= n || j >= m) return noMatch;
        const XmlPathStep& step = e[i];
        if (step.kind == XmlPathStep::descendant) {
            // The marker may stand for no element, for p[j] alone, or for
            // p[j] and more levels below it.
            int result = matchFrom(e, i + 1, p, j);
            if (result == fullMatch) return result;
            // Each branch's result is combined, so a belowMatch from one branch survives when
            // another fails.
            result = combineMatch(result, matchFrom(e, i + 1, p, j + 1));
            if (result == fullMatch) return result;
            return combineMatch(result, matchFrom(e, i, p, j + 1));
        }
        const XmlPathStep& at = p[j];
        // A position of -1 on either side acts as a wildcard, and two set positions must be equal.
        if (step.position != -1 && at.position != -1 && step.position != at.position) return noMatch;
        // Kinds are compared too, so an attribute step never matches an element of the same name.
        if (step.kind != at.kind || step.name != at.name) return noMatch;
        ++i;
        ++j;
    }
}

}  // namespace

bool nextPathSegment(const std::string& text, std::size_t& position, std::string& segment) {
    if (position >= text.size()) return false;
    // No trailing empty segment is produced: after "a/" the position equals the size and the next
    // call returns false.
    const std::size_t slash = text.find('/', position);
    if (slash == std::string::npos) {
        segment = text.substr(position);
        position = text.size();
    } else {
        segment = text.substr(position, slash - position);
        position = slash + 1;
    }
    return true;
}

XmlPathStep parseXPathStep(const std::string& segment) {
    XmlPathStep step;
    if (segment.empty()) {
        step.kind = XmlPathStep::descendant;
        return step;
    }
    if (segment[0] == '@') {
        step.kind = XmlPathStep::attribute;
        step.name = segment.substr(1);
        return step;
    }
    const std::size_t open = segment.find('[');
    // Without a closing "]" the whole segment, bracket included, becomes the name.
    const std::size_t close = open == std::string::npos ? open : segment.find(']', open);
    if (close == std::string::npos) {
        step.name = segment;
        return step;
    }
    step.name = segment.substr(0, open);
    // For example, "b[2]" gives name "b" and position 2.
    step.position = fromString<int>(segment.substr(open + 1, close - open - 1));
    return step;
}

XmlPath parseXPath(const std::string& text) {
    XmlPath steps;
    if (text.empty() || text == "/") return steps;
    std::size_t position = 0;
    std::string segment;
    bool first = true;
    while (nextPathSegment(text, position, segment)) {
        // A leading "/" yields an empty first segment, which is skipped. An empty segment after
        // that stays, so "//a" gives a descendant marker and then a.
        if (first && text[0] == '/') {
            first = false;
            continue;
        }
        first = false;
        steps.push_back(parseXPathStep(segment));
    }
    return steps;
}

int matchPath(const XmlPath& expression, const XmlPath& current) {
    return matchFrom(expression, 0, current, 0);
}

int combineMatch(int a, int b) {
    if (a == fullMatch || b == fullMatch) return fullMatch;
    if (a == belowMatch || b == belowMatch) return belowMatch;
    return noMatch;
}

std::string xpathToString(const XmlPath& steps) {
    std::string text;
    for (const XmlPathStep& step : steps) {
        switch (step.kind) {
            case XmlPathStep::attribute: text += "/@" + step.name; break;
            case XmlPathStep::descendant: text += "//"; break;
            default:
                text += "/" + step.name;
                if (step.position != -1) text += "[" + std::to_string(step.position) + "]";
                break;
        }
    }
    return text;
}

}}}  // namespace quor::util::xml
