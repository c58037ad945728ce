/*
 * Shows the popup of a lost stage, with boosters for the next try, a gold bonus and a retry
 * button. The constructor builds the nodes once, and each show puts back what the last one
 * changed, resets the boosters and fits the layout to them before opening. Clicks go to the loss
 * rules, which own the outcome.
 */
#include "hud/game_over_popup.h"

#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "profile/ready_item_row.h"
#include "rules/game_master.h"
#include "sprites/hud_captions.h"
#include "sprites/results.h"
#include "widgets/caption.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption retryCaption{&retryButtonTextEN, &retryButtonTextKR, &retryButtonTextJP};
constexpr Vec2 offersPlace{0, -62};
constexpr float buttonY = -262;
constexpr float retryButtonX = 118;

// The loss rules hear of the close first, and then the game leaves for the map.
void OnClickedClose() {
  GameMaster::GetInstance()->loss.OnClickedCloseFailUIButton();
  ReturnToMap();
}

}  // namespace

GameOverPopup::GameOverPopup(Node& parent)
    : StagePopup(parent, {600, 740}, Hue::Blue, {0, -30}),
      picture(body.Add<Image>(soakedWobblinSprite)),
      offerTray(AddInset(body, offersPlace, {524, 226})),
      readyItems(offerTray.Add<ReadyItemRow>()),
      objFailGoldBonusButton(body.AddAt<GoldBonusButton>({-152, buttonY})),
      buttonRetry(AddButton(body, {retryButtonX, buttonY}, {284, 108}, Hue::Green,
                            [] { GameMaster::GetInstance()->loss.OnClickedRetryButton(); })),
      closeButton(AddCloseButton(OnClickedClose)) {
  TweenRotation(picture, -2, 2, {1.4f, Ease::InOut, Repeat::PingPong}).Play();
  buttonRetry.Breathe();
}

void GameOverPopup::ShowGameOverUI() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  title.SetText(profile.Text(TextCode::MissionFailed));
  buttonRetry.icon.SetSprite(retryCaption.For(profile.LangType));
  // Undoes `OnClickedFailGoldButton`, which may have centred this button and hidden the bonus the
  // last time.
  buttonRetry.position.x = retryButtonX;
  objFailGoldBonusButton.SetActive(true);

  profile.ResetAllReadyItem();
  readyItems.ResetReadyItems();
  // On a stage without boosters the picture takes their room.
  const bool hasOffers = readyItems.IsActive();
  // Read after the reset above, so tray and picture follow the row as it is for this stage.
  // Without offers the picture drops from 184 to 70 and grows to 1.45.
  offerTray.SetActive(hasOffers);
  picture.position.y = hasOffers ? 184 : 70;
  picture.scale = Uniform(hasOffers ? 1 : 1.45f);

  UIManager& ui = *UIManager::GetInstance();
  ui.SetActiveAllBlackFrame(true);
  ui.ClearForResult();
  Open();
}

void GameOverPopup::HideGameOverUI() {
  // Unlike the continue popup, this one takes the dim away with it.
  UIManager::GetInstance()->SetActiveAllBlackFrame(false);
  Close();
}

void GameOverPopup::OnClickedFailGoldButton() {
  objFailGoldBonusButton.SetActive(false);
  // Alone in its row now, the retry button moves to the middle.
  buttonRetry.position.x = 0;
}

void GameOverPopup::OnRewardedAdRewardReadyRetryItem(int index) {
  readyItems.OnRewardedAdRewardReadyItem(index);
}

}  // namespace dw
