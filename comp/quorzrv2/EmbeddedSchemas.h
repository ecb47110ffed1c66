#pragma once
#include "comp/quorzrv2/SchemaEintrag.h"

#include <cstddef>

namespace quor::zrv2 {

// Number of schemas of the FDS form that the plug-in carries.
constexpr std::size_t kFdsSchemaAnzahl = 2;

// The schemas of the FDS form, main schema first: "varnok11_fds_000002_extern.xsd"
// and "fds_000002_11.xsd". ISO-8859-1 XML Schema texts with CR LF line ends,
// compressed at build time; constant for the life of the library.
extern const SchemaEintrag kFdsSchemaTabelle[kFdsSchemaAnzahl];

} // namespace quor::zrv2
