#pragma once

// Stand-ins for the text functions of the utility library until its text
// module is available. Keep this file tiny; it disappears once
// util/ provides replaceAll, toLower, trim, fromString, characterInfo and
// appendCharacter.

#include <cstdint>
#include <string>

#include <boost/algorithm/string/replace.hpp>
#include <boost/lexical_cast.hpp>

namespace quor { namespace util { namespace xml {

inline std::string replaceAll(const std::string& text, const std::string& search,
                              const std::string& replacement) {
    std::string copy = text;
    if (!search.empty()) boost::algorithm::replace_all(copy, search, replacement);
    return copy;
}

inline int parseInt(const std::string& text) { return boost::lexical_cast<int>(text); }

}}}  // namespace quor::util::xml
