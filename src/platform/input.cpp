#include "platform/input.h"

namespace dw {

void Finger::Press(Vec2 point) {
  Lift();
  waiting.emplace_back(point);
  isLatestAMove = false;
}

void Finger::Move(Vec2 point) {
  if (!Latest()) return;
  // Of several moves between two steps only the last is seen.
  if (isLatestAMove && !waiting.empty()) waiting.pop_back();
  waiting.emplace_back(point);
  isLatestAMove = true;
}

void Finger::Lift() {
  if (Latest()) waiting.emplace_back();
}

void Finger::Step() {
  if (waiting.empty()) return;
  current = waiting.front();
  waiting.pop_front();
}

}  // namespace dw
