/*
 * Splits path names at "/" by plain byte searches. The form is the text between the first and
 * second "/", the depth is the count of "/", and prefixes and last components are cut at a chosen
 * "/".
 */
#include "runtime/RtPfad.h"

#include <algorithm>

namespace varnokrules_35_0 {
namespace rtpfad {

std::string formular(const std::string& pfadName)
{
    std::string::size_type first = pfadName.find('/');
    if (first == std::string::npos)
        return pfadName;
    std::string::size_type next = pfadName.find('/', first + 1);
    // For "/Form/Section/0100001", first is 0 and next is 5, so substr(1, 4) gives "Form". Without
    // a second "/", the rest after the first is returned.
    return pfadName.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

std::size_t tiefe(const std::string& pfadName)
{
    return static_cast<std::size_t>(std::count(pfadName.begin(), pfadName.end(), '/'));
}

std::string bisZumSchraegstrich(const std::string& pfadName, std::size_t n)
{
    std::string::size_type pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = pfadName.find('/', i == 0 ? 0 : pos + 1);
        if (pos == std::string::npos)
            return pfadName;
    }
    // For n = 2 on "/Form/Section", the finds give 0 and then 5, so the result is "/Form". n = 0
    // skips the loop and gives "".
    return pfadName.substr(0, pos);
}

std::string letzteKomponente(const std::string& pfadName)
{
    std::string::size_type pos = pfadName.rfind('/');
    return pos == std::string::npos ? pfadName : pfadName.substr(pos + 1);
}

} // namespace rtpfad
} // namespace varnokrules_35_0
