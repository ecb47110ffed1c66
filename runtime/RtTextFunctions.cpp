#include "runtime/RtTextFunctions.h"

#include <charconv>

namespace varnokrules_35_0 {

std::string intToString(int n) { return int64ToString(n); }

std::string int64ToString(std::int64_t n)
{
    // to_chars never consults a locale, so no grouping marks can slip in.
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, n).ptr;
    return std::string(puffer, ende);
}

int indexOf(const std::vector<std::string>& texte, const std::string& text)
{
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace varnokrules_35_0
