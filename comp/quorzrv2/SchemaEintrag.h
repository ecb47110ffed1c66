#pragma once

namespace quor::zrv2 {

// One embedded schema: its name and where its compressed bytes are. The
// bytes are a zlib stream that the caller inflates itself.
struct SchemaEintrag {
    // The exact name the host asks for.
    const char* name;
    // Answers the address of the constant compressed bytes and writes the
    // inflated and the compressed size.
    const unsigned char* (*daten)(int& inflatedSize, int& compressedSize);
};

} // namespace quor::zrv2
