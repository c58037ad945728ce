#pragma once

#include "data/data_master.h"
#include "platform/sprite.h"

namespace dw {

// Words drawn as a picture. A language without a picture of its own gets the English one.
struct Caption {
  const Sprite* english = nullptr;
  const Sprite* korean = nullptr;
  const Sprite* japanese = nullptr;

  constexpr const Sprite& For(LanguageType language) const {
    if (language == LanguageType::Korean && korean) return *korean;
    if (language == LanguageType::Japanese && japanese) return *japanese;
    return *english;
  }
};

}  // namespace dw
