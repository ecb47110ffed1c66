#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IMetaDataValidierung;

// Maps the sub-area numbers of the data to internal running numbers 1..n,
// handed out in order of first appearance, and back. When the data kind
// names sub-area index fields, the pairs are kept per form instance and the
// external numbers come from those fields' values.
class IndexRenumbering {
public:
    explicit IndexRenumbering(const IMetaDataValidierung* meta);
    virtual ~IndexRenumbering();

    // The internal number for the identifier's data sub-area number, assigning
    // a new one when needed; 0, -2 and fields without sub-areas stay as they are.
    int toInternalUsb(const RtInternalIdentifier& identifier);
    // The data sub-area number for the identifier's internal number; 1 when unknown.
    int toDatenUsb(const RtInternalIdentifier& identifier) const;
    // The external number of an internal number in decimal, "0" when unknown.
    std::string externeNummerText(int intern) const;
    // Records a value of a field with sub-areas (its internal text): the
    // sub-area index field values with per-form-instance numbering, every
    // sub-area number otherwise. An index field value that is no integer is
    // not numbered; it is remembered so that rules can decline to evaluate.
    void registriereIndexfeld(const RtInternalIdentifier& identifier, const std::string& wert);
    // Inserts into `ziel` a copy of every identifier with its sub-area converted.
    void renumber(const std::set<RtInternalIdentifier>& identifier, std::set<RtInternalIdentifier>& ziel);
    // Number of distinct external numbers.
    std::size_t anzahl() const { return externZuIntern_.size(); }
    // The data kind names sub-area index fields.
    bool isJeFormularinstanz() const { return jeFormularinstanz_; }
    // False once a sub-area index field held a value that is no integer.
    bool sindIndexfelderKorrekt() const { return indexfelderKorrekt_; }

private:
    std::string gruppenSchluessel(const RtInternalIdentifier& identifier) const;
    void registriere(const std::string& k, int u, int d);

    std::map<std::string, std::map<int, int>> internZuDaten_;
    std::map<std::string, std::map<int, int>> datenZuIntern_;
    std::map<int, int> internZuExtern_;
    std::map<int, int> externZuIntern_;
    int zaehler_;
    bool jeFormularinstanz_;
    bool indexfelderKorrekt_ = true;
    const IMetaDataValidierung* meta_;
};

} // namespace varnokrules_35_0
