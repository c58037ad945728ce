/*
 * Builds and shows a popup with an error message, which is a picture rather than text. Layout
 * creates the widgets once; ShowErrorPopup then sets the title, picture and button label for the
 * current language each time it opens.
 */
#include "profile/error_popup.h"

#include "profile/player_info_manager.h"
#include "sprites/mishaps.h"
#include "widgets/caption.h"
#include "widgets/popup.h"

namespace dw {
namespace {

ErrorPopup::View Layout(PlayerInfoManager& profile) {
  // The layer is counted from the shop's, 40 above it, so the two keep their distance if the
  // shop's layer changes.
  auto& popup = profile.Add<Popup>(PopupLook{.size = {590, 660}, .layer = CanvasLayer::shop + 40});
  return {
      .popup = popup,
      .imageErrorText = AddInset(popup.body, {0, 58}, {510, 410}).Add<Image>(),
      .closeButton = AddButton(popup.body, {0, -228}, {320, 104}, Hue::Violet,
                               [&] { profile.error.HideErrorPopup(); }),
  };
}

}  // namespace

ErrorPopup::ErrorPopup(PlayerInfoManager& profile) : view(Layout(profile)), profile(profile) {}

void ErrorPopup::ShowErrorPopup() {
  // The message comes as an English and a Korean picture, and `For` picks between them by
  // language.
  const Caption message{&ResourceManager::errorTextEN, &ResourceManager::errorTextKR};
  view.popup.Open();
  view.popup.title.SetText(profile.Text(TextCode::Notice));
  view.imageErrorText.SetSprite(message.For(profile.LangType));
  view.closeButton.label.SetText(profile.Text(TextCode::Close));
}

void ErrorPopup::HideErrorPopup() { view.popup.Close(); }

bool ErrorPopup::IsActivedErrorPopup() const { return view.popup.IsOpen(); }

}  // namespace dw
