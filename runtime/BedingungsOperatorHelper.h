#pragma once

#include "runtime/ZRVRationalNumber.h"

namespace varnokrules_35_0 {
namespace BedingungsOperatorHelper {

// How one aggregate walk (sum, maximum, minimum) folds values together and
// which way a missing value could move its result. The walks create the
// stateless combiners on their stack; there is no owning base pointer, so
// no virtual destructor is needed.
class Combiner {
public:
    // The new accumulated value; `first` is true for the first value of a walk.
    virtual ZRVRationalNumber combine(const ZRVRationalNumber& accumulated, const ZRVRationalNumber& value,
                                      bool first) const = 0;
    // Whether an empty or missing value could make the aggregate greater.
    virtual bool emptyMayIncrease() const = 0;
    // Whether an empty or missing value could make the aggregate smaller.
    virtual bool emptyMayDecrease() const = 0;

protected:
    ~Combiner() = default;
};

// Sum: accumulated + value with the flag rules of the addition.
class SummeCombiner final : public Combiner {
public:
    ZRVRationalNumber combine(const ZRVRationalNumber& accumulated, const ZRVRationalNumber& value,
                              bool) const override
    {
        return accumulated + value;
    }
    bool emptyMayIncrease() const override { return true; }
    bool emptyMayDecrease() const override { return true; }
};

// Maximum: the first value, then the larger of accumulated and value.
class MaxWertCombiner final : public Combiner {
public:
    ZRVRationalNumber combine(const ZRVRationalNumber& accumulated, const ZRVRationalNumber& value,
                              bool first) const override
    {
        return first ? value : ZRVRationalNumber::max(accumulated, value);
    }
    bool emptyMayIncrease() const override { return true; }
    bool emptyMayDecrease() const override { return false; }
};

// Minimum: the first value, then the smaller of accumulated and value.
class MinWertCombiner final : public Combiner {
public:
    ZRVRationalNumber combine(const ZRVRationalNumber& accumulated, const ZRVRationalNumber& value,
                              bool first) const override
    {
        return first ? value : ZRVRationalNumber::min(accumulated, value);
    }
    bool emptyMayIncrease() const override { return false; }
    bool emptyMayDecrease() const override { return true; }
};

} // namespace BedingungsOperatorHelper

using BedingungsOperatorHelper::MaxWertCombiner;
using BedingungsOperatorHelper::MinWertCombiner;
using BedingungsOperatorHelper::SummeCombiner;

} // namespace varnokrules_35_0
