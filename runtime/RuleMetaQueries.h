#pragma once

#include <string>

namespace varnokrules_35_0 {

class IMetaDataValidierung;
class IMetaEntity;

// Small metadata questions that the rule operations share, over a field
// path (unique name or path name) and the run's metadata interface.
namespace RuleMetaQueries {

// Number of index levels of the field (its vector of maximum indices).
std::size_t getIndexCount(const std::string& path, const IMetaDataValidierung& meta);
// The field's maximum index at `level`; 0 beyond its levels.
long getMaxIndexAt(const std::string& path, std::size_t level, const IMetaDataValidierung& meta);
// Largest sub-area number of the field's group; -2 when it has none.
int getMaxUsb(const std::string& path, const IMetaDataValidierung& meta);
// The field's unique name (a path beginning with "/" is mapped to it).
const std::string& getUniqueName(const std::string& path, const IMetaDataValidierung& meta);
// Whether the rule set defines the field.
bool hasMetaFeld(const std::string& path, const IMetaDataValidierung& meta);
// Whether the metadata names sub-area index fields.
bool hasUsbIndexFields(const IMetaDataValidierung& meta);
// Whether the field's format is a number format.
bool isNumberField(const std::string& path, const IMetaDataValidierung& meta);
// The assessment year for a year-based data kind, else the application version.
const std::string& getRuleSetVersionText(const IMetaDataValidierung& meta);
// The entity's boolean "TransientField"; false when its value is no bool.
// The entity's refusal of an unknown key propagates.
bool isTransientField(const IMetaEntity& entity);
// Throws ValidatorException with the data kind's application, version text,
// data kind and `message`.
[[noreturn]] void raiseValidatorException(const IMetaDataValidierung& meta, const std::string& message);

} // namespace RuleMetaQueries
} // namespace varnokrules_35_0
