#pragma once
#include <cstddef>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

// Element and attribute names of a declaration in both forms (FDS and NDS).
// Readers compare them case-sensitively with local names; the NDS writer
// writes the same names.
namespace quor::zrv2::vokabular {

// The root element of both forms and its namespace.
inline constexpr char Varnok[] = "Varnok";
inline constexpr char VarnokNamensraum[] = "http://www.varnok.de/varnokxml/schema/v11";

// Elements around and in the payload header.
inline constexpr char DatenTeil[] = "DatenTeil";
inline constexpr char Nutzdatenblock[] = "Nutzdatenblock";
inline constexpr char NutzdatenHeader[] = "NutzdatenHeader";
inline constexpr char NutzdatenTicket[] = "NutzdatenTicket";
inline constexpr char Empfaenger[] = "Empfaenger";
inline constexpr char Hersteller[] = "Hersteller";
inline constexpr char ProduktName[] = "ProduktName";
inline constexpr char ProduktVersion[] = "ProduktVersion";
inline constexpr char DatenLieferant[] = "DatenLieferant";
inline constexpr char RC[] = "RC";
inline constexpr char Zusatz[] = "Zusatz";
inline constexpr char Info[] = "Info";
inline constexpr char SigUser[] = "SigUser";
inline constexpr char Nutzdaten[] = "Nutzdaten";

// The declaration and its header.
inline constexpr char Jahressteuererklaerung[] = "Jahressteuererklaerung";
inline constexpr char Vorsatz[] = "Vorsatz";
inline constexpr char StNr[] = "StNr";
inline constexpr char ID[] = "ID";
inline constexpr char IDEhefrau[] = "IDEhefrau";
inline constexpr char Zeitraum[] = "Zeitraum";
inline constexpr char Erstelldatum[] = "Erstelldatum";
inline constexpr char Erstellzeit[] = "Erstellzeit";
inline constexpr char AbsName[] = "AbsName";
inline constexpr char AbsStr[] = "AbsStr";
inline constexpr char AbsPlz[] = "AbsPlz";
inline constexpr char AbsOrt[] = "AbsOrt";
inline constexpr char Copyright[] = "Copyright";
inline constexpr char TeleNummer[] = "TeleNummer";
inline constexpr char Rueckuebermittlung[] = "Rueckuebermittlung";
inline constexpr char ArtRueckuebermittlung[] = "ArtRueckuebermittlung";
inline constexpr char SchluesselRueckuebermittlung[] = "SchluesselRueckuebermittlung";
inline constexpr char AdresseRueckuebermittlung[] = "AdresseRueckuebermittlung";

// Value elements: FDS groups by "Usb", NDS by "Vordruck" with a "Kz" per field.
inline constexpr char Usb[] = "Usb";
inline constexpr char Feld[] = "Feld";
inline constexpr char Vordruck[] = "Vordruck";
inline constexpr char Kz[] = "Kz";

// Attributes.
inline constexpr char version[] = "version";
inline constexpr char id[] = "id";
inline constexpr char unterfallart[] = "unterfallart";
inline constexpr char ordNrArt[] = "ordNrArt";
inline constexpr char vorgang[] = "vorgang";
inline constexpr char bescheid[] = "bescheid";
inline constexpr char nr[] = "nr";
inline constexpr char lfdNr[] = "lfdNr";
inline constexpr char index[] = "index";
inline constexpr char wert[] = "wert";
inline constexpr char alias[] = "alias";
inline constexpr char format[] = "format";
inline constexpr char name[] = "name";
inline constexpr char usb[] = "usb";
inline constexpr char sb[] = "sb";

// Pieces of the messages about unknown attributes.
inline constexpr char UnbekanntesAttribut[] = "Unbekanntes Attribut ";
inline constexpr char InElement[] = " in Element ";

// Whether `name` is the word `wort`. The readers compare every element and
// attribute name with many words; the lengths decide most of them at once.
template <std::size_t N>
inline bool ist(const std::string& name, const char (&wort)[N]) {
    return name.size() == N - 1 && std::char_traits<char>::compare(name.data(), wort, N - 1) == 0;
}

// The same for a name as the parser hands it (up to its 0 unit), compared
// unit by unit without converting it first.
template <std::size_t N>
inline bool ist(const XMLCh* name, const char (&wort)[N]) {
    if (name == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < N - 1; ++i) {
        if (name[i] != static_cast<XMLCh>(static_cast<unsigned char>(wort[i]))) {
            return false;
        }
    }
    return name[N - 1] == 0;
}

} // namespace quor::zrv2::vokabular
