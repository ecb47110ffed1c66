/*
 * Checks XmlStreamWriter, which appends XML to a string the caller owns and tracks open elements
 * and a start tag still awaiting ">" or "/>". A step table pairs each call with the exact bytes it
 * appends. With pretty printing, elements start on a new line after CRLF and one tab per depth,
 * and the flat output is the same bytes without those. An escaping table compares text with
 * attribute values. Further tests cover end-tag layout, deep nesting, the batch text-element calls
 * against single calls, names or texts taken from the output string itself, and namespace
 * declaration and prefixes. They also cover error cases, which leave the output consistent, plus
 * CDATA, comments, processing instructions and destruction.
 */
#include "util/xml/XmlStreamWriter.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace quor { namespace util { namespace xml { namespace {

// One call on the writer and the bytes it must append, as written with pretty printing.
struct Step {
    std::function<void(XmlStreamWriter&)> call;
    const char* appended;
};

// The documented ten-call example, with the bytes each call appends.
std::vector<Step> workedExample() {
    // A start tag stays open, as in "<Liste", until the next call decides between ">" and "/>".
    // Leer is closed with "/>" by the next element. writeTextElement with empty text leaves
    // "<Wert" pending, and writeEndDocument closes it as "/>" and then closes every element still
    // open.
    return {
        {[](XmlStreamWriter& w) { w.writeStartDocument(); },
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {[](XmlStreamWriter& w) { w.writeStartElement("Liste"); }, "\r\n<Liste"},
        {[](XmlStreamWriter& w) { w.writeAttribute("art", "a\"b<c"); }, " art=\"a&quot;b&lt;c\""},
        {[](XmlStreamWriter& w) { w.writeStartElement("Eintrag"); }, ">\r\n\t<Eintrag"},
        {[](XmlStreamWriter& w) { w.writeCharacters("x & y"); }, ">x &amp; y"},
        {[](XmlStreamWriter& w) { w.writeEndElement(); }, "</Eintrag>"},
        {[](XmlStreamWriter& w) { w.writeEmptyElement("Leer"); }, "\r\n\t<Leer"},
        {[](XmlStreamWriter& w) { w.writeAttribute("n", "1"); }, " n=\"1\""},
        {[](XmlStreamWriter& w) { w.writeTextElement("Wert", ""); }, "/>\r\n\t<Wert"},
        {[](XmlStreamWriter& w) { w.writeEndDocument(); }, "/>\r\n</Liste>"},
    };
}

// In the example only CR, LF and tab are layout, since no value contains them. Removing them must
// give the flat output.
std::string withoutLayout(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\t') out += c;
    return out;
}

TEST(XmlStreamWriter, WorkedExampleAppendsExactBytesPerCall) {
    std::string out = "vorher";  // the writer only appends
    XmlStreamWriter w(out, "UTF-8", true);
    // before moves past each call's bytes, so substr shows only what that call appended.
    std::size_t before = out.size();
    int stepNo = 1;
    for (const Step& step : workedExample()) {
        step.call(w);
        EXPECT_EQ(step.appended, out.substr(before)) << "step " << stepNo;
        before = out.size();
        ++stepNo;
    }
    // The earlier content is kept, and nothing is written ahead of the declaration.
    EXPECT_EQ(0u, out.find("vorher<?xml"));
}

TEST(XmlStreamWriter, WorkedExampleWithoutPrettyPrintHasNoLayoutBytes) {
    std::string out, expected;
    XmlStreamWriter w(out, "UTF-8", false);
    for (const Step& step : workedExample()) {
        step.call(w);
        expected += withoutLayout(step.appended);
    }
    EXPECT_EQ(expected, out);
}

// input is written once as element text and once as an attribute value.
struct EscapeCase {
    const char* name;
    std::string input;
    std::string asText;
    std::string asAttribute;
};

class XmlEscaping : public ::testing::TestWithParam<EscapeCase> {};

// The text follows a start tag, so the first writeCharacters adds ">". The attribute stays inside
// the pending empty tag, so the output ends at its closing quote.
TEST_P(XmlEscaping, TextAndAttributeValue) {
    const EscapeCase& c = GetParam();
    std::string text, attribute;
    XmlStreamWriter tw(text, "UTF-8", false);
    tw.writeStartElement("e");
    tw.writeCharacters(c.input);
    EXPECT_EQ("<e>" + c.asText, text);
    XmlStreamWriter aw(attribute, "UTF-8", false);
    aw.writeEmptyElement("e");
    aw.writeAttribute("a", c.input);
    EXPECT_EQ("<e a=\"" + c.asAttribute + "\"", attribute);
}

// Text escapes only &, < and >, while attribute values also escape the double quote. The
// apostrophe is never escaped, and control bytes, NUL and high bytes are copied. The long rows put
// the special byte early, at index 31, after 40 plain bytes and after 100 plain bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, XmlEscaping,
    ::testing::Values(
        EscapeCase{"Plain", "abc", "abc", "abc"},
        EscapeCase{"Empty", "", "", ""},
        EscapeCase{"Ampersand", "a&b", "a&amp;b", "a&amp;b"},
        EscapeCase{"LessThan", "<", "&lt;", "&lt;"},
        EscapeCase{"GreaterThan", "a>", "a&gt;", "a&gt;"},
        EscapeCase{"DoubleQuote", "\"q\"", "\"q\"", "&quot;q&quot;"},
        EscapeCase{"Apostrophe", "it's", "it's", "it's"},
        EscapeCase{"ControlBytesStay", "a\r\n\tb", "a\r\n\tb", "a\r\n\tb"},
        EscapeCase{"Utf8Stays", "\xC3\xA4\xE2\x82\xAC", "\xC3\xA4\xE2\x82\xAC", "\xC3\xA4\xE2\x82\xAC"},
        EscapeCase{"EmbeddedNul", std::string("a\0&", 3), std::string("a\0&amp;", 7),
                   std::string("a\0&amp;", 7)},
        EscapeCase{"Mixed", "<\"&'>", "&lt;\"&amp;'&gt;", "&lt;&quot;&amp;'&gt;"},
        EscapeCase{"AlreadyEscaped", "&amp;", "&amp;amp;", "&amp;amp;"},
        EscapeCase{"LongPlain", std::string(40, 'x'), std::string(40, 'x'), std::string(40, 'x')},
        EscapeCase{"LongSpecialsLate", std::string(40, 'x') + "\">&<", std::string(40, 'x') + "\"&gt;&amp;&lt;",
                   std::string(40, 'x') + "&quot;&gt;&amp;&lt;"},
        EscapeCase{"SpecialEndsFirstWord", "abcdefg>ijk", "abcdefg&gt;ijk", "abcdefg&gt;ijk"},
        EscapeCase{"SpecialInLastBytesOnly", "abcdefghij\"&", "abcdefghij\"&amp;", "abcdefghij&quot;&amp;"},
        EscapeCase{"SpecialLastOf32", std::string(31, 'z') + "<", std::string(31, 'z') + "&lt;",
                   std::string(31, 'z') + "&lt;"},
        EscapeCase{"HighBytesAroundSpecial", "\xC3\xA4\xFF\x80<\x7F\xC3\xB6\x01", "\xC3\xA4\xFF\x80&lt;\x7F\xC3\xB6\x01",
                   "\xC3\xA4\xFF\x80&lt;\x7F\xC3\xB6\x01"},
        EscapeCase{"VeryLongSpecialLate", std::string(100, 'y') + "&", std::string(100, 'y') + "&amp;",
                   std::string(100, 'y') + "&amp;"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// An end tag gets its own line only when the element has a child element.
TEST(XmlStreamWriter, LayoutOfEndTags) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeEndElement();          // no content: same line as its start tag
    w.writeStartElement("c");
    w.writeCharacters("t");
    w.writeEndElement();          // after text: same line
    w.writeStartElement("d");
    w.writeEmptyElement("e");
    w.writeEndElement();          // after a child: own line, own depth
    w.writeEndElement();
    EXPECT_EQ("<a>\r\n\t<b></b>\r\n\t<c>t</c>\r\n\t<d>\r\n\t\t<e/>\r\n\t</d>\r\n</a>", out);
}

TEST(XmlStreamWriter, IndentationOfDeepNesting) {
    // Deeper than any fixed table of tabs: every depth is indented in full.
    constexpr int depth = 80;
    std::string out, expected;
    XmlStreamWriter w(out, "UTF-8", true);
    for (int i = 0; i < depth; ++i) {
        w.writeStartElement("e");
        // The first tag has no pending tag to close, so nothing precedes it, and depth i gets i
        // tabs.
        expected += (i == 0 ? "" : ">\r\n") + std::string(i, '\t') + "<e";
    }
    w.writeTextElement("t", "x<y");
    w.writeTextElement("u", "v");
    // Both text elements sit at depth 80, each on its own line.
    expected += ">\r\n" + std::string(depth, '\t') + "<t>x&lt;y</t>";
    expected += "\r\n" + std::string(depth, '\t') + "<u>v</u>";
    w.writeEndDocument();
    // writeEndDocument closes all 80 elements innermost first, each on its own line at its own
    // depth, because each has a child.
    for (int i = depth - 1; i >= 0; --i) expected += "\r\n" + std::string(i, '\t') + "</e>";
    EXPECT_EQ(expected, out);
}

TEST(XmlStreamWriter, TextElementsInOneCallAsOneByOne) {
    // Every state the writer can be in before the call, and texts that are empty,
    // plain or need escaping: the same bytes and the same state after it.
    struct Lage {
        const char* name;
        bool prettyPrint;
        std::function<void(XmlStreamWriter&)> vorher;
    };
    // The starting states are: fresh with and without pretty printing, an open start tag, a
    // pending empty tag, after text, a default namespace not yet declared, and depths 70 and 64.
    const std::vector<Lage> lagen = {
        {"Fresh", true, [](XmlStreamWriter&) {}},
        {"FreshFlat", false, [](XmlStreamWriter&) {}},
        {"OpenStartTag", true, [](XmlStreamWriter& w) { w.writeStartElement("R"); }},
        {"OpenEmptyTag", true, [](XmlStreamWriter& w) { w.writeStartElement("R"); w.writeEmptyElement("E"); }},
        {"AfterText", false, [](XmlStreamWriter& w) { w.writeStartElement("R"); w.writeCharacters("x"); }},
        {"UndeclaredNamespace", true, [](XmlStreamWriter& w) { w.setDefaultNamespace("urn:n"); }},
        {"Deep", true, [](XmlStreamWriter& w) { for (int i = 0; i < 70; ++i) w.writeStartElement("d"); }},
        {"DeepestInOnePiece", true, [](XmlStreamWriter& w) { for (int i = 0; i < 64; ++i) w.writeStartElement("d"); }},
    };
    const std::string names[4] = {"A", "Bb", "C", "D"};
    // The text lists are mixed, all empty, in need of escaping, and only the last one non-empty.
    const std::vector<std::vector<std::string>> textListen = {
        {"1", "zwei", "", "vier"}, {"", "", "", ""}, {"a<b", "", "c", "d&e"}, {"", "", "", "nur"}};
    for (const Lage& lage : lagen) {
        for (const auto& texte : textListen) {
            for (const bool umschlossen : {false, true}) {
                std::string einzeln, zusammen;
                XmlStreamWriter a(einzeln, "UTF-8", lage.prettyPrint), b(zusammen, "UTF-8", lage.prettyPrint);
                lage.vorher(a);
                lage.vorher(b);
                // The batch calls take an array of pointers to the texts, in step with names.
                const std::string* zeiger[4] = {&texte[0], &texte[1], &texte[2], &texte[3]};
                // With the wrapper, writeElementOfTexts must equal a start tag for G, the single
                // calls and the end tag. Without it, writeTextElementsIfNotEmpty must equal the
                // single calls alone.
                if (umschlossen) a.writeStartElement("G");
                for (int i = 0; i < 4; ++i) a.writeTextElementIfNotEmpty(names[i], texte[i]);
                if (umschlossen) {
                    a.writeEndElement();
                    b.writeElementOfTexts("G", names, zeiger, 4);
                } else {
                    b.writeTextElementsIfNotEmpty(names, zeiger, 4);
                }
                // A following start tag and writeEndDocument show that both writers were left in
                // the same state, not only that they wrote the same bytes so far.
                a.writeStartElement("F");
                b.writeStartElement("F");
                a.writeEndDocument();
                b.writeEndDocument();
                EXPECT_EQ(einzeln, zusammen) << lage.name << " " << umschlossen << " " << texte[0] << texte[1]
                                             << texte[2] << texte[3];
            }
        }
    }
}

TEST(XmlStreamWriter, NameOrTextTakenFromTheOutputItself) {
    // Read as they stand when they are written: after what the same call wrote before them.
    for (const bool reserved : {false, true}) {
        std::string out = "ab";
        if (reserved) out.reserve(256);
        XmlStreamWriter w(out, "UTF-8", false);
        // The name is read after "<" has been appended, so "ab" becomes the name "ab<". Reserving
        // capacity keeps appends in place, while without it they may reallocate, and both must
        // give the same result.
        w.writeStartElement(out);
        EXPECT_EQ("ab<ab<", out) << reserved;
        w.writeTextElement("n", out);
        // The text is read after "><n>" has been appended, so it includes those bytes, escaped.
        EXPECT_EQ("ab<ab<><n>ab&lt;ab&lt;&gt;&lt;n&gt;</n>", out) << reserved;
        w.writeEndElement();
        EXPECT_EQ("ab<ab<><n>ab&lt;ab&lt;&gt;&lt;n&gt;</n></ab<ab<>", out) << reserved;
        // Several elements in one call read such a text as the calls one by one do.
        std::string other = out;
        if (reserved) other.reserve(256);
        XmlStreamWriter v(other, "UTF-8", false);
        const std::string name[1] = {"m"};
        const std::string* text[1] = {&out};
        // w writes from out into out, and v writes from other into other, starting from equal
        // content, so both must end equal.
        w.writeTextElementsIfNotEmpty(name, text, 1);
        v.writeTextElementIfNotEmpty("m", other);
        EXPECT_EQ(other, out) << reserved;
    }
}

// An attribute with no start tag open raises, both before any element and after text. The output
// is left unchanged, and the writer keeps working.
TEST(XmlStreamWriter, AttributeNeedsOpenTag) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    EXPECT_THROW(w.writeAttribute("a", "1"), XmlStreamWriterException);
    w.writeStartElement("e");
    w.writeCharacters("x");
    try {
        w.writeAttribute("a", "1");
        FAIL() << "attribute after text accepted";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist", e.what());
    }
    EXPECT_EQ("<e>x", out);
    w.writeEndElement();  // still usable
    EXPECT_EQ("<e>x</e>", out);
}

// The pending empty tag is closed as "<x/>" before the error is raised. Afterwards nothing is left
// open, so writeEndDocument adds nothing.
TEST(XmlStreamWriter, EndTagWithoutOpenElementClosesPendingTagThenRaises) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    w.writeEmptyElement("x");
    try {
        w.writeEndElement();
        FAIL() << "end tag without element accepted";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.", e.what());
    }
    EXPECT_EQ("<x/>", out);
    w.writeEndDocument();
    EXPECT_EQ("<x/>", out);
}

// xmlns goes on the first start tag, ahead of its other attributes, with its value escaped. The
// child in the same namespace gets no declaration.
TEST(XmlStreamWriter, DefaultNamespaceIsDeclaredOnFirstTagOnly) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.setDefaultNamespace("urn:a&b");
    w.writeStartElement("urn:a&b", "R");
    w.writeAttribute("v", "1");
    w.writeStartElement("urn:a&b", "K");
    w.writeEndDocument();
    EXPECT_EQ("<R xmlns=\"urn:a&amp;b\" v=\"1\"><K></K></R>", out);
}

TEST(XmlStreamWriter, DefaultNamespaceOnEmptyFirstTag) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.setDefaultNamespace("urn:x");
    w.writeEmptyElement("urn:x", "R");
    w.writeAttribute("v", "1");
    w.writeEndDocument();
    EXPECT_EQ("<R xmlns=\"urn:x\" v=\"1\"/>", out);
}

// Once the namespace is marked declared, xmlns is left out even on the first tag.
TEST(XmlStreamWriter, DeclaredDefaultNamespaceIsNeverWritten) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.setDefaultNamespace("urn:x");
    w.setDefaultNamespaceDeclared(true);
    w.writeTextElement("urn:x", "R", "t");
    EXPECT_EQ("<R>t</R>", out);
}

// An unknown namespace raises before anything is written, even the ">" that closes the pending
// tag. After setPrefix, the prefix "p:" is written on the element and the attribute.
TEST(XmlStreamWriter, UnknownNamespaceWritesNothingUntilPrefixRegistered) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.setDefaultNamespace("urn:d");
    w.writeStartElement("urn:d", "R");
    try {
        w.writeStartElement("urn:p", "K");
        FAIL() << "unknown namespace accepted";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ("Namensraum nicht gefunden", e.what());
    }
    EXPECT_EQ("<R xmlns=\"urn:d\"", out);
    EXPECT_THROW(w.writeAttribute("urn:p", "a", "1"), XmlStreamWriterException);
    EXPECT_EQ("<R xmlns=\"urn:d\"", out);
    w.setPrefix("p", "urn:p");
    w.writeAttribute("urn:p", "a", "1");
    w.writeStartElement("urn:p", "K");
    w.writeEndElement();
    EXPECT_EQ("<R xmlns=\"urn:d\" p:a=\"1\"><p:K></p:K>", out);
}

// Unlike writeStartElement, writeEmptyElement writes the ">" that closes the pending tag before it
// raises.
TEST(XmlStreamWriter, EmptyElementWithUnknownNamespaceClosesPendingTagFirst) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.writeStartElement("R");
    EXPECT_THROW(w.writeEmptyElement("urn:p", "K"), XmlStreamWriterException);
    EXPECT_EQ("<R>", out);
}

// The IfNotEmpty form skips empty text, while writeTextElement with empty text writes a
// self-closing tag.
TEST(XmlStreamWriter, TextElementIfNotEmpty) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.writeStartElement("R");
    w.writeTextElementIfNotEmpty("A", "");
    w.writeTextElementIfNotEmpty("B", "b");
    w.writeTextElement("C", "");
    w.writeEndDocument();
    EXPECT_EQ("<R><B>b</B><C/></R>", out);
}

// Each "]]>" ends the section after "]]", and ">" starts the next one: "a]]>b]]>" gives three
// sections, the last holding only ">". CDATA gets no layout even with pretty printing.
TEST(XmlStreamWriter, CDataIsSplitAtTerminator) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    w.writeStartElement("R");
    w.writeCData("a]]>b]]>");
    w.writeCData("plain <&>");
    EXPECT_EQ("<R><![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]><![CDATA[plain <&>]]>", out);
}

// The declaration and DOCTYPE share a line, and R starts on a new one. The comment follows R on
// the same line with ">" escaped, and the processing instructions start indented lines with "?>"
// in their data escaped. Raw bytes are copied unescaped, and the end tag follows them directly.
TEST(XmlStreamWriter, CommentDoctypeAndProcessingInstructions) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    w.writeStartDocument("1.1", "ISO-8859-15");
    w.writeDTD("R");
    w.writeStartElement("R");
    w.writeComment("a-->b");
    w.writeProcessingInstruction("pi", "x?>y");
    w.writeProcessingInstruction("bare");
    w.writeRaw("<&>");
    w.writeEndElement();
    EXPECT_EQ("<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?><!DOCTYPE R>\r\n<R><!--a--&gt;b-->"
              "\r\n\t<?pi x?&gt;y?>\r\n\t<?bare?><&></R>",
              out);
}

// Destroying the writer writes nothing, so open elements stay unclosed.
TEST(XmlStreamWriter, DestroyedWriterLeavesOpenElementsOpen) {
    std::string out;
    {
        XmlStreamWriter w(out, "UTF-8", false);
        w.writeStartElement("R");
        w.writeStartElement("K");
        w.writeCharacters("x");
    }
    EXPECT_EQ("<R><K>x", out);
}

}}}}  // namespace quor::util::xml::(anonymous)
