/*
 * Builds the pause window and passes its buttons on: most go to GameMaster or back to the map,
 * while the two sound switches act on AudioManager directly. ShowGamePauseUI refreshes texts and
 * switches before it opens the window, and HideGamePauseUI undoes the dimming and closes it. The
 * window keeps no sound state of its own.
 */
#include "hud/pause_popup.h"

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "sprites/results.h"
#include "widgets/caption.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption pauseCaption{&pauseTitleTextEN, &pauseTitleTextKR, &pauseTitleTextJP};
constexpr Vec2 wideButton{430, 108};

FaceButton& AddSmallButton(Node& body, int place, Hue hue, const Sprite& icon, Action onClick) {
  // Subtracting 1.5 centres four places around x = 0: places 0 to 3 land at -174, -58, 58 and 174.
  const Vec2 at{(static_cast<float>(place) - 1.5f) * 116, 26};
  return AddRoundButton(body, at, 100, hue, icon, std::move(onClick));
}

// Shared by the resume and close buttons, so closing the window is the same as resuming. It asks
// GameMaster instead of calling HideGamePauseUI itself.
void Resume() { GameMaster::GetInstance()->OnClickedResumeButton(); }

}  // namespace

PausePopup::PausePopup(Node& parent)
    : StagePopup(parent, {570, 720}, Hue::Violet, {0, -20}),
      imageTitle(ribbon.Add<Image>()),
      musicButton(
          AddSmallButton(body, 0, Hue::Blue, bgmOnSprite, [this] { OnClickedMusicButton(); })),
      soundButton(
          AddSmallButton(body, 1, Hue::Blue, SEOnSprite, [this] { OnClickedSoundButton(); })),
      tipButton(AddSmallButton(body, 2, Hue::Violet, tipIcon,
                               [] { GameMaster::GetInstance()->OnClickedShowTip(); })),
      mapButton(AddSmallButton(body, 3, Hue::Red, homeIcon, ReturnToMap)),
      resumeButton(AddButton(body, {0, -112}, wideButton, Hue::Green, playIcon, Resume)),
      restartButton(AddButton(body, {0, -240}, wideButton, Hue::Gold, retryIcon,
                              [] { GameMaster::GetInstance()->loss.OnClickedRetryButton(); })),
      closeButton(AddCloseButton(Resume)) {
  Image& sleeper = body.AddAt<Image>({0, 196}, sleepingWobblinSprite);
  // Growing wider while getting flatter, back and forth, makes the sleeper seem to breathe. The
  // tween is started once, here, and not again at each opening.
  TweenScale(sleeper, Vec2{1, 1}, Vec2{1.03f, 0.96f}, {1.3f, Ease::InOut, Repeat::PingPong}).Play();
}

void PausePopup::ShowGamePauseUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Title and labels are set at every opening, so a language changed since the last pause shows
  // up.
  imageTitle.SetSprite(pauseCaption.For(profile.LangType));
  resumeButton.label.SetText(profile.Text(TextCode::Resume));
  restartButton.label.SetText(profile.Text(TextCode::Restart));
  DrawSwitches();
  UIManager::GetInstance()->SetActiveAllBlackFrame(true);
  Open();
}

void PausePopup::HideGamePauseUI() {
  // Pairs with the call in ShowGamePauseUI; without it the screen would stay dimmed after the
  // window closes.
  UIManager::GetInstance()->SetActiveAllBlackFrame(false);
  Close();
}

void PausePopup::OnClickedMusicButton() {
  AudioManager::GetInstance()->ChangeMusicVolume();
  DrawSwitches();
}

void PausePopup::OnClickedSoundButton() {
  AudioManager::GetInstance()->ChangeSEVolume();
  DrawSwitches();
}

// Icon and colour are both derived from what AudioManager reports now. Each click handler
// therefore changes the setting first and redraws second; the other way round would show the old
// state.
void PausePopup::DrawSwitches() {
  const AudioManager& audio = *AudioManager::GetInstance();
  musicButton.icon.SetSprite(audio.IsMusicOn() ? bgmOnSprite : bgmOffSprite);
  musicButton.SetHue(audio.IsMusicOn() ? Hue::Blue : Hue::Grey);
  soundButton.icon.SetSprite(audio.IsSEOn() ? SEOnSprite : SEOffSprite);
  soundButton.SetHue(audio.IsSEOn() ? Hue::Blue : Hue::Grey);
}

}  // namespace dw
