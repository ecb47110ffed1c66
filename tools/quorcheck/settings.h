#pragma once

#include <string>

namespace quorcheck {

// Loads a settings file (key = value lines, '#' comments) into the settings
// object that the stand-in host hands to the plug-in (host factory 1). A
// relative path of a print template ("druck.vorlage") is taken from the
// settings file's folder.
// On failure nothing is taken over and `error` names the file and, for a
// malformed line, its line number.
bool loadSettingsFile(const std::string& path, std::string& error);

}  // namespace quorcheck
