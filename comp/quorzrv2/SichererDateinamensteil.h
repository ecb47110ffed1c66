#pragma once
#include <string>

namespace quor::zrv2 {

// Whether a text taken from a declaration (such as a payload ticket) may become
// part of a file name: not empty, only ASCII letters, digits, "-", "_" and ".",
// and no "..". Such a text can neither leave the folder the caller chose for
// the file nor name a folder of its own.
bool istSichererDateinamensteil(const std::string& text);

// The log line that refuses a payload ticket unfit for a file name.
std::string unsicheresTicketMeldung(const std::string& ticket);

} // namespace quor::zrv2
