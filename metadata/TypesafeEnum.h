#pragma once

namespace varnokrules_35_0 {

// An enumeration value that converts neither from nor to other enumerations by accident.
// def supplies the underlying enumeration as def::Type.
template <typename def, typename inner = typename def::Type>
class TypesafeEnum : public def {
public:
    using type = inner;

    // Holds the given enumerator.
    TypesafeEnum(type v) : val(v) {}

    // The enumerator held.
    type underlying() const { return val; }

    friend bool operator==(const TypesafeEnum& a, const TypesafeEnum& b) { return a.val == b.val; }
    friend bool operator!=(const TypesafeEnum& a, const TypesafeEnum& b) { return a.val != b.val; }
    friend bool operator<(const TypesafeEnum& a, const TypesafeEnum& b) { return a.val < b.val; }

private:
    inner val;
};

} // namespace varnokrules_35_0
