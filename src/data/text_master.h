#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_master.h"
#include "data/text_code.h"
#include "platform/manager.h"

namespace dw {

// Every text that the game shows, in sixteen languages, and the list of coupon codes.
class TextMaster : public Manager<TextMaster> {
 public:
  using TextCode = dw::TextCode;

  // `textAsset` holds the coupon codes, one a line.
  explicit TextMaster(Node& parent, std::string textAsset = {})
      : Manager(parent), textAsset(std::move(textAsset)) {}

  // The language's own text, or else the code's default text. Empty for an unknown code.
  static std::string GetText(TextCode code, LanguageType lang);

  bool IsSucceesCouponCheck(std::string_view code);

 private:
  void LoadCoupons();

  std::string textAsset;
  std::vector<std::string_view> couponTexts;  // Lines of `textAsset`, found by the first check.
};

}  // namespace dw
