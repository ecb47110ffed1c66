/*
 * Builds the map from country code to VAT-id rule once and answers lookups from it. The
 * constructor creates one object of each national rule, asks each for its code and moves it into
 * the map, which then owns it. find reaches the map only through instanz, so the first find call
 * triggers construction inside a function-local static, which C++ initialises once even under
 * concurrent callers. After that the map is never changed.
 */
#include "formats/UstIdNrValidatorRegistry.h"

#include "formats/UstIdNrLaenderValidatoren.h"

namespace varnokrules_35_0 {

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
    // The member states and their rules. Greece is known as "EL" only.
    std::unique_ptr<IUstIdNrValidator> regeln[] = {
        std::make_unique<AustriaValidator>(),     std::make_unique<BelgienValidator>(),
        std::make_unique<BritannienValidator>(),  std::make_unique<BulgarienValidator>(),
        std::make_unique<DaenemarkValidator>(),   std::make_unique<DeutschlandValidator>(),
        std::make_unique<EstlandValidator>(),     std::make_unique<FinnlandValidator>(),
        std::make_unique<FrankreichValidator>(),  std::make_unique<GriechenlandValidator>(),
        std::make_unique<IrlandValidator>(),      std::make_unique<ItalienValidator>(),
        std::make_unique<KroatienValidator>(),    std::make_unique<LettlandValidator>(),
        std::make_unique<LitauenValidator>(),     std::make_unique<LuxemburgValidator>(),
        std::make_unique<MaltaValidator>(),       std::make_unique<NiederlandeValidator>(),
        std::make_unique<PolenValidator>(),       std::make_unique<PortugalValidator>(),
        std::make_unique<RumaenienValidator>(),   std::make_unique<SchwedenValidator>(),
        std::make_unique<SlowakeiValidator>(),    std::make_unique<SlowenienValidator>(),
        std::make_unique<SpanienValidator>(),     std::make_unique<TschechienValidator>(),
        std::make_unique<UngarnValidator>(),      std::make_unique<ZypernValidator>(),
    };
    for (std::unique_ptr<IUstIdNrValidator>& regel : regeln) {
        // The code is copied into a local before the pointer is handed to emplace, so the key does
        // not depend on a moved-from pointer.
        const std::string kuerzel = regel->getLaenderkuerzel();
        regeln_.emplace(kuerzel, std::move(regel));
    }
}

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::instanz() {
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::find(const std::string& laenderkuerzel) {
    const auto& regeln = instanz().regeln_;
    const auto it = regeln.find(laenderkuerzel);
    // Lookup is exact and case-sensitive: "GR" or a lowercase "de" gives null.
    return it == regeln.end() ? nullptr : it->second.get();
}

} // namespace varnokrules_35_0
