#pragma once
#include "comp/quorzrv2/Warnungsarten.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "host/iface/IFortschritt.h"
#include "util/xml/SafeXmlParsing.h"
#include "util/xml/Transcoding.h"

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <boost/any.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace XERCES_CPP_NAMESPACE {
class ReaderMgr;
}

namespace quor::zrv2 {

// Byte offsets in a UTF-8 text from line and column as the parser counts them:
// a line ends at LF, CR LF or a lone CR, and a column is one UTF-16 unit (a
// character beyond U+FFFF takes two). Asked for places in increasing order it
// walks the text once; an earlier place starts it again from the beginning.
class ZeilenOffsets {
public:
    // Over `groesse` bytes at `text` (not owned).
    ZeilenOffsets(const char* text, std::size_t groesse) : text_(text), groesse_(groesse) {}
    // The offset of line `zeile`, column `spalte` (both from 1); the end of the
    // text for a place beyond it.
    std::size_t offset(std::uint64_t zeile, std::uint64_t spalte);

private:
    const char* text_;
    std::size_t groesse_;
    // The line reached last and where it starts.
    std::uint64_t zeile_ = 1;
    std::size_t zeilenAnfang_ = 0;
};

// Common part of the SAX handlers that read a declaration into a block: the
// levels from "Nutzdatenblock" down to "Jahressteuererklaerung", the payload
// and declaration headers, the storing of one field value, progress, warnings
// and errors. The level flags, not the nesting depth, decide which level
// handles an element. Made for one parse; errors end it with ReaderException.
class ErklHandler : public xercesc::DefaultHandler {
public:
    // The element names the handlers tell apart; any other name is Unbekannt.
    enum class Element : unsigned char {
        Unbekannt, Varnok, DatenTeil, Nutzdatenblock, NutzdatenHeader, NutzdatenTicket, Empfaenger, Hersteller,
        ProduktName, ProduktVersion, DatenLieferant, RC, Zusatz, SigUser, Nutzdaten, Jahressteuererklaerung, Vorsatz,
        StNr, ID, IDEhefrau, Zeitraum, Erstelldatum, Erstellzeit, AbsName, AbsStr, AbsPlz, AbsOrt, Copyright,
        TeleNummer, Rueckuebermittlung, ArtRueckuebermittlung, SchluesselRueckuebermittlung,
        AdresseRueckuebermittlung, Usb, Feld, Vordruck, Kz
    };
    // The element a local name (up to its 0 unit) names; `ascii` tells whether
    // every unit of the name is ASCII (a name that is not is always Unbekannt).
    static Element elementVon(const XMLCh* name, bool& ascii);

    // Where a level stands: inside such an element now, and how many were met in the document.
    struct Ebene {
        bool seen = false;
        int count = 0;
    };

    // Fills `block` (not owned) from a document of `inputLength` bytes;
    // `progress` may be null; `reader` is asked for source offsets.
    ErklHandler(ZRVErklDaten& block, int inputLength, quor::plugin2::iface::IFortschritt* progress,
                xercesc::SAX2XMLReader& reader);
    ErklHandler(const ErklHandler&) = delete;
    ErklHandler& operator=(const ErklHandler&) = delete;
    ~ErklHandler() override;

    // The metadata that maps field ids to paths (not owned; null: every id unknown).
    void setMeta(const varnokrules_35_0::IMetaDatenartVZApp* meta) { meta_ = meta; }
    // Logs one line for each kind of warning of which some were left out:
    // how many. Call it once the parse has ended.
    void logAusgelasseneWarnungen();
    // Whether the byte offsets of a document can be found from the parser's
    // line and column, so that the parser need not count them: a document
    // that starts with "<" (no byte order mark, no UTF-16 or UCS-4), is UTF-8
    // by its declaration or by default, of version 1.0 (whose only line ends
    // are LF, CR LF and CR), and has no document type declaration (so no
    // entity of its own, whose text the parser would count apart).
    static bool offsetsAusZeilen(const std::string& input);
    // Finds offsets from line and column in `input` (which must outlive the
    // handler) instead of asking the parser; for a document that offsetsAusZeilen admits.
    void setZeilenText(const std::string& input) { zeilen_.emplace(input.data(), input.size()); }
    // Start of the payload text span: after the start tag before "Nutzdatenblock".
    XMLFilePos getDatenteilBegin() const { return datenteilBegin_; }
    // End of the payload text span: after the last end tag inside "DatenTeil".
    XMLFilePos getDatenteilEnd() const { return datenteilEnd_; }

    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    // Base part only: offsets and the name; the form handlers do the rest.
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void setDocumentLocator(const xercesc::Locator* const locator) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    // An internal entity whose replacement text is longer than
    // kMaxEntityLength ends the read with 610301006 (see DocumentBounds).
    void internalEntityDecl(const XMLCh* const name, const XMLCh* const value) override;
    // A declared default value turns on the count of attribute text (see DocumentBounds).
    void attributeDecl(const XMLCh* const eName, const XMLCh* const aName, const XMLCh* const type,
                       const XMLCh* const mode, const XMLCh* const value) override;
    // Parser warnings are of no concern to a declaration.
    void warning(const xercesc::SAXParseException& exc) override;
    // Ends the read with 610301006 and the parser's message.
    void error(const xercesc::SAXParseException& exc) override;
    // Ends the read with 610301006 and the parser's message.
    void fatalError(const xercesc::SAXParseException& exc) override;

protected:
    // Level "NutzdatenHeader" and its children; true when handled.
    bool startHeaderLevel(const xercesc::Attributes& attrs);
    // Level "Nutzdaten"; true when handled.
    bool startNutzdatenLevel(const xercesc::Attributes& attrs);
    // Level "Jahressteuererklaerung"; true when handled.
    bool startJahressteuerLevel(const xercesc::Attributes& attrs);
    // Level "Vorsatz" and its children; true when handled.
    virtual bool startVorsatzLevel(const xercesc::Attributes& attrs) = 0;
    // The value elements of the form; true when handled.
    virtual bool startFeldLevel(const xercesc::Attributes& attrs) = 0;
    // Warns about every attribute of the current element, which takes none.
    void acceptNoAttributes(const xercesc::Attributes& attrs);
    // Attribute "id" of "Empfaenger".
    void readEmpfaengerAttributes(const xercesc::Attributes& attrs);
    // Text of an element ending inside "Vorsatz".
    virtual void storeVorsatzText(const std::string& text);
    // Text of an element ending inside "Rueckuebermittlung".
    void storeRueckuebermittlungText(const std::string& text);
    // Text of an element ending inside "NutzdatenHeader".
    void storeHeaderText(const std::string& text);
    // Text of an element ending inside "Hersteller".
    void storeHerstellerText(const std::string& text);
    // The attributes of a value element of the form.
    virtual void readFeldAttributes(const xercesc::Attributes& attrs) = 0;
    // Attribute "bescheid".
    void readRueckuebermittlungAttributes(const xercesc::Attributes& attrs);
    // Attributes "unterfallart", "ordNrArt", "vorgang".
    void readVorsatzAttributes(const xercesc::Attributes& attrs);
    // Attribute "version" of the declaration.
    void readJahressteuerAttributes(const xercesc::Attributes& attrs);
    // Attribute "nr" of "Usb".
    void readUsbAttributes(const xercesc::Attributes& attrs);
    // Attribute "version" of "NutzdatenHeader".
    void readHeaderAttributes(const xercesc::Attributes& attrs);
    // Stores the value of the field that just ended.
    void storeFeld();
    // Logs "Zeile L (Spalte C): " + message at level 3; the parse goes on.
    void logWarning(const std::string& message);
    // Ends the parse: ReaderException(code, "Zeile L (Spalte C): " + message).
    [[noreturn]] void raiseError(int code, const std::string& message);
    // A parser text as UTF-8 (length -1: up to its 0 unit); an unconvertible text ends the parse.
    std::string transcode(const XMLCh* text, long length);

    // Element rule: 1 when the current element is `element`, named `name`
    // (counted, limited to `max` when > 0, never nested in itself), 2 when it
    // lies inside that level, 0 otherwise (with a warning unless quiet).
    // Most elements differ from the level asked about: that answer is decided here, inline.
    int checkElement(Element element, const char* name, Ebene& ebene, int max, bool quiet) {
        if (startWort_ != element) {
            if (ebene.seen) {
                return 2;
            }
            if (!quiet) {
                warneUnbekanntesElement();
            }
            return 0;
        }
        return betrete(name, ebene, max);
    }
    // The current element opens the level: counted, bounded, never nested in itself; 1.
    int betrete(const char* name, Ebene& ebene, int max);
    // Warns that the current element is unknown and ignored.
    void warneUnbekanntesElement();
    // The local name of the current start element as UTF-8; only valid during its startElement.
    const std::string& startName();

    // Level "Vorsatz" with its text elements (with "TeleNummer" when asked) and "Rueckuebermittlung".
    bool startVorsatzLevelCommon(const xercesc::Attributes& attrs, bool mitTeleNummer);
    // Base part of an element end: offsets, `endWort_`, the payload span end.
    void endElementBase(const XMLCh* localname);
    // Closes the common level that `endWort_` names; false for other names.
    bool closeCommonLevel();
    // Hands the text of an ended element to the header operation its levels call for.
    void dispatchText(const std::string& text);
    // Sets `ziel` to a name or attribute value (up to its 0 unit) as UTF-8, reusing its buffer.
    void assignText(std::string& ziel, const XMLCh* text);
    // Whether character data met now can reach a header operation: only
    // inside "NutzdatenHeader" or "Vorsatz"; other text is never kept.
    bool textGebraucht() const {
        return nutzdatenHeader_.seen || (nutzdaten_.seen && jahressteuererklaerung_.seen && vorsatz_.seen);
    }
    // Hands the collected character data of the ended element to the header and clears it.
    void dispatchCollectedText();
    // Whether attribute i is in the XML Schema instance namespace (such an
    // unknown attribute is passed over without a warning).
    bool isSchemaInstanceAttribute(const xercesc::Attributes& attrs, XMLSize_t i) const;
    // Logs a line without position at level 3.
    static void logPlain(const std::string& message);
    // Warns with the text vor + teil + nach (with the position unless
    // `mitPosition` is false), unless enough warnings of its kind were logged
    // (see Warnungsarten and logAusgelasseneWarnungen).
    void warne(const char* vor, const std::string& teil, const std::string& nach, bool mitPosition = true);
    // Refuses a root element that is not "Varnok" in the namespace of the formats.
    void checkRoot(const XMLCh* uri);
    // Ends the read with 610301006 and `refusal` unless it is empty.
    void raiseIfRefused(const std::string& refusal) {
        if (!refusal.empty()) {
            raiseRefusal(refusal);
        }
    }
    [[noreturn]] void raiseRefusal(const std::string& refusal);

    // Where the parser stood after an event: its offset, or (with a line above
    // 0) the line and column that give the offset where one is used.
    struct Stand {
        XMLFilePos offset = 0;
        XMLFileLoc zeile = 0;
        XMLFileLoc spalte = 0;
    };
    // Where the parser stands now.
    Stand stand() const;
    // The byte offset of a place; asked in document order, the lines are walked once.
    XMLFilePos offsetVon(const Stand& stand);
    XMLFilePos datenteilBegin_ = 0;
    XMLFilePos datenteilEnd_ = 0;
    const varnokrules_35_0::IMetaDatenartVZApp* meta_ = nullptr;
    ZRVErklDaten& block_;
    int inputLength_;
    quor::plugin2::iface::IFortschritt* progress_;
    xercesc::SAX2XMLReader& reader_;
    // The UTF-8 transcoder, made when a text that is not ASCII first needs it.
    const quor::util::TranscoderHandle& transcoder();
    std::optional<quor::util::TranscoderHandle> transcoder_;
    const xercesc::Locator* locator_ = nullptr;
    const xercesc::ReaderMgr* leser_ = nullptr;
    Stand startStand_;
    Stand previousStartStand_;
    Stand endStand_;
    Stand previousEndStand_;
    // Offsets from lines where setZeilenText was called.
    std::optional<ZeilenOffsets> zeilen_;
    Ebene nutzdatenblock_;
    Ebene nutzdatenHeader_;
    Ebene hersteller_;
    Ebene nutzdaten_;
    Ebene jahressteuererklaerung_;
    Ebene vorsatz_;
    Ebene rueckuebermittlung_;
    Ebene usb_;
    Ebene feld_;
    std::string text_;
    // The current start element: its name as the parser hands it, what it
    // names, and its UTF-8 text once asked for (made at once for a name that
    // is not ASCII, whose conversion may end the read).
    const XMLCh* startLocalname_ = nullptr;
    Element startWort_ = Element::Unbekannt;
    bool startNameGueltig_ = false;
    std::string startName_;
    // What the ending element names.
    Element endWort_ = Element::Unbekannt;
    // What the open elements name, by depth (1 for the root).
    Element offeneElemente_[quor::util::xml::DocumentBounds::kMaxDepth + 1] = {};
    std::string lfdNr_;
    std::string feldNr_;
    std::string index_;
    std::string usbText_;
    std::string wert_;
    std::string privateKennnummer_;
    // What the read learnt of one field id from the metadata, asked once per id:
    // the path of its values (the id itself where the metadata gives none),
    // whether that is the metadata's own text, the warning each of its values
    // draws (null: none), and where its last value went in the block, as the
    // place to try first for its next one.
    struct FeldEintrag {
        const std::string* pfad = nullptr;
        bool pfadDerMeta = false;
        const char* warnung = nullptr;
        ZRVDaten::Werte::const_iterator zuletzt;
    };
    // The entries by field id: an open table (a power of two of places, at most
    // half of them taken), so that an entry costs no allocation of its own.
    struct FeldPlatz {
        std::size_t hash = 0;
        bool belegt = false;
        std::string id;
        FeldEintrag eintrag;
    };
    std::vector<FeldPlatz> felder_;
    std::size_t felderBelegt_ = 0;
    // The entry of a field id, asking the metadata when the id is new; valid until
    // the next call.
    FeldEintrag& feldEintrag(const std::string& feldId);
    // The paths of the fields met, one text per field, shared by the identifiers of
    // their values (which keep it alive beyond the read); made with the first field.
    std::shared_ptr<std::deque<std::string>> pfade_;
    // Asks the metadata about a field id met for the first time in this read.
    FeldEintrag sucheFeld(const std::string& feldId);
    // Where the value stored last went in the block (end() before the first).
    ZRVDaten::Werte::const_iterator letzterWert_;
    Warnungsarten warnungsarten_;
    // Depth, entity text and attribute text of the document.
    quor::util::xml::DocumentBounds grenzen_;
};

} // namespace quor::zrv2
