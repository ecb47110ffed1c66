/*
 * Checks that nested Xerces sessions can overlap. A SAX2 helper parses an in-memory document and
 * counts its elements, once while an inner session lives and once after it has ended, with the
 * outer session still alive.
 */
#include "host/standin/XercesSession.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

namespace standin = quor::plugin2::standin;

namespace {

class ElementZaehler : public xercesc::DefaultHandler {
public:
    // Counts every start tag, so nested elements count separately: "<a><b/><b/></a>" gives 3.
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes&) override { ++anzahl; }
    int anzahl = 0;
};

int zaehleElemente(const char* xml) {
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    ElementZaehler zaehler;
    reader->setContentHandler(&zaehler);
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml), std::strlen(xml), "test");
    reader->parse(quelle);
    return zaehler.anzahl;
}

} // namespace

TEST(XercesSession, InnerSessionEndingLeavesTheOuterUsable) {
    standin::XercesSession aussen;
    {
        standin::XercesSession innen;
        EXPECT_EQ(zaehleElemente("<a><b/><b/></a>"), 3);
    }
    // Parsing must still work here, after the inner session's destructor has run, while the outer
    // session still exists.
    EXPECT_EQ(zaehleElemente("<Nutzdaten><Feld/></Nutzdaten>"), 2);
}
