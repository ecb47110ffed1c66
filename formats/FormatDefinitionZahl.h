#pragma once
#include "formats/IFormatDefinition.h"
#include "formats/Pattern.h"
#include "runtime/RationalNumber.h"

#include <map>
#include <memory>
#include <string>

namespace varnokrules_35_0 {

struct FormatParameterZahl;

// Field format of whole numbers, decimals and money amounts. Its check
// reports the first violation as a numbered formal error; the error ids
// depend on the family (number, money with cents, money without cents).
class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const FormatParameterZahl& parameter);

    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& key) const override;
    // "0", followed by the separator and the zeros of a fixed-decimals field.
    std::string getBeispielText(const IMetaDataValidierung& meta,
                                const DarstellungsInformation& settings) const override;
    int getFormatArt() const override { return FORMAT_ZAHL; }
    // Whether `wert` is, whole, a sign ('+' required with `plus`, else an optional '-'), one
    // or more ASCII digits and optionally `trenner` followed by one or more digits.
    static bool hatZahlGestalt(const std::string& wert, bool plus, char trenner);
    // The shape of a field's digit pattern: an optional '-', `vorMin` to `vorMax` ASCII digits
    // (-1: any number), then `trenner` with `nachMin` to `nachMax` digits, required (`nach` 2),
    // optional (1) or not allowed (0).
    struct Gestalt {
        int vorMin = 1, vorMax = -1;
        int nach = 0;
        char trenner = 0;
        int nachMin = 0, nachMax = 0;
    };
    // Whether `wert` has the shape, whole.
    static bool hatGestalt(const std::string& wert, const Gestalt& gestalt);
    // Swaps the data kind's separator for the representation's (or back)
    // when the representation names one.
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // By amount.
    int compare(const std::string& a, const std::string& b) const override;

private:
    enum class Familie { Zahl, GeldMitCent, GeldOhneCent };
    int fehlerId(const std::string& key) const;
    int melde(const FormatPruefKontext& kontext, const char* key, char trenner) const;

    bool vorzeichen_, nullErlaubt_, fuehrendeNullen_;
    int vorkommastellen_, nachkommastellen_, maxNachkommastellen_;
    int pruefMinLaenge_, pruefMaxLaenge_;
    bool geld_;
    Familie familie_;
    std::string minWertText_, maxWertText_;
    RationalNumber minWert_, maxWert_;
    std::string nullen_;
    // A pattern of the field, compiled once. A text that does not compile
    // (only possible with inconsistent decimal counts) fails each check that
    // needs it instead of the construction.
    // A pattern that compiles is matched as its shape, without the pattern; the empty
    // pattern matches only the empty text.
    struct FeldMuster {
        std::string text;
        std::unique_ptr<Pattern> muster;
        Gestalt gestalt;
        void setze(const std::string& t, const Gestalt& g);
        bool passt(const std::string& wert) const;
    };
    // [index of the separator] ("." 0, "," 1); empty when not built.
    FeldMuster genaueDezimalen_[2], optionaleDezimalen_[2], dezimalBereich_[2];
    FeldMuster vorkomma_;
    std::map<std::string, boost::any> attribute_;
};

} // namespace varnokrules_35_0
