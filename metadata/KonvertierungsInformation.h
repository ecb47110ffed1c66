#pragma once

#include <string>

namespace varnokrules_35_0 {

// Conversion kinds of a value transformation. The codes are fixed by the generated
// transfer tables (note 5, 6, 7: rounding up, down, to nearest, each with a sign change).
namespace Konvertierungsart {
constexpr int RUNDEN = 0;
constexpr int AUFRUNDEN = 1;
constexpr int ABRUNDEN = 2;
constexpr int TRUNCATE = 3;
constexpr int VORZEICHEN_WECHSEL = 4;
constexpr int AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5;
constexpr int ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6;
constexpr int RUNDEN_UND_VORZEICHEN_WECHSEL = 7;
constexpr int WERTE_ZUORDNUNG = 8;
constexpr int FOLGE_JAHR = 9;
constexpr int KONSTANTE_ZUORDNUNG = 10;
constexpr int NONE = 11;
} // namespace Konvertierungsart

// What one value transformation is told: the kind, the constant of a constant mapping and
// whether a negative number result becomes zero.
class KonvertierungsInformation {
public:
    // Kind only: empty parameter, negative values stay.
    explicit KonvertierungsInformation(int art) : art_(art) {}
    // All three fields.
    KonvertierungsInformation(int art, std::string parameter, bool negativAufNull)
        : art_(art), parameter_(std::move(parameter)), negativAufNull_(negativAufNull) {}
    // A constant mapping to this text.
    explicit KonvertierungsInformation(const std::string& konstante)
        : art_(Konvertierungsart::KONSTANTE_ZUORDNUNG), parameter_(konstante) {}

    // The conversion kind code.
    int getKonvertierungsart() const { return art_; }
    // The constant of a constant mapping (other kinds ignore it).
    const std::string& getParameter() const { return parameter_; }
    // Whether a number result with a minus sign becomes zero.
    bool isNegativAufNull() const { return negativAufNull_; }

private:
    int art_;
    std::string parameter_;
    bool negativAufNull_ = false;
};

} // namespace varnokrules_35_0
