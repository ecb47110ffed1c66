/*
 * Forwards small metadata questions to IMetaDataValidierung, mapping a path to its unique name
 * first where the metadata is asked by that name. Failures are turned into a ValidatorException
 * carrying the version text. No state is kept, so every call asks the metadata again.
 */
#include "runtime/RuleMetaQueries.h"

#include <boost/any.hpp>

#include "formats/FormatDefinitionZahl.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/IMetaEntity.h"
#include "runtime/Exceptions.h"

namespace varnokrules_35_0 {
namespace RuleMetaQueries {

std::size_t getIndexCount(const std::string& path, const IMetaDataValidierung& meta)
{
    return meta.getMaxIndicesFeld(getUniqueName(path, meta)).size();
}

long getMaxIndexAt(const std::string& path, std::size_t level, const IMetaDataValidierung& meta)
{
    const std::vector<long> maxima = meta.getMaxIndicesFeld(getUniqueName(path, meta));
    // Levels past the vector answer 0: maxima {5, 3} with level 2 gives 0.
    return level < maxima.size() ? maxima[level] : 0;
}

int getMaxUsb(const std::string& path, const IMetaDataValidierung& meta)
{
    const bool absolute = !path.empty() && path[0] == '/';
    // Only a path that begins with "/" and that the metadata knows is mapped to its unique name.
    // Any other text goes to getMaxUsb unchanged.
    return meta.getMaxUsb(absolute && meta.hasMetaFeld(path) ? meta.getUniqueName(path) : path);
}

const std::string& getUniqueName(const std::string& path, const IMetaDataValidierung& meta)
{
    return meta.getUniqueName(path);
}

bool hasMetaFeld(const std::string& path, const IMetaDataValidierung& meta)
{
    return meta.hasMetaFeld(path);
}

bool hasUsbIndexFields(const IMetaDataValidierung& meta)
{
    return !meta.getUsbIndexFeldnamen().empty();
}

bool isNumberField(const std::string& path, const IMetaDataValidierung& meta)
{
    if (!meta.hasMetaFeld(path))
        return false;
    // Unknown fields answer false before any lookup. The format counts as a number only when it is
    // a FormatDefinitionZahl or derives from it.
    return dynamic_cast<const FormatDefinitionZahl*>(meta.getFormatDefinition(meta.getUniqueName(path))) != nullptr;
}

const std::string& getRuleSetVersionText(const IMetaDataValidierung& meta)
{
    return meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

bool isTransientField(const IMetaEntity& entity)
{
    // The pointer form of any_cast yields null instead of throwing when the value holds another
    // type, so a non-bool reads as false.
    const bool* wert = boost::any_cast<bool>(&entity.getWert("TransientField"));
    return wert && *wert;
}

void raiseValidatorException(const IMetaDataValidierung& meta, const std::string& message)
{
    throw ValidatorException(meta.getAnwendung(), getRuleSetVersionText(meta), meta.getDatenart(), message);
}

} // namespace RuleMetaQueries
} // namespace varnokrules_35_0
