/*
 * Lays out short texts with real fonts and checks their size, their glyphs and the page that the
 * glyphs are cached on. The fixture's typesetter lives for one test, so texts set earlier in a
 * test have already left their glyphs on its page, and the caching tests build on that.
 */
#include "backends/pango/pango_typesetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/drawing.h"

namespace dw {
namespace {

class PangoTypesetterTest : public testing::Test {
 protected:
  TextLayout Set(std::string_view text, Vec2 box, TextStyle style = {},
                 std::string_view language = "en") {
    return typesetter.Layout({text, style, box, language});
  }

  static constexpr Vec2 roomy{600, 200};
  PangoTypesetter typesetter;
};

TEST_F(PangoTypesetterTest, ShrinksToFitButNotBelowTheSmallestSize) {
  const float width = Set("Continue", roomy).size.x;
  const TextLayout shrunk = Set("Continue", {width * 0.8f, 50});
  EXPECT_TRUE(shrunk.fits);
  // The size goes down in steps, so the text may end a little narrower than the box: between 0.76
  // and 0.80 of its full width.
  EXPECT_NEAR(shrunk.size.x, width * 0.78f, width * 0.02f);

  const TextLayout overflowing = Set("Continue", {width * 0.5f, 50});
  EXPECT_FALSE(overflowing.fits);
  // Shrinking stops at 20/32 of the full size. That is 0.625 of the width, more than the half that
  // the box offers, so the text sticks out.
  EXPECT_NEAR(overflowing.size.x, width * 20 / 32, 0.1f);
}

TEST_F(PangoTypesetterTest, WrapsScriptsThatHaveNoSpaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"th", "ลากเส้นผ่านบล็อกสีเดียวกันเพื่อทำลาย"},
      {"ja", "同じ色のブロックをなぞって消しましょう"},
      {"zh-Hans", "连接相同颜色的方块即可将它们消除"},
  };
  for (const auto& [language, text] : cases) {
    // With 32 as the smallest size the text cannot shrink onto one line, so it has to break. A
    // height above 64 shows that it did.
    const TextLayout layout = Set(text, {220, 300}, {.isWrapped = true, .minSize = 32}, language);
    EXPECT_TRUE(layout.fits) << language;
    EXPECT_GT(layout.size.y, 64) << language;
    EXPECT_EQ(layout.missingGlyphs, 0) << language;
  }
}

TEST_F(PangoTypesetterTest, ArabicStartsAtTheRight) {
  // Left stands for the start of a line, which for Arabic is the right side of the box.
  const TextLayout layout = Set("مرحبا", roomy, {.align = Align::Left, .isWrapped = true}, "ar");
  ASSERT_FALSE(layout.quads.empty());
  EXPECT_GT(layout.quads.front().rect.min.x, 150);
}

TEST_F(PangoTypesetterTest, OneCharacterHasAFormForEachLanguage) {
  std::vector<float> places;
  for (const char* language : {"ja", "ko", "zh-Hans", "zh-Hant"}) {
    // The place on the page tells glyphs apart: if two languages shared a form, they would share
    // its place too.
    const float place = Set("直", roomy, {}, language).quads.at(0).uv.u0;
    EXPECT_EQ(std::ranges::count(places, place), 0) << language;
    places.push_back(place);
  }
}

TEST_F(PangoTypesetterTest, ReportsAGlyphThatNoFontHas) {
  EXPECT_EQ(Set("a\U0010FFFD", roomy).missingGlyphs, 1);
}

TEST_F(PangoTypesetterTest, ChangingNumbersDrawNoNewGlyphs) {
  // This puts the ten digits on the page, so the numbers below find theirs there and the revision
  // stands still.
  const Bitmap& page = *Set("0123456789", roomy).quads.at(0).texture->bitmap;
  const int revision = page.revision;
  for (int score = 0; score < 5000; score += 37) Set(std::to_string(score), roomy);
  EXPECT_EQ(page.revision, revision);
}

TEST_F(PangoTypesetterTest, ATextThatFillsThePageKeepsNoVoidGlyph) {
  TextStyle style{.size = 150, .strokeWidth = 4};
  TextLayout layout;
  // Each new size needs new glyphs, so the page fills up until the typesetter starts another
  // generation. The last layout is the one that caused this.
  while (typesetter.Generation() == 0) {
    style.size += 5;
    layout = Set("ABCDEFGH", {9000, 900}, style);
  }
  const TextLayout again = Set("ABCDEFGH", {9000, 900}, style);
  // Had the layout kept a place from before the restart, setting the text again would give another
  // one.
  EXPECT_EQ(layout.quads.at(0).uv.v0, again.quads.at(0).uv.v0);

  // The page grew on the way, and the glyph is where its corners say: a new cache, with its glyph
  // in another place, shows the same pixels.
  PangoTypesetter fresh;
  const GlyphQuad& grown = again.quads.back();
  const TextLayout alone = fresh.Layout({"H", style, {9000, 900}, "en"});
  const GlyphQuad& first = alone.quads.back();
  const auto pixels = [](const GlyphQuad& quad) {
    const Bitmap& page = *quad.texture->bitmap;
    const auto at = [](float share, int size) {
      return static_cast<int>(std::lround(share * size));
    };
    std::vector<std::uint8_t> alphas;
    // Corners are shares of the page, so they are scaled by its present size. Only alpha, the
    // fourth byte of a pixel, is compared.
    for (int y = at(quad.uv.v0, page.size.height); y < at(quad.uv.v1, page.size.height); ++y) {
      for (int x = at(quad.uv.u0, page.size.width); x < at(quad.uv.u1, page.size.width); ++x) {
        alphas.push_back(page.pixels.at(std::size_t{4} * (y * page.size.width + x) + 3));
      }
    }
    return alphas;
  };
  // Pages of equal size would not show that corners are right after growth.
  EXPECT_NE(grown.texture->bitmap->size, first.texture->bitmap->size);
  EXPECT_EQ(pixels(grown), pixels(first));
}

}  // namespace
}  // namespace dw
