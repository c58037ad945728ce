/*
 * Lays out a popup with a message, a start button and a close button, and decides where each
 * button leads. Both close the popup; the start button also begins the map's last stage, unless a
 * game is already running.
 */
#include "menus/tuto_info_popup.h"

#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/menu_captions.h"
#include "sprites/menu_pictures.h"
#include "widgets/caption.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption startGame{&startGameButtonTextEN, &startGameButtonTextKR, &startGameButtonTextJP};

TutoInfoPopup::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {620, 620}, .at = {0, -50}});
  popup.body.AddAt<Image>({0, 150}, readyParade);
  Node& card = AddCard(popup.body, {0, -40}, {548, 170});
  FaceButton& start = AddButton(popup.body, {0, -204}, {380, 108}, Hue::Green);
  // The button's own icon serves as its caption, so `SetLanguageUI` changes the sprite there.
  return {popup, AddLabel(card, {}, {500, 140}, Styles::cardText), start, start.icon};
}

}  // namespace

TutoInfoPopup::TutoInfoPopup(MenuManager& menus) : view(Layout(menus)), menus(menus) {
  view.startButton.onClick = [this] { HideTutoInfoPopup(); };
  view.objTutoInfoPopup.AddCloseButton([this] { OnClickedCloseTutoInfoPopup(); });
}

void TutoInfoPopup::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.objTutoInfoPopup.title.SetText(profile.Text(TextCode::Mission));
  view.message.SetText(profile.Text(TextCode::TutorialTitle1));
  view.imageStartGameButtonText.SetSprite(startGame.For(profile.LangType));
}

void TutoInfoPopup::OnClickedCloseTutoInfoPopup() {
  view.objTutoInfoPopup.Close();
  PlayerInfoManager::GetInstance()->topBar.ShowHeartUI();
}

void TutoInfoPopup::HideTutoInfoPopup() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // During a game the start button does just what the close button does, and no stage is set up.
  if (profile.IsGaming) return OnClickedCloseTutoInfoPopup();
  // The stage has to be set first, since `OnClickedStageStartButton` is given none of its own.
  profile.InitStageInfo(menus.map.LastStage());
  profile.OnClickedStageStartButton();
  view.objTutoInfoPopup.Close();
}

bool TutoInfoPopup::IsActivedTutoInfoPopup() const { return view.objTutoInfoPopup.IsOpen(); }

}  // namespace dw
