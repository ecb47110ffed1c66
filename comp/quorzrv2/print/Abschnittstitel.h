#pragma once
#include <string>

namespace quor::zrv2 {

// The heading a print-out sets above the fields of a form's section, made
// from the section's container name: "_" between words becomes a blank, "__"
// a hyphen before "und" ("Kranken__und_Pflegeversicherung" reads
// "Kranken- und Pflegeversicherung"), "Paragraph_" the sign "§ ",
// "Person_Ehemann" "Person / Ehemann", the ASCII spellings "ae", "oe", "ue"
// their umlauts (not "ue" after "a", "e" or "q": "Steuer", "neue", "Quelle")
// and "ausser", "aeusser", "maessig" their "ß"; the first letter is upper
// case. Names that read wrong so have their heading in a table (the notice
// of the assessment, hyphenated compounds, abbreviations). An empty name
// gives an empty heading.
std::string abschnittstitel(const std::string& name);

} // namespace quor::zrv2
