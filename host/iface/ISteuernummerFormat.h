#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// Surface format of the tax numbers of one Land as the host's tax-number
// service answers it. Prefix and separators are regular-expression text.
// Slot order (ints first, then texts) is what the plug-in copies.
class QUOR_HOST_API ISteuernummerFormat {
public:
    virtual ~ISteuernummerFormat() = default;
    // Digits of the district number (B).
    virtual int getStellenBezirk() const = 0;
    // Tax-office digits written in the surface form (F).
    virtual int getStellenFinanzamt() const = 0;
    // Number of digits of the whole surface form (prefix digits included).
    virtual int getStellenGesamt() const = 0;
    // Digits of the distinguishing number (U).
    virtual int getStellenUnterscheidungsnummer() const = 0;
    // Text before the tax-office digits.
    virtual const std::string& getPraefix() const = 0;
    // Separator after the tax-office digits.
    virtual const std::string& getTrenner1() const = 0;
    // Separator after the district number.
    virtual const std::string& getTrenner2() const = 0;
    // Separator before the check digit.
    virtual const std::string& getTrenner3() const = 0;
};

} // namespace quor::plugin2::iface
