/*
 * Keeps one star image and one tween and uses them again for each flight: the loop waits, sets the
 * tween's two ends, shows the star and restarts the tween, whose finish callback hides the star.
 * Init may be called again while a loop is running.
 */
#include "menus/shooting_star_randomizer.h"

#include "platform/image.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "sprites/frames.h"

namespace dw {
namespace {

constexpr float startX = 460;
constexpr float lowestStart = 282;
constexpr float highestStart = 750;
// From 460 to -460 across; a start at height 282 ends at -730.
constexpr Vec2 flight{-2 * startX, -1012};
constexpr float flightSeconds = 0.5f;

}  // namespace

ShootingStarRandomizer::ShootingStarRandomizer(Node& parent)
    : Node(parent),
      star(Add<Image>(ResourceManager::shootingStarSprite)),
      tweenPos(TweenPosition(star, {}, {}, {flightSeconds, Ease::Linear})) {
  star.rotation = AngleOf(flight);
  star.SetActive(false);
  // A wide screen shows the place where the flight ends.
  tweenPos.onFinished = [this] { star.SetActive(false); };
}

void ShootingStarRandomizer::Init() {
  // OnStart and OnShown both come here, so without this a second loop would drive the same star.
  StopSequences();
  Start(PlayShootingStarEffect());
}

Sequence ShootingStarRandomizer::PlayShootingStarEffect() {
  for (;;) {
    co_await Seconds(scene.decoration.Range(0, 2));
    tweenPos.from = {startX, scene.decoration.Range(lowestStart, highestStart)};
    tweenPos.to = tweenPos.from + flight;
    star.SetActive(true);
    tweenPos.Restart();
    co_await Seconds(scene.decoration.Range(4, 6));
  }
}

}  // namespace dw
