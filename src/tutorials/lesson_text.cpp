/*
 * Draws a text card whose height follows its label at each draw, while its top edge stays in
 * place.
 */
#include "tutorials/lesson_text.h"

#include <algorithm>

#include "widgets/panels.h"

namespace dw {
namespace {

constexpr Vec2 textBox{592, 210};
constexpr Vec2 padding{48, 40};
constexpr float minHeight = 84;
constexpr float topEdge = 110;

}  // namespace

LessonText::LessonText(Node& parent)
    : Node(parent),
      card(AddCard(*this, {}, textBox + padding)),
      label(AddLabel(card, {}, textBox, Styles::cardText)) {}

void LessonText::SetText(std::string_view text) {
  label.SetText(text);
  card.SetActive(!text.empty());
}

void LessonText::Draw(Painter&) {
  // A label 110 high gives a card of 150 centred at 35, so its top is at 110. Labels below 44 get
  // the minimum.
  const float height = std::max(label.Layout().size.y + padding.y, minHeight);
  card.size = Vec2{textBox.x + padding.x, height};
  card.position.y = topEdge - height / 2;
}

}  // namespace dw
