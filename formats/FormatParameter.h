#pragma once
#include <cstdint>

// Layouts of the format parameter records that generated field records point
// to, one per format kind. They are constant data of the program: texts are
// zero-terminated UTF-8, lists are null-terminated arrays of texts.

namespace varnokrules_35_0 {

// Kind 0: whole numbers, decimals and money amounts.
struct FormatParameterZahl {
    bool vorzeichen;             // a minus sign is allowed
    bool nullErlaubt;            // the value zero is allowed
    bool fuehrendeNullen;        // leading zeros are allowed
    int32_t vorkommastellen;     // max digits before the separator; -1 no limit
    int32_t nachkommastellen;    // required decimal places; 0 whole; -1 not given
    int32_t maxNachkommastellen; // max decimal places; -1 not given
    int32_t pruefMinLaenge;      // enforced minimum text length; -1 none
    int32_t minLaenge;           // minimum length reported as attribute
    int32_t pruefMaxLaenge;      // enforced maximum text length; -1 none
    int32_t maxLaenge;           // maximum length reported as attribute
    bool geldbetrag;             // the field is a money amount
    const char* minWert;         // smallest allowed value ("." or ","), may be empty or null
    const char* maxWert;         // largest allowed value, may be empty or null
};

// Kind 1: free text.
struct FormatParameterString {
    int32_t pruefMinLaenge;  // enforced minimum length; -1 none
    int32_t pruefMaxLaenge;  // enforced maximum length; below 1 none
    int32_t minLaenge;       // minimum length as the metadata reports it
    int32_t maxLaenge;       // maximum length as the metadata reports it
    const char* muster;      // regular expression the whole value must match; may be empty
    const char* fehlertext;  // the field's own error text; may be empty
    bool zeilenumbruch;      // line breaks allowed
    bool noValueValidation;  // only presence counts, the value is not checked
};

// Kind 7: closed list of values.
struct FormatParameterEnumeration {
    const char* fehlertext;                  // the field's own error text
    const char* const* werte;                // internal values, null-terminated
    const char* const* oberflaechenwerte;    // display values, same order and length
    const char* const* kategorieNamen;       // category names, null-terminated, or null
    const char* const* kategorieTexte;       // values x categories texts, value-major, or null
    const char* sValue;                      // SValue attribute
};

// Kind 8: open list of values (any text up to the maximum length).
struct FormatParameterNichtAbgeschlosseneEnumeration {
    int32_t maxLaenge;        // maximum length
    const char* const* werte; // proposed values, null-terminated
};

// Kind 2: a single, possibly partly known, date.
struct FormatParameterDatum {
    const char* format;      // e.g. "dd.MM.yyyy", "dd.MM.", "MM"
    bool check1900;          // years before 1900 are rejected
    int32_t teilBekanntArt;  // 0 Bekannt, 1 TagOptional, 2 MonatOptional, 3 JahrOptional
};

// Kind 3: a date range.
struct FormatParameterDatumBereich {
    const char* format;        // format of one date, e.g. "dd.MM"
    bool check1900;            // begin years before 1900 are rejected
    const char* trenner;       // separator between the dates, "-"
    int32_t jahresWechselArt;  // 0 none, 1 end in next year, 2 begin in previous year
};

// Kind 4: check box with a single yes text.
struct FormatParameterJa {
    const char* wertWahr;
};

// Kind 5: yes or no text.
struct FormatParameterJaNein {
    const char* wertWahr;
    const char* wertFalsch;
};

// Kind 6: predefined type such as "IBAN" or "Steuernummer".
struct FormatParameterVordefiniert {
    int32_t minLaenge;     // 0 or less: none
    int32_t maxLaenge;     // below 1: none
    const char* typName;   // one of the predefined type names
};

} // namespace varnokrules_35_0
