#pragma once

#include "platform/image.h"
#include "platform/label.h"

namespace dw {

// A lesson's words on a card that is just tall enough for them, and absent without any. Its origin
// is the middle of the card's top edge.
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
