/*
 * Tours the game's screens once per language and checks that the labels on show have their glyphs
 * and fit. A second test sends the text table straight to the typesetter, without a game.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/language_tag.h"
#include "data/text_master.h"
#include "shots/studio.h"

namespace dw {
namespace {

class LayoutTest : public testing::TestWithParam<int> {
 protected:
  // The parameter is cast to the enum, so languages must be numbered from 0 without gaps.
  LanguageType language = static_cast<LanguageType>(GetParam());
};

TEST_P(LayoutTest, EveryTextOfEveryScreenHasItsGlyphsAndFitsItsBox) {
  std::set<std::string> seen;
  Studio({.language = language}, [&](std::string_view screen, HeadlessGame& game) {
    for (Label* label : game.ShownLabels()) {
      seen.insert(label->Text());
      EXPECT_EQ(label->Layout().missingGlyphs, 0) << screen << ": " << label->Text();
      EXPECT_TRUE(label->Layout().fits) << screen << ": " << label->Text();
    }
  }).RunAll();
  // The tour was in the right language, and went through both the menus and the lessons.
  for (const TextCode code : {TextCode::Quit, TextCode::Tutorial12}) {
    EXPECT_TRUE(seen.contains(TextMaster::GetText(code, language)));
  }
}

// Also the texts that no screen shows at present.
TEST_P(LayoutTest, TheFontsCoverTheWholeTextTable) {
  PangoTypesetter typesetter;
  // Tutorial42 has to be the last code, as a later one would not be looked at.
  for (int code = 0; code <= Index(TextCode::Tutorial42); ++code) {
    const std::string text = TextMaster::GetText(static_cast<TextCode>(code), language);
    // Only the glyphs count here; whether the text fits the box is not asked.
    EXPECT_EQ(typesetter.Layout({text, {}, {9000, 200}, LanguageTag(language)}).missingGlyphs, 0)
        << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, testing::Range(0, DataMaster::languageCount),
                         [](const auto& language) {
                           std::string name(LanguageTag(static_cast<LanguageType>(language.param)));
                           // GoogleTest takes no hyphen in a test name, so zh-Hans becomes zhHans.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace dw
