/*
 * Counts living contexts in one process-wide atomic that each constructor raises and the
 * destructor lowers; lebende() reads it from any thread.
 */
#include "host/standin/PluginContext.h"

#include <atomic>

namespace quor::plugin2::standin {
namespace {
std::atomic<int> anzahlLebende{0};
}

PluginContext::PluginContext(std::string name) : name_(std::move(name)) { ++anzahlLebende; }

PluginContext::~PluginContext() { --anzahlLebende; }

int PluginContext::lebende() { return anzahlLebende.load(); }

} // namespace quor::plugin2::standin
