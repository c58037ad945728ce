#pragma once

#include <optional>
#include <string>

#include "data/data_master.h"

namespace dw {

// Empty for a panel whose picture speaks for itself.
std::string LargePanelText(int step, LanguageType lang);
// None for a panel that keeps the words of the one before it.
std::optional<std::string> SmallPanelText(int step, LanguageType lang);

}  // namespace dw
