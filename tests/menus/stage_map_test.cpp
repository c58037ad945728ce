/*
 * Checks the scrolling stage map: which stages open, where their slots lie and how the map behaves
 * under focus, drag and resize. Slots are looked up by stage number through FindSlot, and
 * positions are compared in canvas coordinates, whose origin is the middle of the screen. The
 * layout tests repeat on several screen shapes through a parameterised fixture, while the rest use
 * one default game. Stages are unlocked either by stars preset in the profile or by recording a
 * win in GameProgress.
 */
#include "menus/stage_map.h"

#include "data/stage_info.h"
#include "menus/menu_testing.h"
#include "menus/slot_stage.h"
#include "profile/game_progress.h"
#include "sprites/goal_icons.h"
#include "sprites/map.h"

namespace dw {
namespace {

using namespace MenuTesting;

// Four stages share a row, so row r, counted from 0, holds stages 4r + 1 to 4r + 4.
constexpr int rowCount = DataMaster::stageCount / 4;

StageMap& Map() { return Menus().map.view.stages; }

// Takes the control's own rectangle, centred on its origin, through its transform to the canvas.
// The size is dereferenced, so it has to be set.
Rect AreaOf(const Control& control) {
  return control.ToCanvas().Bounds(Rect::Around({}, *control.size));
}

class StageMapAtSize : public testing::TestWithParam<PixelSize> {
 protected:
  HeadlessGame game{{.size = GetParam()}};
};

// The width becomes the suffix of the test name. Names must be unique within a suite, so a new
// size needs a width not yet in the list.
INSTANTIATE_TEST_SUITE_P(Screens, StageMapAtSize,
                         testing::Values(PixelSize{720, 1280}, PixelSize{1080, 2520},
                                         PixelSize{1536, 2048}),
                         [](const auto& size) { return std::to_string(size.param.width); });

// Walks through the whole map in order. Recording a win at the end of each pass is what opens the
// next stage, and the focus button then brings that stage into view.
TEST_P(StageMapAtSize, EveryOfferedStageIsWhollyInViewAndOpensOnATap) {
  const Rect screen = Rect::Around({}, game.GetScene().screen.VisibleSize());
  for (int stage = 1; stage <= DataMaster::stageCount; ++stage) {
    Menus().map.OnClickedFocusButton();
    const SlotStage* slot = Map().FindSlot(stage);
    ASSERT_NE(slot, nullptr) << stage;
    // Trimmed by 2, so each corner lies 1 inside the cell and cannot fall on an edge shared with a
    // neighbour.
    const Rect area = Rect::Around(slot->CanvasPosition(), SlotStage::cellSize - Uniform(2));
    ASSERT_TRUE(screen.Contains(area)) << stage;
    for (const Vec2 corner :
         {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
      ASSERT_EQ(game.GetScene().touches.ControlAt(corner), slot) << stage;
    }

    game.Tap(area.Centre());
    ASSERT_TRUE(Menus().info.IsActivedInfoPopup()) << stage;
    ASSERT_EQ(Profile().StageNum, stage);
    Menus().info.Hide();
    GameProgress::GetInstance()->InputData(stage, 1);
  }
}

TEST_P(StageMapAtSize, NoScrollPositionShowsAHole) {
  const Rect view = AreaOf(Map());
  // Taking the current offset away gives the first row's place at offset 0, from which any row's
  // place at any offset can be worked out.
  const float firstRowY = Map().FindSlot(1)->CanvasPosition().y - Map().Offset();
  const auto expectFilled = [&](float offset) {
    Map().SetOffset(offset);
    for (int row = 0; row < rowCount; ++row) {
      // Reads the offset back from the map instead of using the one requested, since the two may
      // differ beyond the end of the range.
      const float y = firstRowY + Map().Offset() - static_cast<float>(row) * SlotStage::cellSize.y;
      // Rows outside the view are skipped: they need not have a slot at all.
      if (!view.Overlaps(Rect::Around({0, y}, SlotStage::cellSize))) continue;
      for (int stage = 4 * row + 1; stage <= 4 * row + 4; ++stage) {
        const SlotStage* slot = Map().FindSlot(stage);
        ASSERT_TRUE(slot && slot->IsShown() && slot->StageNum() == stage)
            << "stage " << stage << " at " << offset;
        ASSERT_NEAR(slot->CanvasPosition().y, y, 0.1f);
      }
    }
  };
  constexpr float stride = 7;
  // The extra stride makes the last request reach or pass the maximum: with a maximum of 100 it
  // would be 105. HasFailure() is needed because an ASSERT inside the lambda leaves only the
  // lambda.
  for (float offset = 0; offset < Map().MaxOffset() + stride && !HasFailure(); offset += stride) {
    expectFilled(offset);
  }
}

// Stage 3 is the first without a win, so it opens along with 1 and 2. Stage 5 opens because it was
// won itself, although 3 and 4 were not. Odd saved values are covered too: 9 stars show as 3, and
// -1 does not count as a win.
TEST(StageMap, OnlyWonStagesAndTheFirstGapOpen) {
  HeadlessGame::Options options;
  options.profile = {{StoreKeys::StageStar(1), 3},
                     {StoreKeys::StageStar(2), 9},
                     {StoreKeys::StageStar(5), 1},
                     {StoreKeys::StageStar(6), -1}};
  HeadlessGame game(options);
  EXPECT_EQ(Menus().map.LastStage(), 3);
  EXPECT_EQ(Map().FindSlot(2)->StarCount(), 3);
  for (int stage = 1; stage <= 8; ++stage) {
    game.Tap(Map().FindSlot(stage)->CanvasPosition());
    EXPECT_EQ(Menus().info.IsActivedInfoPopup(), stage <= 3 || stage == 5) << stage;
    Menus().info.Hide();
  }

  // A win on the final stage moves the map's last stage there, even though 3 and 4 are still
  // unwon.
  GameProgress::GetInstance()->InputData(DataMaster::stageCount, 1);
  ASSERT_TRUE(game.Tap(Menus().map.view.focusButton));
  EXPECT_EQ(Menus().map.LastStage(), DataMaster::stageCount);
}

TEST(StageMap, ADragScrollsWithoutOpeningAndAResizeKeepsThePlace) {
  HeadlessGame game({});
  const Vec2 start = Map().FindSlot(1)->CanvasPosition();
  game.Press(start);
  for (float dy = 50; dy <= 300; dy += 50) game.MoveTo(start + Vec2{0, dy});
  game.Lift();
  game.Run(4);
  EXPECT_FALSE(Menus().info.IsActivedInfoPopup());
  const float offset = Map().Offset();
  // The finger travelled 300, so a larger offset means that the map coasted on after the lift.
  EXPECT_GT(offset, 300);

  game.devices.display.size = {1080, 2520};
  game.Frame();
  EXPECT_EQ(Map().Offset(), offset);
  EXPECT_FLOAT_EQ(AreaOf(Map()).min.y, -game.GetScene().screen.VisibleSize().y / 2);
  ASSERT_TRUE(game.Tap(Menus().map.view.focusButton));
  EXPECT_TRUE(game.IsReachable(*Map().FindSlot(1)));
}

// Rows pin the precedence: a boss goal normally shows the icon of its boss type, 'A' the first and
// 'C' the third, but Jail beside boss 'B' gives the lock icon, and further steps outrank the boss.
TEST(SlotStage, ShowsTheGoalThatMattersMost) {
  using namespace ResourceManager;
  using enum GoalType;
  const struct {
    std::vector<GoalType> goals;
    char bossType;
    bool hasMoreSteps;
    const Sprite& icon;
  } cases[]{{{Boss, Jail}, 'B', false, ballLockIconSprite},
            {{Boss, Star}, 'A', false, goalInfoBossIconSprites[0]},
            {{Boss}, 'C', false, goalInfoBossIconSprites[2]},
            {{Boss}, 'C', true, clearTypeMultiSprite},
            {{Rock, Ghost}, '0', false, batIconSprite},
            {{GoldKey, ColorBox}, '0', false, rockIconSprite}};
  for (const auto& [goals, bossType, hasMoreSteps, icon] : cases) {
    StageInfo stage{.bossType = bossType};
    for (const GoalType goal : goals) stage.goalTypes.insert(goal);
    // Compares addresses, so the function must return the shared sprite itself and not a copy.
    EXPECT_EQ(&SlotStage::MainGoalIcon(stage, hasMoreSteps), &icon) << Index(goals.front());
  }
}

}  // namespace
}  // namespace dw
