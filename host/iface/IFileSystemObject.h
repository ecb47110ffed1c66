#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// Access modes of checkAccess.
enum Zugriff : int { ZUGRIFF_EXISTENZ = 0, ZUGRIFF_SCHREIBEN = 2, ZUGRIFF_LESEN = 4, ZUGRIFF_LESEN_SCHREIBEN = 6 };

// Kinds of a path answered by getKind.
enum PfadArt : int { PFAD_FEHLT = 0, PFAD_DATEI = 1, PFAD_VERZEICHNIS = 2 };

// One file of the host's file system (factory 3); the caller deletes it.
class QUOR_HOST_API IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;
    // The object refers to this path from now on.
    virtual void setPath(const std::string& path) = 0;
    // The path the object refers to.
    virtual std::string getPath() const = 0;
    // True when the path allows the access mode (0 exists, 2 write, 4 read, 6 both).
    virtual bool checkAccess(int mode) const = 0;
    // Creates the file; fails (false) when it exists already, so nothing is overwritten.
    virtual bool create() = 0;
    // After a successful create: false removes the file this object created again.
    // Answers whether the file is where the caller wanted it.
    virtual bool keepCreated(bool keep) = 0;
    // Kind of the path: 0 missing, 1 file, 2 directory.
    virtual int getKind() const = 0;
    // Reads the whole file into the text; false when it cannot be read.
    virtual bool readAll(std::string& content) const = 0;
};

} // namespace quor::plugin2::iface
