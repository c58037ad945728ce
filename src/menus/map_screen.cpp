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

constexpr float barButtonY = -556;
constexpr float barCaptionY = -614;

// What lies over the map at the top (`edge` 1) or the bottom (-1) of the screen, and keeps touches
// from the houses beneath it.
Node& AddEdge(Node& screen, float edge, const Sprite& picture, float depth) {
  Node& bar = screen.Add();
  bar.pin = {0, edge};
  bar.sortOrder = CanvasLayer::menu + 10;
  const float rim = edge * Screen::canvasSize.y / 2;
  bar.AddAt<Image>({0, rim - edge * picture.size.y / 2}, picture);
  bar.AddAt<Control>({0, rim - edge * depth / 2}, Vec2{Screen::maxSize.x, depth});
  return bar;
}

FaceButton& AddBarButton(Node& bar, float x, const Sprite& icon) {
  FaceButton& button = AddButton(bar, {x, barButtonY}, {104, 100}, Hue::Violet);
  SetIcon(button.icon, icon, 84);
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
  weather.sortOrder = CanvasLayer::menu + 5;

  Node& top = AddEdge(screen, 1, mapCloudBank, 190);
  Node& bar = AddEdge(screen, -1, mapWall, 150);
  FaceButton& play = AddButton(bar, {0, -548}, {216, 144}, Hue::Green);
  play.Breathe();
  return {screen,
          stages,
          AddRoundButton(top, {306, 500}, 84, Hue::Violet, gearIcon),
          AddRoundButton(bar, {-316, -444}, 80, Hue::Gold, videoIcon),
          AddRoundButton(bar, {316, -444}, 80, Hue::Blue, focusIcon),
          AddBarButton(bar, -294, collectionBookIcon),
          bar.AddAt<Image>({-294, barCaptionY}),
          AddBarButton(bar, -172, rankModeIcon),
          AddLabel(bar, {-168, barCaptionY + 6}, {128, 60}, Styles::Wrapped(Styles::Outlined(22))),
          play,
          AddLabel(play.content, {0, 22}, {190, 68}, Styles::Outlined(48)),
          AddLabel(AddPill(play.content, {0, -34}, 120), {}, {104, 44},
                   Styles::Outlined(28, Palette::gold)),
          AddBarButton(bar, 172, leaderboardIcon),
          AddBarButton(bar, 294, trophyIcon)};
}

}  // namespace

MapScreen::MapScreen(MenuManager& menus) : view(Layout(menus.objMainMenuUI)), menus(menus) {
  view.optionButton.onClick = [&menus] { menus.options.OnClickedOptionButton(); };
  view.objMenuAdButton.onClick = [] {
    PlayerInfoManager::GetInstance()->videoOffers.ShowRewardStepPopup();
  };
  view.focusButton.onClick = [this] { OnClickedFocusButton(); };
  view.collectionButton.onClick = [] { PlayerInfoManager::GetInstance()->book.ShowCollectPopup(); };
  view.objRankModeButton.onClick = [&menus] { menus.rankSelect.OnClickedRankGameSelectButton(); };
  view.directMissionButton.onClick = [this] { OnClickedDirectMissionButton(); };
  view.leaderBoardButton.onClick = [&menus] { menus.signIn.OnClickShowLeaderBoardButton(); };
  view.achievementsButton.onClick = [&menus] { menus.signIn.OnClickShowAchievementsButton(); };
}

void MapScreen::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.imageCollectionMenuButton.SetSprite(Captions::collection.For(profile.LangType));
  view.rankModeText.SetText(profile.Text(TextCode::RankMode));
  view.textMainMenuPlay.SetText(profile.Text(TextCode::Play));
}

void MapScreen::UnlockLastStage() {
  const GameProgress& progress = *GameProgress::GetInstance();
  lastStage = progress.GetData(DataMaster::stageCount) > 0 ? DataMaster::stageCount : 1;
  while (lastStage < DataMaster::stageCount && progress.GetData(lastStage) > 0) ++lastStage;
  view.stages.SetOfferedStage(lastStage);
  view.offeredStage.SetNumber(lastStage);
}

void MapScreen::InitScrollSlotPos(int stageNum) { view.stages.InitScrollSlotPos(stageNum); }

void MapScreen::OnClickedFocusButton() {
  UnlockLastStage();
  InitScrollSlotPos(lastStage);
}

void MapScreen::OnClickedDirectMissionButton() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  profile.ResetAllReadyItem();
  profile.InitStageInfo(lastStage);
  profile.OnClickedStageStartButton();
  menus.tutoInfo.view.objTutoInfoPopup.Close();
}

}  // namespace dw
