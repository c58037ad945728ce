/*
 * Runs the result screen of a won stage. ShowStageClearUI fills in the numbers, puts the animated
 * parts back to their start and launches two sequences: the score count on the popup and
 * PlayClearStars on the UIManager. PlayClearStars stamps the newly won stars, sends a star and a
 * coin from each to the star box, and calls Reveal to bring in the banner, the coin counter and
 * the buttons. The popup is used again, so whatever a sequence changes has to be reset before the
 * next show.
 */
#include "hud/clear_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/audio_manager.h"
#include "hud/count_up.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/banners.h"
#include "sprites/effects.h"
#include "sprites/icons.h"
#include "sprites/pointers.h"
#include "widgets/lights.h"

namespace dw {
namespace {

using namespace ResourceManager;

// The stamped star is a child of the socket placed here, so it takes on the same scale and tilt.
struct StarPlace {
  Vec2 at;
  float scale;
  float rotation;
};

constexpr auto starPlaces = std::to_array<StarPlace>(
    {{{-168, 196}, 0.86f, 14}, {{0, 218}, 1.06f, 0}, {{168, 196}, 0.86f, -14}});
constexpr Vec2 coinPlace{8, -152};
constexpr float buttonY = -262;
constexpr float nextButtonX = 118;
constexpr Timing popIn{0.35f, Ease::OutBack};

// One round of the coin's frames; a flight of 0.58 seconds has room for about four.
constexpr float coinTurnSeconds = 0.14f;
constexpr Timing flightTiming{0.58f, Ease::In};

void OnClickedClose() {
  GameMaster::GetInstance()->result.OnClickedCloseClearUIButton();
  ReturnToMap();
}

void AddCheerer(Node& body, Vec2 at, BallType color) {
  Image& cheerer = AddIcon(body, at, chainEffectCharSprites[Index(color)], 128);
  // The side decides the sign, so the two cheerers sway as mirror images: 10 at x = -208 and -10
  // at x = 208.
  const float lean = at.x < 0 ? 10 : -10;
  TweenRotation(cheerer, lean, 0, {0.45f, Ease::InOut, Repeat::PingPong}).Play();
  TweenPosition(cheerer, at, at + Vec2{0, 12}, {0.45f, Ease::Out, Repeat::PingPong}).Play();
}

void StampStar(ClearPopup::StarView& star) {
  star.objImageClearStar.SetActive(true);
  star.tweenScaleClearStars.Restart();
  star.sparks.SetActive(true);
}

// A hand that taps toward the star box from below.
void AddStarBoxPointer(Node& frame) {
  Node& pointer = frame.AddAt(TopBar::starBoxPosition);
  pointer.pin = {0, 1};
  AddSunburst(pointer, {}, 320).sortOrder = CanvasLayer::stagePopup - 1;
  Image& hand = pointer.Add<Image>(handClickBigSprite);
  TweenPosition(hand, {4, -14}, {14, -44}, {0.4f, Ease::InOut, Repeat::PingPong}).Play();
}

}  // namespace

// The gold bonus and next buttons share one parent, so a single alpha tween fades both; the close
// button stands apart and is switched separately. textGetFeverCoin is the coin counter's own
// label, not a second one. objStarRewardTutoFrame is a button of the full screen size, so a tap
// anywhere on it will do.
ClearPopup::ClearPopup(Node& parent)
    : StagePopup(parent, {600, 740}, Hue::Red, {0, -30}),
      objImageClear(body.AddAt<Image>({0, 70}, clearBannerSprite)),
      card(AddCard(body, {0, -50}, {440, 132})),
      textScore(AddLabel(card, {0, 38}, {400, 40}, Styles::Plain(26, Palette::violet))),
      gameClearScore(AddLabel(card, {0, -14}, {400, 80}, Styles::Outlined(62, Palette::orange))),
      coinCounter(body.AddAt<Counter>(coinPlace, coinIconSprite, 170)),
      textGetFeverCoin(coinCounter.label),
      aniGetCoinEffect(AddSparkBurst(body, coinPlace, 190, 10)),
      objClearFrameButtons(body.Add()),
      objClearGoldBonusButton(objClearFrameButtons.AddAt<GoldBonusButton>({-152, buttonY})),
      nextButton(AddButton(objClearFrameButtons, {nextButtonX, buttonY}, {284, 108}, Hue::Green,
                           [] { GameMaster::GetInstance()->result.OnClickedNextStageButton(); })),
      closeButton(AddCloseButton(OnClickedClose)),
      stars{AddStar(0), AddStar(1), AddStar(2)},
      objStarRewardTutoFrame(Add<PushButton>(
          Screen::maxSize,
          [] { GameMaster::GetInstance()->result.OnClickedStarRewardTutoButton(); })),
      tweenScaleImageClear(TweenScale(objImageClear, 0, 0.56f, popIn)),
      tweenScaleFeverCoinText(TweenScale(coinCounter, 0, 1, popIn)),
      tweenAlphaButtons(TweenAlpha(objClearFrameButtons, 0, 1, {0.2f})) {
  AddSunburst(backdrop, {0, 160}, 1300, Palette::rose.WithAlpha(0.7f));
  AddSunburst(panel, {0, 190}, 400, Palette::amber.WithAlpha(0.7f));
  AddTwinkles(panel, {0, 200}, {520, 200}, 7);
  AddCheerer(body, {-208, 62}, BallType::Green);
  AddCheerer(body, {208, 62}, BallType::Puple);
  nextButton.Breathe();
  objStarRewardTutoFrame.sortOrder = CanvasLayer::topBar + 1;
  objStarRewardTutoFrame.SetActive(false);
  AddStarBoxPointer(objStarRewardTutoFrame);
}

ClearPopup::StarView ClearPopup::AddStar(int index) {
  const StarPlace& place = starPlaces[index];
  Image& socket = body.AddAt<Image>(place.at, bigStarEmptySprite);
  socket.scale = Uniform(place.scale);
  socket.rotation = place.rotation;
  Image& image = socket.Add<Image>(bigStarSprite);

  Image& flyingStar = Add<Image>(starIcon);
  Image& coin = Add<Image>(getCoinSprites[0]);
  Animator& spin = coin.Attach<Animator>();
  spin.Play(spin.AddState(coinTurnSeconds, true).Frames(coin, getCoinSprites));
  flyingStar.sortOrder = coin.sortOrder = CanvasLayer::topBar + 1;
  // The flying star and the coin are children of the popup and not of the body, so the body's
  // offset is added to get the socket's place.
  const Vec2 start = body.position + place.at;
  // The flights have no real target yet; PlayGetFeverCoinEffect sets it just before each start.
  return {image,
          TweenScale(image, 2.4f, 1, popIn),
          AddSparkBurst(socket, {}, 170, 12),
          flyingStar,
          TweenPosition(flyingStar, start, {}, flightTiming),
          coin,
          TweenPosition(coin, start - Vec2{0, 70}, {}, flightTiming)};
}

void ClearPopup::ShowStageClearUI(int score, int getCoin, int starNum, int preStarNum) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  SetStageInfoUI(profile.StageNum);
  textScore.SetText(profile.Text(TextCode::Score));
  nextButton.label.SetText(profile.Text(TextCode::Next));
  textGetFeverCoin.SetNumber(getCoin);

  objClearFrameButtons.SetActive(false);
  closeButton.SetActive(false);
  aniGetCoinEffect.SetActive(false);
  // Only rewound, so that the banner and the counter wait at scale 0 until Reveal plays them.
  tweenScaleImageClear.Rewind();
  tweenScaleFeverCoinText.Rewind();
  ResetGetFeverCoinEffect();
  Open();

  // On the manager, so that the star box is put right even if the popup is left early.
  UIManager& ui = *UIManager::GetInstance();
  ui.ClearForResult();
  // A won stage shows at least one star, so a starNum of 0 is raised to 1. Without coins the
  // sparks around the counter are left out.
  ui.Start(PlayClearStars(std::max(starNum, 1), preStarNum, getCoin != 0));
  Start(PlayScoreUpEffect(gameClearScore, 0, score));
}

void ClearPopup::HideStageClearUI() {
  UIManager::GetInstance()->SetActiveAllBlackFrame(false);
  SetActiveStarRewardTutoFrame(false);
  Close();
}

void ClearPopup::SetStageInfoUI(int level) {
  title.SetText(
      fmt::format("{} {}", PlayerInfoManager::GetInstance()->Text(TextCode::Level), level));
}

void ClearPopup::OnClickedClearGoldButton() {
  objClearGoldBonusButton.SetActive(false);
  // With the bonus button gone, the next button moves to the middle; Reveal puts it back at 118
  // for the next show.
  nextButton.position.x = 0;
}

void ClearPopup::SetActiveStarRewardTutoFrame(bool isOn) { objStarRewardTutoFrame.SetActive(isOn); }

void ClearPopup::ResetGetFeverCoinEffect() {
  for (StarView& star : stars) {
    star.flyingStar.SetActive(false);
    star.imageGetFeverCoin.SetActive(false);
    star.sparks.SetActive(false);
  }
}

void ClearPopup::StartGetFeverCoinEffect(int starIndex) {
  // Only 0 to 2 name a star; any other index is ignored.
  if (starIndex < 0 || starIndex >= std::ssize(stars)) return;
  UIManager::GetInstance()->Start(PlayGetFeverCoinEffect(stars[starIndex]));
}

void ClearPopup::Reveal() {
  tweenScaleImageClear.Play();
  tweenScaleFeverCoinText.Play();
  objClearFrameButtons.SetActive(true);
  objClearGoldBonusButton.SetActive(true);
  nextButton.position.x = nextButtonX;
  closeButton.SetActive(true);
  tweenAlphaButtons.Restart();
}

Sequence ClearPopup::PlayClearStars(int starCount, int preStarCount, bool hasCoin) {
  // Stars from earlier clears stand there from the start, and only the indexes from preStarCount
  // up to starCount are stamped. With 1 before and 3 now, index 0 is shown at once and 1 and 2 are
  // stamped after 0.65 and 0.8 seconds. If there were as many before, nothing is stamped.
  for (int index = 0; index < std::ssize(stars); ++index) {
    stars[index].objImageClearStar.SetActive(index < preStarCount);
  }
  co_await Seconds(0.5f);
  for (int index = 0; index < std::ssize(stars); ++index) {
    if (index >= preStarCount && index < starCount) {
      StampStar(stars[index]);
      StartGetFeverCoinEffect(index);
    }
    // Waits for stars that are not stamped too, so Reveal comes after about 0.95 seconds whatever
    // the result.
    co_await Seconds(0.15f);
  }
  Reveal();
  if (hasCoin) {
    aniGetCoinEffect.SetActive(true);
    co_await Seconds(0.33f);
  }
  // The last star can leave at 0.8 seconds and lands 0.58 later, at 1.38. The first redraw comes
  // at 1.95 or later, so on this timing every flight has been counted by then.
  for (int redraw = 0; redraw < 2; ++redraw) {
    co_await Seconds(1);
    PlayerInfoManager::GetInstance()->starRewards.ResetStarRewardTextGame();
  }
}

// Stars leave 0.15 seconds apart and fly for 0.58, so several of these can run at once. Each moves
// only its own StarView and adds one star to the box's count when it lands.
Sequence ClearPopup::PlayGetFeverCoinEffect(StarView& star) {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Asked for at each flight and shared by both tweens, so the star and the coin meet at the box's
  // current place.
  star.tweenPositionGetStarReward.to = star.tweenPositionGetClearCoin.to =
      profile.topBar.StarBoxCanvasPosition();
  star.flyingStar.SetActive(true);
  star.imageGetFeverCoin.SetActive(true);
  star.tweenPositionGetStarReward.Restart();
  star.tweenPositionGetClearCoin.Restart();

  // One wait, so that on a slow device too the star is counted before the box is redrawn.
  co_await Seconds(flightTiming.seconds);
  AudioManager::GetInstance()->PlayGiftStarInSE();
  profile.starRewards.ChangeStarRewardTextGame(1);
  // Hidden and not removed, as the next show flies the same two images again.
  star.flyingStar.SetActive(false);
  star.imageGetFeverCoin.SetActive(false);
}

}  // namespace dw
