/*
 * Lays out the map screen between stages and keeps track of which stage it offers. Layout stacks
 * the map, the weather and two edge bars, and the constructor connects the buttons to other menus
 * and to the player's profile. UnlockLastStage works out the offered stage from the progress and
 * stores it in `lastStage`, which the scrolling and the play button then use. After progress
 * changes, InitStageSlots has to run again, or both keep working with the old stage.
 */
#include "menus/map_screen.h"

#include "menus/captions.h"
#include "menus/menu_manager.h"
#include "menus/shooting_star_randomizer.h"
#include "menus/stage_map.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/map.h"
#include "sprites/menu_pictures.h"
#include "widgets/lights.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption leaderBoard{&leaderBoardTextEN, &leaderBoardTextKR, &leaderBoardTextJP};
constexpr Caption achievements{&achievementsTextEN, &achievementsTextKR, &achievementsTextJP};

// With buttons 104 wide and a play button 204 wide in the middle, these leave even gaps of 20:
// play ends at 102, the inner button covers 122 to 226 and the outer one starts at 246.
constexpr float innerButtonX = 174;
constexpr float outerButtonX = 298;
constexpr float barButtonY = -552;
constexpr float barCaptionY = -610;

// What lies over the map at the top (`edge` 1) or the bottom (-1) of the screen, and keeps touches
// from the houses beneath it.
Node& AddEdge(Node& screen, float edge, const Sprite& picture, float depth) {
  Node& bar = screen.Add();
  bar.pin = {0, edge};
  bar.sortOrder = CanvasLayer::menu + 10;
  // The sign of `edge` mirrors the layout, so one formula serves both ends. For the bottom bar
  // with a depth of 150, the rim is at minus half the canvas height and the touch area is centred
  // 75 above it, reaching from the rim to 150.
  const float rim = edge * Screen::canvasSize.y / 2;
  bar.AddAt<Image>({0, rim - edge * picture.size.y / 2}, picture);
  // This control has no picture and only takes touches. Its depth is set apart from the picture's
  // height, so the two can differ.
  bar.AddAt<Control>({0, rim - edge * depth / 2}, Vec2{Screen::maxSize.x, depth});
  return bar;
}

FaceButton& AddBarButton(Node& bar, float x, const Sprite& icon) {
  FaceButton& button = AddButton(bar, {x, barButtonY}, {104, 100}, Hue::Violet);
  SetIcon(button.icon, icon, 84);
  return button;
}

// The video starts without a question, so the button itself says what it pays.
FaceButton& AddGoldVideoButton(Node& bar) {
  FaceButton& button = AddRoundButton(bar, {-312, -428}, 80, Hue::Blue, videoIcon);
  Image& tag = AddPill(button.look, {4, -44}, 124);
  tag.scale = Uniform(0.7f);
  AddIcon(tag, {-46, 0}, coinIconSprite, 48);
  // The figure is read from the constant, so the tag follows a change of the amount there.
  AddLabel(tag, {14, 0}, {76, 44}, Styles::Outlined(30, Palette::gold))
      .SetNumber(VideoOffers::menuVideoGold);
  return button;
}

MapScreen::View Layout(Node& parent) {
  Node& screen = parent.Add();
  screen.SetActive(false);
  screen.Add<Image>(mapBackdrop);
  AddTwinkles(screen, {0, 200}, {900, 900}, 8);
  screen.Add<ShootingStarRandomizer>();
  auto& stages = screen.Add<StageMap>();
  auto& weather = screen.Add<NightWeather>();
  weather.shootingStar.SetActive(false);
  // The weather lies between the map and the edge bars, which use menu + 10.
  weather.sortOrder = CanvasLayer::menu + 5;

  Node& top = AddEdge(screen, 1, mapCloudBank, 190);
  Node& bar = AddEdge(screen, -1, mapWall, 150);
  FaceButton& play = AddButton(bar, {0, -548}, {204, 144}, Hue::Green);
  play.Breathe();
  // The values must follow the order of the members of View. Many share a type, so two swapped
  // lines would still compile and connect the wrong button or caption. A braced list is evaluated
  // from left to right, so this is also the order in which the nodes are created.
  return {screen,
          stages,
          AddRoundButton(top, {306, 500}, 84, Hue::Violet, gearIcon),
          AddGoldVideoButton(bar),
          AddRoundButton(bar, {312, -428}, 80, Hue::Blue, focusIcon),
          AddBarButton(bar, -outerButtonX, collectionBookIcon),
          bar.AddAt<Image>({-outerButtonX, barCaptionY}),
          AddBarButton(bar, -innerButtonX, rankModeIcon),
          AddLabel(bar, {-innerButtonX, barCaptionY + 1}, {136, 60},
                   Styles::Wrapped(Styles::Outlined(20))),
          play,
          AddLabel(play.content, {0, 22}, {180, 68}, Styles::Outlined(48)),
          AddLabel(AddPill(play.content, {0, -34}, 120), {}, {104, 44},
                   Styles::Outlined(28, Palette::gold)),
          AddBarButton(bar, innerButtonX, leaderboardIcon),
          bar.AddAt<Image>({innerButtonX, barCaptionY}),
          AddBarButton(bar, outerButtonX, trophyIcon),
          bar.AddAt<Image>({outerButtonX, barCaptionY})};
}

}  // namespace

// `objMainMenuUI` is used at once and must already exist in `menus`. The other menus are reached
// only inside the click handlers, so they may be constructed later.
MapScreen::MapScreen(MenuManager& menus) : view(Layout(menus.objMainMenuUI)), menus(menus) {
  view.optionButton.onClick = [&menus] { menus.options.OnClickedOptionButton(); };
  view.objMenuAdButton.onClick = [] {
    PlayerInfoManager::GetInstance()->videoOffers.OnClickedRewardToGoldButton();
  };
  view.focusButton.onClick = [this] { OnClickedFocusButton(); };
  view.collectionButton.onClick = [] { PlayerInfoManager::GetInstance()->book.ShowCollectPopup(); };
  view.objRankModeButton.onClick = [&menus] { menus.rankSelect.OnClickedRankGameSelectButton(); };
  view.directMissionButton.onClick = [this] { OnClickedDirectMissionButton(); };
  view.leaderBoardButton.onClick = [&menus] { menus.signIn.OnClickShowLeaderBoardButton(); };
  view.achievementsButton.onClick = [&menus] { menus.signIn.OnClickShowAchievementsButton(); };
  // The profile is used here during construction, so PlayerInfoManager must exist before this
  // screen.
  PlayerInfoManager::GetInstance()->videoCooldown.ShowOn(view.objMenuAdButton);
}

void MapScreen::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.imageCollectionMenuButton.SetSprite(Captions::collection.For(profile.LangType));
  view.rankModeText.SetText(profile.Text(TextCode::RankMode));
  view.leaderBoardText.SetSprite(leaderBoard.For(profile.LangType));
  view.achievementsText.SetSprite(achievements.For(profile.LangType));
  view.textMainMenuPlay.SetText(profile.Text(TextCode::Play));
}

void MapScreen::UnlockLastStage() {
  const GameProgress& progress = *GameProgress::GetInstance();
  // If the final stage has a result above 0, the search is skipped and that stage is offered.
  // Otherwise the search starts at 1 and stops at the first stage without one: with results for 1
  // to 4 only, it offers 5. The bound keeps `lastStage` within the stage count.
  lastStage = progress.GetData(DataMaster::stageCount) > 0 ? DataMaster::stageCount : 1;
  while (lastStage < DataMaster::stageCount && progress.GetData(lastStage) > 0) ++lastStage;
  view.stages.SetOfferedStage(lastStage);
  view.offeredStage.SetNumber(lastStage);
}

void MapScreen::SetScrollStagePosition() { view.stages.InitScrollSlotPos(lastStage); }

void MapScreen::InitStageSlots() {
  // The search must come first, since the scrolling uses the stage that it stores.
  UnlockLastStage();
  SetScrollStagePosition();
}

void MapScreen::OnClickedDirectMissionButton() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Boosters chosen earlier are cleared and the stage is set before the start is triggered. The
  // stage is the one found by the last search; no new search is made here.
  profile.ResetAllReadyItem();
  profile.InitStageInfo(lastStage);
  profile.OnClickedStageStartButton();
  menus.tutoInfo.view.objTutoInfoPopup.Close();
}

}  // namespace dw
