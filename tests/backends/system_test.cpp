/*
 * Checks that a locale is cut down to a language tag, that C means English, and that the region
 * decides between the two Chinese scripts.
 */
#include "backends/system/system.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(SystemTest, ALocaleNamesItsLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de@euro", "de"},          {"ko:en", "ko"},
      {"C.UTF-8", "en"},     {"zh_CN.UTF-8", "zh-Hans"}, {"zh_HK", "zh-Hant"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language);
}

}  // namespace
}  // namespace dw
