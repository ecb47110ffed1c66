#pragma once
#include "host/iface/IHersteller.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace quor::plugin2::standin {

// The rule of one kind of test.
struct HerstellerRegel {
    // Shortest and longest accepted text, in bytes.
    std::size_t minLaenge = 1;
    std::size_t maxLaenge = 5;
    // Only the digits 0 to 9 are accepted.
    bool nurZiffern = true;
    // Texts refused even when they fit the rule.
    std::set<std::string> gesperrt;
};

// What the stand-in manufacturer register accepts, per kind of test. The
// default knows kind 4 (short keys and manufacturer ids): 1 to 5 digits.
struct HerstellerRegeln {
    HerstellerRegeln();
    std::map<int, HerstellerRegel> regeln;
};

// Tests the last text set against the rule of the asked kind; a kind without
// a rule answers false.
class QUOR_HOST_API Hersteller : public iface::IHersteller {
public:
    explicit Hersteller(const HerstellerRegeln& regeln = HerstellerRegeln()) : regeln_(regeln) {}
    void setText(const std::string& text) override { text_ = text; }
    bool test(int art) override;

private:
    HerstellerRegeln regeln_;
    std::string text_;
};

} // namespace quor::plugin2::standin
