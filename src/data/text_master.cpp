/*
 * Finds the texts to show and checks coupon codes. GetText scans the language's own table and then
 * the defaults, while the coupon list is cut from textAsset at the first check and kept for later
 * ones. The list holds views into textAsset, so that string must not change once the list is
 * filled.
 */
#include "data/text_master.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/texts/texts.h"

namespace dw {
namespace {

constexpr size_t couponCountMax = 3000;

// In the order of `LanguageType`.
constexpr std::array<const texts::Table*, DataMaster::languageCount> ownTexts{
    &texts::english,
    &texts::korean,
    &texts::chineseSimplified,
    &texts::chineseTraditional,
    &texts::japanese,
    &texts::spanish,
    &texts::portuguese,
    &texts::russian,
    &texts::italian,
    &texts::german,
    &texts::french,
    &texts::indonesian,
    &texts::thai,
    &texts::arabic,
    &texts::vietnamese,
    &texts::hindi};

texts::Table OwnTexts(LanguageType lang) {
  // A negative language turns into a huge index, so it fails the range test like one past the end
  // and gets an empty table; the defaults then serve it.
  const auto index = static_cast<size_t>(lang);
  return index < ownTexts.size() ? *ownTexts[index] : texts::Table();
}

std::optional<std::string_view> Find(texts::Table table, TextCode code) {
  const auto entry = std::ranges::find(table, code, &texts::Entry::code);
  if (entry == table.end()) return std::nullopt;
  return entry->text;
}

std::string_view Trimmed(std::string_view line) {
  // The carriage return is included so that codes from lines ending in CR LF still match.
  constexpr std::string_view blanks = " \t\r\v\f";
  const size_t first = line.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string TextMaster::GetText(TextCode code, LanguageType lang) {
  if (const auto own = Find(OwnTexts(lang), code)) return std::string(*own);
  return std::string(Find(texts::defaults, code).value_or(""));
}

bool TextMaster::IsSucceesCouponCheck(std::string_view code) {
  if (couponTexts.empty()) LoadCoupons();
  // Blank lines use up a place in the list, but they are no coupons.
  return !code.empty() && std::ranges::find(couponTexts, code) != couponTexts.end();
}

void TextMaster::LoadCoupons() {
  std::string_view rest = textAsset;
  while (!rest.empty() && couponTexts.size() < couponCountMax) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    couponTexts.push_back(Trimmed(line));
    // Takes the line feed along with the line; the last line may have none, and min keeps the cut
    // inside the text.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  }
}

}  // namespace dw
