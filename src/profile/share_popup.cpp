/*
 * Builds a popup with a picture, a text card and a green button, whose tap is handed to the menu's
 * links, and fills in its texts whenever it is shown.
 */
#include "profile/share_popup.h"

#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/prompts.h"
#include "widgets/popup.h"

namespace dw {
namespace {

SharePopup::View Layout(PlayerInfoManager& profile) {
  // Fifty above the layer of the star box popup, so the two do not share one.
  auto& popup =
      profile.Add<Popup>(PopupLook{.size = {600, 660}, .layer = CanvasLayer::profilePopup + 50});
  popup.AddCloseButton([&] { profile.share.HideSharePopup(); });
  popup.body.AddAt<Image>({0, 156}, ResourceManager::sharePostSprite);
  return {
      .popup = popup,
      .textShareDesc =
          AddLabel(AddCard(popup.body, {0, -56}, {512, 180}), {0, 3}, {470, 152}, Styles::cardText),
      .okButton =
          AddButton(popup.body, {0, -228}, {340, 104}, Hue::Green, ResourceManager::shareIcon,
                    [] { MenuManager::GetInstance()->links.OnClickedMovieShareButton(); }),
  };
}

}  // namespace

SharePopup::SharePopup(PlayerInfoManager& profile) : view(Layout(profile)), profile(profile) {}

void SharePopup::ShowSharePopup() {
  view.popup.Open();
  // Read at each showing, not in the constructor, so the popup shows whatever the profile gives
  // for these codes at that moment.
  view.popup.title.SetText(profile.Text(TextCode::Notice));
  view.textShareDesc.SetText(profile.Text(TextCode::FacebookShare));
  view.okButton.label.SetText(profile.Text(TextCode::OK));
}

void SharePopup::HideSharePopup() { view.popup.Close(); }

bool SharePopup::IsActivedSharePopup() const { return view.popup.IsOpen(); }

}  // namespace dw
