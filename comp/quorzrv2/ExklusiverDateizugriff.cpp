#include "comp/quorzrv2/ExklusiverDateizugriff.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quor::zrv2 {

bool istExklusivOeffenbar(const std::string& pfad) {
    if (pfad.empty()) {
        return false;
    }
    int fd;
    do {
        // O_NONBLOCK: a lease held by another process must refuse, not stall the check.
        fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    int gesperrt;
    do {
        gesperrt = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (gesperrt != 0 && errno == EINTR);
    // Closing the descriptor also releases the lock.
    ::close(fd);
    return gesperrt == 0;
}

} // namespace quor::zrv2
