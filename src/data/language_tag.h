#pragma once

#include <string_view>

#include "data/data_master.h"

namespace dw {

// The BCP 47 tag of a language; English for a value that is none.
std::string_view LanguageTag(LanguageType language);

// The language that a device set to `tag` starts in. Hindi is only reached by choosing it.
LanguageType DeviceLanguage(std::string_view tag);

}  // namespace dw
