#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IIdentifier;
class IMetaDatenartVZApp;
class IMetaFeld;

// An identifier handed over by address; the map does not own it.
using PIIdentifier = const IIdentifier*;
// The caller's field values of a transfer, keyed by identifier address.
using CallerValueMap = std::map<PIIdentifier, std::string>;
// The transfer's own value map: one entry per distinct (path, sub-area, indices).
using TransferValueMap = std::map<RtInternalIdentifier, std::string>;

// A new identifier (caller owns it) from the text form P[1,2]; sub-area -2. A text without
// "[" or without indices raises runtime_error; a non-numeric index raises bad_lexical_cast.
IIdentifier* parseExternalIdentifier(const std::string& text);
// Appends one new identifier (caller owns them) per ";"-separated element; "" appends none.
void parseExternalIdentifierList(const std::string& text, std::vector<IIdentifier*>& ziel);
// Appends one identifier per ";"-separated element; "" appends none.
void parseInternalIdentifierList(const std::string& text, std::vector<RtInternalIdentifier>& ziel);
// Fills `ziel` from the caller's map; of two entries with equal identifiers the first in
// pointer order stays.
void toTransferValueMap(const CallerValueMap& werte, TransferValueMap& ziel);
// Raises runtime_error at the first entry that is blank, names an unknown field, has the wrong
// number of indices or a value the field rejects.
void checkValueMap(const TransferValueMap& werte, const IMetaDatenartVZApp& meta);
// Raises when the field is unknown, its index count is wrong or the value is not valid.
void checkFieldValue(const RtInternalIdentifier& id, const IMetaDatenartVZApp& meta, const std::string& wert);
// Raises when the identifier has not 2 (unique names) or one index per "/" of its path.
void checkIndexCount(const RtInternalIdentifier& id, bool eindeutigeNamen);
// The decimal sum of the texts (empty and "null" skipped) in the field's separator and with
// at least its number of decimals.
std::string sumNumberTexts(const IMetaFeld& feld, const std::vector<std::string>& texte);
// Drops trailing "0" after the decimal separator while more than `minimum` decimals remain,
// and a separator left at the end.
std::string trimTrailingZeros(const std::string& text, int minimum);
// The field with this path in the metadata, or null.
const IMetaFeld* lookupMetaFeld(const std::string& pfad, const IMetaDatenartVZApp& meta);
// The largest index of the identifier, at least 1.
int maxIndex(const RtInternalIdentifier& id);
// The largest index of the identifier, at least 1.
int maxIndex(const IIdentifier& id);
// Adds the index vector of every entry whose value is neither empty nor "null".
void collectIndexVectors(const TransferValueMap& werte, std::set<std::vector<int>>& ziel);
// Adds maxIndex of every entry whose value is neither empty nor "null".
void collectMaxIndices(const TransferValueMap& werte, std::set<int>& ziel);
// Whether a member of the set equals the identifier (path, sub-area and indices).
bool containsEqualIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier* id);

} // namespace varnokrules_35_0
