/*
 * Runs tweens and an animator on one node of an empty scene and reads back the node's position,
 * rotation and colour. RunFrames advances a sixtieth of a second per frame, so frame counts
 * translate directly into expected values.
 */
#include "platform/animator.h"
#include "platform/bare_engine.h"
#include "platform/tween.h"

namespace dw {
namespace {

class AnimationTest : public testing::Test, public BareEngine {
 protected:
  Node& node = scene.canvas.Add();
};

TEST_F(AnimationTest, ATweenStopsResumesFinishesOnceAndRewinds) {
  // Moves 60 units in one second, so one frame is one unit: 20 frames reach 20. Disabling holds
  // that place, and playing again goes on from it.
  Tween& tween = TweenPosition(node, {0, 0}, {60, 0}, {1, Ease::Linear});
  int finishes = 0;
  tween.onFinished = [&] { ++finishes; };
  tween.Play();
  RunFrames(20);
  tween.Disable();
  RunFrames(20);
  EXPECT_NEAR(node.position.x, 20, 0.01);

  tween.Play();
  RunFrames(60);
  // Playing a tween that has already ended must neither move the node nor report a second finish.
  tween.Play();
  RunFrames(5);
  EXPECT_EQ(node.position.x, 60);
  EXPECT_EQ(finishes, 1);

  tween.Rewind();
  RunFrames(5);
  EXPECT_EQ(node.position.x, 0);
}

TEST_F(AnimationTest, RepeatingTweensStartOverOrTurnBack) {
  TweenRotation(node, 0, 60, {1, Ease::Linear, Repeat::Loop}).Play();
  TweenPosition(node, {0, 0}, {60, 0}, {1, Ease::Linear, Repeat::PingPong}).Play();
  // That is 3.25 seconds. The loop is a quarter into its fourth turn, at 15, and the ping-pong a
  // quarter into its second way back, at 60 - 15 = 45.
  RunFrames(3 * 60 + 15);
  EXPECT_NEAR(node.rotation, 15, 0.01);
  EXPECT_NEAR(node.position.x, 45, 0.01);
}

TEST_F(AnimationTest, AStateIsPlayedFromAndReadAsANormalisedTime) {
  auto& animator = node.Attach<Animator>();
  // The state lasts 2 seconds, but keys are in normalised time. Starting at 0.25 gives alpha 0.5;
  // one second later the time is 0.75, halfway from 1 down to 0.5. After that it stops at 1 and
  // does not repeat.
  const AnimationState& darken = animator.AddState(2).Keys(
      node, Channel::Alpha, {{0, 0}, {0.5f, 1, Ease::Linear}, {1, 0.5f, Ease::Linear}});
  animator.Play(darken, 0.25f);
  EXPECT_FLOAT_EQ(node.color.a, 0.5f);
  RunFrames(60);
  EXPECT_NEAR(animator.NormalisedTime(), 0.75f, 0.001);
  EXPECT_NEAR(node.color.a, 0.75f, 0.001);
  RunFrames(600);
  EXPECT_EQ(animator.NormalisedTime(), 1);
  EXPECT_EQ(node.color.a, 0.5f);
}

}  // namespace
}  // namespace dw
