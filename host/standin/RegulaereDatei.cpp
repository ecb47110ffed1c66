/*
 * Reads a whole regular file through POSIX calls. stat refuses directories and special files
 * before opening, fstat checks the opened descriptor again, and reading stops one byte past the
 * cap. The result carries a status and, when a system call failed, its errno. groessenText formats
 * a cap for messages.
 */
#include "host/standin/RegulaereDatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quor::plugin2::standin {
namespace {

// Closes the descriptor however reading ends.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Gelesen here only means a regular file, the one kind that may be read.
DateiStatus artDerDatei(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return DateiStatus::Verzeichnis;
    if (!S_ISREG(st.st_mode)) return DateiStatus::KeineRegulaereDatei;
    return DateiStatus::Gelesen;
}

DateiInhalt fehler(DateiStatus status, int nummer = 0) {
    DateiInhalt ergebnis;
    ergebnis.status = status;
    ergebnis.fehlerNummer = nummer;
    return ergebnis;
}

} // namespace

DateiInhalt leseRegulaereDatei(const std::string& pfad, std::size_t obergrenze) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return fehler(DateiStatus::NichtLesbar, errno);
    if (artDerDatei(st) != DateiStatus::Gelesen) return fehler(artDerDatei(st));
    // Without blocking: should the path have been swapped for a pipe since
    // the test above, opening it must not wait for a writer.
    Deskriptor fd(::open(pfad.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return fehler(DateiStatus::NichtLesbar, errno);
    // Checks the object actually opened, because the path may name a different file than it did at
    // the stat call.
    if (::fstat(fd.get(), &st) != 0) return fehler(DateiStatus::NichtLesbar, errno);
    if (artDerDatei(st) != DateiStatus::Gelesen) return fehler(artDerDatei(st));
    if (static_cast<unsigned long long>(st.st_size) > obergrenze) return fehler(DateiStatus::ZuGross);

    DateiInhalt ergebnis;
    // A file that grows while it is read is cut off one byte past the cap.
    const std::size_t hoechstens = obergrenze + 1;
    // The extra byte lets an unchanged file end with read returning 0 and no resize. For 100 bytes
    // and a cap of 1000, the buffer is 101, the first read returns 100 and the next returns 0.
    ergebnis.inhalt.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, hoechstens));
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == ergebnis.inhalt.size()) {
            if (gelesen >= hoechstens) break;
            // Grows by doubling plus 4096 but never past cap+1. With a cap of 1000, a growing file
            // stops at 1001 bytes and is reported as ZuGross.
            ergebnis.inhalt.resize(std::min(hoechstens, gelesen * 2 + 4096));
        }
        const ssize_t n = ::read(fd.get(), &ergebnis.inhalt[gelesen], ergebnis.inhalt.size() - gelesen);
        if (n < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR) continue;
            return fehler(DateiStatus::NichtLesbar, errno);
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    if (gelesen > obergrenze) return fehler(DateiStatus::ZuGross);
    ergebnis.inhalt.resize(gelesen);
    ergebnis.status = DateiStatus::Gelesen;
    return ergebnis;
}

// Uses the largest unit that divides the count exactly: 524288 gives "512 KiB", and 1536 gives
// "1536 Bytes".
std::string groessenText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " Bytes";
}

} // namespace quor::plugin2::standin
