/*
 * Turns a text such as "540x960" into a size by splitting it at the first x; both sides must be
 * whole numbers from 90 to 8192.
 */
#include "app/size_option.h"

#include <charconv>

namespace dw {
namespace {

std::optional<int> ParseSide(std::string_view text) {
  constexpr int shortest = 90;
  constexpr int longest = 8192;
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // Parsing stops at the first character that is no digit, so "960px" ends early and is refused. A
  // number too large for an int sets `error`.
  const bool isNumber = error == std::errc() && end == text.data() + text.size();
  return isNumber && side >= shortest && side <= longest ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

}  // namespace dw
