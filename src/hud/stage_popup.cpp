/*
 * Supplies a button that offers gold for a video, and the function that leads back to the map.
 * Fixed pictures are laid out once in the constructor, while the caption and the amount are filled
 * in by OnShown. Both clicks are passed on to managers.
 */
#include "hud/stage_popup.h"

#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/shop.h"
#include "widgets/caption.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption adCaption{&adButtonTextEN, &adButtonTextKR, &adButtonTextJP};
constexpr Vec2 bonusButtonSize{216, 108};

}  // namespace

GoldBonusButton::GoldBonusButton(Node& parent)
    : FaceButton(
          parent, Shape::Oblong, Hue::Blue, bonusButtonSize,
          [] { PlayerInfoManager::GetInstance()->videoOffers.OnClickedRewardToBonusGoldButton(); }),
      imageAdText(content.AddAt<Image>({34, 22})) {
  SetIcon(icon, videoIcon, 70);
  icon.position.x = -62;
  imageAdText.scale = Uniform(0.75f);
  AddIcon(content, {-4, -19}, coinIconSprite, 36);
  label.SetStyle(Styles::Outlined(30, Palette::gold));
  label.position = {52, -19};
}

// The language and the amount are read here and not in the constructor, since either may change
// between two showings.
void GoldBonusButton::OnShown() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  imageAdText.SetSprite(adCaption.For(profile.LangType));
  label.SetNumber(profile.videoOffers.VideoGold());
}

void ReturnToMap() { MenuManager::GetInstance()->stageSwitch.OnClickStageEndButton(); }

}  // namespace dw
