/*
 * Tests two ways of rewriting element content. transformXml replaces the content of every element
 * an XPath selects with the given text. TransformationTable maps XPaths to fixed text or to an
 * ITransformationFunction; readXmlTransformed applies the table while answering an ordinary query,
 * and the table records where each replacement landed in the output. The table rows show that
 * everything outside the replaced content is copied byte for byte, including the declaration, line
 * ends, entity references and attribute quoting, and that the replacement itself is written raw,
 * without escaping.
 */
#include "util/xml/TransformationTable.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "util/xml/XmlReader.h"

namespace quor { namespace util { namespace xml { namespace {

struct TransformCase {
    const char* name;
    std::string input;
    std::string xpath;
    std::string text;
    std::string output;
};

class TransformXml : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformXml, Table) {
    const TransformCase& c = GetParam();
    EXPECT_EQ(c.output, transformXml(c.input, c.xpath, c.text));
}

// An empty-element tag is opened into a start and end tag only when the replacement is non-empty;
// with empty text it stays as written, while <x>alt</x> becomes <x></x>. //x hits every x, and the
// prefixed p:x matches /r/x by its local name.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformXml,
    ::testing::Values(
        TransformCase{"ContentReplaced",
                      "<?xml version=\"1.0\"?>\r\n<r a='&amp;'>\r\n\t<x>alt &lt;1&gt;</x><y>&#228;</y>\r\n</r>",
                      "/r/x", "neu",
                      "<?xml version=\"1.0\"?>\r\n<r a='&amp;'>\r\n\t<x>neu</x><y>&#228;</y>\r\n</r>"},
        TransformCase{"NestedContentReplaced", "<r><x>a<b>c</b>d</x></r>", "/r/x", "n", "<r><x>n</x></r>"},
        TransformCase{"StartAndEndTagOnly", "<r><x></x></r>", "/r/x", "neu", "<r><x>neu</x></r>"},
        TransformCase{"EmptyElementTagOpened", "<r><p:x xmlns:p=\"urn:p\" k=\"1\"/></r>", "/r/x", "neu",
                      "<r><p:x xmlns:p=\"urn:p\" k=\"1\">neu</p:x></r>"},
        TransformCase{"EmptyElementTagEmptyReplacement", "<r><x k=\"1\"/></r>", "/r/x", "",
                      "<r><x k=\"1\"/></r>"},
        TransformCase{"ContentEmptied", "<r><x>alt</x></r>", "/r/x", "", "<r><x></x></r>"},
        TransformCase{"NoMatchUnchanged", "<r>\n<x>a</x>\n</r>\n", "/r/y", "neu", "<r>\n<x>a</x>\n</r>\n"},
        TransformCase{"EveryMatchReplaced", "<r><x>1</x><x/><x>3</x></r>", "//x", "n",
                      "<r><x>n</x><x>n</x><x>n</x></r>"},
        TransformCase{"ReplacementIsWrittenRaw", "<r><x>1</x></r>", "/r/x", "<b>&amp;</b>",
                      "<r><x><b>&amp;</b></x></r>"}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

// A syntax error anywhere, even after the replaced element, makes transformXml throw instead of
// returning partial output. The message wraps the reader's line-and-column text in a prefix that
// names the XPath.
TEST(TransformXml, SyntaxErrorAfterSelectedElementRaisesWithPosition) {
    try {
        transformXml(std::string("<r><x>1</x>\n<y></z></r>"), "/r/x", "n");
        FAIL() << "broken document accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Fehler beim Transformieren der XML-Daten (XPath: /r/x): Fehler beim Einlesen der "
                     "XML-Daten in Zeile 2 Spalte 6. Nachricht: \"expected end of tag 'y'\"",
                     e.what());
    }
}

// Upper-cases the content it is given.
class UpperCase : public ITransformationFunction {
public:
    // Records each content it receives in brackets so the test sees the exact text passed in; only
    // a to z are changed, other bytes pass through.
    std::string transform(const std::string& content) override {
        seen += "[" + content + "]";
        std::string out = content;
        for (char& ch : out)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        return out;
    }
    std::string seen;
};

// add returns ids in order, 0 then 1, and getPositions accepts either the id or the XPath.
// Functions get raw content, so &amp; arrives unexpanded and comes back as &AMP;, and <z/> is
// opened to hold its fixed text. Positions are offset and length pairs into the output, one per
// match; an unknown id or XPath gives an empty list.
TEST(TransformationTable, FunctionsGetRawContentAndPositionsAreRecorded) {
    const std::string input = "<r><x>ab&amp;c</x><y/><x>d</x><z/></r>";
    UpperCase upper;
    TransformationTable table;
    EXPECT_EQ(0u, table.add("/r/x", upper));
    EXPECT_EQ(1u, table.add("/r/z", "zz"));
    std::string output;
    XmlQueryNode query;
    // The same pass also answers an ordinary query for /r/y.
    query.addChild(XmlQueryNode("/r/y", -1));
    const XmlResultSet result =
        readXmlTransformed(input.data(), input.size(), query, table, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ(1u, result.getCount(0));
    EXPECT_EQ("<r><x>AB&AMP;C</x><y/><x>D</x><z>zz</z></r>", output);
    EXPECT_EQ("[ab&amp;c][d]", upper.seen);

    const auto xs = table.getPositions("/r/x");
    ASSERT_EQ(2u, xs.size());
    EXPECT_EQ("AB&AMP;C", output.substr(xs[0].first, xs[0].second));
    EXPECT_EQ("D", output.substr(xs[1].first, xs[1].second));
    const auto zs = table.getPositions(1);
    ASSERT_EQ(1u, zs.size());
    EXPECT_EQ("zz", output.substr(zs[0].first, zs[0].second));
    EXPECT_TRUE(table.getPositions(7).empty());
    EXPECT_TRUE(table.getPositions("/r/q").empty());
}

}}}}  // namespace quor::util::xml::(anonymous)
