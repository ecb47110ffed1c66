/*
 * Tests parseXPath, which splits XPath text into XmlPathSteps of kind element, attribute or
 * descendant with an optional position, and xpathToString, which writes steps back as text. It
 * also tests matchPath, which compares a parsed expression with a concrete path and returns
 * fullMatch, belowMatch or noMatch, and combineMatch, which merges two such results. Concrete
 * paths are built by current from the same parser, so both sides of a match use one syntax.
 */
#include "util/xml/XmlPath.h"

#include <string>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace quor { namespace util { namespace xml { namespace {

// Current path from a compact text: "a[1]/b[2]/@c" (no position means -1).
XmlPath current(const std::string& text) {
    // push_back copies each parsed step into the path, positions included, so "a[1]/b[2]" gives
    // two positioned element steps.
    XmlPath path;
    for (const XmlPathStep& step : parseXPath(text)) path.push_back(step);
    return path;
}

struct ParseCase {
    const char* name;
    const char* text;
    const char* written;  // xpathToString of the parsed steps
};

class XPathParsing : public ::testing::TestWithParam<ParseCase> {};

// Writing is not an exact inverse. A relative expression gains a leading slash, a trailing slash
// is dropped, and each // is written as ///.
TEST_P(XPathParsing, RoundTripsThroughText) {
    EXPECT_EQ(GetParam().written, xpathToString(parseXPath(GetParam().text)));
}

// A position accepts a sign, text after the closing bracket is dropped, and with no closing
// bracket the bracket stays part of the name.
INSTANTIATE_TEST_SUITE_P(
    Table, XPathParsing,
    ::testing::Values(ParseCase{"Empty", "", ""}, ParseCase{"RootOnly", "/", ""},
                      ParseCase{"Absolute", "/QuorBearbeiteVorgang[1]/FehlerRegelpruefung",
                                "/QuorBearbeiteVorgang[1]/FehlerRegelpruefung"},
                      ParseCase{"Relative", "Text", "/Text"},
                      ParseCase{"TrailingSlash", "/a/b/", "/a/b"},
                      ParseCase{"Attribute", "/a/@b[2]", "/a/@b[2]"},
                      ParseCase{"Descendant", "//a//b", "///a///b"},
                      ParseCase{"TrailingDescendant", "/a//", "/a//"},
                      ParseCase{"PositionWithSign", "/a[+3]", "/a[3]"},
                      ParseCase{"TextAfterBracketIgnored", "/a[2]x", "/a[2]"},
                      ParseCase{"OpenBracketOnlyIsName", "/a[2", "/a[2"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// A descendant is a step of its own with an empty name, placed before the step it applies to; a
// step without brackets carries position -1.
TEST(XPathParsing, StepKindsAndPositions) {
    const XmlPath steps = parseXPath("/a[2]/@b//c");
    ASSERT_EQ(4u, steps.size());
    EXPECT_EQ(XmlPathStep::element, steps[0].kind);
    EXPECT_EQ(2, steps[0].position);
    EXPECT_EQ(XmlPathStep::attribute, steps[1].kind);
    EXPECT_EQ(-1, steps[1].position);
    EXPECT_EQ(XmlPathStep::descendant, steps[2].kind);
    EXPECT_EQ("", steps[2].name);
    EXPECT_EQ("c", steps[3].name);
}

// The position text is converted with boost::lexical_cast, so a non-number or an empty bracket
// throws bad_lexical_cast out of parseXPath itself.
TEST(XPathParsing, PositionThatIsNoNumberFails) {
    EXPECT_THROW(parseXPath("/a[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseXPath("/a[]"), boost::bad_lexical_cast);
}

struct MatchCase {
    const char* name;
    const char* expression;
    const char* path;
    int expected;
};

class XPathMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(XPathMatching, Table) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(c.expected, matchPath(parseXPath(c.expression), current(c.path)))
        << c.expression << " against " << c.path;
}

// A step without a position matches any position, while a given position must equal the path's.
// belowMatch means the path goes deeper than a fully matched expression, so an empty expression is
// below any non-empty path. Names compare case-sensitively and as written. A leading // matches at
// any depth, and a trailing // matches only strictly below its element.
INSTANTIATE_TEST_SUITE_P(
    Table, XPathMatching,
    ::testing::Values(
        MatchCase{"Exact", "/a/b", "/a[1]/b[3]", fullMatch},
        MatchCase{"PositionMatches", "/a/b[3]", "/a[1]/b[3]", fullMatch},
        MatchCase{"PositionDiffers", "/a/b[2]", "/a[1]/b[3]", noMatch},
        MatchCase{"BelowMatch", "/a/b", "/a[1]/b[1]/c[1]", belowMatch},
        MatchCase{"PathTooShort", "/a/b/c", "/a[1]/b[1]", noMatch},
        MatchCase{"NameIsCaseSensitive", "/a/B", "/a[1]/b[1]", noMatch},
        MatchCase{"PrefixedNameNeverMatches", "/p:a", "/a[1]", noMatch},
        MatchCase{"EmptyExpressionIsAboveEverything", "", "/a[1]", belowMatch},
        MatchCase{"EmptyAgainstEmpty", "", "", fullMatch},
        MatchCase{"LeadingDescendantAtRoot", "//a", "/a[1]", fullMatch},
        MatchCase{"LeadingDescendantDeep", "//a", "/x[1]/y[2]/a[1]", fullMatch},
        MatchCase{"DescendantDirectChild", "/a//b", "/a[1]/b[1]", fullMatch},
        MatchCase{"DescendantDeeper", "/a//b", "/a[1]/x[1]/y[1]/b[2]", fullMatch},
        MatchCase{"DescendantBelowMatch", "/a//b", "/a[1]/x[1]/b[1]/c[1]", belowMatch},
        MatchCase{"DescendantNoMatch", "/a//b", "/a[1]/x[1]", noMatch},
        MatchCase{"TrailingDescendantNotTheElementItself", "/a//", "/a[1]", noMatch},
        MatchCase{"TrailingDescendantBelow", "/a//", "/a[1]/b[1]", fullMatch},
        MatchCase{"AttributeMatchesAttribute", "/a/@n", "/a[1]/@n", fullMatch},
        MatchCase{"AttributeStepAgainstElement", "/a/@n", "/a[1]/n[1]", noMatch},
        MatchCase{"ElementStepAgainstAttribute", "/a/n", "/a[1]/@n", noMatch},
        MatchCase{"AttributeBracketsBelongToName", "/a/@n[4]", "/a[1]/@n", noMatch},
        MatchCase{"RelativeEqualsAbsolute", "a/b", "/a[1]/b[1]", fullMatch}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// combineMatch keeps the stronger result: fullMatch over belowMatch over noMatch.
TEST(XPathMatching, CombineMatch) {
    EXPECT_EQ(fullMatch, combineMatch(belowMatch, fullMatch));
    EXPECT_EQ(belowMatch, combineMatch(noMatch, belowMatch));
    EXPECT_EQ(noMatch, combineMatch(noMatch, noMatch));
}

}}}}  // namespace quor::util::xml::(anonymous)
