/*
 * Applies items to laid pieces and checks their effect, their price and how a selection ends. An
 * item button puts the well into item mode, and a touch on a piece then uses the item or is
 * refused. What was paid is read from storage, where the fixture puts two of each item before a
 * test starts.
 */
#include "board/well_test.h"

namespace dw {
namespace {

class ItemTest : public WellTest {
 protected:
  void Select(ItemType item) { Tap(Ui().items.buttons[Index(item)]->objItemUseButton); }
  // The finger lingers, as a real one does.
  void Use(ItemType item, const Ball& target) {
    Select(item);
    Press(target);
    game->Run(0.15f);
    game->Lift();
  }
  // Counts down from the two that SetUp stores, so it means nothing in a test that presets another
  // amount.
  int Spent(ItemType item) const { return 2 - Stored(StoreKeys::items[Index(item)]); }
};

TEST_F(ItemTest, EachDoesItsWorkAndIsChargedOnce) {
  using enum DataMaster::ItemType;
  const auto isBomb = [](const Ball& ball, BombType size) {
    return ball.BallType() == BallType::Bomb && ball.BombType() == size && !ball.IsDead();
  };
  // The checks are callables because At() has to find the piece in the row laid for that case,
  // which exists only once the loop runs. Saucers are laid with 9 hit points, so 8 means one hit.
  const std::tuple<ItemType, std::string_view, std::function<bool()>> cases[] = {
      {Hammer, "YY", [&] { return Counted(BallType::Yellow) == 1 && Score() == 10; }},
      {Hammer, "j", [&] { return At(0).IsBareColorBall() && !At(0).IsDead(); }},
      {Hammer, "#", [&] { return Master().goals.LeftCount(GoalType::Rock) == goal - 1; }},
      {Hammer, "y", [&] { return At(0).Hp() == 8; }},
      {Hammer, "R", [&] { return At(0).IsAllCompJail(); }},
      {Hammer, "4Y", [&] { return At(0).IsDead() && !At(1).IsDead(); }},
      {Rainbow, "Y", [&] { return At(0).IsPlainLink(); }},
      {Pallette, "jGYy", [&] { return Counted(BallType::Yellow) == 2 && Score() == 40; }},
      {Bomb, "Y", [&] { return isBomb(At(0), BombType::BombXL); }},
      {BombM, "Y", [&] { return isBomb(At(0), BombType::BombM); }},
  };
  for (const auto& [item, row, isDone] : cases) {
    SCOPED_TRACE(testing::Message() << Index(item) << " on " << row);
    Lay({row});
    Use(item, At(0));
    EXPECT_TRUE(isDone());
    EXPECT_EQ(Spent(item), 1);
    EXPECT_FALSE(GetWell().items.IsUseItemMode());
    EXPECT_EQ(Board().leftTurn, turns);
  }
}

TEST_F(ItemTest, AnUnsuitablePieceOrASecondPressCostsNothing) {
  Lay({"j*y#"});
  Select(ItemType::Rainbow);
  // A ball in jelly, a link and a saucer are refused and leave the item selected, while the chest
  // after them ends the selection.
  for (const int column : {0, 1, 2}) Touch(At(column));
  EXPECT_EQ(GetWell().items.Selected(), ItemType::Rainbow);
  Touch(At(3));
  EXPECT_FALSE(GetWell().items.IsUseItemMode());

  Select(ItemType::Rainbow);
  Select(ItemType::Hammer);
  EXPECT_EQ(GetWell().items.Selected(), ItemType::Hammer);
  Select(ItemType::Hammer);
  EXPECT_FALSE(GetWell().items.IsUseItemMode());
  EXPECT_EQ(Spent(ItemType::Rainbow) + Spent(ItemType::Hammer), 0);
}

TEST_F(ItemTest, OneThatHasRunOutIsOfferedInstead) {
  Preset(StoreKeys::items[Index(ItemType::Hammer)], 0);
  Lay({"Y"});
  Select(ItemType::Hammer);
  EXPECT_FALSE(GetWell().items.IsUseItemMode());
  EXPECT_TRUE(Profile().itemAdd.IsActivedItemAddPopup());
}

TEST_F(ItemTest, ThePallettePassesOverBallsThatAreAlreadyBursting) {
  Lay({"YYYYY Y"});
  Board().isEnableRebornBall = false;
  Draw(Snake(5));
  Select(ItemType::Pallette);
  // The chain must still be bursting at the touch, or the counts below would prove nothing.
  ASSERT_TRUE(Board().isDestroyPlaying);
  Touch(At(6));
  // Five from the chain and one touched beyond the gap. A bursting ball taken a second time would
  // push this above six.
  EXPECT_EQ(Counted(BallType::Yellow), 6);
  EXPECT_EQ(Score(), 80 + 10);
}

}  // namespace
}  // namespace dw
