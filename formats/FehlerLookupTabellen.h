#pragma once

#include <cstddef>

// Raw message tables behind the formal-error lookups; only the lookups read
// them.

namespace varnokrules_35_0 {
namespace fehlertabellen {

// Highest formal error id that has a message.
constexpr int kAnzahlFehlerIds = 85;

// Default message of each id; index 0 is the empty text of id 0.
extern const char* const kStandardTexte[kAnzahlFehlerIds + 1];

// An id whose message differs in the alternative wording.
struct AlternativText {
    int id;
    const char* text;
};
extern const AlternativText kAlternativTexte[];
extern const std::size_t kAnzahlAlternativTexte;

// The one predefined-type key whose message differs in the alternative
// wording (for every verifier id other than 0), and that message.
extern const char* const kAlternativSchluessel;
extern const char* const kAlternativSchluesselText;

// Message of a (key, verifier id) pair; id 0 stands for every id but 0.
struct VordefiniertText {
    const char* key;
    int id;
    const char* text;
};
extern const VordefiniertText kVordefiniertTexte[];
extern const std::size_t kAnzahlVordefiniertTexte;

}  // namespace fehlertabellen
}  // namespace varnokrules_35_0
