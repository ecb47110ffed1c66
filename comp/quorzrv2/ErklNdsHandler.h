#pragma once
#include "comp/quorzrv2/ErklHandler.h"

namespace quor::zrv2 {

// Reads the NDS form: fields grouped by form instance in "Vordruck"
// elements, a field's sub-area in its "Kz" child. "TeleNummer" is stored.
class ErklNdsHandler : public ErklHandler {
public:
    // The arguments of ErklHandler.
    ErklNdsHandler(ZRVErklDaten& block, int inputLength, quor::plugin2::iface::IFortschritt* progress,
                   xercesc::SAX2XMLReader& reader);

    // Closes levels, stores a field at its end and hands texts to the header.
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;

protected:
    bool startVorsatzLevel(const xercesc::Attributes& attrs) override;
    bool startFeldLevel(const xercesc::Attributes& attrs) override;
    void storeVorsatzText(const std::string& text) override;
    void readFeldAttributes(const xercesc::Attributes& attrs) override;
    // Attribute "lfdNr" of "Vordruck": the form instance of every field inside.
    virtual void readVordruckAttributes(const xercesc::Attributes& attrs);
    // Attribute "usb" of "Kz": the sub-area of the enclosing field.
    virtual void readKzAttributes(const xercesc::Attributes& attrs);

private:
    Ebene vordruck_;
    Ebene kz_;
};

} // namespace quor::zrv2
