/*
 * Tests the resolver service that hands out embedded, zlib-compressed schemas by exact name, along
 * with the schema version and namespace lookups that follow a host setting. A helper inflates the
 * embedded bytes and checks them against the sizes the service states. SchemaPruefer serves those
 * inflated schemas, plus two reduced host schemas, to a Xerces SAX2 reader through its entity
 * resolver. It preloads the main schema as a cached grammar and validates sample documents against
 * it. Where xmllint is installed, the same schemas are written to a temporary directory in the
 * host's layout, and that validator must reach the same verdicts.
 */
#include "comp/quorzrv2/BaseResolverService.h"
#include "comp/quorzrv2/EmbeddedSchemas.h"
#include "comp/quorzrv2/SchemaNamespace.h"
#include "host/standin/Einstellungen.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/XercesSession.h"
#include "util/xml/SafeXmlParsing.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::BaseResolverService;
using quor::zrv2::kFdsSchemaAnzahl;
using quor::zrv2::kFdsSchemaTabelle;

namespace {

const std::string kNamensraum = "http://www.varnok.de/varnokxml/schema/v11";

// Inflates into a buffer one byte larger than the stated size. A stream that is exactly one byte
// too long still returns Z_OK and shows up as a size mismatch in the caller, while a larger
// overrun makes uncompress itself fail. For entpackt 100 the buffer holds 101 bytes and is cut
// back to the length zlib reports.
std::string inflate(const unsigned char* daten, int komprimiert, int entpackt) {
    std::string text(static_cast<std::size_t>(entpackt) + 1, '\0');
    uLongf laenge = static_cast<uLongf>(text.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(&text[0]), &laenge, daten, static_cast<uLong>(komprimiert)), Z_OK);
    text.resize(laenge);
    return text;
}

// Looks a schema up through a fresh service with a null context and returns its inflated text;
// both the in-memory resolver and the files written to disk are filled from here.
std::string schema(const std::string& name) {
    BaseResolverService service(nullptr, kFdsSchemaTabelle, kFdsSchemaAnzahl);
    const unsigned char* daten = nullptr;
    int entpackt = 0;
    int komprimiert = 0;
    EXPECT_TRUE(service.getSchema(name, daten, entpackt, komprimiert));
    return inflate(daten, komprimiert, entpackt);
}

TEST(SchemaResolverTest, HandsOutBothSchemasAsZlibStreamsOfTheirStatedSize) {
    BaseResolverService service(nullptr, kFdsSchemaTabelle, kFdsSchemaAnzahl);
    // The main schema and the part it includes are both served, and each must start with the fixed
    // two-byte zlib header checked below.
    for (const char* name : {"varnok11_fds_000002_extern.xsd", "fds_000002_11.xsd"}) {
        const unsigned char* daten = nullptr;
        // Sizes start at -1 so a lookup that never writes them cannot pass the checks by accident.
        int entpackt = -1;
        int komprimiert = -1;
        ASSERT_TRUE(service.getSchema(name, daten, entpackt, komprimiert)) << name;
        ASSERT_GT(komprimiert, 2);
        EXPECT_EQ(daten[0], 0x78);
        EXPECT_EQ(daten[1], 0xDA);
        const std::string text = inflate(daten, komprimiert, entpackt);
        EXPECT_EQ(static_cast<int>(text.size()), entpackt) << name;
        // rfind with start position 0 can only match at the very beginning, so this checks that
        // the text opens with the ISO-8859-1 declaration followed by CR LF.
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", 0), 0u) << name;
        // The first LF must sit right after the first CR; a bare LF earlier in the text would make
        // the two positions differ.
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "CR LF line ends";
        EXPECT_NE(text.find("targetNamespace=\"" + kNamensraum + "\""), std::string::npos);
    }
}

TEST(SchemaResolverTest, NamesAreExact) {
    BaseResolverService service(nullptr, kFdsSchemaTabelle, kFdsSchemaAnzahl);
    // Lookups are exact string matches, so different case, a ./ prefix, an empty name and a
    // trailing space all miss.
    for (const char* name : {"FDS_000002_11.xsd", "./fds_000002_11.xsd", "", "fds_000002_11.xsd "}) {
        const unsigned char* daten = nullptr;
        // On a miss the uncompressed size is reset to 0 while the compressed size keeps its
        // earlier value, which is why both start at 7.
        int entpackt = 7;
        int komprimiert = 7;
        EXPECT_FALSE(service.getSchema(name, daten, entpackt, komprimiert)) << name;
        EXPECT_EQ(entpackt, 0);
        EXPECT_EQ(komprimiert, 7);
        EXPECT_EQ(daten, nullptr);
    }
    // With a null context and no version setting, the service reports the fixed version text NN
    // and an empty namespace, and it finds no namespace schema location, so the output string
    // keeps its earlier value.
    EXPECT_EQ(service.getSchemaVersion(), "NN");
    EXPECT_EQ(service.getSchemaNamespace(), "");
    std::string ort = "vorher";
    EXPECT_FALSE(service.getNamespaceSchemaLocation(ort));
    EXPECT_EQ(ort, "vorher");
}

TEST(SchemaResolverTest, LocationAndNamespaceFollowTheSchemaVersionSetting) {
    standin::FactoryTableRestorer restorer;
    standin::Einstellungen einstellungen;
    // The factory table hands this one settings object to every context, so the version can be
    // changed between calls and read straight back.
    standin::FactoryTable::installTyped<iface::FACTORY_EINSTELLUNGEN>(
        [&einstellungen](iface::IPluginContext*) { return &einstellungen; });
    BaseResolverService service(nullptr, kFdsSchemaTabelle, kFdsSchemaAnzahl);
    std::string ort = "vorher";
    // Without a schema.version entry the setting reads as 8; for that version there is no
    // location, and the namespace lookup answers a fixed text instead of a URI.
    EXPECT_FALSE(service.getSchemaLocation(ort));
    EXPECT_EQ(ort, "vorher");
    EXPECT_EQ(quor::zrv2::getSchemaVersionSetting(nullptr), 8);
    EXPECT_EQ(quor::zrv2::getSchemaNamespaceUri(nullptr), "Nicht unterstuetzt");

    // Version 11 selects the main schema, given relative to the current directory, together with
    // the namespace that schema's text declares.
    einstellungen.setInt("schema.version", 11);
    EXPECT_TRUE(service.getSchemaLocation(ort));
    EXPECT_EQ(ort, "./varnok11_fds_000002_extern.xsd");
    EXPECT_EQ(quor::zrv2::getSchemaNamespaceUri(nullptr), kNamensraum);

    // A negative setting is handed back unchanged, with no range check; only withdrawing the
    // settings factory brings the default 8 back.
    einstellungen.setInt("schema.version", -3);
    EXPECT_EQ(quor::zrv2::getSchemaVersionSetting(nullptr), -3);
    standin::FactoryTable::withdraw(iface::FACTORY_EINSTELLUNGEN);
    EXPECT_EQ(quor::zrv2::getSchemaVersionSetting(nullptr), 8);
    EXPECT_EQ(quor::zrv2::schemaNamespaceForVersion(8), "Nicht unterstuetzt");
}

// The two schemas that the host supplies, reduced to what a payload needs.
const char* const kTransferHeaderSchema =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://www.varnok.de/varnokxml/schema/v11\""
    " elementFormDefault=\"qualified\"><xs:complexType name=\"TransferHeaderCType\"><xs:sequence>"
    "<xs:any processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence>"
    "<xs:anyAttribute processContents=\"skip\"/></xs:complexType></xs:schema>";
// Declares only the payload header type; it requires a ticket, a recipient with an id attribute
// and a producer name and version, while the supplier is optional.
const char* const kNutzdatenHeaderSchema =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"http://www.varnok.de/varnokxml/schema/v11\" "
    "targetNamespace=\"http://www.varnok.de/varnokxml/schema/v11\" elementFormDefault=\"qualified\">"
    "<xs:complexType name=\"NutzdatenHeaderCType\"><xs:sequence><xs:element name=\"NutzdatenTicket\" type=\"xs:string\"/>"
    "<xs:element name=\"Empfaenger\"><xs:complexType><xs:simpleContent><xs:extension base=\"xs:string\">"
    "<xs:attribute name=\"id\" type=\"xs:string\" use=\"required\"/></xs:extension></xs:simpleContent></xs:complexType>"
    "</xs:element><xs:element name=\"Hersteller\"><xs:complexType><xs:sequence>"
    "<xs:element name=\"ProduktName\" type=\"xs:string\"/><xs:element name=\"ProduktVersion\" type=\"xs:string\"/>"
    "</xs:sequence></xs:complexType></xs:element>"
    "<xs:element name=\"DatenLieferant\" type=\"xs:string\" minOccurs=\"0\"/></xs:sequence>"
    "<xs:attribute name=\"version\" type=\"xs:string\" use=\"required\"/></xs:complexType></xs:schema>";

// Serves the schemas from memory; every other entity stays unresolved.
class SchemaPruefer : public xercesc::DefaultHandler {
public:
    // Keys are the system ids exactly as the schemas reference each other, so resolveEntity can
    // match them without any path handling; the two embedded schemas are inflated once, here.
    SchemaPruefer() {
        schemas_["../../VarnokBasisSchema/th000011_extern.xsd"] = kTransferHeaderSchema;
        schemas_["../../VarnokBasisSchema/ndh000011.xsd"] = kNutzdatenHeaderSchema;
        schemas_["./fds_000002_11.xsd"] = schema("fds_000002_11.xsd");
        schemas_["varnok11_fds_000002_extern.xsd"] = schema("varnok11_fds_000002_extern.xsd");
    }

    // The first error of a schema-validating parse, empty when the document is valid.
    std::string pruefe(const std::string& dokument) {
        // Cleared first because the same checker is reused across calls and must report only the
        // current call's errors.
        fehler_.clear();
        // A new reader per call keeps grammars loaded by an earlier call out of its cache.
        std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, true);
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        reader->setFeature(xercesc::XMLUni::fgXercesSchema, true);
        reader->setFeature(xercesc::XMLUni::fgXercesSchemaFullChecking, true);
        // With validation on and dynamic validation off, every document is validated, even one
        // that names no schema.
        reader->setFeature(xercesc::XMLUni::fgXercesDynamic, false);
        reader->setFeature(xercesc::XMLUni::fgXercesUseCachedGrammarInParse, true);
        quor::util::xml::configureSafeParsing(*reader);
        reader->setErrorHandler(this);
        reader->setEntityResolver(this);
        const std::string& haupt = schemas_["varnok11_fds_000002_extern.xsd"];
        xercesc::MemBufInputSource schemaQuelle(reinterpret_cast<const XMLByte*>(haupt.data()), haupt.size(),
                                                "varnok11_fds_000002_extern.xsd");
        // The grammar is cached and the parse uses the cached grammar, so documents are checked
        // against this schema whatever location they name. A null grammar with no recorded error
        // still gets a message, and the Schema prefix keeps schema faults apart from document
        // faults.
        if (reader->loadGrammar(schemaQuelle, xercesc::Grammar::SchemaGrammarType, true) == nullptr &&
            fehler_.empty()) {
            fehler_ = "Schema nicht geladen";
        }
        if (!fehler_.empty()) {
            return "Schema: " + fehler_;
        }
        xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(dokument.data()), dokument.size(),
                                          "dokument");
        // Parse errors arrive through error and fatalError, and only the first one is kept.
        reader->parse(quelle);
        return fehler_;
    }

    // The parser adopts the returned input source, but that source points into the map's string
    // without copying it, so schemas_ must stay unchanged while a parse runs. The public id is
    // ignored.
    xercesc::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const systemId) override {
        char* id = xercesc::XMLString::transcode(systemId);
        const std::string name(id);
        xercesc::XMLString::release(&id);
        const auto it = schemas_.find(name);
        if (it == schemas_.end()) {
            return nullptr;
        }
        return new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(it->second.data()), it->second.size(),
                                              systemId);
    }
    // Warnings are not overridden, so they never fill fehler_.
    void error(const xercesc::SAXParseException& e) override { merke(e); }
    void fatalError(const xercesc::SAXParseException& e) override { merke(e); }

private:
    // Keeps only the first message, prefixed with its line number; because the test documents are
    // single lines, a document error reads as Zeile 1 followed by the parser's text.
    void merke(const xercesc::SAXParseException& e) {
        if (fehler_.empty()) {
            char* text = xercesc::XMLString::transcode(e.getMessage());
            fehler_ = "Zeile " + std::to_string(e.getLineNumber()) + ": " + text;
            xercesc::XMLString::release(&text);
        }
    }

    std::map<std::string, std::string> schemas_;
    std::string fehler_;
};

// A minimal document the main schema accepts, written on one line; the tests below break single
// fragments of it.
const std::string kGueltig =
    "<Varnok xmlns=\"http://www.varnok.de/varnokxml/schema/v11\"><TransferHeader version=\"11\"><Verfahren>X</Verfahren>"
    "</TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
    "<Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>P</ProduktName><ProduktVersion>1.0</ProduktVersion>"
    "</Hersteller></NutzdatenHeader><Nutzdaten><Jahressteuererklaerung version=\"1\">"
    "<Vorsatz unterfallart=\"10\" ordNrArt=\"S\" vorgang=\"01\"><StNr>9198012345678</StNr><Zeitraum>2018</Zeitraum>"
    "<Erstelldatum>20190301</Erstelldatum><Erstellzeit>121530</Erstellzeit><AbsName>Muster</AbsName>"
    "<AbsStr>Weg 1</AbsStr><AbsPlz>12345</AbsPlz><AbsOrt>Ort</AbsOrt><Copyright>C</Copyright>"
    "<Rueckuebermittlung bescheid=\"nein\"/></Vorsatz>"
    "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"Anna\" alias=\"A1\"/>"
    "<Usb nr=\"3\"><Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"Drei\"/></Usb>"
    "<Feld nr=\"-020001\" lfdNr=\"2\" index=\"99\" wert=\"Kind2\"/>"
    "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock></DatenTeil></Varnok>";

// Binary mode writes the CR LF line ends of the inflated schemas byte for byte.
void schreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream out(pfad, std::ios::binary);
    out << inhalt;
}

// The schemas as the host lays them out on disk, for an outside validator.
std::string legeSchemasAb() {
    // mkdtemp replaces the six X with a unique suffix and creates the directory; on failure an
    // empty path is returned, which the caller asserts against.
    char muster[] = "/tmp/quor_schema_XXXXXX";
    const char* verzeichnis = mkdtemp(muster);
    if (verzeichnis == nullptr) {
        return std::string();
    }
    const std::string basis(verzeichnis);
    // The main schema and its part go two levels below the base, so the references
    // ../../VarnokBasisSchema and ./ that the resolver keys use lead to the header schemas and to
    // each other.
    std::system(("mkdir -p " + basis + "/VarnokBasisSchema " + basis + "/a/b").c_str());
    schreibeDatei(basis + "/VarnokBasisSchema/th000011_extern.xsd", kTransferHeaderSchema);
    schreibeDatei(basis + "/VarnokBasisSchema/ndh000011.xsd", kNutzdatenHeaderSchema);
    schreibeDatei(basis + "/a/b/fds_000002_11.xsd", schema("fds_000002_11.xsd"));
    schreibeDatei(basis + "/a/b/varnok11_fds_000002_extern.xsd", schema("varnok11_fds_000002_extern.xsd"));
    return basis;
}

class SchemaValidierungTest : public testing::Test {
protected:
    // As a member it is constructed before the body of each test and destroyed after it.
    standin::XercesSession session_;
};

TEST_F(SchemaValidierungTest, MinimalDeclarationIsValidAndBrokenOnesAreNot) {
    SchemaPruefer pruefer;
    EXPECT_EQ(pruefer.pruefe(kGueltig), "");
    // Each pair replaces the first occurrence of one fragment, and every result must be rejected.
    // The cases include a twelve-digit StNr, index 100 instead of 99, an unknown attribute where
    // alias stood, a removed Rueckuebermittlung element and the hour 24.
    const std::pair<std::string, std::string> kaputt[] = {
        {"vorgang=\"01\"", "vorgang=\"02\""},
        {"<StNr>9198012345678</StNr>", "<StNr>919801234567</StNr>"},
        {" alias=\"A1\"", " lfdNr2=\"1\""},
        {"index=\"99\"", "index=\"100\""},
        {"<Rueckuebermittlung bescheid=\"nein\"/>", ""},
        {"<Erstellzeit>121530</Erstellzeit>", "<Erstellzeit>241530</Erstellzeit>"},
    };
    for (const auto& fall : kaputt) {
        std::string dokument = kGueltig;
        dokument.replace(dokument.find(fall.first), fall.first.size(), fall.second);
        EXPECT_NE(pruefer.pruefe(dokument), "") << fall.second;
    }
}

// libxml2's validator as an independent second opinion, where it is installed.
TEST_F(SchemaValidierungTest, XmllintAgreesWhereInstalled) {
    // command -v fails when xmllint is not on the path, and then the test is skipped rather than
    // failed.
    if (std::system("command -v xmllint > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xmllint not installed";
    }
    const std::string basis = legeSchemasAb();
    ASSERT_FALSE(basis.empty());
    // --nonet forbids network fetches, so every include must resolve from the files legeSchemasAb
    // wrote.
    const std::string aufruf =
        "xmllint --noout --nonet --schema " + basis + "/a/b/varnok11_fds_000002_extern.xsd ";
    schreibeDatei(basis + "/gueltig.xml", kGueltig);
    std::string kaputt = kGueltig;
    // The literal ordNrArt="S" is 12 characters long, so exactly that attribute gets the value X.
    kaputt.replace(kaputt.find("ordNrArt=\"S\""), 12, "ordNrArt=\"X\"");
    schreibeDatei(basis + "/kaputt.xml", kaputt);
    // xmllint exits with 0 only for a valid document; its messages go to log files in the
    // temporary directory, which is removed at the end.
    EXPECT_EQ(std::system((aufruf + basis + "/gueltig.xml 2> " + basis + "/log1.txt").c_str()), 0);
    EXPECT_NE(std::system((aufruf + basis + "/kaputt.xml 2> " + basis + "/log2.txt").c_str()), 0);
    std::system(("rm -rf " + basis).c_str());
}

} // namespace
