#pragma once

#include <iosfwd>
#include <string>

#include "util/CharacterInfo.h"

// Walking UTF-8 texts character by character. A character is one BMP code point in one to three
// bytes; positions are byte offsets, -1 meaning "none" or "end".
namespace quor { namespace util {

// Decodes the character at pos and moves pos past it. A malformed byte gives 0xFFFF and moves
// pos by one; at or beyond the end pos becomes -1 and the result is 0xFFFF.
CodeUnit nextCharacter(const std::string& text, int& pos);

// Appends the UTF-8 bytes (one to three) of a code unit.
void appendCharacter(std::ostream& out, CodeUnit c);
void appendCharacter(std::string& out, CodeUnit c);

// Start of the character after the one at pos, judged by the lead byte alone; -1 at or past the end.
int nextCharacterStart(int pos, const std::string& text);

// Start of the character before pos (-1 meaning the text's length); -1 at the start or for an empty text.
int previousCharacterStart(int pos, const std::string& text);

// True when every byte >= 0x80 belongs to a well-formed two- or three-byte sequence.
bool isValidUtf8(const std::string& text);
// As above; pos receives the offending byte, the last byte when the text ends, or -1 for an empty text.
bool isValidUtf8(const std::string& text, int& pos);

// Number of characters; the byte length when any character is malformed.
int characterCount(const std::string& text);

bool isDigit(CodeUnit c);               // "0".."9"
bool isAsciiLetter(CodeUnit c);         // "A".."Z", "a".."z"
bool isAsciiLetterOrDigit(CodeUnit c);  // either

}}  // namespace quor::util
