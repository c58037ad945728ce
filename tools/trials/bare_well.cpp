/*
 * Times Box2D alone in a well of the game's size, as a unit for other measurements. A static floor
 * and two side walls hold a full set of balls, and rounds of steps alternate with swapping a few
 * random balls for new ones at the top. The random seed and the drop places are fixed, so each run
 * does the same work.
 */
#include "trials/bare_well.h"

#include <box2d/box2d.h>

#include <vector>

#include "backends/box2d/box2d_dynamics.h"
#include "board/well_scene.h"
#include "data/data_master.h"
#include "driver/stopwatch.h"
#include "platform/random.h"

namespace dw {
namespace {

void AddFixture(b2Body& body, const b2Shape& shape, float density) {
  body.CreateFixture(&shape, density)->SetFriction(Box2DSettings::friction);
}

void AddWalls(b2World& world) {
  constexpr float half = 20;
  const b2BodyDef definition;
  b2Body& walls = *world.CreateBody(&definition);
  // Each centre lies half a box beyond the inner face: the floor box is centred 20 below floorY,
  // so its top is level with floorY.
  for (const b2Vec2 centre :
       {b2Vec2(0, WellScene::floorY - half), b2Vec2(-WellScene::halfWidth - half, 0),
        b2Vec2(WellScene::halfWidth + half, 0)}) {
    b2PolygonShape box;
    box.SetAsBox(half, half, centre, 0);
    AddFixture(walls, box, 0);
  }
}

// The number alone fixes the place: ball 10 starts at x = 3 * 0.78 - 2.35 = -0.01 and y = 4 + 10 *
// 0.08375 = 4.8375.
b2Body* DropBall(b2World& world, int number) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position.Set(static_cast<float>(number % 7) * 0.78f - 2.35f,
                          4 + static_cast<float>(number % 100) * 0.08375f);
  definition.gravityScale = 2;
  definition.angularDamping = Box2DSettings::angularDamping;
  b2Body* ball = world.CreateBody(&definition);
  b2CircleShape circle;
  circle.m_radius = DataMaster::ballColSize;
  AddFixture(*ball, circle, 0.02f);
  return ball;
}

}  // namespace

double BarePhysicsStepSeconds() {
  constexpr int rounds = 100;
  constexpr int stepsPerRound = 100;
  constexpr int ballsPerRound = 5;

  b2World world({0, -Box2DSettings::gravity});
  world.SetContinuousPhysics(false);
  AddWalls(world);
  std::vector<b2Body*> balls;
  int dropped = 0;
  while (dropped < DataMaster::totalBallCount) balls.push_back(DropBall(world, dropped++));

  Random random(1);
  const Stopwatch watch;
  for (int round = 0; round < rounds; ++round) {
    for (int step = 0; step < stepsPerRound; ++step) {
      world.Step(Dynamics::stepSeconds, Box2DSettings::velocityIterations,
                 Box2DSettings::positionIterations);
    }
    for (int count = 0; count < ballsPerRound; ++count) {
      // A reference to the slot, so that the destroyed body's pointer is overwritten at once.
      b2Body*& ball = balls[random.Next(DataMaster::totalBallCount)];
      world.DestroyBody(ball);
      ball = DropBall(world, dropped++);
    }
  }
  // The swaps are timed too, spread over the 10000 steps.
  return watch.Seconds() / (rounds * stepsPerRound);
}

}  // namespace dw
