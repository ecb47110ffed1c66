#pragma once

#include <cstddef>
#include <string>

namespace varnokrules_35_0 {
namespace rtpfad {

// Path names begin with "/": "/Form/Section/0100001".

// The form of a path name: the text between the first "/" and the next one.
std::string formular(const std::string& pfadName);
// The number of "/" in the text.
std::size_t tiefe(const std::string& pfadName);
// The text before the n-th "/" (1-based); the whole text when it has fewer.
std::string bisZumSchraegstrich(const std::string& pfadName, std::size_t n);
// The text after the last "/" (the whole text when there is none).
std::string letzteKomponente(const std::string& pfadName);

} // namespace rtpfad
} // namespace varnokrules_35_0
