/*
 * Holds what the generated code says about one source data kind and turns its referenced-field
 * list into identifier objects that it owns. The constructor fills referenziert_, and the
 * destructor deletes every identifier in it.
 */
#include "metadata/QuelldatenartBeschreibung.h"

#include <vector>

#include "metadata/TransferWerte.h"
#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

QuelldatenartBeschreibung::QuelldatenartBeschreibung(std::string name, std::string langName, int vz,
                                                     std::string appVersion, std::string version,
                                                     std::string branchUrsprung, bool vzBasiert, bool utf8,
                                                     char dezimaltrenner, const std::string& referenzierteFelder)
    : name_(std::move(name)), langName_(std::move(langName)), vz_(vz), appVersion_(std::move(appVersion)),
      version_(std::move(version)), branchUrsprung_(std::move(branchUrsprung)), vzBasiert_(vzBasiert),
      dezimaltrenner_(dezimaltrenner), utf8_(utf8) {
    std::vector<IIdentifier*> ids;
    // If parsing throws, the destructor never runs, so the identifiers parsed before the failure
    // are deleted here before the exception is passed on.
    try {
        parseExternalIdentifierList(referenzierteFelder, ids);
    } catch (...) {
        for (IIdentifier* id : ids) delete id;
        throw;
    }
    for (IIdentifier* id : ids) {
        if (!referenziert_.insert(id).second) delete id;
    }
}

QuelldatenartBeschreibung::~QuelldatenartBeschreibung() {
    for (const IIdentifier* id : referenziert_) delete id;
}

} // namespace varnokrules_35_0
