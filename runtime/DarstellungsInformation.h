#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace varnokrules_35_0 {

// The caller's representation settings: a map from (Schluessel, Parameter)
// to a value text. A setting that was never given reads as "null".
class DarstellungsInformation
{
public:
    // Stores `wert` under the pair, replacing an earlier value; throws
    // std::runtime_error for an empty `schluessel` and leaves the map unchanged.
    void setWert(const std::string& schluessel, const std::string& parameter, const std::string& wert);
    // setWert with the empty parameter.
    void setWert(const std::string& schluessel, const std::string& wert);
    // The stored value, or "null"; the reference lives as long as the entry
    // (or the process, for "null").
    const std::string& getWert(const std::string& schluessel, const std::string& parameter) const;
    // getWert with the empty parameter.
    const std::string& getWert(const std::string& schluessel) const;
    // Whether no setting was given.
    bool empty() const { return werte_.empty(); }
    // Calls f(schluessel, parameter, wert) for every setting, by key, then parameter.
    template <typename F>
    void fuerJedenWert(F&& f) const
    {
        for (const auto& e : werte_)
            f(e.first.first, e.first.second, e.second);
    }

private:
    using Paar = std::pair<std::string, std::string>;
    using PaarSicht = std::pair<std::string_view, std::string_view>;
    // Orders by key, then parameter, bytewise; compares with views without copying the texts.
    struct Ordnung
    {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            const int c = std::string_view(a.first).compare(std::string_view(b.first));
            return c != 0 ? c < 0 : std::string_view(a.second) < std::string_view(b.second);
        }
    };

    std::map<Paar, std::string, Ordnung> werte_;
};

} // namespace varnokrules_35_0
