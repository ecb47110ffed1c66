#pragma once

#include <set>

#include "runtime/CheckCommand.h"
#include "runtime/IApplikationsBed.h"
#include "runtime/IIdentifier.h"
#include "runtime/IValidatorIntern.h"

namespace varnokrules_35_0 {

class IDaten;
class IErgebnis;

// One validation run: formal check, continue test by check mode, then the
// rule set over a rule context. The generated validator creates one per call,
// runs one entry operation and destroys it. Nothing is caught here: an
// exception of the formal check, the store or the rule set leaves the run.
class ValidationCommand : public CheckCommand {
public:
    // See CheckCommand; rule set, metadata and logger are not owned.
    ValidationCommand(IValidatorIntern* regelmenge, const ValidierungsModus& modus, IMetaDataValidierung* meta,
                      ILogger* logger);
    ~ValidationCommand() override;

    // Full check of `daten`; findings go to `ergebnis`.
    void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);
    // Partial check of the fields and groups named by `felder` (caller's identifiers).
    void check(IDaten* daten, const IIdentifierSet& felder, const ApplikationsBedingungen& bedingungen,
               IErgebnis& ergebnis);

    // The fields of a partial check by path for the rule set: where several
    // relevant identifiers share a path, differing indices and sub-areas become 0.
    static RelevanteFelder relevanteFelder(const std::set<RtInternalIdentifier>& relevante);

private:
    // Adds `gruppe` (a group identifier) expanded into its fields and
    // sub-groups, depth first and fields first, to `ziel`.
    void expandiereGruppe(const RtInternalIdentifier& gruppe, std::set<RtInternalIdentifier>& ziel,
                          std::vector<std::string>& pfade) const;
};

} // namespace varnokrules_35_0
