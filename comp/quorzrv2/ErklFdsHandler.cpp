/*
 * Specialises the declaration reader for the FDS form. At field level it accepts "Usb" and "Feld"
 * elements and reads a field's index, lfdNr, nr, wert and alias attributes into the base class's
 * buffers. At the field's end it hands them to storeFeld and then clears them. The Vorsatz level
 * uses the shared routine without TeleNummer, and a TeleNummer text is warned about and dropped
 * instead of stored. endElement closes the common levels first and dispatches the collected text
 * last, so the text is routed by the levels still open once this element has closed.
 */
#include "comp/quorzrv2/ErklFdsHandler.h"

#include "comp/quorzrv2/ErklVokabular.h"
#include "comp/quorzrv2/ResultCodes.h"

#include <xercesc/sax2/Attributes.hpp>

namespace quor::zrv2 {

namespace v = vokabular;
using xercesc::Attributes;

ErklFdsHandler::ErklFdsHandler(ZRVErklDaten& block, int inputLength, quor::plugin2::iface::IFortschritt* progress,
                               xercesc::SAX2XMLReader& reader)
    : ErklHandler(block, inputLength, progress, reader) {}

// Passing false keeps TeleNummer out of the Vorsatz texts accepted silently, so it falls through
// to the shared routine's unknown-element warnings.
bool ErklFdsHandler::startVorsatzLevel(const Attributes& attrs) { return startVorsatzLevelCommon(attrs, false); }

bool ErklFdsHandler::startFeldLevel(const Attributes& attrs) {
    // Usb is tried before Feld. A Usb start keeps its nr in usbText_, which every Feld takes as
    // its sub-area until the Usb ends.
    if (checkElement(Element::Usb, v::Usb, usb_, 0, true) == 1) {
        readUsbAttributes(attrs);
        return true;
    }
    // A result of 2 is treated as a start inside an open Feld, and any other as neither Usb nor
    // Feld. Both are only warned about, and returning true stops the outer levels from warning a
    // second time.
    const int r2 = checkElement(Element::Feld, v::Feld, feld_, 0, true);
    if (r2 == 1) {
        readFeldAttributes(attrs);
    } else if (r2 == 2) {
        warne("Unbekanntes Element ", startName(), " in Feld wird ignoriert");
    } else {
        warne("Unbekanntes Element ", startName(), " wird ignoriert");
    }
    return true;
}

void ErklFdsHandler::storeVorsatzText(const std::string& text) {
    // endWort_ has already been set by endElementBase to the element just closed when the text is
    // dispatched.
    if (endWort_ == Element::TeleNummer) {
        warne("Element TeleNummer wird von Quor gebildet und darf nicht übergeben werden. Wert ", text,
              " wird nicht verwendet.");
        return;
    }
    ErklHandler::storeVorsatzText(text);
}

void ErklFdsHandler::readFeldAttributes(const Attributes& attrs) {
    // The id of an earlier field must not name this one in its messages.
    feldNr_.clear();
    // The flags record only whether an attribute is present, so an empty value counts. A repeated
    // attribute keeps its last value, because assignText clears its target first.
    bool hatIndex = false;
    bool hatLfdNr = false;
    bool hatNr = false;
    bool hatWert = false;
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        // Known names are compared as the parser hands them; only an unknown one is converted.
        const XMLCh* const name = attrs.getLocalName(i);
        if (v::ist(name, v::index)) {
            assignText(index_, attrs.getValue(i));
            hatIndex = true;
        } else if (v::ist(name, v::lfdNr)) {
            assignText(lfdNr_, attrs.getValue(i));
            hatLfdNr = true;
        } else if (v::ist(name, v::nr)) {
            assignText(feldNr_, attrs.getValue(i));
            hatNr = true;
        } else if (v::ist(name, v::wert)) {
            assignText(wert_, attrs.getValue(i));
            hatWert = true;
        } else if (v::ist(name, v::alias)) {
            assignText(privateKennnummer_, attrs.getValue(i));
        } else {
            const std::string text = transcode(name, -1);
            if (!isSchemaInstanceAttribute(attrs, i)) {
                warne("Unbekanntes Feldattribut ", text, "  wird ignoriert");
            }
        }
    }
    // raiseError throws, so only the first missing attribute in the order index, lfdNr, nr, wert
    // is reported. The nr message leaves out feldNr_, which is then empty.
    if (!hatIndex) {
        raiseError(RC_XML_UNLESBAR, "Feld " + feldNr_ + " hat kein Attribut index.");
    }
    if (!hatLfdNr) {
        raiseError(RC_XML_UNLESBAR, "Feld " + feldNr_ + " hat kein Attribut lfdNr.");
    }
    if (!hatNr) {
        raiseError(RC_XML_UNLESBAR, "Feld hat kein Attribut nr.");
    }
    if (!hatWert) {
        raiseError(RC_XML_UNLESBAR, "Feld " + feldNr_ + " hat kein Attribut wert.");
    }
}

void ErklFdsHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    endElementBase(localname);
    if (!closeCommonLevel()) {
        // Clearing usbText_ makes later fields outside any Usb get KEIN_USB in storeFeld.
        if (endWort_ == Element::Usb) {
            usbText_.clear();
            usb_.seen = false;
        } else if (endWort_ == Element::Feld) {
            // A field is stored only if its start was accepted. The per-field buffers are cleared
            // either way, so the next field starts empty; feldNr_ is cleared instead when the next
            // field's attributes are read.
            if (feld_.seen) {
                storeFeld();
            }
            feld_.seen = false;
            lfdNr_.clear();
            index_.clear();
            privateKennnummer_.clear();
            wert_.clear();
        }
    }
    // Dispatch runs after the levels are closed. The text of Vorsatz or Rueckuebermittlung itself
    // therefore reaches the store routines with that level no longer marked as open.
    dispatchCollectedText();
}

} // namespace quor::zrv2
