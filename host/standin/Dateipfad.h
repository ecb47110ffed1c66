#pragma once
#include "host/iface/IDateipfad.h"

#include <string>

namespace quor::plugin2::standin {

// A POSIX path as text ("/" separates directories). The extension is what
// follows the last "." of the file part, unless that "." opens the file part
// (".profil" has no extension).
class QUOR_HOST_API Dateipfad : public iface::IDateipfad {
public:
    void setPath(const std::string& path) override { path_ = path; }
    std::string getPath() const override { return path_; }
    // "/a/b.pdf" gives "/a", "b", "pdf"; "/b.pdf" gives "/", "b", "pdf"; "b" gives "", "b", "".
    void split(std::string& verzeichnis, std::string& stamm, std::string& endung) const override;
    // The current path is taken as the directory: "" gives "stem.ext", "/" gives
    // "/stem.ext", "/a" gives "/a/stem.ext"; without extension no "." is added.
    void setStammUndEndung(const std::string& stamm, const std::string& endung) override;

private:
    std::string path_;
};

} // namespace quor::plugin2::standin
