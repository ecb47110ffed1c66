#pragma once
#include "host/iface/HostApi.h"
#include "host/print2/BaseObject.h"

#include <map>
#include <memory>
#include <string>

namespace quor::print2 {

// Creates one print class.
class QUOR_HOST_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();
    virtual BaseObject* create() const = 0;
};

// Creates T through its default constructor.
template <class T> class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseObject* create() const override { return new T(); }
};

// The print classes of one print request by name; the engine creates the
// classes the template names through it.
class QUOR_HOST_API ObjectFactory {
public:
    ObjectFactory();
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    ~ObjectFactory();
    // Registers the allocator under the name and takes it over; a second
    // registration of a name replaces the first.
    void registerClass(const std::string& name, ObjectAllocatorBase* allocator);
    void registerAllocator(const std::string& name, ObjectAllocatorBase* allocator) { registerClass(name, allocator); }
    // A new object of the class of that name; null for a name not registered.
    BaseIntrusivePtr create(const std::string& name) const;
    bool isRegistered(const std::string& name) const { return allocatoren_.count(name) != 0; }
    std::size_t size() const { return allocatoren_.size(); }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocatoren_;
};

} // namespace quor::print2
