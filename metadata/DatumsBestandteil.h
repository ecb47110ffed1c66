#pragma once

namespace varnokrules_35_0 {

// One part of a date: its format letter and the text that marks it as
// unknown in a partly known date.
struct DatumsBestandteil {
    char buchstabe;
    const char* unbekannt;

    // The part named by an order letter: 'T' day, 'M' month, 'J' year;
    // throws std::runtime_error "Unerlaubte Eingabe " + letter otherwise.
    static const DatumsBestandteil& fromReihenfolgeBuchstabe(char buchstabe);
};

// The day ('d', "00"), the month ('M', "00") and the year ('y', "0000").
inline constexpr DatumsBestandteil kTag{'d', "00"};
inline constexpr DatumsBestandteil kMonat{'M', "00"};
inline constexpr DatumsBestandteil kJahr{'y', "0000"};

inline bool operator==(const DatumsBestandteil& a, const DatumsBestandteil& b) { return a.buchstabe == b.buchstabe; }
inline bool operator!=(const DatumsBestandteil& a, const DatumsBestandteil& b) { return !(a == b); }

}  // namespace varnokrules_35_0
