#pragma once
#include "host/iface/HostApi.h"

#include <cstddef>
#include <string>

namespace quor::plugin2::standin {

// How reading a file whole ended.
enum class DateiStatus {
    Gelesen,             // the content is complete
    NichtLesbar,         // missing or not readable; `fehlerNummer` tells why
    Verzeichnis,         // a directory
    KeineRegulaereDatei, // a pipe, a device, a socket: never read, it may not end
    ZuGross,             // more bytes than the cap
};

// A file read whole, or why it was not.
struct DateiInhalt {
    DateiStatus status = DateiStatus::NichtLesbar;
    std::string inhalt;
    int fehlerNummer = 0;  // errno of a failed open or read
};

// Reads a regular file of at most `obergrenze` bytes. Special files are
// refused before they are read (a pipe could block, a device never end),
// and a file is read no further than one byte past the cap, so neither can
// hang or fill the memory of the caller.
QUOR_HOST_API DateiInhalt leseRegulaereDatei(const std::string& pfad, std::size_t obergrenze);

// The cap as a reader would write it: "1 MiB", "512 KiB", "100 Bytes".
QUOR_HOST_API std::string groessenText(std::size_t bytes);

} // namespace quor::plugin2::standin
