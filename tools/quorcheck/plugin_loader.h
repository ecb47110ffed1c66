#pragma once

#include <string>

namespace quorcheck {

// The plug-in's file beside the running executable.
std::string defaultPluginPath(const char* argv0);

// A loaded plug-in library; unloaded when destroyed.
class PluginLibrary {
public:
    PluginLibrary() = default;
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Loads the library; on failure returns false with one line in `error`.
    bool open(const std::string& path, std::string& error);
    // The address of an exported function, or null.
    void* symbol(const char* name) const;
    // The product and file version texts from the version exports.
    bool versionTexts(std::string& product, std::string& file) const;

private:
    void* handle_ = nullptr;
};

}  // namespace quorcheck
