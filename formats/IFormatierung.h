#pragma once
#include <string>

namespace varnokrules_35_0 {

// Surface format of the tax numbers of one Land, as the host's tax-number
// data describe it. Prefix and separators are regular-expression text: they
// are spliced unchanged into the pattern that reads a surface-form number.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;
    // Number of digits of the district number (B).
    virtual int getStellenBezirk() const = 0;
    // Number of tax-office digits written in the surface form (F).
    virtual int getStellenFinanzamt() const = 0;
    // Third integer of the host's format record; no check reads it.
    virtual int getZahlwert3() const = 0;
    // Number of digits of the distinguishing number (U); B + U = 7.
    virtual int getStellenUnterscheidungsnummer() const = 0;
    // Text before the tax-office digits (regular-expression text).
    virtual const std::string& getPraefix() const = 0;
    // Separator after the tax-office digits (regular-expression text).
    virtual const std::string& getTrenner1() const = 0;
    // Separator after the district number (regular-expression text).
    virtual const std::string& getTrenner2() const = 0;
    // Separator before the check digit (regular-expression text).
    virtual const std::string& getTrenner3() const = 0;
};

} // namespace varnokrules_35_0
