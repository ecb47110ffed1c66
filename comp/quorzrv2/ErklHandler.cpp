/*
 * Implements the SAX2 callbacks shared by the declaration readers. Each start tag is named through
 * a compile-time table of known words, checked against the limits in grenzen_, and routed down the
 * levels Nutzdatenblock, NutzdatenHeader or Nutzdaten, Jahressteuererklaerung, Vorsatz and field
 * level, whose Ebene flags record which levels are open. Character data gathered in text_ is
 * handed on each end tag by dispatchText to a store routine chosen from those flags; field values
 * go through storeFeld into block_, with a per-read cache of metadata lookups by field id. Errors
 * are thrown as ReaderException with line and column, and warnings go to the host logger, counted
 * by warnungsarten_. Byte offsets come from the parser, or from line and column through zeilen_
 * when it is set.
 */
#include "comp/quorzrv2/ErklHandler.h"

#include "comp/quorzrv2/ErklVokabular.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ReaderException.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quor::zrv2 {

namespace v = vokabular;
using xercesc::Attributes;

namespace {

// A decimal int as boost::lexical_cast<int> reads it: optional sign, digits, nothing else.
bool leseInt(const std::string& text, int& wert) {
    // The usual text, an optional sign and at most nine digits, is read here;
    // longer or other texts go to lexical_cast, which decides overflow and the rest.
    const std::size_t anfang = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // Example: "-123" gives anfang 1, ziffern 3, betrag 123 and wert -123. At most nine digits
    // keep betrag below 10^9, so the loop cannot overflow an int, and "1234567890" is left to
    // lexical_cast.
    const std::size_t ziffern = text.size() - anfang;
    if (ziffern >= 1 && ziffern <= 9) {
        int betrag = 0;
        std::size_t i = anfang;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            betrag = betrag * 10 + (text[i] - '0');
        }
        // A character that is not a digit stops the loop early, as in "12a", and the text falls
        // through to lexical_cast. An empty text or a lone sign never enters this branch, because
        // ziffern is then 0.
        if (i == text.size()) {
            wert = text[0] == '-' ? -betrag : betrag;
            return true;
        }
    }
    return boost::conversion::try_lexical_convert(text, wert);
}

// Every position in messages has this form, for example "Zeile 3 (Spalte 17)".
std::string position(XMLFileLoc zeile, XMLFileLoc spalte) {
    return "Zeile " + std::to_string(zeile) + " (Spalte " + std::to_string(spalte) + ")";
}

using Element = ErklHandler::Element;

// Text elements of "Vorsatz" that both forms take.
bool istVorsatzText(Element e) {
    switch (e) {
    case Element::StNr:
    case Element::ID:
    case Element::IDEhefrau:
    case Element::Zeitraum:
    case Element::Erstelldatum:
    case Element::Erstellzeit:
    case Element::AbsName:
    case Element::AbsStr:
    case Element::AbsPlz:
    case Element::AbsOrt:
    case Element::Copyright:
        return true;
    default:
        return false;
    }
}

// The names the handlers tell apart, by length: a name is compared only with
// the words of its own length.
struct Wort {
    const char* text;
    std::size_t laenge;
    Element element;
};

template <std::size_t N>
constexpr Wort wort(const char (&text)[N], Element element) {
    // N counts the terminating null of the literal, so a word of four characters has N 5 and
    // laenge 4.
    return Wort{text, N - 1, element};
}

constexpr Wort kWoerter[] = {
    wort(v::Nutzdatenblock, Element::Nutzdatenblock),
    wort(v::NutzdatenHeader, Element::NutzdatenHeader),
    wort(v::NutzdatenTicket, Element::NutzdatenTicket),
    wort(v::Empfaenger, Element::Empfaenger),
    wort(v::Hersteller, Element::Hersteller),
    wort(v::ProduktName, Element::ProduktName),
    wort(v::ProduktVersion, Element::ProduktVersion),
    wort(v::DatenLieferant, Element::DatenLieferant),
    wort(v::RC, Element::RC),
    wort(v::Zusatz, Element::Zusatz),
    wort(v::SigUser, Element::SigUser),
    wort(v::Nutzdaten, Element::Nutzdaten),
    wort(v::Jahressteuererklaerung, Element::Jahressteuererklaerung),
    wort(v::Vorsatz, Element::Vorsatz),
    wort(v::StNr, Element::StNr),
    wort(v::ID, Element::ID),
    wort(v::IDEhefrau, Element::IDEhefrau),
    wort(v::Zeitraum, Element::Zeitraum),
    wort(v::Erstelldatum, Element::Erstelldatum),
    wort(v::Erstellzeit, Element::Erstellzeit),
    wort(v::AbsName, Element::AbsName),
    wort(v::AbsStr, Element::AbsStr),
    wort(v::AbsPlz, Element::AbsPlz),
    wort(v::AbsOrt, Element::AbsOrt),
    wort(v::Copyright, Element::Copyright),
    wort(v::TeleNummer, Element::TeleNummer),
    wort(v::Rueckuebermittlung, Element::Rueckuebermittlung),
    wort(v::ArtRueckuebermittlung, Element::ArtRueckuebermittlung),
    wort(v::SchluesselRueckuebermittlung, Element::SchluesselRueckuebermittlung),
    wort(v::AdresseRueckuebermittlung, Element::AdresseRueckuebermittlung),
    wort(v::Usb, Element::Usb),
    wort(v::Feld, Element::Feld),
    wort(v::Vordruck, Element::Vordruck),
    wort(v::Kz, Element::Kz),
    wort(v::Varnok, Element::Varnok),
    wort(v::DatenTeil, Element::DatenTeil),
};

constexpr std::size_t kAnzahlWoerter = sizeof kWoerter / sizeof kWoerter[0];
// Names longer than this are never looked up and count as Unbekannt. A longer word would overrun
// Wort16::text, which fails the constant evaluation of baueTabelle.
constexpr std::size_t kLaengsterName = 31;

// The words as the parser's units, in an open table over length, first and
// last unit (128 places, linear probing; 0 marks a free place, otherwise the
// position in kWoerter plus one).
struct Wort16 {
    XMLCh text[kLaengsterName + 1] = {};
    std::size_t laenge = 0;
    Element element = Element::Unbekannt;
};

struct WortTabelle {
    Wort16 woerter[kAnzahlWoerter];
    // There are fewer words than the 128 places, so at least one place stays free, and that free
    // place ends every probe in elementVon. Storing the position plus one keeps 0 free as the mark
    // of an empty place.
    unsigned char platz[128] = {};
};

constexpr unsigned platzVon(std::size_t laenge, unsigned erstes, unsigned letztes) {
    // Example: a name of 4 units starting with 'F' (70) and ending with 'd' (100) gives 52 + 490 +
    // 100 = 642, and 642 & 127 = 2.
    return static_cast<unsigned>(laenge * 13 + erstes * 7 + letztes) & 127u;
}

// Runs at compile time. On a collision a word moves to the next free place, wrapping at 128, which
// is the same order in which elementVon probes.
constexpr WortTabelle baueTabelle() {
    WortTabelle t{};
    for (std::size_t i = 0; i < kAnzahlWoerter; ++i) {
        Wort16& w = t.woerter[i];
        w.laenge = kWoerter[i].laenge;
        w.element = kWoerter[i].element;
        for (std::size_t k = 0; k < w.laenge; ++k) {
            w.text[k] = static_cast<XMLCh>(kWoerter[i].text[k]);
        }
        unsigned p = platzVon(w.laenge, w.text[0], w.text[w.laenge - 1]);
        while (t.platz[p] != 0) {
            p = (p + 1) & 127u;
        }
        t.platz[p] = static_cast<unsigned char>(i + 1);
    }
    return t;
}

constexpr WortTabelle kTabelle = baueTabelle();

// Whether the first `laenge` units of both texts are equal; four units at a time.
bool gleicheEinheiten(const XMLCh* a, const XMLCh* b, std::size_t laenge) {
    std::size_t k = 0;
    // Each group of four units is compared as one 64-bit word, and memcpy reads it without
    // assuming the alignment of the parser's buffer. The remaining units, fewer than four, are
    // compared one at a time.
    for (; k + 4 <= laenge; k += 4) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + k, sizeof x);
        std::memcpy(&y, b + k, sizeof y);
        if (x != y) {
            return false;
        }
    }
    for (; k < laenge; ++k) {
        if (a[k] != b[k]) {
            return false;
        }
    }
    return true;
}

// Appends the text when every unit is ASCII (its UTF-8 form is the units
// themselves) and answers true; otherwise leaves `ziel` as it was. Names and
// nearly all values of a declaration are ASCII, and the transcoder makes a
// heap buffer per call.
bool haengeAsciiAn(std::string& ziel, const XMLCh* text, long length) {
    // A null text with length -1 counts as empty and succeeds, so callers can pass a missing
    // namespace URI.
    if (length < 0 && text == nullptr) {
        return true;
    }
    if (length > 0) {
        // A text of known length: first whether every unit is ASCII, then the
        // units narrowed in pieces; both loops run over whole vectors of units.
        const auto anzahl = static_cast<std::size_t>(length);
        XMLCh oder = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            oder |= text[i];
        }
        // The OR of all units stays below 0x80 only if every unit does, so one check after the
        // loop replaces a branch per unit.
        if (oder >= 0x80) {
            return false;
        }
        char puffer[256];
        for (std::size_t anfang = 0; anfang < anzahl; anfang += sizeof puffer) {
            const std::size_t stueck = std::min(anzahl - anfang, sizeof puffer);
            for (std::size_t i = 0; i < stueck; ++i) {
                puffer[i] = static_cast<char>(text[anfang + i]);
            }
            ziel.append(puffer, stueck);
        }
        return true;
    }
    // One pass over the units, gathered in a small buffer and appended in pieces;
    // a unit that is not ASCII takes back what was appended.
    const std::size_t alt = ziel.size();
    const std::size_t ende = length >= 0 ? static_cast<std::size_t>(length) : static_cast<std::size_t>(-1);
    char puffer[64];
    std::size_t belegt = 0;
    for (std::size_t i = 0; i < ende; ++i) {
        const XMLCh unit = text[i];
        if (length < 0 && unit == 0) {
            break;
        }
        if (unit >= 0x80) {
            // Cutting back to the old size undoes the pieces already appended, so a failed call
            // leaves ziel unchanged, as the callers expect before they fall back to the
            // transcoder.
            ziel.resize(alt);
            return false;
        }
        puffer[belegt++] = static_cast<char>(unit);
        if (belegt == sizeof puffer) {
            ziel.append(puffer, belegt);
            belegt = 0;
        }
    }
    // The last partial buffer is flushed here; with belegt 0 this appends nothing.
    ziel.append(puffer, belegt);
    return true;
}

// Appends the UTF-8 form of a text of characters and whole surrogate pairs
// (the one form any UTF-8 transcoder gives them) and answers true; a lone
// surrogate leaves `ziel` as it was and the text to the transcoder.
bool haengeUtf8An(std::string& ziel, const XMLCh* text, std::size_t anzahl) {
    const std::size_t alt = ziel.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        std::uint32_t c = text[i];
        if (c < 0x80) {
            ziel += static_cast<char>(c);
        } else if (c < 0x800) {
            ziel += static_cast<char>(0xC0 | (c >> 6));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            ziel += static_cast<char>(0xE0 | (c >> 12));
            ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c <= 0xDBFF && i + 1 < anzahl && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Example: the pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
            // written as the bytes F0 9F 98 80. The ++i consumes the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00);
            ++i;
            ziel += static_cast<char>(0xF0 | (c >> 18));
            ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // A low surrogate alone, or a high one at the end of the text or without a low one
            // after it, rolls back what was appended.
            ziel.resize(alt);
            return false;
        }
    }
    return true;
}

} // namespace

ErklHandler::ErklHandler(ZRVErklDaten& block, int inputLength, quor::plugin2::iface::IFortschritt* progress,
                         xercesc::SAX2XMLReader& reader)
    : block_(block), inputLength_(inputLength), progress_(progress), reader_(reader),
      letzterWert_(block.getWerte().end()), grenzen_(static_cast<std::size_t>(inputLength)) {}

ErklHandler::~ErklHandler() = default;

void ErklHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    if (textGebraucht()) {
        // SAX may deliver one element's text in several calls, so each chunk is appended. text_ is
        // cleared at each start tag and after each dispatch.
        if (!haengeAsciiAn(text_, chars, static_cast<long>(length))) {
            text_ += transcode(chars, static_cast<long>(length));
        }
        return;
    }
    // Text that no header operation takes is not kept; a text that cannot be
    // converted still ends the read, as where it is kept.
    XMLCh oder = 0;
    for (XMLSize_t i = 0; i < length; ++i) {
        oder |= chars[i];
    }
    if (oder >= 0x80) {
        // The result is discarded: transcode is called only so that text it cannot convert raises
        // the same error as kept text does.
        transcode(chars, static_cast<long>(length));
    }
}

void ErklHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    endElementBase(localname);
}

void ErklHandler::setDocumentLocator(const xercesc::Locator* const locator) {
    locator_ = locator;
    // The parser's locator is its reader manager, which names the reader of the
    // document itself; without one the locator answers.
    leser_ = dynamic_cast<const xercesc::ReaderMgr*>(locator);
}

ErklHandler::Element ErklHandler::elementVon(const XMLCh* name, bool& ascii) {
    ascii = true;
    if (name == nullptr) {
        return Element::Unbekannt;
    }
    std::size_t laenge = 0;
    while (name[laenge] != 0) {
        ++laenge;
    }
    // A name that is empty or longer than any word skips the table. Otherwise the probe starts at
    // platzVon and walks the places until a word of the same length and units is found or a free
    // place is met.
    if (laenge != 0 && laenge <= kLaengsterName) {
        for (unsigned p = platzVon(laenge, name[0], name[laenge - 1]);; p = (p + 1) & 127u) {
            const unsigned stelle = kTabelle.platz[p];
            if (stelle == 0) {
                break;
            }
            const Wort16& w = kTabelle.woerter[stelle - 1];
            if (w.laenge == laenge && gleicheEinheiten(w.text, name, laenge)) {
                return w.element;
            }
        }
    }
    // A name that is none of the words: only now is it asked whether it is ASCII.
    for (std::size_t i = 0; i < laenge; ++i) {
        // A false ascii tells startElement to convert the name at once, because startName() copies
        // only ASCII units.
        if (name[i] >= 0x80) {
            ascii = false;
            break;
        }
    }
    return Element::Unbekannt;
}

std::size_t ZeilenOffsets::offset(std::uint64_t zeile, std::uint64_t spalte) {
    if (zeile < zeile_) {
        zeile_ = 1;
        zeilenAnfang_ = 0;
    }
    if (zeile > zeile_) {
        // The line ends up to the line asked for: LF, CR LF (counted at its LF) and a lone CR.
        std::uint64_t fehlend = zeile - zeile_;
        std::size_t p = zeilenAnfang_;
#if defined(__SSE2__)
        // Sixty-four bytes at a time: the line ends among them as bits.
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const auto maske = [this](std::size_t von, __m128i zeichen) {
            const __m128i stueck = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_ + von));
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(stueck, zeichen))));
        };
        // Each round covers 64 bytes while a whole block remains. The byte loop below handles the
        // tail and builds without SSE2.
        while (fehlend > 0 && p + 64 <= groesse_) {
            const std::uint64_t lfs = maske(p, lf) | maske(p + 16, lf) << 16 | maske(p + 32, lf) << 32 |
                                      maske(p + 48, lf) << 48;
            const std::uint64_t crs = maske(p, cr) | maske(p + 16, cr) << 16 | maske(p + 32, cr) << 32 |
                                      maske(p + 48, cr) << 48;
            // A CR ends a line unless an LF follows it, which then ends the line.
            std::uint64_t enden = lfs | (crs & ~(lfs >> 1));
            // A CR as the last of the 64 bytes has its LF at the start of the next block; that LF,
            // not the CR, ends the line.
            if ((crs >> 63) != 0 && p + 64 < groesse_ && text_[p + 64] == '\n') {
                enden &= ~(std::uint64_t{1} << 63);
            }
            for (; enden != 0 && fehlend > 1; enden &= enden - 1) {
                --fehlend;
            }
            if (enden == 0) {
                p += 64;
                continue;
            }
            p += static_cast<std::size_t>(__builtin_ctzll(enden)) + 1;
            fehlend = 0;
        }
#endif
        while (fehlend > 0 && p < groesse_) {
            const char c = text_[p++];
            // Same rule byte by byte: an LF ends a line, and so does a CR unless an LF follows it.
            if (c == '\n' || (c == '\r' && !(p < groesse_ && text_[p] == '\n'))) {
                --fehlend;
            }
        }
        if (fehlend > 0) {
            // The text has fewer lines than asked for, so its size is returned and the cache is
            // left as it was.
            return groesse_;
        }
        zeile_ = zeile;
        zeilenAnfang_ = p;
    }
    // The columns before the place, as UTF-16 units of the UTF-8 sequences.
    std::size_t i = zeilenAnfang_;
    // Lead bytes below 0xE0 count as two-byte sequences and from 0xF0 as four-byte ones. A
    // four-byte sequence stands for a surrogate pair and counts two units, or one if only one
    // remains. Example: in "äbc", column 3 skips ä (2 bytes) and b (1 byte) and gives the offset
    // of c.
    for (std::uint64_t einheiten = spalte > 1 ? spalte - 1 : 0; einheiten > 0 && i < groesse_;) {
        const auto byte = static_cast<unsigned char>(text_[i]);
        if (byte < 0x80) {
            i += 1;
            einheiten -= 1;
        } else if (byte < 0xE0) {
            i += 2;
            einheiten -= 1;
        } else if (byte < 0xF0) {
            i += 3;
            einheiten -= 1;
        } else {
            i += 4;
            einheiten -= einheiten >= 2 ? 2 : 1;
        }
    }
    // A column beyond the text is clamped to its size.
    return i < groesse_ ? i : groesse_;
}

// Decides whether offsets may be derived from lines. The text must start with '<' and be UTF-8,
// declared or by default, with version 1.0 if declared, and no declaration of any kind may come
// before the root element. Any doubt answers false.
bool ErklHandler::offsetsAusZeilen(const std::string& input) {
    // "<" followed by zero bytes would be UTF-16 or UCS-4.
    if (input.empty() || input[0] != '<') {
        return false;
    }
    for (std::size_t i = 1; i < input.size() && i < 4; ++i) {
        if (input[i] == '\0') {
            return false;
        }
    }
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t stelle = 0;
    // Only "<?xml" followed by a blank is the declaration. Something like "<?xml-stylesheet"
    // leaves stelle at 0 and is passed over as a processing instruction in the prolog loop.
    if (input.compare(0, 5, "<?xml") == 0 && input.size() > 5 && leer(input[5])) {
        const std::size_t ende = input.find("?>");
        if (ende == std::string::npos) {
            return false;
        }
        const std::string_view deklaration(input.data(), ende);
        // The value of a pseudo-attribute of the declaration; false when it is absent.
        const auto wert = [&deklaration, &leer](std::string_view name, std::string_view& ergebnis) {
            std::size_t i = deklaration.find(name);
            if (i == std::string_view::npos) {
                return false;
            }
            i += name.size();
            while (i < deklaration.size() && leer(deklaration[i])) {
                ++i;
            }
            if (i >= deklaration.size() || deklaration[i] != '=') {
                return false;
            }
            ++i;
            while (i < deklaration.size() && leer(deklaration[i])) {
                ++i;
            }
            if (i >= deklaration.size() || (deklaration[i] != '"' && deklaration[i] != '\'')) {
                return false;
            }
            const std::size_t schluss = deklaration.find(deklaration[i], i + 1);
            if (schluss == std::string_view::npos) {
                return false;
            }
            ergebnis = deklaration.substr(i + 1, schluss - i - 1);
            return true;
        };
        std::string_view version;
        // The version must be exactly "1.0"; a missing or malformed version answers false.
        if (!wert("version", version) || version != "1.0") {
            return false;
        }
        // Without an encoding the XML default, UTF-8, applies. With one it must be UTF-8 in any
        // letter case, so "utf-8" is accepted.
        if (deklaration.find("encoding") != std::string_view::npos) {
            std::string_view kodierung;
            if (!wert("encoding", kodierung) || kodierung.size() != 5) {
                return false;
            }
            const char utf8[] = "UTF-8";
            for (std::size_t k = 0; k < 5; ++k) {
                if (std::toupper(static_cast<unsigned char>(kodierung[k])) != utf8[k]) {
                    return false;
                }
            }
        }
        // stelle moves past "?>" of the declaration, where the prolog walk starts.
        stelle = ende + 2;
    }
    // A document type declaration stands in the prolog, among blanks, comments
    // and processing instructions, before the root element: the prolog is
    // walked up to the first other markup, and anything unexpected in it
    // leaves the offsets to the parser.
    while (true) {
        while (stelle < input.size() && leer(input[stelle])) {
            ++stelle;
        }
        if (stelle >= input.size() || input[stelle] != '<') {
            return false;
        }
        if (input.compare(stelle, 4, "<!--") == 0) {
            const std::size_t ende = input.find("-->", stelle + 4);
            if (ende == std::string::npos) {
                return false;
            }
            stelle = ende + 3;
        } else if (input.compare(stelle, 2, "<?") == 0) {
            const std::size_t ende = input.find("?>", stelle + 2);
            if (ende == std::string::npos) {
                return false;
            }
            stelle = ende + 2;
        } else {
            // The root element, or a declaration ("<!DOCTYPE" or anything else after "<!").
            return stelle + 1 < input.size() && input[stelle + 1] != '!';
        }
    }
}

ErklHandler::Stand ErklHandler::stand() const {
    Stand s;
    if (!zeilen_) {
        // With no line offsets the parser's own byte offset is taken at once; otherwise line and
        // column are kept and converted later by offsetVon.
        s.offset = reader_.getSrcOffset();
    } else if (const xercesc::XMLReader* dokument = leser_ != nullptr ? leser_->getCurrentReader() : nullptr) {
        // A document whose offsets come from lines has no entity of its own: the
        // reader at work is the document's, whose line and column the locator
        // would answer through two calls each.
        s.zeile = dokument->getLineNumber();
        s.spalte = dokument->getColumnNumber();
    } else if (locator_ != nullptr) {
        s.zeile = locator_->getLineNumber();
        s.spalte = locator_->getColumnNumber();
    }
    return s;
}

XMLFilePos ErklHandler::offsetVon(const Stand& stand) {
    // A Stand without a line is one taken from the parser's offset, which is used as it stands.
    if (stand.zeile == 0 || !zeilen_) {
        return stand.offset;
    }
    return zeilen_->offset(stand.zeile, stand.spalte);
}

const std::string& ErklHandler::startName() {
    // Only ASCII names are left unconverted at their start, because startElement converts the
    // others. Copying the units is therefore enough, and it happens only when a message needs the
    // name.
    if (!startNameGueltig_) {
        // An ASCII name: its units are its UTF-8 text.
        startName_.clear();
        haengeAsciiAn(startName_, startLocalname_, -1);
        startNameGueltig_ = true;
    }
    return startName_;
}

void ErklHandler::startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const,
                               const Attributes& attrs) {
    // A start position is used only up to the first "Nutzdatenblock" (the span
    // begins after the start tag before it) and for the fields whose progress
    // is reported (the last start before such a field's end lies within it).
    const bool berichteterFeld =
        progress_ != nullptr && (feld_.seen ? (feld_.count - 1) % 128 == 0 : feld_.count % 128 == 0);
    // Once a Nutzdatenblock has been counted, positions are taken only around reported fields.
    // Example: with 128 fields stored and no Feld open, 128 % 128 is 0, so the 129th field's start
    // is recorded, matching storeFeld's report for fields 1, 129, 257.
    if (nutzdatenblock_.count == 0 || berichteterFeld) {
        previousStartStand_ = startStand_;
        startStand_ = stand();
    }
    bool ascii = true;
    startWort_ = elementVon(localname, ascii);
    startLocalname_ = localname;
    startNameGueltig_ = false;
    if (!ascii) {
        // Converted at once: a name that cannot be converted ends the read here.
        startName_.clear();
        startName_ = transcode(localname, -1);
        startNameGueltig_ = true;
    }
    text_.clear();
    // The depth bound must pass before the depth is used as an index into offeneElemente_ below.
    raiseIfRefused(grenzen_.enterElement());
    // Within the depth bound now: the end of this element names the same element.
    offeneElemente_[grenzen_.depth()] = startWort_;
    // Depth 1 is the root, so its name and namespace are checked exactly once per read.
    if (grenzen_.depth() == 1) {
        checkRoot(uri);
    }
    raiseIfRefused(grenzen_.countAttributes(attrs));
    const int r = checkElement(Element::Nutzdatenblock, v::Nutzdatenblock, nutzdatenblock_, 2, true);
    if (r == 1) {
        // A second block reaches this point and is refused under its own code, RC_SAMMELDATEN.
        if (nutzdatenblock_.count == 2) {
            raiseError(RC_SAMMELDATEN,
                       "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        }
        acceptNoAttributes(attrs);
        datenteilBegin_ = offsetVon(previousStartStand_);
    } else if (r == 2) {
        // The header level is tried before the Nutzdaten level, and a start neither one claims is
        // warned about with its name.
        if (!startHeaderLevel(attrs) && !startNutzdatenLevel(attrs)) {
            warne("Unbekanntes Element ", startName(), " in Nutzdatenblock wird ignoriert");
        }
    }
}

void ErklHandler::checkRoot(const XMLCh* uri) {
    std::string namensraum;
    if (!haengeAsciiAn(namensraum, uri, -1)) {
        namensraum = transcode(uri, -1);
    }
    // The local name and the namespace, compared as UTF-8 text, must both match.
    if (startWort_ != Element::Varnok || namensraum != v::VarnokNamensraum) {
        raiseError(RC_XML_UNLESBAR, "Wurzelelement " + startName() + " im Namensraum \"" + namensraum +
                                        "\" ist keine Erklärung; erwartet wird " + v::Varnok +
                                        " im Namensraum \"" + v::VarnokNamensraum + "\"");
    }
}

void ErklHandler::internalEntityDecl(const XMLCh* const name, const XMLCh* const value) {
    // Each internal entity declaration is passed to grenzen_ with the transcoder, and a refusal
    // ends the read.
    raiseIfRefused(grenzen_.internalEntityDecl(name, value, transcoder()));
}

void ErklHandler::attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                const XMLCh* const value) {
    // Only the default value of each attribute declaration is passed to grenzen_.
    grenzen_.attributeDecl(value);
}

void ErklHandler::raiseRefusal(const std::string& refusal) { raiseError(RC_XML_UNLESBAR, refusal); }

// Parser warnings are dropped. error is handled as fatalError, so any error the parser reports
// ends the read with RC_XML_UNLESBAR.
void ErklHandler::warning(const xercesc::SAXParseException&) {}

void ErklHandler::error(const xercesc::SAXParseException& exc) { fatalError(exc); }

void ErklHandler::fatalError(const xercesc::SAXParseException& exc) {
    // The parser's own message is taken as well as it converts: it must not
    // turn one error into another.
    const std::string meldung =
        quor::util::transcodeToString(exc.getMessage(), -1, transcoder(), quor::util::transcodeFallback);
    throw ReaderException(RC_XML_UNLESBAR, position(exc.getLineNumber(), exc.getColumnNumber()) + " : " + meldung);
}

void ErklHandler::warneUnbekanntesElement() { warne("Unbekanntes Element : ", startName(), " wird ignoriert"); }

int ErklHandler::betrete(const char* name, Ebene& ebene, int max) {
    // A level met again while it is still open is refused as nested. max 0 means no limit.
    // Example: with max 1, a second Vorsatz after the first one closed gives count 2 and the
    // too-many error.
    if (ebene.seen) {
        raiseError(RC_XML_UNLESBAR, std::string("Element ") + name + " darf nicht verschachtelt werden");
    }
    ebene.seen = true;
    ++ebene.count;
    if (max > 0 && ebene.count > max) {
        raiseError(RC_XML_UNLESBAR, std::string("Zu Viele ") + name + " Elemente gefunden");
    }
    return 1;
}

bool ErklHandler::startHeaderLevel(const Attributes& attrs) {
    const int r = checkElement(Element::NutzdatenHeader, v::NutzdatenHeader, nutzdatenHeader_, 1, true);
    if (r == 1) {
        readHeaderAttributes(attrs);
        return true;
    }
    // False only when the element is neither NutzdatenHeader nor inside it, which lets
    // startElement try the Nutzdaten level.
    if (r == 0) {
        return false;
    }
    const Element e = startWort_;
    if (e == Element::NutzdatenTicket) {
        acceptNoAttributes(attrs);
    } else if (e == Element::Empfaenger) {
        readEmpfaengerAttributes(attrs);
    } else if (e == Element::SigUser) {
        // The signature user is the host's business.
    } else {
        // The Hersteller level is checked only for header children not matched above, so
        // ProduktName and ProduktVersion are accepted only inside Hersteller.
        const int r2 = checkElement(Element::Hersteller, v::Hersteller, hersteller_, 1, true);
        if (r2 == 1) {
            acceptNoAttributes(attrs);
        } else if (r2 == 2) {
            if (e == Element::ProduktName || e == Element::ProduktVersion) {
                acceptNoAttributes(attrs);
            } else {
                warne("Unbekanntes Element ", startName(), " in Hersteller wird ignoriert");
            }
        } else if (e == Element::DatenLieferant) {
            acceptNoAttributes(attrs);
        } else if (e == Element::RC) {
            warne("Element RC soll nicht gesetzt werden - wird ignoriert", std::string(), std::string());
        } else if (e == Element::Zusatz) {
            warne("Element Zusatz wird ignoriert", std::string(), std::string());
        } else {
            warne("Unbekanntes Element ", startName(), " Nutzdatenheader wird ignoriert");
        }
    }
    return true;
}

bool ErklHandler::startNutzdatenLevel(const Attributes& attrs) {
    const int r = checkElement(Element::Nutzdaten, v::Nutzdaten, nutzdaten_, 2, true);
    if (r == 1) {
        // Nutzdaten is allowed twice in the check, so that the second one is refused here with
        // RC_ZU_VIELE_NUTZDATEN.
        if (nutzdaten_.count == 2) {
            raiseError(RC_ZU_VIELE_NUTZDATEN, std::string("Zu Viele ") + v::Nutzdaten + " Elemente gefunden");
        }
        acceptNoAttributes(attrs);
        return true;
    }
    if (r == 2) {
        if (!startJahressteuerLevel(attrs)) {
            warne("Unbekanntes Element ", startName(), " in Nutzdaten wird ignoriert");
        }
        return true;
    }
    return false;
}

bool ErklHandler::startJahressteuerLevel(const Attributes& attrs) {
    const int r = checkElement(Element::Jahressteuererklaerung, v::Jahressteuererklaerung, jahressteuererklaerung_, 1,
                               false);
    if (r == 1) {
        readJahressteuerAttributes(attrs);
        return true;
    }
    if (r == 2) {
        // Both levels are virtual, so each form handler decides which Vorsatz and field elements
        // it takes. The Vorsatz level is asked first.
        if (!startVorsatzLevel(attrs) && !startFeldLevel(attrs)) {
            warne("Unbekanntes Element ", startName(), " in Jahressteuer wird ignoriert");
        }
        return true;
    }
    return false;
}

bool ErklHandler::startVorsatzLevelCommon(const Attributes& attrs, bool mitTeleNummer) {
    const int r = checkElement(Element::Vorsatz, v::Vorsatz, vorsatz_, 1, true);
    if (r == 1) {
        readVorsatzAttributes(attrs);
        return true;
    }
    if (r == 0) {
        return false;
    }
    const Element e = startWort_;
    // mitTeleNummer lets a form accept TeleNummer as a plain Vorsatz text; ErklFdsHandler passes
    // false.
    if ((mitTeleNummer && e == Element::TeleNummer) || istVorsatzText(e)) {
        acceptNoAttributes(attrs);
        return true;
    }
    const int r2 = checkElement(Element::Rueckuebermittlung, v::Rueckuebermittlung, rueckuebermittlung_, 1, true);
    if (r2 == 1) {
        readRueckuebermittlungAttributes(attrs);
    } else if (r2 == 2) {
        if (e == Element::ArtRueckuebermittlung || e == Element::SchluesselRueckuebermittlung ||
            e == Element::AdresseRueckuebermittlung) {
            acceptNoAttributes(attrs);
        } else {
            warne("Unbekanntes Element ", startName(), " in Rückübermittlung wird ignoriert");
        }
    } else {
        warne("Unbekanntes Element ", startName(), " in Vorsatz wird ignoriert");
    }
    return true;
}

bool ErklHandler::isSchemaInstanceAttribute(const Attributes& attrs, XMLSize_t i) const {
    const XMLCh* uri = attrs.getURI(i);
    // Attributes in the XML Schema instance namespace, such as schemaLocation, are never warned
    // about.
    return uri != nullptr && xercesc::XMLString::equals(uri, xercesc::SchemaSymbols::fgURI_XSI);
}

void ErklHandler::acceptNoAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        if (!isSchemaInstanceAttribute(attrs, i)) {
            warne(v::UnbekanntesAttribut, transcode(attrs.getLocalName(i), -1), " in " + startName() + " wird ignoriert");
        }
    }
}

void ErklHandler::readEmpfaengerAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const std::string name = transcode(attrs.getLocalName(i), -1);
        // Only id is taken, and any other attribute outside the instance namespace is warned about
        // and skipped.
        if (v::ist(name, v::id)) {
            block_.setEmpfaengerId(transcode(attrs.getValue(i), -1));
        } else if (!isSchemaInstanceAttribute(attrs, i)) {
            warne(v::UnbekanntesAttribut, name, v::InElement + startName());
        }
    }
}

void ErklHandler::readHeaderAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const std::string name = transcode(attrs.getLocalName(i), -1);
        if (v::ist(name, v::version)) {
            block_.setHeaderVersion(transcode(attrs.getValue(i), -1));
        } else if (!isSchemaInstanceAttribute(attrs, i)) {
            warne(v::UnbekanntesAttribut, name, std::string(v::InElement) + "Nutzdatenheader");
        }
    }
}

void ErklHandler::readJahressteuerAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const std::string name = transcode(attrs.getLocalName(i), -1);
        if (v::ist(name, v::version)) {
            block_.setVersion(transcode(attrs.getValue(i), -1));
        } else if (!isSchemaInstanceAttribute(attrs, i)) {
            warne(v::UnbekanntesAttribut, name, std::string(v::InElement) + v::Jahressteuererklaerung);
        }
    }
}

void ErklHandler::readVorsatzAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const std::string name = transcode(attrs.getLocalName(i), -1);
        if (v::ist(name, v::unterfallart)) {
            block_.setUnterfallart(transcode(attrs.getValue(i), -1));
        } else if (v::ist(name, v::ordNrArt)) {
            block_.setOrdNrArt(transcode(attrs.getValue(i), -1));
        } else if (v::ist(name, v::vorgang)) {
            block_.setVorgang(transcode(attrs.getValue(i), -1));
        } else if (!isSchemaInstanceAttribute(attrs, i)) {
            warne(v::UnbekanntesAttribut, name, std::string(v::InElement) + v::Vorsatz);
        }
    }
}

void ErklHandler::readRueckuebermittlungAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const std::string name = transcode(attrs.getLocalName(i), -1);
        if (v::ist(name, v::bescheid)) {
            block_.setRueckuebermittlungBescheid(transcode(attrs.getValue(i), -1));
        } else if (!isSchemaInstanceAttribute(attrs, i)) {
            warne(v::UnbekanntesAttribut, name, std::string(v::InElement) + v::Rueckuebermittlung);
        }
    }
}

void ErklHandler::readUsbAttributes(const Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const XMLCh* const name = attrs.getLocalName(i);
        // Only nr is kept, as raw text; storeFeld parses it for each field inside the Usb.
        if (v::ist(name, v::nr)) {
            assignText(usbText_, attrs.getValue(i));
        } else {
            const std::string text = transcode(name, -1);
            if (!isSchemaInstanceAttribute(attrs, i)) {
                warne(v::UnbekanntesAttribut, text, std::string(v::InElement) + v::Usb);
            }
        }
    }
}

void ErklHandler::storeHeaderText(const std::string& text) {
    // Called from dispatchText with endWort_ set to the element just ended; the text of any other
    // element is ignored.
    if (endWort_ == Element::NutzdatenTicket) {
        block_.setNutzdatenticket(text);
    } else if (endWort_ == Element::Empfaenger) {
        block_.setEmpfaenger(text);
    } else if (endWort_ == Element::DatenLieferant) {
        block_.setDatenLieferant(text);
    }
}

void ErklHandler::storeHerstellerText(const std::string& text) {
    if (endWort_ == Element::ProduktName) {
        block_.setProduktName(text);
    } else if (endWort_ == Element::ProduktVersion) {
        block_.setProduktVersion(text);
    }
}

void ErklHandler::storeRueckuebermittlungText(const std::string& text) {
    if (endWort_ == Element::SchluesselRueckuebermittlung) {
        block_.setSchluesselRueckuebermittlung(text);
    } else if (endWort_ == Element::AdresseRueckuebermittlung) {
        block_.setAdresseRueckuebermittlung(text);
    } else if (endWort_ == Element::ArtRueckuebermittlung) {
        block_.setArtRueckuebermittlung(text);
    }
}

void ErklHandler::storeVorsatzText(const std::string& text) {
    const Element n = endWort_;
    // Rueckuebermittlung's own end arrives here, because its level flag is cleared before
    // dispatch; its text is dropped.
    if (n == Element::Rueckuebermittlung) {
        return;
    }
    if (n == Element::StNr) {
        block_.setStNr(text);
    } else if (n == Element::ID) {
        block_.setID(text);
    } else if (n == Element::IDEhefrau) {
        block_.setIDEhefrau(text);
    } else if (n == Element::Zeitraum) {
        block_.setZeitraum(text);
    } else if (n == Element::Erstelldatum) {
        block_.setErstelldatum(text);
    } else if (n == Element::Erstellzeit) {
        block_.setErstellzeit(text);
    } else if (n == Element::AbsName) {
        block_.setAbsName(text);
    } else if (n == Element::AbsStr) {
        block_.setAbsStr(text);
    } else if (n == Element::AbsPlz) {
        block_.setAbsPlz(text);
    } else if (n == Element::AbsOrt) {
        block_.setAbsOrt(text);
    } else if (n == Element::Copyright) {
        block_.setCopyright(text);
    }
}

void ErklHandler::storeFeld() {
    // Progress is reported for field 1 and every 128th field after it, with the field's start
    // position cut to 32 bits as the done part of inputLength_.
    if (progress_ != nullptr && (feld_.count - 1) % 128 == 0) {
        progress_->progress(10, static_cast<int>(static_cast<unsigned int>(offsetVon(startStand_) & 0xFFFFFFFFu)),
                            inputLength_);
    }
    const std::string& feldId = feldNr_;
    int lfdNr = 0;
    // raiseError throws, so a field with a non-numeric lfdNr or index is never stored.
    if (!leseInt(lfdNr_, lfdNr)) {
        raiseError(RC_XML_UNLESBAR, "lfdNr in Feld " + feldId + " nicht numerisch");
    }
    int index = 0;
    if (!leseInt(index_, index)) {
        raiseError(RC_XML_UNLESBAR, "Index in Feld " + feldId + " nicht numerisch");
    }
    int usb = ZRVIdentifier::KEIN_USB;
    bool usbNichtParsbar = false;
    // An empty usbText_, meaning no open Usb, keeps KEIN_USB. A text that does not parse, or
    // INT_MIN, is kept as text through addNichtParsbareUsb. A parsed value equal to KEIN_USB
    // becomes USB_LITERAL_MINUS_2, so that it is not taken for a missing Usb.
    if (!usbText_.empty()) {
        if (!leseInt(usbText_, usb) || usb == INT_MIN) {
            usb = ZRVIdentifier::KEIN_USB;
            usbNichtParsbar = true;
        } else if (usb == ZRVIdentifier::KEIN_USB) {
            usb = ZRVIdentifier::USB_LITERAL_MINUS_2;
        }
    }

    // The entry is looked up once per distinct id per read. Its warning is repeated for each
    // occurrence, and warne decides how many of them are logged.
    FeldEintrag& eintrag = feldEintrag(feldId);
    if (eintrag.warnung != nullptr) {
        warne(eintrag.warnung, feldId, " unbekannt");
    }

    // The identifier shares the path text and keeps all paths of the read alive
    // (a path of metadata that lives until the process ends needs no keeping).
    ZRVIdentifier identifier(std::shared_ptr<const std::string>(eintrag.pfadDerMeta ? nullptr : pfade_, eintrag.pfad),
                             lfdNr, index, usb);
    if (usbNichtParsbar) {
        block_.addNichtParsbareUsb(identifier, usbText_);
        if (!privateKennnummer_.empty()) {
            block_.setPrivateKennnummer(identifier, privateKennnummer_);
        }
        // A field with an unparsable Usb adds no value; its wert_ is left to be cleared at the
        // field's end.
        return;
    }
    // The value's text is not needed here any more: the block takes it over.
    // A field met before is tried next to its last value; a new one next to the
    // value stored last, as values mostly come in the order of the block.
    const auto ende = block_.getWerte().end();
    ZRVDaten::Werte::const_iterator nahe = eintrag.zuletzt != ende ? eintrag.zuletzt : letzterWert_;
    if (!block_.addWert(std::move(identifier), std::move(wert_), nahe)) {
        const std::string u = usbText_.empty() ? std::string() : "Usb " + usbText_;
        raiseError(RC_XML_UNLESBAR,
                   "Feld " + feldId + u + " lfdNr " + lfdNr_ + " Index " + index_ + " doppelt vorhanden");
    }
    // After addWert, nahe is kept as both the field's and the block's last position, and its key
    // names the stored value for setPrivateKennnummer.
    eintrag.zuletzt = nahe;
    letzterWert_ = nahe;
    if (!privateKennnummer_.empty()) {
        block_.setPrivateKennnummer(nahe->first, privateKennnummer_);
    }
}

ErklHandler::FeldEintrag ErklHandler::sucheFeld(const std::string& feldId) {
    FeldEintrag eintrag;
    eintrag.zuletzt = block_.getWerte().end();
    const varnokrules_35_0::IMetaFeld* metaFeld = nullptr;
    if (meta_ != nullptr) {
        metaFeld = meta_->findFeld(feldId);
    }
    // The field's path, or its id where the metadata gives none.
    const std::string* pfadText = nullptr;
    // With meta_ null, or a field the metadata lacks, the entry warns with the prefix "Feld ". A
    // path that is not a std::string warns with the value-type prefix and falls back to the id.
    if (metaFeld == nullptr) {
        eintrag.warnung = "Feld ";
    } else {
        const boost::any& pfadWert = metaFeld->getWert(varnokrules_35_0::MetaKey::PfadName);
        pfadText = boost::any_cast<std::string>(&pfadWert);
        if (pfadText == nullptr) {
            eintrag.warnung = "Feldwert-Typ vom Feld ";
        }
    }
    // A path in metadata that lasts until the process ends is pointed at directly. Otherwise the
    // path, or the id, is copied into pfade_, a deque, so earlier paths keep their addresses as it
    // grows.
    if (pfadText != nullptr && meta_->bleibtBisProzessende()) {
        eintrag.pfad = pfadText;
        eintrag.pfadDerMeta = true;
        return eintrag;
    }
    if (pfade_ == nullptr) {
        pfade_ = std::make_shared<std::deque<std::string>>();
    }
    pfade_->push_back(pfadText != nullptr ? *pfadText : feldId);
    eintrag.pfad = &pfade_->back();
    return eintrag;
}

ErklHandler::FeldEintrag& ErklHandler::feldEintrag(const std::string& feldId) {
    // FNV-1a: a few instructions a byte, enough to spread ids of seven digits.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : feldId) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    if (felder_.empty()) {
        // Room for the fields of a usual declaration.
        felder_.resize(64);
    }
    // The size starts at 64 and only doubles, so it stays a power of two and the mask replaces a
    // modulo.
    std::size_t maske = felder_.size() - 1;
    std::size_t i = hash & maske;
    for (; felder_[i].belegt; i = (i + 1) & maske) {
        if (felder_[i].hash == hash && felder_[i].id == feldId) {
            return felder_[i].eintrag;
        }
    }
    // The lookup runs before any growth. Without growth, i is already the free place where the
    // probe above stopped.
    FeldEintrag eintrag = sucheFeld(feldId);
    // The load is kept at most one half. Example: with 64 places and 32 ids, 2 * 33 = 66 > 64, so
    // the 33rd id doubles the table to 128.
    if (2 * (felderBelegt_ + 1) > felder_.size()) {
        // alt gets the doubled size, and the swap makes it the table while alt keeps the old
        // places to move over.
        std::vector<FeldPlatz> alt(felder_.size() * 2);
        alt.swap(felder_);
        maske = felder_.size() - 1;
        for (FeldPlatz& platz : alt) {
            if (platz.belegt) {
                std::size_t j = platz.hash & maske;
                while (felder_[j].belegt) {
                    j = (j + 1) & maske;
                }
                felder_[j] = std::move(platz);
            }
        }
        // The new id's free place is searched again in the grown table.
        for (i = hash & maske; felder_[i].belegt; i = (i + 1) & maske) {
        }
    }
    FeldPlatz& platz = felder_[i];
    platz.hash = hash;
    platz.id = feldId;
    platz.eintrag = eintrag;
    platz.belegt = true;
    ++felderBelegt_;
    // The reference stays valid only until an insertion grows felder_, and storeFeld uses it
    // before any further lookup.
    return platz.eintrag;
}

void ErklHandler::logWarning(const std::string& message) {
    auto* logger = getHostLogger();
    if (logger == nullptr) {
        return;
    }
    const XMLFileLoc zeile = locator_ != nullptr ? locator_->getLineNumber() : 0;
    const XMLFileLoc spalte = locator_ != nullptr ? locator_->getColumnNumber() : 0;
    logger->log(quor::plugin2::iface::LOG_WARN, position(zeile, spalte) + ": " + message);
}

void ErklHandler::logPlain(const std::string& message) {
    if (auto* logger = getHostLogger()) {
        logger->log(quor::plugin2::iface::LOG_WARN, message);
    }
}

void ErklHandler::warne(const char* vor, const std::string& teil, const std::string& nach, bool mitPosition) {
    // zaehle gets only the fixed parts vor and nach, not teil, so messages that differ only in a
    // name fall under one kind.
    if (!warnungsarten_.zaehle(vor, nach)) {
        return;
    }
    const std::string message = vor + teil + nach;
    if (mitPosition) {
        logWarning(message);
    } else {
        logPlain(message);
    }
}

void ErklHandler::logAusgelasseneWarnungen() {
    // Lines of the summary are logged without a position.
    for (const std::string& zeile : warnungsarten_.zusammenfassung()) {
        logPlain(zeile);
    }
}

void ErklHandler::raiseError(int code, const std::string& message) {
    // Always throws, so no code after a call runs. Callers can rely on this to skip storing bad
    // data.
    const XMLFileLoc zeile = locator_ != nullptr ? locator_->getLineNumber() : 0;
    const XMLFileLoc spalte = locator_ != nullptr ? locator_->getColumnNumber() : 0;
    throw ReaderException(code, position(zeile, spalte) + ": " + message);
}

void ErklHandler::assignText(std::string& ziel, const XMLCh* text) {
    // The text of the previous element or field leaves its buffer to this one.
    // Values are mostly a few ASCII units: appended one by one, in place.
    ziel.clear();
    if (text == nullptr) {
        return;
    }
    for (const XMLCh* einheit = text; *einheit != 0; ++einheit) {
        // On the first non-ASCII unit, the partly built text is replaced by the converted whole.
        if (*einheit >= 0x80) {
            ziel = transcode(text, -1);
            return;
        }
        ziel.push_back(static_cast<char>(*einheit));
    }
}

const quor::util::TranscoderHandle& ErklHandler::transcoder() {
    // Made on first need, so a read that finds nothing to convert never builds a transcoder.
    if (!transcoder_) {
        transcoder_.emplace();
    }
    return *transcoder_;
}

std::string ErklHandler::transcode(const XMLCh* text, long length) {
    std::string ergebnis;
    // The cheapest path is tried first: plain ASCII, then direct UTF-8 encoding. Only a lone
    // surrogate reaches the library transcoder.
    if (haengeAsciiAn(ergebnis, text, length)) {
        return ergebnis;
    }
    if (haengeUtf8An(ergebnis, text, length >= 0 ? static_cast<std::size_t>(length) : std::char_traits<XMLCh>::length(text))) {
        return ergebnis;
    }
    try {
        ergebnis = quor::util::transcodeToString(text, length, transcoder(), quor::util::transcodeRaise);
    } catch (const std::runtime_error& e) {
        // A conversion failure becomes an RC_XML_UNLESBAR error with the current position.
        raiseError(RC_XML_UNLESBAR, e.what());
    }
    return ergebnis;
}

void ErklHandler::endElementBase(const XMLCh*) {
    // The parser ends only the element it started last, whose name was told apart
    // (and, where it was not ASCII, converted) at its start.
    endWort_ = offeneElemente_[grenzen_.depth()];
    // The depth is lowered only after the element's word has been read at its own depth.
    grenzen_.leaveElement();
    previousEndStand_ = endStand_;
    endStand_ = stand();
    if (endWort_ == Element::DatenTeil) {
        // datenteilEnd_ is the position taken at the end event before DatenTeil's own end.
        datenteilEnd_ = offsetVon(previousEndStand_);
    }
}

void ErklHandler::dispatchCollectedText() {
    dispatchText(text_);
    // The buffer stays for the next element's text.
    text_.clear();
}

// Closes only the levels of this file, answering false for any other element. ErklFdsHandler
// closes Usb and Feld itself after a false.
bool ErklHandler::closeCommonLevel() {
    Ebene* ebene = nullptr;
    switch (endWort_) {
    case Element::Nutzdatenblock:
        ebene = &nutzdatenblock_;
        break;
    case Element::Nutzdaten:
        ebene = &nutzdaten_;
        break;
    case Element::NutzdatenHeader:
        ebene = &nutzdatenHeader_;
        break;
    case Element::Hersteller:
        ebene = &hersteller_;
        break;
    case Element::Jahressteuererklaerung:
        ebene = &jahressteuererklaerung_;
        break;
    case Element::Vorsatz:
        ebene = &vorsatz_;
        break;
    case Element::Rueckuebermittlung:
        ebene = &rueckuebermittlung_;
        break;
    default:
        break;
    }
    if (ebene == nullptr) {
        return false;
    }
    ebene->seen = false;
    return true;
}

void ErklHandler::dispatchText(const std::string& text) {
    // The header takes precedence. Vorsatz text needs Nutzdaten, Jahressteuererklaerung and
    // Vorsatz all open. Text outside these levels, such as that of a Feld, is dropped.
    if (nutzdatenHeader_.seen) {
        if (hersteller_.seen) {
            storeHerstellerText(text);
        } else {
            storeHeaderText(text);
        }
    } else if (nutzdaten_.seen && jahressteuererklaerung_.seen && vorsatz_.seen) {
        if (rueckuebermittlung_.seen) {
            storeRueckuebermittlungText(text);
        } else {
            storeVorsatzText(text);
        }
    }
}

} // namespace quor::zrv2
