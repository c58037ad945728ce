/*
 * Declares a text field whose focus and typing are driven by the touch router alone, through
 * friendship.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/text.h"

namespace dw {

class Label;

// One line that the player types, after touching it.
class TextField : public Control {
 public:
  TextField(Node& parent, Vec2 size, const TextStyle& style, std::size_t maxBytes = 32);

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);

 private:
  friend class TouchRouter;

  void SetFocused(bool isOn);
  void Type(std::string_view characters);
  void EraseLast();

  Label& label;
  // Limits typing only; `SetText` does not check it. Letters beyond ASCII take several bytes.
  std::size_t maxBytes;
  // Without the cursor bar.
  std::string text;
  bool isFocused = false;
};

}  // namespace dw
