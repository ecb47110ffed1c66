/*
 * Derives a fixed-length letter code from a name. It drops words for kinds of bodies, then spaces,
 * hyphens and dots, and turns SCH into Y. It then takes the consonants, fills up with vowels read
 * from the end, and pads with X.
 */
#include "comp/quorzrv2/OrdnungsmerkmalNamensteil.h"

#include "util/ByteText.h"
#include "util/CharacterText.h"

namespace quor::zrv2 {

namespace {

// Words that say what kind of body a name belongs to rather than who it is,
// removed in this order wherever they occur (also inside words). Earlier
// entries win: "GMBH & CO KG" must go before "GMBH" and "KG".
const char* const kEntfernt[] = {
    "& PARTNER", "& SÖHNE", "AG", "AKTIENGESELLSCHAFT",
    "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE", "AUTOHAUS",
    "BAVARIA", "BAYERISCHE", "BGB-GESELLSCHAFT", "DRES.",
    "DR.", "ERBENGEMEINSCHAFT", "FIRMA", "FONDS",
    "FOND", "GBR", "GDBR", "GEBR.",
    "GEBRÜDER", "GEMEINDE", "GEMEINSCHAFT", "GMBH & CO KG",
    "GMBH", "HAUSGEMEINSCHAFT", "HAUSVERWALTUNG", "IMMOBILIENFOND",
    "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM",
    "LABORGEMEINSCHAFT", "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG",
    "NORDBAYERISCHE", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT", "RADIO",
    "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT", "STADT",
    "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT", "STUDIO", "SÜDBAYERISCHE",
    "SÜDDEUTSCHE", "SÜDMILCH", "TERRAPLAN", "TERRA",
    "THESAURUS", "UNIVERSAL", "UNIVERSA", "UNI",
    "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL",
    "VERMÖGENSVERWALTUNG", "VERWALTUNGSGESELLSCHAFT", "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT",
    "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND",
};

// Only the ASCII letters B to Z that are not vowels count, so Y does and no non-ASCII byte does.
bool istKonsonant(char c) {
    return c >= 'B' && c <= 'Z' && c != 'E' && c != 'I' && c != 'O' && c != 'U';
}

bool istVokal(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

} // namespace

std::string ordnungsmerkmalNamensteil(const std::string& name, int laenge) {
    if (laenge < 1) {
        return std::string();
    }
    const std::size_t n = static_cast<std::size_t>(laenge);
    std::string text = quor::util::toUpper(name);
    for (const char* wort : kEntfernt) {
        // Replacing with a space rather than nothing keeps the text on either side of a removed
        // word apart, so a later entry cannot match across the join; the spaces are erased below.
        text = quor::util::replaceAll(text, wort, " ");
    }
    text = quor::util::eraseCharacter(text, ' ');
    text = quor::util::eraseCharacter(text, '-');
    text = quor::util::eraseCharacter(text, '.');
    // SCH then counts as the single consonant Y.
    text = quor::util::replaceAll(text, "SCH", "Y");

    std::string code;
    for (const char c : text) {
        if (istKonsonant(c)) {
            code += c;
        }
    }
    if (code.size() < n) {
        // Vowels are taken from the end backwards and all of them are appended; the cut below
        // trims any excess. "ANNA" with length 4 gives NN, then AA, so "NNAA".
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            if (istVokal(*it)) {
                code += *it;
            }
        }
    }
    // "EVA" with length 4 gives V, then A and E, and is padded to "VAEX".
    if (code.size() < n) {
        code.append(n - code.size(), 'X');
    }
    // "SCHMIDT GMBH" with length 4: GMBH goes, the text becomes YMIDT, and the consonants give
    // "YMDT".
    return code.substr(0, n);
}

} // namespace quor::zrv2
