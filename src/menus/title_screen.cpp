/*
 * Takes the title from a half-full load bar to the map. `PlayTitleUI` fills the bar in timed steps
 * while it prepares the title's advertisement and the stage slots, then shows the prompt and the
 * buttons. A touch reaches `OnClickTitleButton`, which starts `PlayTitleTouch`: this swaps the
 * title for the map between two fades and tries at several moments to show the advertisement. The
 * advertising helpers do nothing when there is no `AdManager`.
 */
#include "menus/title_screen.h"

#include "menus/captions.h"
#include "menus/menu_manager.h"
#include "menus/title_scenery.h"
#include "platform/services.h"
#include "profile/player_info_manager.h"
#include "services/ad_manager.h"
#include "sprites/buttons.h"
#include "sprites/menu_pictures.h"
#include "widgets/popup.h"

namespace dw {
namespace {

constexpr float collectionCaptionScale = 1.4f;
constexpr float touchStepSeconds = 0.5f;

TitleScreen::View Layout(Node& parent) {
  auto& scenery = parent.Add<TitleScenery>();
  scenery.sortOrder = CanvasLayer::title;
  scenery.imageLoadBar.fillAmount = 0.5f;  // As the scene before has left it.

  // It looks like a button, but a touch anywhere will do.
  Node& prompt = scenery.AddAt({0, -566});
  prompt.Add<Image>(ResourceManager::buttonSprites[Index(Hue::Green)], Vec2{330, 108});
  // Added before the book: of the controls under a finger the topmost gets the touch, so the book
  // must lie above this area to be clickable.
  auto& anywhere = scenery.Add<PushButton>(Screen::maxSize);

  auto& book = scenery.AddAt<PushButton>({-268, -560}, Vec2{160, 130});
  AddIcon(book.look, {0, 12}, ResourceManager::collectionBookIcon, 88);
  Image& caption = book.look.AddAt<Image>({0, -44});
  caption.scale = Uniform(collectionCaptionScale);

  // Hidden until `PlayTitleUI` has filled the bar.
  for (Node* node : std::initializer_list<Node*>{&prompt, &anywhere, &book}) node->SetActive(false);
  return {scenery,
          anywhere,
          prompt,
          AddLabel(prompt, {0, 4}, {290, 88}, Styles::Outlined(52)),
          TweenScale(prompt, 0.96f, 1.05f, {0.7f, Ease::InOut, Repeat::PingPong}),
          TweenScale(prompt, 0.8f, 1.08f, {0.45f, Ease::OutElastic}),
          book,
          caption};
}

}  // namespace

TitleScreen::TitleScreen(MenuManager& menus, PushMessaging& push)
    : view(Layout(menus.objMainMenuUI)), menus(menus), push(push) {
  view.objMenuTitleUI.SetActive(!menus.debugMode);
  view.objMenuTitleUI.Wake();
  view.tweenScaleTitleButtonNormal.Play();
  view.objTitleButton.onClick = [this] { OnClickTitleButton(); };
  view.objTitleCollectButton.onClick = [] {
    PlayerInfoManager::GetInstance()->book.ShowCollectPopup();
  };
}

void TitleScreen::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.objMenuTitleUI.SetLogo(profile.LangType);
  view.objMenuTitleUI.textNowLoading.SetText(profile.Text(TextCode::NowLoading));
  view.textTitlePlay.SetText(profile.Text(TextCode::Play));
  view.imageCollectionTitleButton.SetSprite(Captions::collection.For(profile.LangType));
}

bool TitleScreen::IsActiveTitleUI() const { return view.objMenuTitleUI.IsActive(); }

bool TitleScreen::IsActiveTitleButton() const { return view.objTouchScreenText.IsActive(); }

Sequence TitleScreen::PlayTitleUI() {
  // Bound to the bar itself, so each assignment moves it. The steps follow the clock and not a
  // measured progress: after the first frame the waits add up to 1.15 seconds.
  float& loaded = view.objMenuTitleUI.imageLoadBar.fillAmount;
  co_await NextFrame();
  loaded = 0.6f;
  co_await Seconds(0.1f);
  loaded = 0.7f;
  InitAd();
  co_await Seconds(0.1f);
  loaded = 0.8f;
  menus.map.InitStageSlots();
  co_await Seconds(0.25f);
  loaded = 0.9f;
  co_await Seconds(0.1f);
  loaded = 1;
  co_await Seconds(0.1f);
  view.objMenuTitleUI.objLoadBar.SetActive(false);
  co_await Seconds(0.5f);

  // The game listens to the push service, and does nothing with what it hears.
  const auto ignore = [](const std::string&) {};
  push.Subscribe(ignore, ignore);
  menus.signIn.LoginEventConnect();
  // A touch can lead on to the map from here, so this has to come after `InitStageSlots`.
  view.objTouchScreenText.SetActive(true);
  view.objTitleButton.SetActive(true);
  view.objTitleCollectButton.SetActive(true);
}

void TitleScreen::OnClickTitleButton() {
  // Switched off before the sequence starts, so that a second touch cannot start it again.
  view.objTitleButton.SetActive(false);
  view.objTitleCollectButton.SetActive(false);
  menus.Start(PlayTitleTouch());
}

Sequence TitleScreen::PlayTitleTouch() {
  // Both tweens scale the prompt, so the endless one has to stop before the other starts.
  view.tweenScaleTitleButtonNormal.Disable();
  view.tweenScaleTitleButtonClick.Restart();
  co_await Seconds(touchStepSeconds);
  menus.Start(menus.frames.PlayFadeIn(0));
  co_await Seconds(touchStepSeconds);

  // The map has stayed hidden so far, since the title covers all of it.
  view.objTouchScreenText.SetActive(false);
  view.objMenuTitleUI.SetActive(false);
  menus.map.view.objMenuStageUI.SetActive(true);
  // Set back to false near the end; a new early exit in between would have to do the same.
  menus.frames.SetWaitFrameInvisible(true);
  PlayerInfoManager::GetInstance()->topBar.ShowHeartUI();
  // The first of up to four tries, half a second apart, for an advertisement that may still be
  // loading. Once one succeeds, the later ones are skipped, so it is shown at most once.
  bool isAdShown = TryTitleAd();
  co_await Seconds(touchStepSeconds);
  isAdShown = isAdShown || TryTitleAd();
  co_await Seconds(touchStepSeconds);

  menus.Start(menus.frames.PlayFadeOut(0));
  menus.daily.OpenDailyReward();
  isAdShown = isAdShown || TryTitleAd();
  co_await Seconds(touchStepSeconds);

  menus.frames.SetWaitFrameInvisible(false);
  if (!isAdShown) TryTitleAd();
  // When no try has succeeded, this is where the later advertisements are first asked for.
  LoadAd();
}

void TitleScreen::InitAd() {
  AdManager* ads = AdManager::GetInstance();
  if (!ads) return;
  ads->Init();
  // Just the title's own advertisement is asked for this early; `LoadAd` sees to the others.
  ads->PreLoadInterstitialTitleAD();
}

bool TitleScreen::TryTitleAd() {
  AdManager* ads = AdManager::GetInstance();
  if (!ads || !ads->IsLoadedInterstitialTitleAD()) return false;
  ads->LoadInterstitialTitleAD();
  LoadAd();
  return true;
}

void TitleScreen::LoadAd() {
  AdManager* ads = AdManager::GetInstance();
  if (!ads) return;
  ads->PreLoadBannerAD();
  ads->PreLoadQuitBannerAD();
  ads->PreLoadInterstitialAD();
  ads->PreLoadInterstitialRankAD();
  ads->rewardVideo.PreLoadRewardAD();
  ads->PreLoadNativeAds();
}

}  // namespace dw
