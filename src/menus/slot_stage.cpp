/*
 * Draws one stage as a button built of pictures, and sets them anew when Init gives it another
 * number. Init reads the stars won and the stage's record, then leaves the slot lit if it has a
 * star. SetReadyStage lights the offered stage whatever its stars, so it has to follow Init, which
 * would undo it. Being clickable and being unlocked are one and the same flag.
 */
#include "menus/slot_stage.h"

#include <string>

#include "data/db_manager.h"
#include "menus/menu_manager.h"
#include "profile/game_progress.h"
#include "sprites/goal_icons.h"
#include "sprites/map.h"
#include "widgets/canvas_layer.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Vec2 windowCentre{0, -12};
constexpr float goalIconSide = 50;
constexpr float digitAdvance = 17.5f;
constexpr Color unlitRoof = Color::Hex(0xA39AD2);
constexpr Color unlit = Color::Hex(0xD2C8F2);

struct GoalPicture {
  GoalType goal;
  const Sprite* icon;
};

// A stage shows the first of these that it has.
constexpr GoalPicture mainGoals[]{
    {GoalType::ClearAllStar, &allColorsIconSprite},
    {GoalType::Jail, &ballLockIconSprite},
    {GoalType::Boss, &goalInfoBossIconSprites[0]},
    {GoalType::Drop, &seedBallIcon},
    {GoalType::Combo, &clearTypeComboSprite},
    {GoalType::UFO, &ballUFOCompSprite},
    {GoalType::Special, &ufoHitBallSprites[Index(BombType::BombS)]},
    {GoalType::Over, &overIconSprite},
    {GoalType::Score, &clearTypeScoreSprite},
    {GoalType::Star, &clearTypeStarSprite},
    {GoalType::Ghost, &batIconSprite},
    {GoalType::Bat, &batIconSprite},
    {GoalType::Jelly, &ballCoverA},
    {GoalType::Rock, &rockIconSprite},
    {GoalType::ColorBox, &rockIconSprite},
    {GoalType::Ice, &iceIconSprite},
    {GoalType::Frog, &ballFrogIcon},
    {GoalType::Reaper, &reaperIconSprites[0]},
    {GoalType::SpiderWeb, &webSprite},
    {GoalType::TimeBomb, &timeBombIconSprite},
    {GoalType::GoldKey, &keyBoxIconSprite},
};

}  // namespace

SlotStage::SlotStage(Node& parent)
    : PushButton(parent, cellSize),
      roof(look.Add<Image>()),
      imageBackground(look.Add<Image>()),
      imageGoalIcon(look.AddAt<Image>(windowCentre)),
      timeLimitMark(look.AddAt<Image>({-38, -24}, clearTypeTimeMark)),
      number(look.AddAt({0, -61})) {
  for (Image*& digit : digits) digit = &number.Add<Image>();
  // The icons come from another atlas; drawn together, they cost one change of texture.
  imageGoalIcon.sortOrder = CanvasLayer::menu + 1;
  onClick = [this] { OnClickedOpenPopupInfoButton(); };
}

void SlotStage::OnClickedOpenPopupInfoButton() const {
  if (IsUnlock()) MenuManager::GetInstance()->info.OnClickedPopupItemButton(stageNum);
}

// Several steps outrank any goal. Otherwise the order of the table decides, not that of the
// stage's goals: a stage with both Jail and Score gets the lock. Boss types 'B' and 'C' have icons
// of their own, other types keep the one in the table, and a stage with no listed goal gets the
// score icon.
const Sprite& SlotStage::MainGoalIcon(const StageInfo& stage, bool hasMoreSteps) {
  if (hasMoreSteps) return clearTypeMultiSprite;
  for (const auto& [goal, icon] : mainGoals) {
    if (!stage.goalTypes.contains(goal)) continue;
    if (goal == GoalType::Boss && stage.bossType == 'B') return goalInfoBossIconSprites[1];
    if (goal == GoalType::Boss && stage.bossType == 'C') return goalInfoBossIconSprites[2];
    return *icon;
  }
  return clearTypeScoreSprite;
}

void SlotStage::Init(int index) {
  SetActive(index >= 1 && index <= DataMaster::stageCount);
  // A number outside the table must not be looked up. The hidden slot keeps the number and stars
  // of its last stage, so check IsActive before trusting them.
  if (!IsActive()) return;
  stageNum = index;
  starCount = GameProgress::GetInstance()->GetData(index);

  const DBManager& table = *DBManager::GetInstance();
  const StageInfo stage = table.GetStageInfo(index, 0);
  // The step count is the index of the last step, so 0 means a single step.
  SetIcon(imageGoalIcon, MainGoalIcon(stage, table.GetStepCount(index) > 0), goalIconSide);
  timeLimitMark.SetActive(stage.limitType == LimitType::Time);
  // The roof depends on the stage number alone, so a stage keeps its roof when it moves to another
  // slot.
  roof.SetSprite(slotRoofs[index % slotRoofs.size()]);
  ShowNumber();
  SetGradeStar(starCount);
  SetUnlock(starCount > 0);
}

void SlotStage::SetGradeStar(int grade) {
  const bool hasStars = grade >= 1 && grade <= DataMaster::maxStarCount;
  // Grade 1 takes the first picture with stars; 0 or a grade out of range takes the plain house.
  imageBackground.SetSprite(hasStars ? stageUnlockChar1Sprites[grade - 1] : stageUnlockSprites[0]);
}

void SlotStage::SetReadyStage() {
  // This replaces the picture with stars that Init may have set; starCount stays as it was.
  imageBackground.SetSprite(stageUnlockSprites[1]);
  SetUnlock(true);
}

void SlotStage::Reset() {
  SetGradeStar(0);
  SetUnlock(false);
}

void SlotStage::SetUnlock(bool isOn) {
  isInteractable = isOn;
  roof.color = isOn ? Palette::white : unlitRoof;
  imageGoalIcon.color = timeLimitMark.color = number.color = isOn ? Palette::white : unlit;
}

// Writes the number from the left into the four digit images and hides those left over. Init lets
// through positive numbers only, so each character is a digit and can index the sprites.
void SlotStage::ShowNumber() {
  const std::string text = std::to_string(stageNum);
  const auto length = std::ssize(text);
  for (int i = 0; i < std::ssize(digits); ++i) {
    digits[i]->SetActive(i < length);
    if (i >= length) continue;
    digits[i]->SetSprite(slotDigits[text[i] - '0']);
    // Centres the row on the number's node: three digits stand at -17.5, 0 and 17.5, two at -8.75
    // and 8.75.
    digits[i]->position.x = static_cast<float>(2 * i + 1 - length) * digitAdvance / 2;
  }
}

}  // namespace dw
