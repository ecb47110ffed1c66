/*
 * Tests readXml, which fills an XmlResultSet from a tree of XmlQueryNodes. Each child query is a
 * column, and its XPath and match limit decide which elements or attributes are recorded. A nested
 * query turns each match of its parent into a row with its own sub-result. Values are kept as
 * ranges into the caller's buffer and decoded only when a string accessor asks, so bad references
 * surface there. Further cases cover stop paths, limits that end the read before broken text,
 * error codes and messages, encoding checks, continued reads through a state holder, and use from
 * several threads.
 */
#include "util/xml/XmlReader.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace quor { namespace util { namespace xml { namespace {

// Copies the bytes a range points at; the range lies in the document given to readXml, so that
// string must still be alive.
std::string raw(const XmlTextRange& range) { return std::string(range.data, range.length); }

// Raw text of every value in one column, without entity decoding.
std::vector<std::string> rawValues(const XmlResultSet& result, std::size_t column) {
    std::vector<std::string> out;
    for (const XmlTextRange& range : result.getRawValues(column)) out.push_back(raw(range));
    return out;
}

std::string outer(const XmlResultSet& result, std::size_t column, std::size_t i) {
    const char* data = nullptr;
    std::size_t length = 0;
    return result.getOuterXml(column, i, &data, &length) ? std::string(data, length) : "<none>";
}

// An empty stopPath reads to the end and an empty expectedEncoding accepts any declaration; no
// state holder is kept.
XmlResultSet read(const std::string& doc, const XmlQueryNode& query, const std::string& expectedEncoding = "",
                  const std::string& stopPath = "") {
    return readXml(doc.data(), doc.size(), query, stopPath, nullptr, expectedEncoding);
}

// Three Hinweis entries in a default namespace with another element between the first two. The
// second uses single quotes and a repeated Text, and the third is an empty-element tag.
const std::string kResultDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<QuorBearbeiteVorgang xmlns=\"urn:quor\">\r\n"
    "\t<Hinweis nr=\"1\"><Text>erster &amp; Hinweis</Text><Feld>0100001</Feld></Hinweis>\r\n"
    "\t<FehlerRegelpruefung><Text>Fehler</Text></FehlerRegelpruefung>\r\n"
    "\t<Hinweis nr='2'><Feld>0200002</Feld><Text>zweiter</Text><Text>doppelt</Text></Hinweis>\r\n"
    "\t<Hinweis nr=\"3\"/>\r\n"
    "</QuorBearbeiteVorgang>";

// rootOf makes the Hinweis query column 0, found again by its full XPath. Each Hinweis becomes a
// row whose columns are the child queries in the order added: Text 0, Feld 1, @nr 2. The Text
// inside FehlerRegelpruefung is not counted, and the repeated Text gives two values in one column.
TEST(XmlReader, RowsPerEntryWithColumnsPerChildQuery) {
    XmlQueryNode hinweis("/QuorBearbeiteVorgang[1]/Hinweis", -1);
    hinweis.addChild(XmlQueryNode("Text", -1));
    hinweis.addChild(XmlQueryNode("Feld", -1));
    hinweis.addChild(XmlQueryNode("@nr", -1));
    // The expected UTF-8 matches the declaration, so no encoding error arises and
    // hasEncodingDeclaration reports the declaration.
    const XmlResultSet result = read(kResultDocument, XmlQueryNode::rootOf(hinweis), "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_TRUE(result.hasEncodingDeclaration());
    EXPECT_EQ(3u, result.getCount(0));
    EXPECT_EQ(0u, result.getColumnIndex("/QuorBearbeiteVorgang[1]/Hinweis"));

    const std::vector<XmlResultSet> rows = result.getSubResults(0);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("erster & Hinweis", rows[0].getString("Text"));
    EXPECT_EQ("0100001", rows[0].getString(1));
    EXPECT_EQ("1", rows[0].getString("@nr"));
    EXPECT_EQ((std::vector<std::string>{"zweiter", "doppelt"}), rows[1].getStrings("Text"));
    EXPECT_EQ("0200002", rows[1].getString("Feld"));
    EXPECT_EQ("2", rows[1].getString(2));
    // The third entry has only its attribute: the other columns exist by
    // index without values and cannot be found by XPath.
    EXPECT_EQ("3", rows[2].getString("@nr"));
    EXPECT_EQ(0u, rows[2].getCount(0));
    EXPECT_EQ(static_cast<std::size_t>(-1), rows[2].getColumnIndex("Text"));
    EXPECT_EQ("", rows[2].getString("Text"));

    // getSubResult(0) is the first row. A column without a nested query, such as Text here, gives
    // an empty set with code 5 and "No results".
    EXPECT_EQ("erster & Hinweis", result.getSubResult(0).getString("Text"));
    const XmlResultSet none = rows[0].getSubResult(0);
    EXPECT_EQ(5, none.getErrorCode());
    EXPECT_EQ("No results", none.getErrorMessage());
}

// A raw value is the exact bytes between start and end tag, nested markup and references included;
// an empty-element tag gives an empty value. The outer range runs from < to >, keeping the
// original quoting. An attribute has a raw value but an empty outer range, and getString decodes
// &amp; while keeping nested tags.
TEST(XmlReader, ValuesAndOuterRangesAreExactInputRanges) {
    const std::string doc = "<r>\n <a x=\"1\" y='say \"hi\"'>t&amp;<b/>u</a><a/><c><b/></c><d></d></r>";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a", -1));
    query.addChild(XmlQueryNode("/r/a/@y", -1));
    query.addChild(XmlQueryNode("/r/c", -1));
    query.addChild(XmlQueryNode("/r/d", -1));
    const XmlResultSet result = read(doc, query);
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ((std::vector<std::string>{"t&amp;<b/>u", ""}), rawValues(result, 0));
    EXPECT_EQ("<a x=\"1\" y='say \"hi\"'>t&amp;<b/>u</a>", outer(result, 0, 0));
    EXPECT_EQ("<a/>", outer(result, 0, 1));
    EXPECT_EQ("<none>", outer(result, 0, 2));
    EXPECT_EQ((std::vector<std::string>{"say \"hi\""}), rawValues(result, 1));
    EXPECT_EQ("", outer(result, 1, 0));
    EXPECT_EQ((std::vector<std::string>{"<b/>"}), rawValues(result, 2));
    EXPECT_EQ((std::vector<std::string>{""}), rawValues(result, 3));
    EXPECT_EQ("t&<b/>u", result.getString(0));
}

// Tabs, CR LF and blanks around = all count as separators between attributes.
TEST(XmlReader, AttributesSeparatedByAnyWhitespaceAreFound) {
    const std::string doc = "<r><a\tx=\"1\"\r\n  y = '2'/></r>";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a/@x", -1));
    query.addChild(XmlQueryNode("/r/a/@y", -1));
    const XmlResultSet result = read(doc, query);
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ("1", result.getString(0));
    EXPECT_EQ("2", result.getString(1));
}

// A position counts only siblings of the same name, so /r[1]/a[2] skips <b>, and /r[2] finds
// nothing. //a lists values in the order elements close, so the inner a comes before its parent.
TEST(XmlReader, PositionsCountSameNamedSiblings) {
    const std::string doc = "<r><a>1</a><b>x</b><a>2<a>inner</a></a><a>3</a></r>";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r[1]/a[2]", -1));
    query.addChild(XmlQueryNode("/r/a[2]/a[1]", -1));
    query.addChild(XmlQueryNode("/r[2]/a", -1));
    query.addChild(XmlQueryNode("//a", -1));
    const XmlResultSet result = read(doc, query);
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ((std::vector<std::string>{"2<a>inner</a>"}), rawValues(result, 0));
    EXPECT_EQ((std::vector<std::string>{"inner"}), rawValues(result, 1));
    EXPECT_EQ(0u, result.getCount(2));
    EXPECT_EQ((std::vector<std::string>{"1", "inner", "2<a>inner</a>", "3"}), rawValues(result, 3));
}

// Elements match by local name whatever their prefix, while a prefixed expression matches nothing.
// getNamespaces gives, per value, the declarations made on that element itself. The root's map
// holds its default binding under the empty key together with p.
TEST(XmlReader, LocalNamesMatchAndNamespacesAreRecorded) {
    const std::string doc = "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\"><p:a xmlns:q=\"urn:q\">1</p:a><a>2</a></p:r>";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a", -1));
    query.addChild(XmlQueryNode("/p:r/p:a", -1));
    query.addChild(XmlQueryNode("/r", -1));
    const XmlResultSet result = read(doc, query);
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), result.getStrings(0));
    EXPECT_EQ(0u, result.getCount(1));
    const std::vector<XmlNamespaceMap> ns = result.getNamespaces(0);
    ASSERT_EQ(2u, ns.size());
    EXPECT_EQ((XmlNamespaceMap{{"q", "urn:q"}}), ns[0]);
    EXPECT_TRUE(ns[1].empty());
    EXPECT_EQ((XmlNamespaceMap{{"", "urn:d"}, {"p", "urn:p"}}), result.getNamespaces(2).at(0));
}

// With a limit of 2 the read stops once the column is full, so the broken text later in the
// document is never reached and no error is reported.
TEST(XmlReader, BoundedQueryStopsBeforeBrokenTail) {
    const std::string doc = "<r><a>1</a><a>2</a><a>3</a> <<< not xml";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a", 2));
    const XmlResultSet result = read(doc, query);
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), result.getStrings(0));
}

// A limit of 0 records nothing and is not an error.
TEST(XmlReader, LimitZeroRecordsNothing) {
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a", 0));
    const XmlResultSet result = read("<r><a>1</a></r>", query);
    EXPECT_FALSE(result.hasError());
    EXPECT_EQ(0u, result.getCount(0));
}

// Both limits are 1, yet the result has two rows. The parent column reports one value, while a
// second row for the next e is still opened and filled before the read stops. The third e and the
// broken tail are not reached.
TEST(XmlReader, ParentAndChildLimitedToOneOpenSecondRow) {
    const std::string doc = "<r><e><x>1</x></e><e><x>2</x></e><e><x>3</x></e> broken <";
    XmlQueryNode entry("/r/e", 1);
    entry.addChild(XmlQueryNode("x", 1));
    const XmlResultSet result = read(doc, XmlQueryNode::rootOf(entry));
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ(1u, result.getCount(0));
    const std::vector<XmlResultSet> rows = result.getSubResults(0);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("1", rows[0].getString(0));
    EXPECT_EQ("2", rows[1].getString(0));
}

// The read ends at the start tag of the stop element. Neither its attribute nor any a inside or
// after it is recorded, and the broken tail causes no error.
TEST(XmlReader, StopPathEndsReadAtElementStart) {
    const std::string doc = "<r><a>1</a><stop k=\"v\"><a>2</a></stop><a>3</a> broken <";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("//a", -1));
    query.addChild(XmlQueryNode("//@k", -1));
    const XmlResultSet result = read(doc, query, "", "/r/stop");
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ((std::vector<std::string>{"1"}), result.getStrings(0));
    EXPECT_EQ(0u, result.getCount(1));
}

// For an empty-element stop tag its end is still handled, so a query for the stop element gets an
// empty value with its full outer range.
TEST(XmlReader, StopAtEmptyElementStillHandlesItsEnd) {
    const std::string doc = "<r><a>1</a><stop k=\"v\"/><a>2</a></r>";
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/stop", -1));
    query.addChild(XmlQueryNode("/r/a", -1));
    const XmlResultSet result = read(doc, query, "", "/r/stop");
    EXPECT_FALSE(result.hasError());
    EXPECT_EQ((std::vector<std::string>{""}), rawValues(result, 0));
    EXPECT_EQ("<stop k=\"v\"/>", outer(result, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"1"}), result.getStrings(1));
}

TEST(XmlReader, EmptyQueryAndNoMatchGiveNoColumns) {
    const XmlResultSet empty = read("<r/>", XmlQueryNode());
    EXPECT_FALSE(empty.hasError());
    EXPECT_FALSE(empty.hasValue(0));
    EXPECT_EQ("", empty.getString(0));
    const XmlResultSet none = read("<r/>", XmlQueryNode("/x"));
    EXPECT_FALSE(none.hasError());
    EXPECT_EQ(0u, none.getCount(0));
    EXPECT_TRUE(none.getSubResults(0).empty());
    EXPECT_EQ(5, none.getSubResult(0).getErrorCode());
}

// One row per bad document: the code and message readXml reports, and how many //a values it
// recorded before failing.
struct ErrorCase {
    const char* name;
    std::string document;
    std::string expectedEncoding;
    int code;
    std::string message;
    std::size_t valuesBefore;
};

class XmlReaderErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(XmlReaderErrors, CodeMessageAndAnswersBefore) {
    const ErrorCase& c = GetParam();
    XmlQueryNode query;
    query.addChild(XmlQueryNode("//a", -1));
    const XmlResultSet result = read(c.document, query, c.expectedEncoding);
    EXPECT_EQ(c.code, result.getErrorCode());
    EXPECT_EQ(c.message, result.getErrorMessage());
    EXPECT_EQ(c.valuesBefore, result.getCount(0));
}

// Code 3 carries the parser's line and column. Code 1 is a declared encoding that differs from the
// expected one, and the message quotes the expected name unchanged, blanks included. Code 2 has no
// position and is reported here when the expected encoding itself cannot be created. A value
// closed before the error stays counted.
INSTANTIATE_TEST_SUITE_P(
    Table, XmlReaderErrors,
    ::testing::Values(
        ErrorCase{"MismatchedEndTag", "<r><a>1</a>\n<a>2</b></r>", "", 3,
                  "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 7. Nachricht: \"expected end of tag 'a'\"",
                  1},
        ErrorCase{"NotXml", "kein XML", "", 3,
                  "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 1. Nachricht: \"invalid document structure\"",
                  0},
        ErrorCase{"EncodingWithoutHyphen", "<?xml version=\"1.0\" encoding=\"UTF8\"?><r><a/></r>", "UTF-8", 1,
                  "Falsches Encoding der XML-Daten: \"UTF8\". Erwartetes Encoding ist \"UTF-8\"", 0},
        ErrorCase{"DeclaredIsoExpectedUtf8",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r><a/></r>", " UTF-8", 1,
                  "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \" UTF-8\"", 0},
        ErrorCase{"UnsupportedDeclaredEncoding", "<?xml version=\"1.0\" encoding=\"KOI9-XX\"?><r><a/></r>", "", 3,
                  "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 41. Nachricht: \"unable to create "
                  "converter for 'KOI9-XX' encoding\"",
                  0},
        ErrorCase{"UnsupportedExpectedEncoding", "<?xml version=\"1.0\" encoding=\"KOI9-XX\"?><r><a/></r>",
                  "KOI9-XX", 2,
                  "Fehler beim Einlesen der XML-Daten. Code: 81 Nachricht: \"unable to create converter for "
                  "'KOI9-XX' encoding\"",
                  0}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

struct EncodingCase {
    const char* name;
    std::string declaration;
    std::string expected;
    std::string encoding;  // reported through the value's transcoder check
    bool declared;
};

class XmlReaderEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(XmlReaderEncodings, AcceptedDeclarations) {
    const EncodingCase& c = GetParam();
    const std::string doc = c.declaration + "<r><a>x</a></r>";
    XmlReaderStateHolder holder;
    // The holder keeps the reader's state after the call; here only its encoding field is
    // inspected.
    const XmlResultSet result = readXml(doc.data(), doc.size(), XmlQueryNode("/r/a"), "", &holder, c.expected);
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ("x", result.getString(0));
    EXPECT_EQ(c.declared, result.hasEncodingDeclaration());
    EXPECT_EQ(c.encoding, holder.get().encoding);
}

// The expected name is compared ignoring case and surrounding blanks. The holder reports the
// declared name as written only when an encoding is also expected; with nothing declared or
// nothing expected it reports UTF-8. A declaration without an encoding attribute counts as no
// declaration.
INSTANTIATE_TEST_SUITE_P(
    Table, XmlReaderEncodings,
    ::testing::Values(
        EncodingCase{"LowerCaseDeclaration", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "UTF-8", "utf-8", true},
        EncodingCase{"ExpectedWithBlanks", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", " UTF-8\t", "UTF-8", true},
        EncodingCase{"NoDeclaration", "", "UTF-8", "UTF-8", false},
        EncodingCase{"DeclarationWithoutEncoding", "<?xml version=\"1.0\"?>", "ISO-8859-15", "UTF-8", false},
        EncodingCase{"NothingExpected", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", "", "UTF-8", true},
        EncodingCase{"Iso885915", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", "iso-8859-15",
                     "ISO-8859-15", true}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// Literal text keeps the document's own bytes, while a character reference is written as UTF-8, so
// one value mixes both encodings.
TEST(XmlReader, Iso885915ValueStaysInDocumentEncodingWhileReferencesBecomeUtf8) {
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r><a>\xE4&#228;\xA4</a></r>";
    const XmlResultSet result = read(doc, XmlQueryNode("/r/a"), "ISO-8859-15");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ("\xE4\xC3\xA4\xA4", result.getString(0));
}

// readXml itself does not throw here; the disallowed &#10; is found only when the value is
// decoded. The ParseException carries the column's XPath separately in getXPath, and getStrings
// throws the same way.
TEST(XmlReader, ParseExceptionNamesTheColumn) {
    const std::string doc = "<r><a>x&#10;y</a></r>";
    const XmlResultSet result = read(doc, XmlQueryNode("/r/a"));
    try {
        result.getString(0);
        FAIL() << "line feed reference accepted";
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_STREQ("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #10 nicht zulaessig bei ", e.what());
        EXPECT_EQ("/r/a", e.getXPath());
    }
    EXPECT_THROW(result.getStrings(0), XmlResultSet::ParseException);
}

// readXmlValue returns the first match decoded and readXmlRawValue returns it raw, and the broken
// tail after the matches causes no error. Parse errors and disallowed references become
// runtime_error with a prefix that names the XPath.
TEST(XmlReader, ReadXmlValue) {
    const std::string doc = "<r><a>A&lt;1</a><a>2</a> broken <";
    EXPECT_EQ("A<1", readXmlValue(doc, "/r/a"));
    EXPECT_EQ("A&lt;1", readXmlRawValue(doc, "/r/a"));
    try {
        readXmlValue(std::string("<r><b></c></r>"), "/r/a");
        FAIL() << "broken document accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Fehler beim Lesen der XML-Daten (XPath: /r/a): Fehler beim Einlesen der XML-Daten in "
                     "Zeile 1 Spalte 9. Nachricht: \"expected end of tag 'b'\"",
                     e.what());
    }
    try {
        readXmlValue(std::string("<r><a>&#x9;</a></r>"), "/r/a");
        FAIL() << "tab reference accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Fehler beim Lesen der XML-Daten (XPath: /r/a): Fehler beim Aufloesen einer "
                     "XML-Entitaet: Zeichen #9 nicht zulaessig bei ",
                     e.what());
    }
}

// A position that is no number makes readXml throw before any reading, unlike document errors,
// which come back as codes.
TEST(XmlReader, InvalidQueryRaisesBeforeReading) {
    EXPECT_ANY_THROW(read("<r/>", XmlQueryNode("/r[x]")));
}

// With a state holder, a second call on the same buffer resumes where the first stopped, so a
// limit of 1 yields the next a each time. A different buffer, even a copy with the same content,
// is rejected with invalid_argument.
TEST(XmlReader, ContinuedReadPicksUpWhereItStopped) {
    const std::string doc = "<r><a>1</a><a>2</a><a>3</a></r>";
    XmlReaderStateHolder holder;
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a", 1));
    const XmlResultSet first = readXml(doc.data(), doc.size(), query, "", &holder, "");
    EXPECT_EQ("1", first.getString(0));
    const XmlResultSet second = readXml(doc.data(), doc.size(), query, "", &holder, "");
    EXPECT_EQ("2", second.getString(0));
    const std::string other = doc;
    EXPECT_THROW(readXml(other.data(), other.size(), query, "", &holder, ""), std::invalid_argument);
}

// Four threads each read the shared document 50 times with one const query. Each thread counts
// failures in its own vector slot, so the counters need no locking, and every read must give three
// rows with "zweiter" as the second row's first Text.
TEST(XmlReader, ReadsOnSeveralThreadsAreIndependent) {
    XmlQueryNode hinweis("/QuorBearbeiteVorgang[1]/Hinweis", -1);
    hinweis.addChild(XmlQueryNode("Text", -1));
    const XmlQueryNode query = XmlQueryNode::rootOf(hinweis);
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                const XmlResultSet result = read(kResultDocument, query, "UTF-8");
                const std::vector<XmlResultSet> rows = result.getSubResults(0);
                if (result.hasError() || rows.size() != 3 || rows[1].getString(0) != "zweiter") ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::vector<int>(4, 0), failures);
}

}}}}  // namespace quor::util::xml::(anonymous)
