#pragma once
#include "host/iface/IFileSystemObject.h"

#include <string>

namespace quor::plugin2::standin {

// A file of the POSIX file system.
class QUOR_HOST_API FileSystemObject : public iface::IFileSystemObject {
public:
    void setPath(const std::string& path) override;
    std::string getPath() const override { return path_; }
    // Asks the file system with access(2) for the mode (0, 2, 4 or 6); other modes answer false.
    bool checkAccess(int mode) const override;
    // Exclusive create (O_CREAT | O_EXCL): never opens or truncates an existing file.
    bool create() override;
    // With false, unlinks the file that this object's create() made; with true keeps it.
    bool keepCreated(bool keep) override;
    int getKind() const override;
    bool readAll(std::string& content) const override;

private:
    std::string path_;
    bool angelegt_ = false;
};

} // namespace quor::plugin2::standin
