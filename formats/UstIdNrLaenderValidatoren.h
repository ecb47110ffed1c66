/*
 * Declares the national VAT-id rule classes, each produced by one macro call that derives it from
 * IUstIdNrValidator and UstIdNrValidatorBase, declares its check override and returns a fixed code
 * from getLaenderkuerzel. The registry builds one object of each class and files it under that
 * code, so the code string is the lookup key. The macro is undefined at the end so its name does
 * not leak into files that include this header.
 */
#pragma once
#include "formats/IUstIdNrValidator.h"

namespace varnokrules_35_0 {

// The national VAT-id rules, one class per member state. Each tests the number
// written without its country code and answers false for anything it cannot read.

#define VARNOK_USTID_LAENDERREGEL(Klasse, Kuerzel)                               \
    class Klasse : public IUstIdNrValidator, public UstIdNrValidatorBase {       \
    public:                                                                      \
        bool check(const std::string& nummer) const override;                    \
        std::string getLaenderkuerzel() const override { return Kuerzel; }        \
    };

// The second macro argument becomes the registry key; two classes sharing a code would leave only
// the first one findable, since the registry inserts with map emplace.
VARNOK_USTID_LAENDERREGEL(AustriaValidator, "AT")
VARNOK_USTID_LAENDERREGEL(BelgienValidator, "BE")
VARNOK_USTID_LAENDERREGEL(BritannienValidator, "GB")
VARNOK_USTID_LAENDERREGEL(BulgarienValidator, "BG")
VARNOK_USTID_LAENDERREGEL(DaenemarkValidator, "DK")
VARNOK_USTID_LAENDERREGEL(DeutschlandValidator, "DE")
VARNOK_USTID_LAENDERREGEL(EstlandValidator, "EE")
VARNOK_USTID_LAENDERREGEL(FinnlandValidator, "FI")
VARNOK_USTID_LAENDERREGEL(FrankreichValidator, "FR")
VARNOK_USTID_LAENDERREGEL(GriechenlandValidator, "EL")
VARNOK_USTID_LAENDERREGEL(IrlandValidator, "IE")
VARNOK_USTID_LAENDERREGEL(ItalienValidator, "IT")
VARNOK_USTID_LAENDERREGEL(KroatienValidator, "HR")
VARNOK_USTID_LAENDERREGEL(LettlandValidator, "LV")
VARNOK_USTID_LAENDERREGEL(LitauenValidator, "LT")
VARNOK_USTID_LAENDERREGEL(LuxemburgValidator, "LU")
VARNOK_USTID_LAENDERREGEL(MaltaValidator, "MT")
VARNOK_USTID_LAENDERREGEL(NiederlandeValidator, "NL")
VARNOK_USTID_LAENDERREGEL(PolenValidator, "PL")
VARNOK_USTID_LAENDERREGEL(PortugalValidator, "PT")
VARNOK_USTID_LAENDERREGEL(RumaenienValidator, "RO")
VARNOK_USTID_LAENDERREGEL(SchwedenValidator, "SE")
VARNOK_USTID_LAENDERREGEL(SlowakeiValidator, "SK")
VARNOK_USTID_LAENDERREGEL(SlowenienValidator, "SI")
VARNOK_USTID_LAENDERREGEL(SpanienValidator, "ES")
VARNOK_USTID_LAENDERREGEL(TschechienValidator, "CZ")
VARNOK_USTID_LAENDERREGEL(UngarnValidator, "HU")
VARNOK_USTID_LAENDERREGEL(ZypernValidator, "CY")

#undef VARNOK_USTID_LAENDERREGEL

} // namespace varnokrules_35_0
