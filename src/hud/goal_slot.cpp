/*
 * Draws one goal as an icon with a number, a tick or an "all" mark beneath it. These share one
 * place, so the methods that switch them also move them apart when two show at once.
 */
#include "hud/goal_slot.h"

#include "sprites/goal_icons.h"
#include "sprites/icons.h"
#include "widgets/goal_icons.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr Vec2 iconPlace{0, 17};
constexpr Vec2 countPlace{0, -31};
constexpr Vec2 cornerPlace{22, 0};
constexpr float iconSide = 72;
constexpr float tickSide = 44;
constexpr float clearAllSide = 62;

}  // namespace

GoalSlot::GoalSlot(Node& parent, GoalType goal, int index)
    : Node(parent),
      goal(goal),
      index(index),
      look(Add()),
      icon(AddIcon(look, iconPlace, GoalIcon(goal, index), iconSide)),
      count(AddLabel(look, countPlace, {74, 42}, Styles::Outlined(30))),
      clearIcon(AddIcon(look, countPlace, ResourceManager::checkIcon, tickSide)),
      clearAllMark(AddIcon(look, countPlace, ResourceManager::clearAllMarkSprite, clearAllSide)),
      pulse(TweenScale(icon, 1.35f, 1, {0.3f, Ease::OutBack})) {
  // A slot starts hidden and unticked, until the bar's set-up gives it a count.
  clearIcon.SetActive(false);
  clearAllMark.SetActive(false);
  SetActive(false);
}

void GoalSlot::DrawCount(int value) {
  if (value > 0) {
    count.SetNumber(value);
  } else {
    // The emptied text is also what tells `IsOpen` that the goal is done.
    count.SetText({});
    clearIcon.SetActive(true);
  }
  // Spreading ice and frogs can bring a count back after the tick, which then moves aside.
  clearIcon.position = value > 0 ? cornerPlace : countPlace;
}

void GoalSlot::SetClear(bool isOn) {
  clearIcon.SetActive(isOn);
  clearIcon.position = countPlace;
  // Hides the count but keeps its text, so the number returns when the tick is taken away.
  count.SetActive(!isOn);
}

void GoalSlot::SetClearAll(bool isOn) {
  clearAllMark.SetActive(isOn);
  // A colour that is counted too keeps its number in sight.
  clearAllMark.position = count.IsActive() ? Vec2{0, cornerPlace.y - 6} : countPlace;
  // The tick moves even while hidden, so that it is in place when it is turned on later.
  clearIcon.position = count.IsActive() ? cornerPlace : countPlace;
}

}  // namespace dw
