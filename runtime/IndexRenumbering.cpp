/*
 * Hands out internal sub-area numbers from one shared counter. Without sub-area index fields, each
 * data sub-area number is its own external number and is mapped once for the run. With them, each
 * form instance keeps its own data-to-internal map, and registriereIndexfeld links data numbers
 * through the index field's integer value, so equal values in different form instances share one
 * internal number. toDatenUsb and externeNummerText read the maps back.
 */
#include "runtime/IndexRenumbering.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "metadata/IMetaDataValidierung.h"
#include "runtime/RtPfad.h"

namespace varnokrules_35_0 {

IndexRenumbering::IndexRenumbering(const IMetaDataValidierung* meta)
    : zaehler_(0), jeFormularinstanz_(meta && !meta->getUsbIndexFeldnamen().empty()), meta_(meta)
{
}

IndexRenumbering::~IndexRenumbering() = default;

std::string IndexRenumbering::gruppenSchluessel(const RtInternalIdentifier& identifier) const
{
    std::string k = rtpfad::formular(meta_->getPfadName(identifier.getPath()));
    if (jeFormularinstanz_) {
        const IndexVector& indices = identifier.getIndices();
        // The instance is the first index, with 0 or no index read as 1: for form part F, indices
        // [0,2] give F$1 and [3,2] give F$3.
        int instanz = indices.empty() || indices[0] == 0 ? 1 : indices[0];
        k += "$" + std::to_string(instanz);
    }
    return k;
}

int IndexRenumbering::toInternalUsb(const RtInternalIdentifier& identifier)
{
    int u = identifier.getUsbIndex();
    // A maximum sub-area of -2 in the metadata means the field has no sub-areas, so the value is
    // kept.
    if (u == 0 || u == -2 || meta_->getMaxUsb(identifier.getPath()) == -2)
        return u;
    std::string k = gruppenSchluessel(identifier);
    int n;
    if (jeFormularinstanz_) {
        // Only a number already registered for this group is reused. Any other data number gets a
        // fresh internal number, so earlier registriereIndexfeld calls decide which numbers are
        // shared.
        auto gruppe = datenZuIntern_.find(k);
        if (gruppe != datenZuIntern_.end() && gruppe->second.count(u))
            return gruppe->second[u];
        n = ++zaehler_;
    } else {
        // One pair per data number for the whole run: sub-area 7 seen first becomes 1, a later 3
        // becomes 2, and 7 in another form is again 1.
        auto found = externZuIntern_.find(u);
        if (found != externZuIntern_.end()) {
            n = found->second;
        } else {
            n = ++zaehler_;
            internZuExtern_[n] = u;
            externZuIntern_[u] = n;
        }
    }
    std::map<int, int>& datenZuIntern = datenZuIntern_[k];
    // The first internal number stored for a data number in a group stays.
    if (!datenZuIntern.count(u)) {
        internZuDaten_[k][n] = u;
        datenZuIntern[u] = n;
    }
    return n;
}

int IndexRenumbering::toDatenUsb(const RtInternalIdentifier& identifier) const
{
    int n = identifier.getUsbIndex();
    if (n == 0 || n == -2)
        return n;
    if (jeFormularinstanz_) {
        auto gruppe = internZuDaten_.find(gruppenSchluessel(identifier));
        // An unknown group or number reads as sub-area 1.
        if (gruppe == internZuDaten_.end())
            return 1;
        auto found = gruppe->second.find(n);
        return found == gruppe->second.end() ? 1 : found->second;
    }
    auto found = internZuExtern_.find(n);
    return found == internZuExtern_.end() ? 1 : found->second;
}

std::string IndexRenumbering::externeNummerText(int intern) const
{
    auto found = internZuExtern_.find(intern);
    return found == internZuExtern_.end() ? std::string("0") : std::to_string(found->second);
}

void IndexRenumbering::registriere(const std::string& k, int u, int d)
{
    int c;
    // External number d maps to one internal number across all groups; the group's pair is then
    // set, overwriting any earlier pair for u.
    auto found = externZuIntern_.find(d);
    if (found != externZuIntern_.end()) {
        c = found->second;
    } else {
        c = ++zaehler_;
        externZuIntern_[d] = c;
        internZuExtern_[c] = d;
    }
    internZuDaten_[k][c] = u;
    datenZuIntern_[k][u] = c;
}

void IndexRenumbering::registriereIndexfeld(const RtInternalIdentifier& identifier, const std::string& wert)
{
    int u = identifier.getUsbIndex();
    // Values without a sub-area number would otherwise consume an internal
    // number and leave a gap in the numbering.
    if (u == 0 || u == -2)
        return;
    std::string k = gruppenSchluessel(identifier);
    if (!jeFormularinstanz_) {
        registriere(k, u, u);
        return;
    }
    const std::vector<std::string>& namen = meta_->getUsbIndexFeldnamen();
    const std::string& pfad = identifier.getPath();
    if (std::find(namen.begin(), namen.end(), pfad) == namen.end() &&
        std::find(namen.begin(), namen.end(), rtpfad::letzteKomponente(pfad)) == namen.end())
        return;
    // The value comes from the declaration: a text that is no integer must
    // not end the run, it only makes the sub-area numbering incomplete.
    int d = 0;
    if (!boost::conversion::try_lexical_convert(wert, d)) {
        indexfelderKorrekt_ = false;
        return;
    }
    // The first data sub-area registered for an internal number in a group is kept. If F$1
    // sub-area 2 holds 10, it gets c 1, and a later F$1 sub-area holding 10 is ignored; F$2
    // sub-area 1 holding 10 maps to the same c.
    auto global = externZuIntern_.find(d);
    if (global != externZuIntern_.end()) {
        auto gruppe = internZuDaten_.find(k);
        if (gruppe != internZuDaten_.end() && gruppe->second.count(global->second))
            return;
    }
    registriere(k, u, d);
}

void IndexRenumbering::renumber(const std::set<RtInternalIdentifier>& identifier,
                                std::set<RtInternalIdentifier>& ziel)
{
    // Identifiers are converted in set order, which decides which new sub-areas get the lower
    // internal numbers; copies that become equal collapse in ziel.
    for (const RtInternalIdentifier& id : identifier) {
        RtInternalIdentifier copy(id);
        copy.setUsbIndex(toInternalUsb(id));
        ziel.insert(std::move(copy));
    }
}

} // namespace varnokrules_35_0
