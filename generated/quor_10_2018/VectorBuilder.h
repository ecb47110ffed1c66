#pragma once

#include <utility>
#include <vector>

namespace quor_10_2018 {

// Collects the templates a rule hands to a list operation, in the order of the adds.
template <class T>
class VectorBuilder {
public:
    // Reserves room for `kapazitaet` elements; any number may be added (a negative count reserves none).
    explicit VectorBuilder(int kapazitaet) {
        if (kapazitaet > 0) {
            elemente_.reserve(static_cast<std::size_t>(kapazitaet));
        }
    }
    virtual ~VectorBuilder() = default;

    // Appends a copy of `element`; returns the builder so that adds chain.
    VectorBuilder& add(const T& element) {
        elemente_.push_back(element);
        return *this;
    }
    // A copy of the collected elements; later adds do not change it.
    std::vector<T> build() const { return elemente_; }

private:
    std::vector<T> elemente_;
};

} // namespace quor_10_2018
