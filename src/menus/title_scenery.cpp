/*
 * Builds the title's picture under `village`, with the logo and the load bar added after it and so
 * drawn in front. The constructor fills the village with the sky, the houses, the hopping figures
 * and the weather. Each tween and animator made here is noted in `movements`, and `Wake` enables
 * them in one go. Particles, twinkles and weather are not in that list, so `Wake` leaves them
 * alone. The logo is given no picture before `SetLogo`.
 */
#include "menus/title_scenery.h"

#include <array>

#include "menus/shooting_star_randomizer.h"
#include "platform/animator.h"
#include "platform/tween.h"
#include "sprites/logo.h"
#include "sprites/title.h"
#include "widgets/caption.h"
#include "widgets/lights.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption logo{&titleLogoTextEN, &titleLogoTextKR, &titleLogoTextJP};
constexpr Vec2 logoPosition{0, 345};
constexpr Vec2 villagePosition{0, -290};

// Where each colour stands in the square. They hop one after another, from the left.
struct Stand {
  Vec2 at;
  float hopHeight;
  // The share of `hopPeriod` at which the hop begins. It may be at most 0.56, since the last key
  // in `AddHopper` lies at phase + 0.44 and a looped animation wraps at 1.
  float phase;
};
// The order is that of the colours, not of the places: the first stands in the middle, the fourth
// furthest left. Neighbours start 0.1 apart, which is 0.1 * 2.2 = 0.22 seconds.
constexpr std::array<Stand, DataMaster::colorCount> stands{{{{0, -474}, 16, 0.3f},
                                                            {{-138, -462}, 44, 0.2f},
                                                            {{136, -468}, 52, 0.4f},
                                                            {{-258, -482}, 60, 0.1f},
                                                            {{260, -484}, 48, 0.5f}}};
constexpr float hopPeriod = 2.2f;

// The clock and the windows whose light wavers.
constexpr std::array<Vec2, 6> flickers{
    {{11, -28}, {-327, -145}, {-231, -133}, {-280, -28}, {256, -312}, {350, -6}}};
constexpr std::array<Vec2, 2> chimneys{{{-70, -92}, {236, -74}}};

constexpr ParticleStyle smoke{.sprite = &titleSmoke,
                              .count = 5,
                              .isLooped = true,
                              .lifetime = {2.5f, 3.2f},
                              .direction = {95, 112},
                              .speed = {24, 36},
                              .startScale = {0.35f, 0.5f},
                              .endScale = 2.6f,
                              .spin = {-25, 25},
                              .startColor = Palette::white.WithAlpha(0.5f),
                              .endColor = Palette::white.WithAlpha(0),
                              .fadeIn = 0.15f};
constexpr ParticleStyle ripples{.sprite = &titleRipple,
                                .count = 16,
                                .isLooped = true,
                                .lifetime = {0.6f, 0.9f},
                                .area = {900, 400},
                                .speed = {},
                                .startScale = {0.1f, 0.18f},
                                .endScale = 5,
                                .rotation = {},
                                .startColor = Palette::white.WithAlpha(0.6f),
                                .endColor = Palette::white.WithAlpha(0)};

// Slows down at both ends and runs back again, so that a movement turns without a jerk.
constexpr Timing Swing(float seconds) { return {seconds, Ease::InOut, Repeat::PingPong}; }

Image& AddLoadBar(Node& parent) {
  parent.Add<Image>(loadBarFrame);
  Image& bar = parent.Add<Image>(loadBarFill);
  bar.fillAmount = 0;
  return bar;
}

}  // namespace

TitleScenery::TitleScenery(Node& parent)
    : Control(parent),
      village(Add()),
      imageTitleText(AddAt<Image>(logoPosition)),
      objLoadBar(AddAt({0, -548})),
      imageLoadBar(AddLoadBar(objLoadBar)),
      textNowLoading(AddLabel(objLoadBar, {0, -54}, {480, 48}, Styles::Outlined(30))) {
  AddSky();
  AddHouses();
  AddWobblins();
  // `AddSky` has already given the village a `ShootingStarRandomizer`, so the star that comes with
  // the weather is switched off.
  village.Add<NightWeather>().shootingStar.SetActive(false);
  AddTwinkles(imageTitleText, {}, {620, 340}, 5);
  movements.push_back(
      &TweenPosition(imageTitleText, logoPosition, logoPosition + Vec2{0, 14}, Swing(2.1f)));
}

void TitleScenery::Wake() {
  for (Ticker* movement : movements) movement->SetEnabled(true);
}

void TitleScenery::SetLogo(LanguageType language) { imageTitleText.SetSprite(logo.For(language)); }

void TitleScenery::AddSky() {
  village.Add<Image>(titleSky);
  AddTwinkles(village, {0, 560}, {900, 560}, 8);
  village.Add<ShootingStarRandomizer>();

  for (const auto& [from, to] :
       {std::pair{Vec2{400, 492}, Vec2{250, 492}}, std::pair{Vec2{-330, 590}, Vec2{-150, 590}}}) {
    movements.push_back(
        &TweenPosition(village.AddAt<Image>(from, titleCloud), from, to, Swing(14)));
  }

  constexpr Vec2 batFrom{-560, 60};
  // The bats hang on this node and are carried by it, so their own tweens, given in its space, add
  // just the flapping and the bobbing.
  Node& flight = village.AddAt(batFrom);
  movements.push_back(
      &TweenPosition(flight, batFrom, {900, 240}, {11, Ease::Linear, Repeat::Loop}));
  for (const Vec2 at : {Vec2{0, 0}, Vec2{-90, 50}}) {
    Image& bat = flight.AddAt<Image>(at, titleBat);
    movements.push_back(&TweenScale(bat, Vec2{0.8f, 0.9f}, Vec2{0.6f, 0.45f}, Swing(0.16f)));
    // The height sets the pace too: 0.7 seconds for the bat at 0, and 0.7 + 50 / 200 = 0.95 for
    // the one at 50, so that they bob out of step.
    movements.push_back(&TweenPosition(bat, at, at + Vec2{0, 30}, Swing(0.7f + at.y / 200)));
  }
}

void TitleScenery::AddHouses() {
  village.AddAt<Image>(villagePosition, titleVillage);
  for (const Vec2 at : chimneys) village.AddAt<Particles>(at, smoke);
  village.AddAt<Particles>({0, -620}, ripples);

  // Each light gets its own pace, from 0.45 up to 0.45 + 5 * 0.13 = 1.1 seconds, so that they do
  // not waver together.
  float seconds = 0.45f;
  for (const Vec2 at : flickers) {
    Image& glow = AddGlow(village, at, 150, Palette::orange.WithAlpha(0));
    glow.blend = Blend::Add;
    movements.push_back(&TweenAlpha(glow, 0, 0.4f, Swing(seconds)));
    seconds += 0.13f;
  }
}

void TitleScenery::AddWobblins() {
  // The flame must stay dry.
  Image& umbrella = village.AddAt<Image>({44, -440}, titleUmbrella);
  umbrella.scale = Uniform(1.12f);
  umbrella.rotation = 9;
  // Reads the rotation set above, so the swing runs from 9 to 15. Its time follows `hopPeriod`:
  // 2.2 / 2 = 1.1 seconds.
  movements.push_back(&TweenRotation(umbrella, umbrella.rotation, 15, Swing(hopPeriod / 2)));

  for (int color = 0; color < DataMaster::colorCount; ++color) {
    const Stand& stand = stands[color];
    AddHopper(titleWobblins[color], stand.at, stand.hopHeight, stand.phase);
  }
}

// A crouch, a stretch into the air and a squashed landing, beginning at `phase` of the period.
void TitleScenery::AddHopper(const Sprite& wobblin, Vec2 at, float height, float phase) {
  Image& body = village.AddAt<Image>(at, wobblin);
  // Called with 0.12 for the width and -0.14 for the height, so the two work against each other:
  // the body is 1.12 wide and 0.86 high in the crouch, 0.928 wide and 1.084 high in the stretch.
  const auto squash = [phase](float amount) {
    return std::vector<Key>{
        {phase, 1},         {phase + 0.07f, 1 + amount}, {phase + 0.13f, 1 - amount * 0.6f},
        {phase + 0.27f, 1}, {phase + 0.32f, 1 + amount}, {phase + 0.44f, 1, Ease::OutBack}};
  };
  Animator& animator = body.Attach<Animator>();
  // With a phase of 0.3 the body leaves the ground at 0.38, is highest at 0.48 and lands at 0.58,
  // that is after about 0.84, 1.06 and 1.28 seconds.
  animator.Play(animator.AddState(hopPeriod, true)
                    .Keys(body, Channel::Y,
                          {{phase + 0.08f, at.y},
                           {phase + 0.18f, at.y + height, Ease::Out},
                           {phase + 0.28f, at.y, Ease::In}})
                    .Keys(body, Channel::ScaleX, squash(0.12f))
                    .Keys(body, Channel::ScaleY, squash(-0.14f)));
  // `Play` enables the animator and takes the first pose; switching it off afterwards holds that
  // pose until `Wake`.
  animator.SetEnabled(false);
  movements.push_back(&animator);
}

}  // namespace dw
