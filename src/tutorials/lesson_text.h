#pragma once

#include "platform/image.h"
#include "platform/label.h"

namespace dw {

// A lesson's words on a card that is just tall enough for them, and absent without any. The card
// grows downward from a fixed edge above the origin, so that a short text hides little of the pile.
class LessonText : public Node {
 public:
  explicit LessonText(Node& parent);

  void SetText(std::string_view text);
  const std::string& Text() const { return label.Text(); }

 private:
  // Fits the card here, so that a game that is never drawn lays out no text.
  void Draw(Painter&) override;

  Image& card;
  Label& label;
};

}  // namespace dw
