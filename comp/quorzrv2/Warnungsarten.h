#pragma once
#include <map>
#include <string>
#include <vector>

namespace quor::zrv2 {

// Keeps a log proportional to the kinds of mistakes in a document rather than
// to its size. A kind is a warning text with its variable part left out (the
// fixed text before and after it). Of each kind the first `jeArt` warnings are
// to be logged one by one; the rest are only counted, and the summary names
// their number once per kind. For one run on one thread.
class Warnungsarten {
public:
    // Warnings of one kind that are logged one by one.
    static constexpr int kStandardJeArt = 10;

    explicit Warnungsarten(int jeArt = kStandardJeArt) : jeArt_(jeArt) {}

    // Counts a warning vor + ... + nach; true while it is among the first of its kind.
    bool zaehle(const char* vor, const std::string& nach);
    // One line for each kind of which warnings were left out, e.g.
    // "15 weitere Warnungen dieser Art werden nicht einzeln gemeldet: Feld … unbekannt";
    // the counts start again.
    std::vector<std::string> zusammenfassung();

private:
    struct Art {
        int anzahl = 0;
        std::string beschreibung;
    };
    int jeArt_;
    std::map<std::string, Art> arten_;
};

} // namespace quor::zrv2
