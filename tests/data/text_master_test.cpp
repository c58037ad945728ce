/*
 * Checks two lookups of TextMaster: the static one from a text code and a language to a string,
 * and the coupon check that reads a list given to the object when it is created.
 */
#include "data/text_master.h"

#include "platform/bare_engine.h"

namespace dw {
namespace {

TEST(TextMaster, ALanguageWithoutItsOwnTextGetsTheDefault) {
  struct Case {
    TextCode code;
    LanguageType lang;
    std::string_view text;
  };
  const Case cases[] = {
      {TextCode::ItemBomb, LanguageType::English, "Bomb"},
      {TextCode::ItemBomb, LanguageType::Hindi, "Magic Marble"},
      {TextCode::ItemBomb, LanguageType{16}, "Magic Marble"},
      {TextCode::Level, LanguageType::English, "Level"},
      {TextCode::Level, LanguageType::Spanish, "Level"},
      {TextCode::Level, LanguageType::Japanese, "レベル"},
      {TextCode::Language, LanguageType::Hindi, "English"},
      {TextCode::Tutorial26, LanguageType::Thai, ""},
      {TextCode::CouponSuccess, LanguageType::Hindi, "Coupon Success"},
      {TextCode::Thanks, LanguageType::Korean, ""},
      {TextCode{-1}, LanguageType::English, ""},
      {TextCode{155}, LanguageType::English, ""},
  };
  for (const auto& [code, lang, text] : cases) {
    EXPECT_EQ(TextMaster::GetText(code, lang), text) << Index(code) << " in " << Index(lang);
  }
}

TEST(TextMaster, CouponsAreTheFirstThreeThousandTrimmedLines) {
  BareEngine game;
  const std::string list = " Rain \r\n" + std::string(2998, '\n') + "Last\nTooLate\n";
  auto& texts = game.scene.canvas.Add<TextMaster>(list);
  for (const char* code : {"Rain", "Last"}) EXPECT_TRUE(texts.IsSucceesCouponCheck(code)) << code;
  // Case counts, and the asked code itself is not trimmed.
  for (const char* code : {"rain", "Rain ", "TooLate", ""}) {
    EXPECT_FALSE(texts.IsSucceesCouponCheck(code)) << code;
  }
}

}  // namespace
}  // namespace dw
