#include "tools/quorcheck/input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quorcheck {

bool readInputFile(const std::string& path, std::string& content, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "Datei '" + path + "' nicht lesbar: " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "'" + path + "' ist ein Verzeichnis, keine Datei";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Datei '" + path + "' nicht lesbar: " + std::strerror(errno);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "Datei '" + path + "' konnte nicht gelesen werden";
        return false;
    }
    content = buffer.str();
    if (content.empty()) {
        error = "Datei '" + path + "' ist leer";
        return false;
    }
    return true;
}

}  // namespace quorcheck
