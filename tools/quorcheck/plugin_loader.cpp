/*
 * Wraps dlopen, dlsym and dlclose for one plug-in library and finds its default location beside
 * the running executable.
 */
#include "tools/quorcheck/plugin_loader.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <string>

#ifndef QUOR_PLUGIN_FILE
#define QUOR_PLUGIN_FILE "libquorest2018.so"
#endif

namespace quorcheck {

std::string defaultPluginPath(const char* argv0) {
    std::string self;
    char buf[PATH_MAX];
    // Resolving /proc/self/exe finds the executable wherever it was started from, with symlinks
    // followed; argv0 is the fallback. Example: '/opt/q/bin/quorcheck' gives '/opt/q/bin/' +
    // QUOR_PLUGIN_FILE, while a bare 'quorcheck' or no name gives './' + QUOR_PLUGIN_FILE.
    if (::realpath("/proc/self/exe", buf) != nullptr) {
        self = buf;
    } else if (argv0 != nullptr) {
        self = argv0;
    }
    const std::string::size_type slash = self.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : self.substr(0, slash);
    return dir + "/" + QUOR_PLUGIN_FILE;
}

PluginLibrary::~PluginLibrary() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

bool PluginLibrary::open(const std::string& path, std::string& error) {
    // RTLD_NOW makes unresolved symbols fail here rather than at a first call; RTLD_LOCAL keeps
    // the plug-in's symbols out of lookups by later libraries.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        error = "Plug-in '" + path + "' nicht ladbar: " + (why != nullptr ? why : "unbekannter Fehler");
        return false;
    }
    return true;
}

void* PluginLibrary::symbol(const char* name) const {
    return handle_ == nullptr ? nullptr : ::dlsym(handle_, name);
}

bool PluginLibrary::versionTexts(std::string& product, std::string& file) const {
    // The exports copy a fixed text of at most 15 bytes with its zero byte;
    // the buffers are larger than that.
    using VersionFn = void (*)(char*);
    auto productFn = reinterpret_cast<VersionFn>(symbol("getQuorSharedLibProductversion"));
    auto fileFn = reinterpret_cast<VersionFn>(symbol("getQuorSharedLibFileversion"));
    // Both exports must exist; otherwise neither output is touched.
    if (productFn == nullptr || fileFn == nullptr) return false;
    char buf[256] = {0};
    productFn(buf);
    product = buf;
    char buf2[256] = {0};
    fileFn(buf2);
    file = buf2;
    return true;
}

}  // namespace quorcheck
