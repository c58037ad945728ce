/*
 * Converts between languages and tags through one table indexed by the LanguageType value.
 */
#include "data/language_tag.h"

#include <array>

namespace dw {
namespace {

constexpr std::array<std::string_view, DataMaster::languageCount> tags{
    "en", "ko", "zh-Hans", "zh-Hant", "ja", "es", "pt", "ru",
    "it", "de", "fr",      "id",      "th", "ar", "vi", "hi"};

bool IsTraditionalChinese(std::string_view tag) {
  for (std::string_view mark : {"Hant", "TW", "HK", "MO"}) {
    // An explicit Hans outweighs the region: "zh-HK" is traditional, "zh-Hans-HK" is not.
    if (tag.find(mark) != tag.npos) return tag.find("Hans") == tag.npos;
  }
  return false;
}

}  // namespace

std::string_view LanguageTag(LanguageType language) {
  // A negative value turns into a huge index here and so gets the fallback too.
  const auto index = static_cast<size_t>(language);
  return tags[index < tags.size() ? index : 0];
}

LanguageType DeviceLanguage(std::string_view tag) {
  // "pt-BR" and "pt_BR" both become "pt"; a tag without a separator stays whole.
  const std::string_view language = tag.substr(0, tag.find_first_of("-_"));
  if (language == "zh") {
    return IsTraditionalChinese(tag) ? LanguageType::ChineseTr : LanguageType::ChineseSm;
  }
  for (int i = 0; i < Index(LanguageType::Hindi); ++i) {
    if (tags[i] == language) return static_cast<LanguageType>(i);
  }
  return LanguageType::English;
}

}  // namespace dw
