/*
 * Asks for confirmation before quitting and handles the quit banner that goes with the question.
 * Opening the popup requests the banner unless the title is showing. Cancelling hides the banner
 * and closes through the menus, while confirming passes straight to QuitHelper. The lettering
 * comes from SetLanguageUI, which has to run before the popup is first shown.
 */
#include "menus/exit_popup.h"

#include "menus/menu_manager.h"
#include "platform/services.h"
#include "profile/player_info_manager.h"
#include "services/ad_manager.h"
#include "sprites/menu_captions.h"
#include "sprites/menu_pictures.h"
#include "widgets/caption.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

// The ribbon carries a picture instead of title text, so a new language needs a sprite here and
// not an entry in the text table.
constexpr Caption quitGame{&QuitGameTextEN, &QuitGameTextKR};

// It stands high, to leave the bottom of the screen to the quit banner.
ExitPopup::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {610, 570}, .at = {0, 104}});
  Node& body = popup.body;
  body.AddAt<Image>({0, 104}, exitScene);
  // The ribbon image is created without a sprite and stays blank until SetLanguageUI gives it one.
  return {popup, popup.ribbon.Add<Image>(), AddLabel(body, {0, -66}, {530, 96}, Styles::panelText),
          AddButton(body, {-136, -182}, {256, 100}, Hue::Green),
          AddButton(body, {136, -182}, {256, 100}, Hue::Red)};
}

}  // namespace

ExitPopup::ExitPopup(MenuManager& menus, QuitHelper& quit)
    : view(Layout(menus)), menus(menus), quit(quit) {
  // The handlers keep `this`, so the popup object must stay at its address for as long as its
  // buttons can be clicked.
  view.cancelButton.onClick = [this] { OnClickedCloseQuitPopupButton(); };
  view.exitButton.onClick = [this] { OnClickedExitGameButton(); };
}

void ExitPopup::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.imageMultiLangQuit.SetSprite(quitGame.For(profile.LangType));
  view.textQuit.SetText(profile.Text(TextCode::Quit));
  view.cancelButton.label.SetText(profile.Text(TextCode::Cancel));
  view.exitButton.label.SetText(profile.Text(TextCode::OK));
}

void ExitPopup::ShowExitGamePopup() {
  view.objExitGamePopup.Open();
  if (!menus.title.IsActiveTitleUI()) AdManager::GetInstance()->LoadQuitBannerAD();
}

void ExitPopup::OnClickedCloseQuitPopupButton() {
  // Called on the title too, where ShowExitGamePopup requested no banner.
  AdManager::GetInstance()->HideQuitBannerAD();
  menus.OnClickClosePopupButton();
  // Closing the popups brings the top bar back, which has no place on the title.
  if (menus.title.IsActiveTitleUI()) PlayerInfoManager::GetInstance()->topBar.HideHeartUI();
}

void ExitPopup::OnClickedExitGameButton() { quit.Exit(); }

void ExitPopup::Hide() { view.objExitGamePopup.Close(); }

bool ExitPopup::IsActivedExitPopup() const { return view.objExitGamePopup.IsOpen(); }

}  // namespace dw
