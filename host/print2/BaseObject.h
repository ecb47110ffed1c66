#pragma once
#include "host/iface/HostApi.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <ostream>

namespace quor::print2 {

// Base of every object of the print framework and of every print class a
// plug-in supplies: carries the reference count of the intrusive pointers
// through which the engine and the print classes share objects.
class QUOR_HOST_API BaseObject {
public:
    BaseObject() = default;
    // A copy starts with a count of its own.
    BaseObject(const BaseObject&) : referenzen_(0) {}
    BaseObject& operator=(const BaseObject&) { return *this; }
    virtual ~BaseObject();
    // Writes a short description (the class's type name by default).
    virtual void dump(std::ostream& out) const;

    friend QUOR_HOST_API void intrusive_ptr_add_ref(const BaseObject* objekt);
    friend QUOR_HOST_API void intrusive_ptr_release(const BaseObject* objekt);

private:
    mutable std::atomic<long> referenzen_{0};
};

QUOR_HOST_API void intrusive_ptr_add_ref(const BaseObject* objekt);
QUOR_HOST_API void intrusive_ptr_release(const BaseObject* objekt);

// Shared ownership of print objects.
template <class T> using IntrusivePtr = boost::intrusive_ptr<T>;
using BaseIntrusivePtr = IntrusivePtr<BaseObject>;

} // namespace quor::print2
