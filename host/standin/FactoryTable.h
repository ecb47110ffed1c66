#pragma once
#include "host/iface/Factories.h"

#include <functional>

namespace quor::plugin2::standin {

// Makes the object of one factory id from the caller's context (null for the
// logger, whose factory takes none). Answers the object as the interface
// pointer of its id, type-erased.
using ObjectMaker = std::function<void*(iface::IPluginContext*)>;

// The factories the stand-in host offers through getFactoryFuncById.
//
// On first use every id of the real host (1, 2, 3, 4, 6, 7, 8) is offered
// with a default maker (see StandardFactories.h). The function pointers
// handed out are fixed per id and look up the current maker on every call,
// so a caller that keeps a pointer (as the plug-in does) follows later
// replacements; after withdraw() such a pointer answers null.
class QUOR_HOST_API FactoryTable {
public:
    // Offers the id with the maker, replacing any earlier one.
    static void install(int id, ObjectMaker maker);
    // The id is no longer offered: lookups answer null, kept pointers make null.
    static void withdraw(int id);
    // Back to the default makers of every id.
    static void restoreDefaults();
    // Whether the id is offered now.
    static bool isOffered(int id);

    // Typed install: the maker answers the object type of the id.
    template <int Id>
    static void installTyped(std::function<typename iface::FactoryOf<Id>::Object*(iface::IPluginContext*)> make) {
        install(Id, [make = std::move(make)](iface::IPluginContext* ctx) -> void* {
            return static_cast<typename iface::FactoryOf<Id>::Object*>(make(ctx));
        });
    }

    // Calls the current maker of an id (null when not offered). Used by the
    // function pointers handed out.
    static void* make(int id, iface::IPluginContext* context);
};

// Puts the factory table back to its defaults when the scope ends; tests use it
// around replacements.
class QUOR_HOST_API FactoryTableRestorer {
public:
    FactoryTableRestorer() = default;
    FactoryTableRestorer(const FactoryTableRestorer&) = delete;
    FactoryTableRestorer& operator=(const FactoryTableRestorer&) = delete;
    ~FactoryTableRestorer() { FactoryTable::restoreDefaults(); }
};

} // namespace quor::plugin2::standin
