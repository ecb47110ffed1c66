#pragma once

#include <string>
#include <utility>

#include "runtime/IndexVector.h"

namespace varnokrules_35_0 {

// One point of a rule's iteration space: level 0 the sub-area number (-2
// none), level 1 the form or group instance, level 2 the row; plus the key
// of a text-keyed level (empty otherwise).
class IterationState {
public:
    // No values, empty key.
    IterationState() = default;
    IterationState(const IndexVector& values, const std::string& key) : values_(values), key_(key) {}
    // A point without a key.
    explicit IterationState(const IndexVector& values) : values_(values) {}
    IterationState(IndexVector&& values, std::string&& key) : values_(std::move(values)), key_(std::move(key)) {}
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) noexcept = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) noexcept = default;
    ~IterationState() = default;

    // Exchanges the contents with `other`.
    void swap(IterationState& other) noexcept;

    // All level values, level 0 first.
    const IndexVector& getValues() const { return values_; }
    // The value at `level`; std::out_of_range beyond the levels.
    int getValue(std::size_t level) const;
    // The value of the innermost level; std::out_of_range without levels.
    int getLastValue() const;
    // The key of the text-keyed level at this point.
    const std::string& getKey() const { return key_; }
    // Moves the point along one level (the space walks of the rules reuse one point).
    void setValue(std::size_t level, int value) { values_[level] = value; }
    // No values and an empty key.
    bool isEmpty() const { return values_.empty() && key_.empty(); }

private:
    IndexVector values_;
    std::string key_;
};

} // namespace varnokrules_35_0
