#pragma once

namespace varnokrules_35_0 {

// Marker interface of the lookups that know the verifier error ids of the
// predefined field types.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;
};

}  // namespace varnokrules_35_0
