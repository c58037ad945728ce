/*
 * Builds a jointed figure out of sprites and one animation state that moves its parts. The
 * constructor creates the state, then AddFigure and AddBanner add their tracks to it, so a single
 * Play drives the light, the figure and the words in step. The node starts hidden; Banners shows
 * it before calling Dance and hides it after the same 1.9 seconds.
 */
#include "hud/clear_dancer.h"

#include "sprites/banners.h"
#include "sprites/results.h"
#include "widgets/lights.h"

namespace dw {
namespace {

// The moments of the dance, as shares of its length.
constexpr float landed = 0.17f;
// At a length of 1.9 seconds the figure has landed after about 0.32 and leaves at 1.52.
constexpr float leaving = 0.8f;

// Swings to and fro between two values for the whole dance.
std::vector<Key> Swing(float from, float to) {
  constexpr int swings = 8;
  std::vector<Key> keys;
  // Eight swings need nine keys, the last at time 1. Even keys hold `from`, so the dance ends in
  // the pose it began with.
  for (int swing = 0; swing <= swings; ++swing) {
    keys.push_back({static_cast<float>(swing) / swings, swing % 2 == 0 ? from : to});
  }
  return keys;
}

}  // namespace

ClearDancer::ClearDancer(Node& parent)
    : Node(parent), animator(Attach<Animator>()), dance(animator.AddState(seconds)) {
  Node& glory = AddSunburst(*this, {0, 30}, 900);
  dance.Keys(glory, Channel::Scale, {{0, 0}, {landed, 1, Ease::Out}, {leaving, 1}, {1, 0}});
  AddFigure();
  AddBanner();
  SetActive(false);
}

void ClearDancer::AddFigure() {
  using namespace ResourceManager;
  Node& figure = Add();
  Image& leftLeg = figure.AddAt<Image>({-36, -78}, dancerLegSprite);
  Image& rightLeg = figure.AddAt<Image>({36, -78}, dancerLegSprite);
  leftLeg.scale.x = -1;
  Node& trunk = figure.Add();
  Image& leftArm = trunk.AddAt<Image>({-80, -10}, dancerArmSprite);
  Node& rightArm = trunk.AddAt({80, -10});
  // A child of the arm's node, so the two rotations add up: -55 + 52 = -3 at one end of the swing
  // and -40 + 34 = -6 at the other, which keeps the umbrella nearly steady while the arm moves.
  Image& umbrella = rightArm.AddAt<Image>({0, 70}, dancerUmbrellaSprite);
  rightArm.Add<Image>(dancerArmSprite);
  trunk.Add<Image>(dancerBodySprite);

  dance
      .Keys(figure, Channel::Y,
            {{0, -300}, {landed, 60, Ease::OutBack}, {leaving, 80}, {1, 700, Ease::InBack}})
      .Keys(figure, Channel::Alpha, {{0, 0}, {landed / 2, 1}, {0.93f, 1}, {1, 0}})
      .Keys(trunk, Channel::Rotation, Swing(-7, 7))
      .Keys(trunk, Channel::ScaleY, Swing(1.04f, 0.95f))
      .Keys(leftArm, Channel::Rotation, Swing(35, 85))
      .Keys(rightArm, Channel::Rotation, Swing(-55, -40))
      .Keys(umbrella, Channel::Rotation, Swing(52, 34))
      .Keys(leftLeg, Channel::Rotation, Swing(-40, 5))
      .Keys(rightLeg, Channel::Rotation, Swing(-5, 40));
}

void ClearDancer::AddBanner() {
  Image& banner = AddAt<Image>({0, -190}, ResourceManager::clearBannerSprite);
  dance.Keys(banner, Channel::Scale,
             {{0.05f, 0}, {0.25f, 1, Ease::OutBack}, {0.88f, 1}, {1, 0, Ease::InBack}});
  AddSparkBurst(*this, {0, -60}, 420, 28).style.delay = {0.2f, 0.7f};
}

}  // namespace dw
