#pragma once

#include <string>
#include <vector>

#include "util/CharacterInfo.h"

// Character-wise functions over UTF-8 texts: case, permitted characters, searching, trimming,
// pieces, filters and splitting. "characters" arguments are sets given as UTF-8 texts; positions
// and start values are byte offsets, n and widths count characters.
namespace quor { namespace util {

// Case mapping through the character table; characters above U+20AC and letters without a
// counterpart (such as ß) stay; U+01F0 upper-cases to "J" + U+030C and lower-cases back.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

// std::string::compare of the lower-case forms.
int compareIgnoreCase(const std::string& a, const std::string& b);

// Byte position just after the first character outside the permitted set (malformed and
// unknown ones included); with allowControl tab, LF and CR pass. -1 when all pass.
int findInvalidCharacter(const std::string& text, bool allowControl);

// Whether the table knows every character (strict: and every one is permitted). Not strict, a
// combining circumflex may follow D, L, M, N, d, l, m, n and a combining caron may follow J.
bool isKnownText(const std::string& text, bool strict);
// As above; pos receives the start of the first failing character, or -1.
bool isKnownText(const std::string& text, bool strict, int& pos);

// Search from the byte position start. All give -1 when the set is not valid UTF-8.
int findFirstOf(const std::string& text, const std::string& characters, int start);  // -1 for an empty set
int findFirstNotOf(const std::string& text, const std::string& characters, int start);  // 0 for an empty set
int findLastOf(const std::string& text, const std::string& characters, int start);  // 0 for an empty set
// -1 also when a malformed character is met; for an empty set the start of the last character.
int findLastNotOf(const std::string& text, const std::string& characters, int start);

// Byte position of the last occurrence of part, -1 when none.
int lastIndexOf(const std::string& text, const std::string& part);
// Position of part within the first n characters: 0 for an empty part, -1 for an empty text or n = 0.
int indexOfInFirstCharacters(const std::string& text, const std::string& part, int n);

// Leading bytes found in the set are removed (byte by byte).
std::string trimLeft(const std::string& text, const std::string& characters);
// Trailing characters of the set are removed.
std::string trimRight(const std::string& text, const std::string& characters);
// trimLeft, then trimRight.
std::string trim(const std::string& text, const std::string& characters);
void trimInPlace(std::string& text, const std::string& characters);
void trimLeftInPlace(std::string& text, const std::string& characters);
void trimRightInPlace(std::string& text, const std::string& characters);

std::string firstCharacters(const std::string& text, int n);   // the first n (all when fewer)
std::string skipCharacters(const std::string& text, int n);    // what follows the first n
std::string lastCharacters(const std::string& text, int n);    // the last n; the text when it has at most n
std::string dropLastCharacters(const std::string& text, int n);  // all but the last n; empty when at most n
// Returns firstCharacters(text, n) and leaves skipCharacters(text, n) in text.
std::string cutFirstCharacters(std::string& text, int n);
// Returns lastCharacters(text, n) and leaves dropLastCharacters(text, n) in text.
std::string cutLastCharacters(std::string& text, int n);
// Returns textBefore(text, separator); text loses that part and the separator's first character.
std::string cutBefore(std::string& text, const std::string& separator);
// Returns what follows the last separator character and leaves what precedes it; with no
// separator returns the whole text and empties it.
std::string cutAfterLast(std::string& text, const std::string& separators);

// Fill characters in front of (behind) the text up to width characters.
std::string padLeft(const std::string& text, int width, CodeUnit fill);
std::string padRight(const std::string& text, int width, CodeUnit fill);

std::string filterDigits(const std::string& text);             // keeps "0".."9"
std::string filterLettersAndDigits(const std::string& text);   // keeps ASCII letters and digits
// Keeps ASCII letters and digits and Ä, Ö, Ü, ß, ä, ö, ü.
std::string filterGermanLettersAndDigits(const std::string& text);
// Sum of the digit values; other characters are ignored.
int digitSum(const std::string& text);

// Removes every occurrence of the character (also those that removals join).
std::string eraseCharacter(const std::string& text, CodeUnit c);
// Removes every character of the set.
std::string eraseCharacters(const std::string& text, const std::string& characters);
void eraseCharacters(std::string& text, const std::string& characters);

// Characters in reverse order; a combining circumflex or caron stays behind its letter.
std::string reverseCharacters(const std::string& text);

// Pieces between delimiter characters; empty pieces stay; at least one piece.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);

}}  // namespace quor::util
