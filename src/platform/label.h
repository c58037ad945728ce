#pragma once

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/text.h"

namespace dw {

// A text in a box centred on its node. It is laid out when it is first drawn, and again only
// after a change. The box and the style are in canvas units, in the world too.
class Label : public Node {
 public:
  Label(Node& parent, Vec2 box, const TextStyle& style, std::string_view text = {})
      : Node(parent), box(box), style(style), text(text) {}

  void SetText(std::string_view value);
  void SetNumber(int value) { SetText(std::to_string(value)); }
  void SetStyle(const TextStyle& value);
  // For a text that is not in the scene's language, such as the name of another language.
  void SetLanguage(std::string_view tag);

  const std::string& Text() const { return text; }
  const TextStyle& Style() const { return style; }
  Vec2 Box() const { return box; }
  const TextLayout& Layout();

 private:
  // What a layout depends on besides the label itself.
  struct Circumstances {
    std::string language;
    float pixelScale = 0;
    int generation = 0;

    bool operator==(const Circumstances&) const = default;
  };

  void Draw(Painter& painter) override;

  Vec2 box;
  TextStyle style;
  std::string text;
  std::string language;
  TextLayout layout;
  std::optional<Circumstances> laidOutFor;
};

}  // namespace dw
