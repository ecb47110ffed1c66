/*
 * Ties the XML parser library's process-wide set-up to an object's lifetime: the constructor
 * initialises the library and the destructor terminates it.
 */
#include "host/standin/XercesSession.h"

#include <stdexcept>
#include <string>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace quor::plugin2::standin {

XercesSession::XercesSession() {
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException& fehler) {
        // The library's message becomes a heap-allocated char string that must be freed with
        // release; a null result adds nothing to the text.
        char* text = xercesc::XMLString::transcode(fehler.getMessage());
        std::string meldung = "Der XML-Parser kann nicht initialisiert werden: ";
        meldung += text ? text : "";
        xercesc::XMLString::release(&text);
        throw std::runtime_error(meldung);
    }
}

XercesSession::~XercesSession() { xercesc::XMLPlatformUtils::Terminate(); }

} // namespace quor::plugin2::standin
