/*
 * Builds the words, confetti, dancer and tapping hand as children of one node and switches them on
 * and off. Showing a Banner runs its OnShown, which plays the entrance; SlideOut plays the exit
 * but leaves the banner active. The timed effects are coroutines that pause at each co_await, so
 * the function that starts them does not wait for their end.
 */
#include "hud/banners.h"

#include "data/audio_manager.h"
#include "platform/particles.h"
#include "platform/screen.h"
#include "sprites/banners.h"
#include "sprites/pointers.h"
#include "sprites/results.h"
#include "widgets/canvas_layer.h"
#include "widgets/caption.h"
#include "widgets/style.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption missionFailCaption{&levelFailTextEN, &levelFailTextKR};
constexpr Vec2 bannerPlace{0, 40};
constexpr Vec2 offRight{760, 0};

Node& AddConfetti(Node& parent) {
  Node& confetti = parent.Add();
  confetti.sortOrder = CanvasLayer::stagePopup - 1;
  // A particle style has one start colour, so each tint gets a looped system of its own.
  for (Color tint : {Palette::gold, Palette::rose, Palette::green, Palette::blue}) {
    confetti.Add<Particles>(ParticleStyle{.sprite = &confettiSprite,
                                          .count = 26,
                                          .isLooped = true,
                                          .lifetime = {2, 3.5f},
                                          .area = Screen::maxSize,
                                          .direction = {245, 295},
                                          .speed = {90, 200},
                                          .startScale = {0.7f, 1.2f},
                                          .endScale = 0.7f,
                                          .spin = {-300, 300},
                                          .startColor = tint,
                                          .endColor = tint.WithAlpha(0.2f),
                                          .fadeIn = 0.1f});
  }
  return confetti;
}

}  // namespace

// The tweens refer to streak and image, so those two must stay declared before them. The entrance
// moves only the words, while the exit moves the whole banner, from (0, 40) to x = 0 - 760 * 1.3 =
// -988.
Banner::Banner(Node& parent, const Sprite& words)
    : Node(parent),
      streak(Add<Image>(bannerStreakSprite)),
      image(Add<Image>(words)),
      slideIn(TweenPosition(image, offRight, {}, {0.3f, Ease::OutBack})),
      slideOut(TweenPosition(*this, bannerPlace, bannerPlace - offRight * 1.3f, {0.3f, Ease::In})),
      unfold(TweenScale(streak, Vec2{1, 0}, Vec2{1, 1}, {0.15f})) {
  SetActive(false);
}

void Banner::SlideIn() {
  // Switched off first, so that a banner already on show is shown anew and OnShown plays the
  // entrance again.
  SetActive(false);
  SetActive(true);
}

void Banner::SlideOut() { slideOut.Restart(); }

void Banner::OnShown() {
  // An earlier SlideOut leaves the whole banner off to the left; without this the words would
  // slide in out of sight.
  slideOut.Rewind();
  slideIn.Restart();
  unfold.Restart();
}

Banners::Banners(Node& parent)
    : Node(parent),
      objStageReadyEffect(Add<Banner>(readyBannerSprite)),
      objStageGoEffect(Add<Banner>(goBannerSprite)),
      objGameClearText(Add<Banner>(clearBannerSprite)),
      objTimeUpText(Add<Banner>(timeUpBannerSprite)),
      objMissionFailText(Add<Banner>(levelFailTextEN)),
      objLevelUpText(Add<Banner>(levelUpBannerSprite)),
      objFeverEffect(Add<Banner>(feverBannerSprite)),
      objRankGameWinText(Add<Banner>(rankComplete)),
      clearCharEffect1(Add<ClearDancer>()),
      imageFeverHand(AddAt<Image>({0, -180}, handClickSmallSprite)),
      objMissionClearEffect(AddConfetti(*this)) {
  sortOrder = CanvasLayer::banner;
  // Play begins under "go", so nothing may hide the pile.
  objStageGoEffect.streak.SetActive(false);
}

void Banners::Init(LanguageType language) {
  // The hand and the confetti are not switched off when they are built, unlike the banners and the
  // dancer, so this is what first hides them.
  for (const auto& child : Children()) child->SetActive(false);
  objMissionFailText.image.SetSprite(missionFailCaption.For(language));
}

void Banners::HideStartUI() {
  objStageReadyEffect.SetActive(false);
  objStageGoEffect.SetActive(false);
}

void Banners::ShowClearCharEffect() { Start(PlayClearCharEffect()); }

Sequence Banners::ShowStageStartEffect(float delayTime) {
  AudioManager& audio = *AudioManager::GetInstance();
  // With a delay of 0 both the "ready" and "go" sounds are left out, but the stage start sound and
  // the "go" banner still come.
  const bool hasReady = delayTime > 0;
  objStageReadyEffect.SetActive(hasReady);
  if (hasReady) audio.PlayReadySE();
  co_await Seconds(delayTime);

  audio.PlayStageStartSE();
  objStageReadyEffect.SetActive(false);
  objStageGoEffect.SetActive(true);
  if (hasReady) audio.PlayGoSE();
  co_await Seconds(1);
  objStageGoEffect.SetActive(false);
}

Sequence Banners::PlayClearCharEffect() {
  clearCharEffect1.SetActive(true);
  clearCharEffect1.Dance();
  co_await Seconds(ClearDancer::seconds);
  clearCharEffect1.SetActive(false);
}

// Never ends by itself. It is started on the hand's image and not on this node, which ties it to
// the time the hand is shown. One small and one big picture take 0.4 seconds together.
Sequence Banners::PlayFeverHandAni() {
  for (bool isSmall = true;; isSmall = !isSmall) {
    imageFeverHand.SetSprite(isSmall ? handClickSmallSprite : handClickBigSprite);
    co_await Seconds(0.2f);
  }
}

}  // namespace dw
