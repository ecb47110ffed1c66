#pragma once

#include <cstdint>
#include <iosfwd>

namespace quor { namespace util {

// One character of the BMP as the text functions see it (UTF-8 is decoded to these units).
typedef std::uint16_t CodeUnit;

// The code unit that stands for a malformed or missing character.
constexpr CodeUnit invalidCodeUnit = 0xFFFF;

// What the built-in character table knows about one character.
struct CharacterInfo {
    std::uint16_t codePoint;      // 0xFFFF in an empty entry (character unknown)
    std::int32_t generalClass;    // 0 control, 2 number, 4 punctuation, 5 letter, 8 symbol, 14 separator; 20 empty
    std::int32_t subClass;        // 6 upper-case letter, 7 lower-case letter, others see the table; 20 empty
    std::uint16_t iso885915Byte;  // the character's ISO-8859-15 byte, 0 when it has none
    std::uint8_t permitted;       // 1 when the character belongs to the permitted character set
    std::uint16_t caseCounterpart;  // a letter's other-case letter, 0 when it has none

    // True for the entry of a character that the table does not know.
    bool isEmpty() const { return codePoint == 0xFFFF; }
};

// The table entry of a code unit; an empty entry for a character the table does not know.
const CharacterInfo& characterInfo(CodeUnit c);

// Writes, for every code point U+0000..U+20AC, "0x" + the four-digit hex index of its table
// entry (ffff when there is none) + ", ", sixteen values per line. Diagnostic aid.
void dumpCharacterIndex(std::ostream& out);
void dumpCharacterIndex();

}}  // namespace quor::util
