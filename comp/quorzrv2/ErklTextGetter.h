#pragma once
#include "comp/quorzrv2/ZRVErklDaten.h"

#include <string>

namespace quor::zrv2 {

// A getter of a declaration-header text, such as &ZRVErklDaten::getCopyright.
using ErklTextGetter = const std::string& (ZRVErklDaten::*)() const;

} // namespace quor::zrv2
