/*
 * Wraps one path and asks the POSIX file system about it: access(2) for permissions, stat(2) for
 * the kind, an exclusive open to create the file and a stream to read it. angelegt_ records
 * whether this object's create() made the file, so keepCreated(false) unlinks only such a file.
 * setPath resets that mark.
 */
#include "host/standin/FileSystemObject.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quor::plugin2::standin {

void FileSystemObject::setPath(const std::string& path) {
    path_ = path;
    angelegt_ = false;
}

bool FileSystemObject::checkAccess(int mode) const {
    int flags;
    switch (mode) {
    case iface::ZUGRIFF_EXISTENZ: flags = F_OK; break;
    case iface::ZUGRIFF_SCHREIBEN: flags = W_OK; break;
    case iface::ZUGRIFF_LESEN: flags = R_OK; break;
    case iface::ZUGRIFF_LESEN_SCHREIBEN: flags = R_OK | W_OK; break;
    default: return false;
    }
    // An empty path answers false without a system call.
    return !path_.empty() && ::access(path_.c_str(), flags) == 0;
}

bool FileSystemObject::create() {
    if (path_.empty()) return false;
    int fd;
    // Retries an open interrupted by a signal. Any other failure, such as an existing file,
    // answers false.
    do {
        fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    ::close(fd);
    angelegt_ = true;
    return true;
}

bool FileSystemObject::keepCreated(bool keep) {
    // Without a successful create since the last setPath this answers false and unlinks nothing.
    // keepCreated(false) clears the mark, so a second call also answers false.
    if (!angelegt_) return false;
    if (keep) return true;
    angelegt_ = false;
    return ::unlink(path_.c_str()) == 0;
}

int FileSystemObject::getKind() const {
    struct stat info;
    if (path_.empty() || ::stat(path_.c_str(), &info) != 0) return iface::PFAD_FEHLT;
    if (S_ISREG(info.st_mode)) return iface::PFAD_DATEI;
    if (S_ISDIR(info.st_mode)) return iface::PFAD_VERZEICHNIS;
    // stat follows symbolic links. Kinds other than regular files and directories, such as devices
    // or sockets, count as missing.
    return iface::PFAD_FEHLT;
}

bool FileSystemObject::readAll(std::string& content) const {
    // Only a regular file is read, and content is left untouched on any failure.
    if (getKind() != iface::PFAD_DATEI) return false;
    std::ifstream datei(path_, std::ios::binary);
    std::ostringstream inhalt;
    if (!datei || !(inhalt << datei.rdbuf())) return false;
    content = inhalt.str();
    return true;
}

} // namespace quor::plugin2::standin
