#pragma once
#include <string>

namespace quor::zrv2 {

// Whether the existing file can at this moment be opened for reading and
// writing and be locked exclusively (flock, not blocking). The file is neither
// created, changed nor truncated; the lock is released at once.
//
// POSIX has no share modes: where Windows refuses an open while any other
// process holds the file open without sharing, this probe fails only when
// another open file (of any process, this one included) holds a flock lock on
// it, or when the open itself is refused (permissions, a folder, a lease).
// A program that writes the file without locking it is not detected.
bool istExklusivOeffenbar(const std::string& pfad);

} // namespace quor::zrv2
