#pragma once

// Everything declared with this marker crosses the boundary between the host
// library and the plug-in, which is loaded with dlopen: type information and
// functions must stay visible whatever visibility the modules compile with.
#define QUOR_HOST_API __attribute__((visibility("default")))
