/*
 * Reads and writes the save text: a header, then items that each start with '?' and hold a key and
 * a value parted by '!'. FromString cuts the text into items and ReadItem sorts them into stages
 * and profile, skipping some and rejecting the whole text for others. Format writes the stages
 * first, then the profile, so stages 0 and 1 with 3 and 2 stars begin "GPv3?0!3?1!2".
 */
#include "profile/save_text.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>

namespace dw {
namespace {

constexpr std::string_view header = "GPv3";
constexpr size_t keyLength = 4;
constexpr size_t maxStarsLength = 9;

// Removes the text up to and including the first `separator`, and returns what stood before it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const size_t end = text.find(separator);
  const std::string_view taken = text.substr(0, end);
  // Without a separator the whole text is taken and nothing is left, which is what ends the loop
  // in FromString.
  text.remove_prefix(end == text.npos ? text.size() : end + 1);
  return taken;
}

// A decimal number, which may have a sign and white space around it.
std::optional<int> ParseNumber(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(space);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(space) + 1 - first);
  // std::from_chars accepts a minus but no plus, so one plus is dropped. "+5" gives 5, while "+-5"
  // keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses numbers beyond int and anything left over after the digits, such as "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool HoldsText(int key) { return key == SaveKey::collection || key == SaveKey::collectionSets; }

bool IsProfileKey(int key) {
  return HoldsText(key) || (key >= SaveKey::gold && key <= SaveKey::movieShareCount) ||
         (key >= SaveKey::firstRankRecord && key <= SaveKey::lastRankRecord);
}

// False when the item spoils the whole text.
bool ReadItem(std::string_view keyText, std::string_view valueText, SaveText& save) {
  // Counted in characters, before the key is parsed: a longer key is skipped and does no harm to
  // the rest.
  if (keyText.size() > keyLength) return true;
  const std::optional<int> key = ParseNumber(keyText);
  if (!key) return false;
  if (*key == SaveKey::sixthItem) return true;
  if (HoldsText(*key)) {
    save.profile.push_back({*key, std::string(valueText)});
    return true;
  }

  // Any key that is not the profile's is taken as a stage.
  const bool isStage = !IsProfileKey(*key);
  const std::optional<int> value = ParseNumber(valueText);
  if (!value || (isStage && valueText.size() > maxStarsLength)) return false;
  (isStage ? save.stages : save.profile).push_back({*key, *value});
  return true;
}

}  // namespace

std::optional<SaveText> SaveText::FromString(std::string_view text) {
  if (!TakeUntil(text, '?').starts_with(header)) return std::nullopt;
  SaveText save;
  while (!text.empty()) {
    std::string_view item = TakeUntil(text, '?');
    // Passes over empty pieces, as between two '?' in a row, and those without a value.
    if (item.find('!') == item.npos) continue;
    const std::string_view key = TakeUntil(item, '!');
    // A second '!' ends the value: "5!3!7" is read as key 5 with value 3.
    if (!ReadItem(key, TakeUntil(item, '!'), save)) return std::nullopt;
  }
  return save;
}

std::string SaveText::Format() const {
  std::string text(header);
  for (const std::vector<Item>* items : {&stages, &profile}) {
    for (const Item& item : *items) {
      const auto append = [&](const auto& value) {
        fmt::format_to(std::back_inserter(text), "?{}!{}", item.key, value);
      };
      std::visit(append, item.value);
    }
  }
  return text;
}

}  // namespace dw
