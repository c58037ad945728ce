/*
 * Exercises the physics through whole scenes: a pile of balls in a walled well, and a single ball
 * falling through a trigger. Pile builds the well, drops the balls and runs until they rest, so a
 * test receives a settled pile and may then alter it and run further. The engine's seed feeds the
 * small random shifts at the start, which makes a run repeatable.
 */
#include <algorithm>

#include "platform/bare_engine.h"
#include "platform/image.h"
#include "sprites/wobblins.h"

namespace dw {
namespace {

constexpr int ballLayer = 8;
constexpr float ballRadius = 0.4f;
constexpr float halfWidth = 2.8125f;
constexpr float floorY = -3.8f;

// Forty-nine Wobblins dropped into the well, on the engine alone.
struct Pile : BareEngine {
  explicit Pile(std::uint64_t seed) : BareEngine(seed) {
    // Each wall is moved outwards by half its thickness, so its inner face lies exactly on the
    // floor line or at half the width.
    constexpr float thickness = 4;
    for (const Shape wall : {Shape::Box({20, thickness}, {0, floorY - thickness / 2}),
                             Shape::Box({thickness, 40}, {-halfWidth - thickness / 2, 0}),
                             Shape::Box({thickness, 40}, {halfWidth + thickness / 2, 0})}) {
      scene.world.Add().Attach<Body>(0, wall, Freeze::Everything);
    }
    Random random = engine.RandomStream("pile");
    for (int index = 0; index < 49; ++index) {
      // Seven columns from -2.35 to 2.33, each ball slightly higher than the one before. The
      // random shift of up to 0.01 is what makes seeds differ.
      const Vec2 place{static_cast<float>(index % 7) * 0.78f - 2.35f + random.Range(0, 0.01f),
                       4 + static_cast<float>(index) * 0.08375f};
      Node& ball = scene.world.AddAt<Image>(place, ResourceManager::ballSprites[random.Next(5)]);
      ball.scale = Uniform(0.775f);
      balls.push_back(&ball.Attach<Body>(ballLayer, Shape::Circle(ballRadius)));
      balls.back()->SetMass(0.01f);
      balls.back()->SetGravityScale(2);
    }
    // Four seconds of falling and settling happen inside the constructor.
    RunFrames(240);
  }

  std::vector<Vec2> Positions() const {
    std::vector<Vec2> positions;
    for (const Body* ball : balls) positions.push_back(ball->node.position);
    return positions;
  }

  std::vector<Body*> balls;
};

TEST(PhysicsTest, FortyNineWobblinsSettleIntoAClosePile) {
  Pile pile(1);
  pile.devices.display.SavePng(pile.engine.Paint(), testing::TempDir() + "drizzlewick-pile.png");

  const Rect inside = {{-halfWidth + 0.38f, floorY + 0.38f}, {halfWidth - 0.38f, 2.2f}};
  std::size_t neighbours = 0;
  for (const Body* ball : pile.balls) {
    EXPECT_TRUE(inside.Contains(ball->node.position));
    EXPECT_LT(Length(ball->Velocity()), 0.2f);
    // The query also finds the ball at its centre, hence the 1 taken off. Every close pair is
    // counted from both sides, so the average of 4.9 is neighbours per ball, not pairs.
    neighbours +=
        pile.scene.physics.OverlapCircle(ball->node.position, 0.8f, MaskOf(ballLayer)).size() - 1;
  }
  EXPECT_NEAR(static_cast<double>(neighbours) / 49, 4.9, 0.4);
}

TEST(PhysicsTest, TheSameSeedGivesTheSamePositions) {
  const std::vector<Vec2> first = Pile(7).Positions();
  // Compared without tolerance: the same seed must repeat the simulation exactly. The other seed
  // shows that the shifts do affect the outcome.
  EXPECT_TRUE(Pile(7).Positions() == first);
  EXPECT_FALSE(Pile(8).Positions() == first);
}

TEST(PhysicsTest, ThePileClosesOverAHiddenBallButAFrozenOneStays) {
  Pile pile(1);
  Body& frozen = *pile.balls[48];
  frozen.SetFreeze(Freeze::Everything);
  const Vec2 place = frozen.node.position;
  // Leaves balls 40 to 48. Hidden balls must stop supporting the rest, so ball 42 sinks to near
  // the floor at -3.8, while the frozen ball 48 keeps its place exactly.
  for (int index = 0; index < 40; ++index) pile.balls[index]->node.SetActive(false);
  pile.RunFrames(120);
  EXPECT_TRUE(frozen.node.position == place);
  EXPECT_LT(pile.balls[42]->node.position.y, -2);
}

TEST(PhysicsTest, AFallingBodyPassesATriggerAndLands) {
  BareEngine game;
  Node& world = game.scene.world;
  std::string log;
  // The box is 2 high and centred at -1, so its top face is at 0.
  world.Add().Attach<Body>(0, Shape::Box({10, 2}, {0, -1}), Freeze::Everything);
  auto& gate =
      world.AddAt({0, 2}).Attach<Trigger>(MaskOf(ballLayer), std::vector{Shape::Circle(0.2f)});
  gate.onEnter = [&](Collider&) { log += "enter "; };
  gate.onExit = [&](Collider&) { log += "exit "; };
  auto& ball = world.AddAt({0, 4}).Attach<Body>(ballLayer, Shape::Circle(ballRadius));
  // The log takes one word per contact that begins, so the expected text also requires that the
  // ball lands once, without a second contact.
  ball.onContactBegin = [&](const Contact& contact) {
    log += contact.relativeVelocity.y > 6 ? "thud" : "touch";
  };
  game.RunFrames(120);
  EXPECT_EQ(log, "enter exit thud");
  EXPECT_EQ(game.scene.physics.OverlapPoint({0, 0.5f}, MaskOf(ballLayer)), &ball);
  // This point is inside the floor, but the floor is on layer 0 and the mask asks for balls only.
  EXPECT_EQ(game.scene.physics.OverlapPoint({0, -0.5f}, MaskOf(ballLayer)), nullptr);
}

}  // namespace
}  // namespace dw
