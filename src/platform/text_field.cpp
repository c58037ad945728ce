/*
 * Keeps the typed text apart from what the label shows, which has a cursor bar at its end while
 * the field is focused.
 */
#include "platform/text_field.h"

#include "platform/label.h"

namespace dw {

TextField::TextField(Node& parent, Vec2 size, const TextStyle& style, std::size_t maxBytes)
    : Control(parent, size), label(Add<Label>(size, style)), maxBytes(maxBytes) {}

void TextField::SetText(std::string_view value) {
  text = value;
  label.SetText(isFocused ? text + '|' : text);
}

void TextField::SetFocused(bool isOn) {
  isFocused = isOn;
  SetText(text);
}

void TextField::Type(std::string_view characters) {
  // Input that does not fit is refused whole, so no character is cut in two.
  if (text.size() + characters.size() <= maxBytes) SetText(text + std::string(characters));
}

void TextField::EraseLast() {
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::size_t length = text.size();
  // Steps back over UTF-8 continuation bytes to the lead byte: of the bytes 61 C3 A9, only 61
  // stays.
  while (length > 0 && continuesCharacter(text[--length])) {
  }
  SetText(text.substr(0, length));
}

}  // namespace dw
