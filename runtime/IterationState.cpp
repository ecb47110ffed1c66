/*
 * Bounds-checked reads of a point's level values, and a swap that exchanges values and key
 * together.
 */
#include "runtime/IterationState.h"

#include <stdexcept>

namespace varnokrules_35_0 {

void IterationState::swap(IterationState& other) noexcept
{
    values_.swap(other.values_);
    key_.swap(other.key_);
}

int IterationState::getValue(std::size_t level) const
{
    // Unlike setValue, reads check the level and throw std::out_of_range.
    if (level >= values_.size())
        throw std::out_of_range("IterationState: Ebene ausserhalb des Punktes");
    return values_[level];
}

int IterationState::getLastValue() const
{
    if (values_.empty())
        throw std::out_of_range("IterationState: Punkt ohne Ebenen");
    return values_.back();
}

} // namespace varnokrules_35_0
