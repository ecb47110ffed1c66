/*
 * Implements character-wise operations on UTF-8 texts by walking them with nextCharacter, which
 * returns one code unit and moves a byte position past it, and by rebuilding output with
 * appendCharacter. Case mapping, permission and known-text checks consult characterInfo. Set
 * arguments are decoded once per call into a vector of code units and searched linearly. Searches
 * and cuts return byte offsets, while the piece functions count characters by walking from the
 * start, so each call costs at least one pass over the text. A negative position after a step is
 * taken as the end of the text.
 */
#include "util/CharacterText.h"

#include <algorithm>

#include "util/ByteText.h"
#include "util/Utf8.h"

namespace quor { namespace util {

namespace {

constexpr CodeUnit combiningCircumflex = 0x0302;
constexpr CodeUnit combiningCaron = 0x030C;
constexpr CodeUnit jWithCaron = 0x01F0;
constexpr CodeUnit highestTableCharacter = 0x20AC;

// Guards every walk: false for a negative position as well as one at or past the end, so a walk
// ends when a step leaves pos negative.
inline bool atText(const std::string& text, int pos) {
    return pos >= 0 && static_cast<std::size_t>(pos) < text.size();
}

// Decodes a character set; false when it is not valid UTF-8.
bool decodeSet(const std::string& characters, std::vector<CodeUnit>& set) {
    // Validating first lets callers tell a malformed set (false) from an empty one (true with
    // nothing added).
    if (!isValidUtf8(characters))
        return false;
    for (int pos = 0; atText(characters, pos);)
        set.push_back(nextCharacter(characters, pos));
    return true;
}

// Malformed characters never belong to a set, even one that holds U+FFFF.
inline bool inSet(const std::vector<CodeUnit>& set, CodeUnit c) {
    return c != invalidCodeUnit && std::find(set.begin(), set.end(), c) != set.end();
}

// Byte offset after the first n characters.
std::size_t offsetAfterCharacters(const std::string& text, int n) {
    // Walks at most n characters, so n <= 0 gives 0 and a text with fewer than n characters gives
    // its size; e.g. n = 1 over "éa" gives 2, the bytes of é.
    int pos = 0;
    for (int i = 0; i < n && atText(text, pos); ++i)
        nextCharacter(text, pos);
    return pos < 0 ? text.size() : static_cast<std::size_t>(pos);
}

// Counts with the same steps as offsetAfterCharacters, so count - n passed back to it lands on a
// character boundary.
int walkedCount(const std::string& text) {
    int count = 0;
    for (int pos = 0; atText(text, pos); ++count)
        nextCharacter(text, pos);
    return count;
}

template <class Keep>
std::string filterCharacters(const std::string& text, Keep keep) {
    std::string out;
    for (int pos = 0; atText(text, pos);) {
        const CodeUnit c = nextCharacter(text, pos);
        if (keep(c))
            appendCharacter(out, c);
    }
    return out;
}

}  // namespace

std::string toLower(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t lastJ = std::string::npos;  // where the "j" just written starts
    for (int pos = 0; atText(text, pos);) {
        const CodeUnit c = nextCharacter(text, pos);
        // A combining caron directly after a written "j" is merged into U+01F0: the "j" is erased
        // and the single character written, which reverses toUpper's split of U+01F0.
        if (c == combiningCaron && lastJ != std::string::npos) {
            out.erase(lastJ);
            appendCharacter(out, jWithCaron);
            // Reset so that a second caron is written as a separate character.
            lastJ = std::string::npos;
            continue;
        }
        CodeUnit mapped = c;
        // Only the table's range is looked up; an upper-case letter (subClass 6) with a nonzero
        // counterpart is replaced, everything else is written unchanged.
        if (c <= highestTableCharacter) {
            const CharacterInfo& info = characterInfo(c);
            if (!info.isEmpty() && info.subClass == 6 && info.caseCounterpart != 0)
                mapped = info.caseCounterpart;
        }
        // Recorded after mapping, so an upper-case "J" lowered to "j" also merges with a following
        // caron.
        lastJ = mapped == 'j' ? out.size() : std::string::npos;
        appendCharacter(out, mapped);
    }
    return out;
}

std::string toUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (int pos = 0; atText(text, pos);) {
        const CodeUnit c = nextCharacter(text, pos);
        // Written as two characters, which toLower joins again into U+01F0.
        if (c == jWithCaron) {
            out += 'J';
            appendCharacter(out, combiningCaron);
            continue;
        }
        CodeUnit mapped = c;
        if (c <= highestTableCharacter) {
            const CharacterInfo& info = characterInfo(c);
            // Mirror of toLower: only lower-case letters (subClass 7) with a counterpart change.
            if (!info.isEmpty() && info.subClass == 7 && info.caseCounterpart != 0)
                mapped = info.caseCounterpart;
        }
        appendCharacter(out, mapped);
    }
    return out;
}

int compareIgnoreCase(const std::string& a, const std::string& b) {
    // The byte comparison of the lowered forms orders by UTF-8 byte values, not alphabetically;
    // texts that differ only in mapped case give 0.
    return toLower(a).compare(toLower(b));
}

int findInvalidCharacter(const std::string& text, bool allowControl) {
    for (int pos = 0; atText(text, pos);) {
        const CodeUnit c = nextCharacter(text, pos);
        // These three control characters are accepted without consulting the table.
        if (allowControl && (c == '\t' || c == '\n' || c == '\r'))
            continue;
        // pos has already stepped past the failing character, so the result is its end offset,
        // whereas isKnownText reports starts.
        if (c == invalidCodeUnit || !characterInfo(c).permitted)
            return pos;
    }
    return -1;
}

bool isKnownText(const std::string& text, bool strict, int& failPos) {
    failPos = -1;
    // remembered holds the last character that was not a mark, so a mark is judged by the base
    // letter before it; e.g. "J" followed by two carons passes, since neither caron replaces the
    // "J".
    CodeUnit remembered = 0;
    for (int pos = 0; atText(text, pos);) {
        const int start = pos;
        const CodeUnit c = nextCharacter(text, pos);
        bool passes;
        bool isMark = false;
        if (strict) {
            const CharacterInfo& info = characterInfo(c);
            // Strict mode treats the combining marks like any other character: they pass only when
            // the table knows and permits them.
            passes = c != invalidCodeUnit && c <= highestTableCharacter && !info.isEmpty() && info.permitted;
        } else if (c == combiningCircumflex) {
            isMark = true;
            passes = remembered == 'D' || remembered == 'L' || remembered == 'M' || remembered == 'N'
                     || remembered == 'd' || remembered == 'l' || remembered == 'm' || remembered == 'n';
        } else if (c == combiningCaron) {
            isMark = true;
            passes = remembered == 'J';
        } else {
            // Outside the two marks a character passes when it decoded and the table has an entry
            // for it, permitted or not, with no upper bound at U+20AC.
            passes = c != invalidCodeUnit && !characterInfo(c).isEmpty();
        }
        if (!passes) {
            failPos = start;
            return false;
        }
        if (!isMark)
            remembered = c;
    }
    return true;
}

bool isKnownText(const std::string& text, bool strict) {
    int pos;
    return isKnownText(text, strict, pos);
}

int findFirstOf(const std::string& text, const std::string& characters, int start) {
    std::vector<CodeUnit> set;
    // The walk begins at start as given, so start must be a character boundary for whole
    // characters to be decoded.
    if (!decodeSet(characters, set) || set.empty())
        return -1;
    for (int pos = start; atText(text, pos);) {
        const int at = pos;
        if (inSet(set, nextCharacter(text, pos)))
            return at;
    }
    return -1;
}

int findFirstNotOf(const std::string& text, const std::string& characters, int start) {
    std::vector<CodeUnit> set;
    if (!decodeSet(characters, set))
        return -1;
    // An empty set returns 0 whatever start is; otherwise malformed characters, never in the set,
    // are found like any other outsider.
    if (set.empty())
        return 0;
    for (int pos = start; atText(text, pos);) {
        const int at = pos;
        if (!inSet(set, nextCharacter(text, pos)))
            return at;
    }
    return -1;
}

int findLastOf(const std::string& text, const std::string& characters, int start) {
    std::vector<CodeUnit> set;
    if (!decodeSet(characters, set))
        return -1;
    // An empty set returns 0; otherwise the walk runs to the end and keeps overwriting found, so
    // the start of the last match wins.
    if (set.empty())
        return 0;
    int found = -1;
    for (int pos = start; atText(text, pos);) {
        const int at = pos;
        if (inSet(set, nextCharacter(text, pos)))
            found = at;
    }
    return found;
}

int findLastNotOf(const std::string& text, const std::string& characters, int start) {
    std::vector<CodeUnit> set;
    if (!decodeSet(characters, set))
        return -1;
    // With an empty set every character qualifies, so the start of the last character is asked of
    // previousCharacterStart and start is not used.
    if (set.empty())
        return previousCharacterStart(-1, text);
    int found = -1;
    for (int pos = start; atText(text, pos);) {
        const int at = pos;
        const CodeUnit c = nextCharacter(text, pos);
        // A malformed character ends the whole search with -1 rather than being counted as outside
        // the set.
        if (c == invalidCodeUnit)
            return -1;
        if (!inSet(set, c))
            found = at;
    }
    return found;
}

int lastIndexOf(const std::string& text, const std::string& part) {
    // A plain byte search: reversing texts would move combining marks and give
    // positions inside characters.
    const std::size_t found = text.rfind(part);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int indexOfInFirstCharacters(const std::string& text, const std::string& part, int n) {
    if (part.empty())
        return 0;
    if (text.empty() || n <= 0)
        return -1;
    // Searching the cut prefix means a match must lie wholly within the first n characters; its
    // offset there equals its offset in text.
    const std::size_t found = firstCharacters(text, n).find(part);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

std::string trimLeft(const std::string& text, const std::string& characters) {
    // find_first_not_of compares single bytes, so any leading byte that occurs in the set's
    // encoding is removed, even when it begins a character outside the set.
    const std::size_t first = text.find_first_not_of(characters);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text, const std::string& characters) {
    std::vector<CodeUnit> set;
    if (!decodeSet(characters, set) || set.empty())
        return text;  // nothing that could be removed
    // Malformed bytes count as not in the set, so that they are kept rather than the whole
    // text being lost.
    std::size_t keep = 0;
    // keep ends as the end offset of the last character not in the set; e.g. "ab  " with the set "
    // " keeps 2 bytes.
    for (int pos = 0; atText(text, pos);) {
        if (!inSet(set, nextCharacter(text, pos)))
            keep = pos < 0 ? text.size() : static_cast<std::size_t>(pos);
    }
    return text.substr(0, keep);
}

std::string trim(const std::string& text, const std::string& characters) {
    // Where text and set are plain ASCII every byte is one character: both ends
    // are found bytewise and the text is copied once.
    const auto ascii = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Both paths give the same result here, since every byte is a character.
    if (ascii(characters) && ascii(text)) {
        const std::size_t first = text.find_first_not_of(characters);
        if (first == std::string::npos)
            return std::string();
        // find_last_not_of cannot give npos here, because first already found a byte outside the
        // set.
        return text.substr(first, text.find_last_not_of(characters) - first + 1);
    }
    return trimRight(trimLeft(text, characters), characters);
}

// Each in-place variant assigns a newly built result to text.
void trimInPlace(std::string& text, const std::string& characters) { text = trim(text, characters); }
void trimLeftInPlace(std::string& text, const std::string& characters) { text = trimLeft(text, characters); }
void trimRightInPlace(std::string& text, const std::string& characters) { text = trimRight(text, characters); }

std::string firstCharacters(const std::string& text, int n) {
    return text.substr(0, offsetAfterCharacters(text, n));
}

std::string skipCharacters(const std::string& text, int n) {
    return text.substr(offsetAfterCharacters(text, n));
}

std::string lastCharacters(const std::string& text, int n) {
    // e.g. 5 characters with n = 2 skip the first 3; a negative n skips past the end and gives an
    // empty text.
    const int count = walkedCount(text);
    return count > n ? skipCharacters(text, count - n) : text;
}

std::string dropLastCharacters(const std::string& text, int n) {
    const int count = walkedCount(text);
    // e.g. 5 characters with n = 2 keep the first 3.
    return count > n ? firstCharacters(text, count - n) : std::string();
}

std::string cutFirstCharacters(std::string& text, int n) {
    // A single walk gives the split, so head and the remainder meet at the same boundary.
    const std::size_t split = offsetAfterCharacters(text, n);
    std::string head = text.substr(0, split);
    text.erase(0, split);
    return head;
}

std::string cutLastCharacters(std::string& text, int n) {
    const int count = walkedCount(text);
    // When n covers the whole text, swapping hands back all of it and leaves text empty without a
    // copy.
    if (count <= n) {
        std::string all;
        all.swap(text);
        return all;
    }
    const std::size_t split = offsetAfterCharacters(text, count - n);
    std::string tail = text.substr(split);
    text.erase(split);
    return tail;
}

std::string cutBefore(std::string& text, const std::string& separator) {
    // Without the separator before is the whole text and text ends empty; with an empty separator
    // only before's bytes are dropped.
    std::string before = textBefore(text, separator);
    if (!text.empty()) {
        std::size_t drop = before.size();
        if (drop < text.size() && !separator.empty()) {
            // The separator begins at before's size; moving one character on drops only its first
            // character, e.g. "a::b" with "::" returns "a" and leaves ":b".
            const int next = nextCharacterStart(static_cast<int>(drop), text);
            drop = std::min(text.size(), static_cast<std::size_t>(next));
        }
        text.erase(0, drop);
    }
    return before;
}

std::string cutAfterLast(std::string& text, const std::string& separators) {
    // e.g. "a/b/c" with "/" returns "c" and leaves "a/b", the separator itself being dropped; an
    // empty set makes findLastOf give 0, so the rest after the first character is returned and
    // text is emptied.
    const int p = findLastOf(text, separators, 0);
    if (p < 0) {
        std::string all;
        all.swap(text);
        return all;
    }
    const int next = nextCharacterStart(p, text);
    std::string after = (next < 0 || static_cast<std::size_t>(next) >= text.size()) ? std::string()
                                                                                      : text.substr(next);
    text.erase(static_cast<std::size_t>(p));
    return after;
}

std::string padLeft(const std::string& text, int width, CodeUnit fill) {
    std::string out;
    // A text already at or beyond width gets no fill; e.g. width 5 on a two-character text adds
    // three fill characters.
    for (int i = characterCount(text); i < width; ++i)
        appendCharacter(out, fill);
    return out + text;
}

std::string padRight(const std::string& text, int width, CodeUnit fill) {
    std::string out = text;
    for (int i = characterCount(text); i < width; ++i)
        appendCharacter(out, fill);
    return out;
}

std::string filterDigits(const std::string& text) {
    return filterCharacters(text, [](CodeUnit c) { return isDigit(c); });
}

std::string filterLettersAndDigits(const std::string& text) {
    return filterCharacters(text, [](CodeUnit c) { return isAsciiLetterOrDigit(c); });
}

std::string filterGermanLettersAndDigits(const std::string& text) {
    return filterCharacters(text, [](CodeUnit c) {
        // Only precomposed letters pass; a base vowel followed by a combining mark keeps the vowel
        // and loses the mark.
        return isAsciiLetterOrDigit(c) || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF || c == 0xE4
               || c == 0xF6 || c == 0xFC;
    });
}

int digitSum(const std::string& text) {
    int sum = 0;
    for (int pos = 0; atText(text, pos);) {
        const CodeUnit c = nextCharacter(text, pos);
        // e.g. "a1b23" sums to 6.
        if (isDigit(c))
            sum += c - '0';
    }
    return sum;
}

std::string eraseCharacter(const std::string& text, CodeUnit c) {
    std::string bytes;
    // The character is encoded once so that eraseAll can remove it as a byte sequence.
    appendCharacter(bytes, c);
    return eraseAll(text, bytes);
}

std::string eraseCharacters(const std::string& text, const std::string& characters) {
    std::vector<CodeUnit> set;
    // An empty text, a malformed set or an empty set returns the text unchanged.
    if (text.empty() || !decodeSet(characters, set) || set.empty())
        return text;
    std::string out;
    out.reserve(text.size());
    for (int pos = 0; atText(text, pos);) {
        const int at = pos;
        const CodeUnit c = nextCharacter(text, pos);
        if (!inSet(set, c))
            out.append(text, static_cast<std::size_t>(at), static_cast<std::size_t>((pos < 0 ? static_cast<int>(text.size()) : pos) - at));
    }
    return out;
}

void eraseCharacters(std::string& text, const std::string& characters) {
    text = eraseCharacters(static_cast<const std::string&>(text), characters);
}

std::string reverseCharacters(const std::string& text) {
    std::vector<CodeUnit> list;
    for (int pos = 0; atText(text, pos);) {
        const CodeUnit c = nextCharacter(text, pos);
        // A mark is inserted before the previous entry so that after reversal it again follows its
        // letter; e.g. "J" U+030C "a" is listed as U+030C, "J", "a" and written as "a", "J",
        // U+030C.
        if ((c == combiningCircumflex || c == combiningCaron) && !list.empty())
            list.insert(list.end() - 1, c);
        else
            list.push_back(c);
    }
    std::string out;
    out.reserve(text.size());
    // Output is re-encoded from the code units, not copied from the source bytes.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        appendCharacter(out, *it);
    return out;
}

std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        // Each round searches from just after the previous delimiter; e.g. "a,,b," with "," gives
        // "a", "", "b", "", and an empty or malformed set gives the whole text as one piece.
        const int p = findFirstOf(text, delimiters, static_cast<int>(start));
        if (p < 0) {
            pieces.push_back(text.substr(std::min(start, text.size())));
            return pieces;
        }
        pieces.push_back(text.substr(start, static_cast<std::size_t>(p) - start));
        int next = p;
        nextCharacter(text, next);
        start = next < 0 ? text.size() : static_cast<std::size_t>(next);
    }
}

}}  // namespace quor::util
