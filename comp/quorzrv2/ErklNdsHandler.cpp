/*
 * Reads NDS declarations as SAX events and fills a ZRVErklDaten block through the shared
 * ErklHandler machinery. Start events run through the levels Vordruck, Feld and Kz in turn, and
 * each level's attributes land in handler fields: lfdNr_, then index_, feldNr_ and wert_, then
 * usbText_. endElement stores a field when it closes and then clears the per-field state. Vordruck
 * and Kz keep only their seen flags, so a Kz inside a Feld inside a Vordruck is tracked by three
 * separate Ebene values.
 */
#include "comp/quorzrv2/ErklNdsHandler.h"

#include "comp/quorzrv2/ErklVokabular.h"
#include "comp/quorzrv2/ResultCodes.h"

#include <xercesc/sax2/Attributes.hpp>

namespace quor::zrv2 {

namespace v = vokabular;
using xercesc::Attributes;

ErklNdsHandler::ErklNdsHandler(ZRVErklDaten& block, int inputLength, quor::plugin2::iface::IFortschritt* progress,
                               xercesc::SAX2XMLReader& reader)
    : ErklHandler(block, inputLength, progress, reader) {}

bool ErklNdsHandler::startVorsatzLevel(const Attributes& attrs) { return startVorsatzLevelCommon(attrs, true); }

bool ErklNdsHandler::startFeldLevel(const Attributes& attrs) {
    // The Vordruck level is tried first. An answer of 1 reads the form's attributes, and 0 rejects
    // the element by answering false. Any other answer passes the element down to the Feld level.
    const int r = checkElement(Element::Vordruck, v::Vordruck, vordruck_, 0, true);
    if (r == 1) {
        readVordruckAttributes(attrs);
        return true;
    }
    if (r == 0) {
        return false;
    }
    // An answer of 1 reads the field's attributes. An answer of 0 only warns, and any other answer
    // goes on to the Kz level.
    const int r2 = checkElement(Element::Feld, v::Feld, feld_, 0, true);
    if (r2 == 1) {
        readFeldAttributes(attrs);
    } else if (r2 == 0) {
        warne("Unbekanntes Element ", startName(), " in Vordruck wird ignoriert");
    } else {
        // The Kz check is the only one called with 1 rather than 0. An answer of 2 gets the
        // Kennzahl warning and any other answer but 1 gets the Feld warning.
        const int r3 = checkElement(Element::Kz, v::Kz, kz_, 1, true);
        if (r3 == 1) {
            readKzAttributes(attrs);
        } else if (r3 == 2) {
            warne("Unbekanntes Element ", startName(), " in Kennzahl wird ignoriert");
        } else {
            warne("Unbekanntes Element ", startName(), " in Feld wird ignoriert");
        }
    }
    // Unknown elements are skipped with a warning, so the parse goes on.
    return true;
}

void ErklNdsHandler::storeVorsatzText(const std::string& text) {
    // Only TeleNummer is taken here; every other header text goes to the base handling.
    if (endWort_ == Element::TeleNummer) {
        block_.setTeleNummer(text);
        return;
    }
    ErklHandler::storeVorsatzText(text);
}

void ErklNdsHandler::readFeldAttributes(const Attributes& attrs) {
    // The id of an earlier field must not name this one in its messages.
    feldNr_.clear();
    // Presence is checked only after the loop, so the index and wert messages can name the field's
    // nr whatever order the attributes come in.
    bool hatIndex = false;
    bool hatNr = false;
    bool hatWert = false;
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        // Known names are compared as the parser hands them; only an unknown one is converted.
        const XMLCh* const name = attrs.getLocalName(i);
        if (v::ist(name, v::index)) {
            assignText(index_, attrs.getValue(i));
            hatIndex = true;
        } else if (v::ist(name, v::nr)) {
            assignText(feldNr_, attrs.getValue(i));
            hatNr = true;
        } else if (v::ist(name, v::wert)) {
            assignText(wert_, attrs.getValue(i));
            hatWert = true;
        } else if (v::ist(name, v::format)) {
            // Written for the reader's eyes only; the metadata knows the format.
        } else {
            // The name is converted only to build the warning. Attributes that
            // isSchemaInstanceAttribute accepts pass without one.
            const std::string text = transcode(name, -1);
            if (!isSchemaInstanceAttribute(attrs, i)) {
                warne("Unbekanntes Feldattribut ", text, " wird ignoriert", false);
            }
        }
    }
    if (!hatIndex) {
        raiseError(RC_XML_UNLESBAR, "Feld " + feldNr_ + " hat kein Attribut index.");
    }
    // Without nr, feldNr_ is still empty from the clear above, so this message leaves the number
    // out.
    if (!hatNr) {
        raiseError(RC_XML_UNLESBAR, "Feld hat kein Attribut nr.");
    }
    if (!hatWert) {
        raiseError(RC_XML_UNLESBAR, "Feld " + feldNr_ + " hat kein Attribut wert.");
    }
}

// Nothing checks that lfdNr is present. Whatever lfdNr_ holds applies to every Feld until the
// Vordruck's end clears it.
void ErklNdsHandler::readVordruckAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const XMLCh* const name = attrs.getLocalName(i);
        if (v::ist(name, v::lfdNr)) {
            assignText(lfdNr_, attrs.getValue(i));
        } else if (v::ist(name, v::name)) {
            // The form's display name; the fields' paths come from the metadata.
        } else {
            const std::string text = transcode(name, -1);
            if (!isSchemaInstanceAttribute(attrs, i)) {
                warne(v::UnbekanntesAttribut, text, " in Vordruck wird ignoriert", false);
            }
        }
    }
}

// Only usb is kept. nr, sb and wert are accepted without effect, and nothing here checks that usb
// is present.
void ErklNdsHandler::readKzAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const XMLCh* const name = attrs.getLocalName(i);
        if (v::ist(name, v::usb)) {
            assignText(usbText_, attrs.getValue(i));
        } else if (v::ist(name, v::nr) || v::ist(name, v::sb) || v::ist(name, v::wert)) {
            // Print codes of the paper form; not part of the value.
        } else {
            const std::string text = transcode(name, -1);
            if (!isSchemaInstanceAttribute(attrs, i)) {
                warne(v::UnbekanntesAttribut, text, " in Kennzahl wird ignoriert", false);
            }
        }
    }
}

// The base bookkeeping runs first. The NDS levels are handled only when closeCommonLevel reports
// that no shared level was closed.
void ErklNdsHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    endElementBase(localname);
    if (!closeCommonLevel()) {
        if (endWort_ == Element::Vordruck) {
            vordruck_.seen = false;
            lfdNr_.clear();
        } else if (endWort_ == Element::Feld) {
            // A field is stored only when its start was accepted, but the reset below runs either
            // way.
            if (feld_.seen) {
                storeFeld();
            }
            feld_.seen = false;
            // All per-field values are cleared, including usbText_ and kz_.count, so the next
            // field cannot inherit the previous field's sub-area or Kz count.
            index_.clear();
            privateKennnummer_.clear();
            wert_.clear();
            usbText_.clear();
            kz_.count = 0;
        } else if (endWort_ == Element::Kz) {
            kz_.seen = false;
        }
    }
    // Collected text is dispatched for every end element, after the level state has been updated.
    dispatchCollectedText();
}

} // namespace quor::zrv2
