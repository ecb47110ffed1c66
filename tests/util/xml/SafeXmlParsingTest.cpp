/*
 * Feeds readXml documents that reach for an external file, expand entities into huge text, nest
 * elements very deeply or multiply large attribute defaults. Each must end as a parse error with a
 * given message fragment and no recorded rows. SecretFile writes a marker file in the test temp
 * directory, whose text must never show up in an error message, and deletes it again on
 * destruction. Further tests check that an external DTD is skipped without error, that small
 * internal entities and documents exactly at the limits still read, and that configureSafeParsing
 * alone bounds a bare Xerces SAX2 reader.
 */
#include "util/xml/SafeXmlParsing.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/xml/XmlReader.h"

namespace quor { namespace util { namespace xml { namespace {

// A file that an attacking document names as an external entity.
class SecretFile {
public:
    // The ofstream temporary is flushed and closed at the end of this statement, so the file is
    // complete before any document names it.
    SecretFile() : path(::testing::TempDir() + "quor_safe_xml_secret.txt") {
        std::ofstream(path) << "GEHEIM-4711";
    }
    ~SecretFile() { std::remove(path.c_str()); }
    // The URI that the test documents use as their SYSTEM identifier.
    std::string uri() const { return "file://" + path; }

private:
    std::string path;
};

// Builds eleven entities in which each level above l0 holds ten references to the level below.
// &l10; would therefore expand to 10^10 copies of "ha", 20,000,000,000 characters, while the
// document itself stays a few kilobytes.
std::string billionLaughs() {
    std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY l0 \"ha\">";
    for (int level = 1; level <= 10; ++level) {
        doc += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i) doc += "&l" + std::to_string(level - 1) + ";";
        doc += "\">";
    }
    return doc + "]><r><a>&l10;</a></r>";
}

// An internal entity of `length` characters, referenced `references` times in /r/a.
std::string amplifiedEntity(std::size_t length, std::size_t references) {
    // The document has no XML declaration. With the values used below, one 100000-character entity
    // referenced 999 times would expand to 99,900,000 characters.
    std::string doc = "<!DOCTYPE r [<!ENTITY e \"" + std::string(length, 'x') + "\">]><r><a>";
    for (std::size_t i = 0; i < references; ++i) doc += "&e;";
    return doc + "</a></r>";
}

// /r/a with `depth` levels of elements below the root.
std::string nested(int depth, const std::string& text) {
    // nested(3, "1") gives <r><a><a><a>1</a></a></a></r>, so the text sits depth + 1 levels deep
    // when <r> is counted.
    std::string doc = "<r>";
    for (int i = 0; i < depth; ++i) doc += "<a>";
    doc += text;
    for (int i = 0; i < depth; ++i) doc += "</a>";
    return doc + "</r>";
}

// document receives the SecretFile so that the external-entity rows can name its URI;
// parserMessage is a fragment the error message must contain.
struct AttackCase {
    const char* name;
    std::string (*document)(const SecretFile&);
    const char* parserMessage;
};

class SafeXmlParsing : public ::testing::TestWithParam<AttackCase> {};

// Every row must give error code 3, the code XmlReaderTest sees for parse errors with a position.
// The message must hold the expected fragment and must not contain the marker text, and no /r/a
// value may have been recorded before the failure.
TEST_P(SafeXmlParsing, AttackEndsInParseErrorWithoutReadingTheFile) {
    SecretFile secret;
    const std::string doc = GetParam().document(secret);
    XmlQueryNode query;
    query.addChild(XmlQueryNode("/r/a", -1));
    const XmlResultSet result = readXml(doc.data(), doc.size(), query, "", nullptr, "");
    EXPECT_EQ(3, result.getErrorCode());
    EXPECT_NE(std::string::npos, result.getErrorMessage().find(GetParam().parserMessage))
        << result.getErrorMessage();
    EXPECT_EQ(std::string::npos, result.getErrorMessage().find("GEHEIM"));
    EXPECT_EQ(0u, result.getCount(0));
}

// EntityAmplification's entity is 100000 characters, above the 4096 named in its message, and
// DeepNesting's 100000 levels exceed the 64 named in its message. AttributeDefaults declares a
// 4000-character default for b and repeats <b/> 2000 times, so the defaults alone would add
// 8,000,000 characters.
INSTANTIATE_TEST_SUITE_P(
    Attacks, SafeXmlParsing,
    ::testing::Values(
        AttackCase{"ExternalGeneralEntity",
                   [](const SecretFile& f) {
                       return "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + f.uri() + "\">]><r><a>&x;</a></r>";
                   },
                   "unable to open external entity"},
        AttackCase{"ExternalParameterEntity",
                   [](const SecretFile& f) {
                       // A parameter entity is expanded inside the DTD itself, before any element
                       // is read.
                       return "<!DOCTYPE r [<!ENTITY % x SYSTEM \"" + f.uri() + "\"> %x;]><r><a/></r>";
                   },
                   "unable to open external entity"},
        AttackCase{"ExternalEntityInAttribute",
                   [](const SecretFile& f) {
                       // A reference inside an attribute value; only the shorter fragment
                       // "external entity" is required here.
                       return "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + f.uri() + "\">]><r><a v=\"&x;\"/></r>";
                   },
                   "external entity"},
        AttackCase{"BillionLaughs", [](const SecretFile&) { return billionLaughs(); },
                   "entity expansions"},
        AttackCase{"EntityAmplification", [](const SecretFile&) { return amplifiedEntity(100000, 999); },
                   "Entität e ist länger als 4096 Zeichen"},
        AttackCase{"DeepNesting", [](const SecretFile&) { return nested(100000, ""); },
                   "Elemente sind tiefer als 64 Ebenen verschachtelt"},
        // The parser copies a declared default into every element without the attribute.
        AttackCase{"AttributeDefaults",
                   [](const SecretFile&) {
                       std::string doc = "<!DOCTYPE r [<!ATTLIST b v CDATA \"" + std::string(4000, 'x') + "\">]><r>";
                       for (int i = 0; i < 2000; ++i) doc += "<b/>";
                       return doc + "</r>";
                   },
                   "Attributwerte mit Vorgaben der Dokumenttyp-Deklaration sind länger als"}),
    [](const ::testing::TestParamInfo<AttackCase>& info) { return std::string(info.param.name); });

// The marker file is not valid DTD text, so reading it would fail the parse. The missing error and
// the value 1 therefore show that the DTD is skipped rather than fetched.
TEST(SafeXmlParsing, ExternalDtdIsNotLoaded) {
    SecretFile secret;
    const std::string doc = "<!DOCTYPE r SYSTEM \"" + secret.uri() + "\"><r><a>1</a></r>";
    const XmlResultSet result = readXml(doc.data(), doc.size(), XmlQueryNode("/r/a"), "", nullptr, "");
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ("1", result.getString(0));
}

// Small internal entities are still accepted. readXmlRawValue returns the element text exactly as
// written, with all three references left unexpanded.
TEST(SafeXmlParsing, InternalEntitiesWithinTheLimitStillWork) {
    const std::string doc = "<!DOCTYPE r [<!ENTITY n \"Name\">]><r><a>&n; &amp; &#65;</a></r>";
    const XmlResultSet result = readXml(doc.data(), doc.size(), XmlQueryNode("/r/a"), "", nullptr, "");
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_EQ("&n; &amp; &#65;", readXmlRawValue(doc, "/r/a"));
}

// Both limits are probed one step inside. The deepest path has kMaxDepth steps counting /r,
// matching nested(kMaxDepth - 1, ...). The entity is exactly kMaxEntityLength long and is
// referenced kMaxEntityExpansions - 1 times.
TEST(SafeXmlParsing, DocumentsAtTheBoundsReadAsBefore) {
    std::string deepest = "/r";
    for (int i = 1; i < DocumentBounds::kMaxDepth; ++i) deepest += "/a";
    EXPECT_EQ("1", readXmlValue(nested(DocumentBounds::kMaxDepth - 1, "1"), deepest));
    const std::string entities = amplifiedEntity(kMaxEntityLength, kMaxEntityExpansions - 1);
    const XmlResultSet result = readXml(entities.data(), entities.size(), XmlQueryNode("/r/a"), "", nullptr, "");
    EXPECT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_TRUE(result.hasValue(0));
}

// The helper on its own, as any other reader of the plug-in uses it.
TEST(SafeXmlParsing, HelperProtectsAnyReader) {
    // Rethrowing from fatalError turns the first fatal parse error into an exception out of parse,
    // where the catch block reads its message.
    struct Handler : xercesc::DefaultHandler {
        void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    } handler;
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    // The handlers are plain Xerces ones, so any bound on expansion comes from this call, made
    // before parse.
    configureSafeParsing(*reader);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    const std::string doc = billionLaughs();
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(doc.data()), doc.size(), "test", false);
    try {
        reader->parse(source);
        FAIL() << "entity expansion not bounded";
    } catch (const xercesc::SAXParseException& e) {
        // XMLString::transcode allocates a char copy of the message, and it must be given back
        // through XMLString::release.
        char* text = xercesc::XMLString::transcode(e.getMessage());
        const std::string message = text;
        xercesc::XMLString::release(&text);
        // The parser's message must contain the expansion limit's value, which ties the bound to
        // kMaxEntityExpansions.
        EXPECT_NE(std::string::npos, message.find(std::to_string(kMaxEntityExpansions))) << message;
    }
}

}}}}  // namespace quor::util::xml::(anonymous)
