/*
 * Hits single pieces in a well and checks the points they have left and the picture they show. No
 * stroke or blast is needed, as the tests call Damage directly. Pictures are compared by address,
 * so an expectation names one exact entry of a sprite table.
 */
#include "board/well_test.h"
#include "platform/physics.h"
#include "sprites/blocks.h"
#include "sprites/covers.h"
#include "sprites/wobblins.h"

namespace dw {
namespace {

using namespace ResourceManager;
using enum DataMaster::BallType;

using BallTest = WellTest;

TEST_F(BallTest, ABlockShowsWhatIsLeftOfItAfterEachHit) {
  struct Case {
    const char* name;
    std::function<void(Ball&)> setUp;
    std::vector<int> hits;
    int hp;
    const Sprite* sprite;
  };
  // Points may fall below zero: a rock of 2 hit for 3 ends at -1 and still needs a picture. Where
  // a row lists two hits, they land one after the other, so the wall goes from 5 to 3.
  const Case cases[] = {
      {"rock hit past its last point", [](Ball& b) { b.InitRock(2); }, {3}, -1, &rockSprites[2]},
      {"bat box", [](Ball& b) { b.InitBatBoxBall(1, 0); }, {1}, 0, &rockSprites[3]},
      {"ghost box", [](Ball& b) { b.InitBatBoxBall(2, 1); }, {1}, 1, &rock2Sprites[1]},
      {"blue ghost box",
       [](Ball& b) { b.InitColorBatBoxBall(1, 1, Blue); },
       {1},
       0,
       &rock2ColorBoxSprites[2]},
      {"blue bat box",
       [](Ball& b) { b.InitColorBatBoxBall(1, 0, Blue); },
       {1},
       0,
       &colorBoxTrueSprites[2]},
      {"blue box", [](Ball& b) { b.InitColorBoxBall(2, Blue); }, {1}, 1, &colorBox2Sprites[2]},
      {"breakable wall",
       [](Ball& b) { b.InitBreakableWallBall(5, 0); },
       {1, 1},
       3,
       &BreakableWallSprite},
      {"frozen blue ball",
       [](Ball& b) {
         b.InitBall(Blue, 2);
         // The ball gets its colour first, since the ice shows the colour of what it holds.
         b.ChangeIceBlock(2);
       },
       {1, 1},
       0,
       &iceSprites[Index(Blue)]},
      {"ice with no ball inside",
       [](Ball& b) {
         // A rock gives the ice no colour to show, so it ends on entry 6, not on that of a colour.
         b.InitRock(0);
         b.ChangeIceBlock(2);
       },
       {2},
       0,
       &iceSprites[6]},
      {"key box", [](Ball& b) { b.InitColorKeyBoxBall(3); }, {1, 1}, 1, &colorKeyBoxSprites[2]},
  };
  Lay({"#"});
  // The same piece serves all the cases, so each set-up must also clear what the one before it
  // left.
  Ball& block = At(0);
  for (const Case& test : cases) {
    test.setUp(block);
    for (const int hit : test.hits) block.Damage(hit);
    EXPECT_EQ(block.Hp(), test.hp) << test.name;
    EXPECT_EQ(block.SpriteBall(), test.sprite) << test.name;
  }
}

TEST_F(BallTest, CoversComeOffOneHitAtATime) {
  Lay({"Y"});
  Ball& ball = At(0);
  ball.InitBall(Green, 2);
  ball.AddCover(2);
  // Of two layers the first hit takes one, which leaves the picture for a single layer. The second
  // hit bares the ball.
  ball.Damage(1);
  EXPECT_EQ(ball.SpriteBall(), &ballCoversA[Index(Green)]);
  ball.Damage(1);
  EXPECT_TRUE(ball.IsBareColorBall());
  EXPECT_EQ(ball.SpriteBall(), &ballSprites[Index(Green)]);

  // A web holds the ball where it is until the web is gone.
  ball.AddWeb(2);
  EXPECT_EQ(ball.Rigid().GetFreeze(), Freeze::Everything);
  ball.Damage(1);
  EXPECT_EQ(ball.SpriteBall(), &ballWebASprites[Index(Green)]);
  // One layer of web is enough to hold the ball, so the first hit must not free it.
  EXPECT_EQ(ball.Rigid().GetFreeze(), Freeze::Everything);
  ball.Damage(1);
  EXPECT_FALSE(ball.isCoverWeb);
  EXPECT_EQ(ball.Rigid().GetFreeze(), Freeze::Nothing);

  // Turned into another colour, a covered ball keeps one layer.
  ball.AddCover(2);
  // The two layers just added become one, so the new colour comes with 1 point and the
  // single-layer picture.
  ball.ChangeBallType(Blue);
  EXPECT_EQ(ball.BallType(), Blue);
  EXPECT_EQ(ball.Hp(), 1);
  EXPECT_EQ(ball.SpriteBall(), &ballCoversA[Index(Blue)]);
}

TEST_F(BallTest, AFrogShowsItsCountdown) {
  // The tables hold five colours for each step of the countdown, and green is number 1. Kind 1 at
  // turn 1 is therefore 10 + 1. The last turn of a kind, such as 2 for kind 1, uses the first
  // five.
  const std::tuple<int, int, const Sprite*> cases[] = {
      {1, 0, &ballFrogASprites[5 + 1]}, {1, 1, &ballFrogASprites[10 + 1]},
      {1, 2, &ballFrogASprites[1]},     {2, 0, &ballFrogBSprites[5 + 1]},
      {2, 1, &ballFrogBSprites[1]},     {3, 0, &ballFrogCSprites[1]}};
  Lay({"G"});
  Ball& ball = At(0);
  for (const auto& [kind, turn, sprite] : cases) {
    ball.InitBall(Green, 2);
    ball.AddFrog(kind, false);
    // Before a turn is set, a new frog shows the picture of its highest turn.
    EXPECT_EQ(ball.SpriteBall(), &(kind == 1   ? ballFrogASprites[1]
                                   : kind == 2 ? ballFrogBSprites[1]
                                               : ballFrogCSprites[1]));
    ball.SetFrogTurn(turn);
    EXPECT_EQ(ball.SpriteBall(), sprite) << kind << " at " << turn;
    // One hit takes the frog off, whatever its kind or turn, and leaves the ball alive.
    ball.Damage(1);
    EXPECT_TRUE(ball.IsBareColorBall() && !ball.isCoverFrog);
  }
}

}  // namespace
}  // namespace dw
