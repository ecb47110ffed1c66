#pragma once
#include "comp/quorzrv2/ErklHandler.h"

namespace quor::zrv2 {

// Reads the FDS form: "Feld" elements that carry their form instance number,
// grouped by sub-area in "Usb" elements. "TeleNummer" is refused.
class ErklFdsHandler : public ErklHandler {
public:
    // The arguments of ErklHandler.
    ErklFdsHandler(ZRVErklDaten& block, int inputLength, quor::plugin2::iface::IFortschritt* progress,
                   xercesc::SAX2XMLReader& reader);

    // Closes levels, stores a field at its end and hands texts to the header.
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;

protected:
    bool startVorsatzLevel(const xercesc::Attributes& attrs) override;
    bool startFeldLevel(const xercesc::Attributes& attrs) override;
    void storeVorsatzText(const std::string& text) override;
    void readFeldAttributes(const xercesc::Attributes& attrs) override;
};

} // namespace quor::zrv2
