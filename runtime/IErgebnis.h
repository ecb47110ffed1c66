#pragma once

#include <string>

#include "runtime/RtExternalIdentifier.h"

namespace varnokrules_35_0 {

class IIdentifier;

// Where a run puts its findings. Category 1 is a value error, any other an
// omission error; every finding of this runtime carries category 1.
class IErgebnis {
public:
    virtual ~IErgebnis() {}

    // Records a hint of rule `regelName` under `schluessel` (finding key or rule
    // number) on `feld`. The sets are: the fields the rule's metadata references
    // at the finding's point, an always empty set, and those of the first whose
    // indices hold -5. The runtime ignores the answer.
    virtual bool addHinweis(const std::string& regelName, const std::string& schluessel,
                            const IIdentifier& feld, const std::string& meldung, int kategorie,
                            const ExternalIdentifierSet& referenziert,
                            const ExternalIdentifierSet& leer,
                            const ExternalIdentifierSet& unbestimmt) = 0;
    // Records an error; arguments as for addHinweis.
    virtual bool addFehler(const std::string& regelName, const std::string& schluessel,
                           const IIdentifier& feld, const std::string& meldung, int kategorie,
                           const ExternalIdentifierSet& referenziert,
                           const ExternalIdentifierSet& leer,
                           const ExternalIdentifierSet& unbestimmt) = 0;
    // Number of errors of the category added so far; 0 for a category never added.
    virtual int count(int kategorie) const = 0;
};

} // namespace varnokrules_35_0
