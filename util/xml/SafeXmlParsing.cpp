#include "util/xml/SafeXmlParsing.h"

#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quor { namespace util { namespace xml {

namespace {

// The scanner only reads the limit, so one instance serves every reader on
// every thread; it lives until the library is unloaded.
xercesc::SecurityManager& sharedSecurityManager() {
    static xercesc::SecurityManager* const manager = [] {
        auto* made = new xercesc::SecurityManager();
        made->setEntityExpansionLimit(kMaxEntityExpansions);
        return made;
    }();
    return *manager;
}

}  // namespace

void configureSafeParsing(xercesc::SAX2XMLReader& reader) {
    using xercesc::XMLUni;
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    // Without default resolution Xerces-C opens no file or URL for an
    // external entity; a handler that resolves nothing itself (the default)
    // then gets "unable to open external entity" as a fatal error.
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &sharedSecurityManager());
}

}}}  // namespace quor::util::xml
