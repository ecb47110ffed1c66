#pragma once

// All text functions of the utility library in one include.
#include "util/ByteText.h"
#include "util/CharacterInfo.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/Separators.h"
#include "util/Utf8.h"
