/*
 * Publishes the embedded schemas as a table from name to accessor. Each accessor reports the
 * inflated and compressed sizes through its out parameters and returns the compressed bytes.
 */
#include "comp/quorzrv2/EmbeddedSchemas.h"

namespace quor::zrv2 {

namespace {

#include "comp/quorzrv2/EmbeddedSchemaBytes.inc"

// The accessors have internal linkage and are reachable only through the table.
const unsigned char* varnokExternSchema(int& inflatedSize, int& compressedSize) {
    inflatedSize = kVarnokExternSchemaInflated;
    compressedSize = kVarnokExternSchemaCompressed;
    return kVarnokExternSchema;
}

const unsigned char* fdsSchema(int& inflatedSize, int& compressedSize) {
    inflatedSize = kFdsSchemaInflated;
    compressedSize = kFdsSchemaCompressed;
    return kFdsSchema;
}

} // namespace

const SchemaEintrag kFdsSchemaTabelle[kFdsSchemaAnzahl] = {
    {"varnok11_fds_000002_extern.xsd", &varnokExternSchema},
    {"fds_000002_11.xsd", &fdsSchema},
};

} // namespace quor::zrv2
