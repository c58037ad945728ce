/*
 * Sends the player out of the game through the sharing and social services. The share button hands
 * over a text after one frame, while the movie share button opens the store page, closes the popup
 * and records the share two seconds later. Both delayed steps are sequences that run on the owner
 * but use this object's members, so it must live until they end.
 */
#include "services/links.h"

#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "profile/player_info_manager.h"
#include "services/analytics_manager.h"

namespace dw {
namespace {

constexpr char shareTitle[] = "Tindervale";
constexpr char englishPromo[] =
    "This is a one touch drawing Puzzle game about rescuing Wobblins stranded on planets.";
constexpr char koreanPromo[] =
    "한 붓 그리기 게임에서 볼 수 없었던 다양한 미션과 짜릿한 손맛을 경험하세요.";

}  // namespace

Links::Links(Node& owner, const Services& services, const Config& config)
    : owner(owner), sharing(services.sharing), social(services.social), links(config.links) {
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // The outcome arrives later in InitCallback, which asks IsInitialized again, since being
    // called back does not prove success.
    social.Initialize(config.socialAppId, [this] { InitCallback(); });
  }
}

void Links::OnClickedSharedButton() {
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::Lobby_share);
  owner.Start(ShareAndroidText());
}

void Links::OnClickedSendMail() {
  sharing.OpenLink("mailto:" + links.contactMail + "?subject=Subject&body=");
}

void Links::OpenMakerStorePage() { sharing.OpenLink(links.makerStorePage); }

void Links::OnClickedShowMovieShareButton() {
  PlayerInfoManager::GetInstance()->share.ShowSharePopup();
}

void Links::OnClickedMovieShareButton() {
  OpenMakerStorePage();
  MenuManager::GetInstance()->OnClickClosePopupButton();
  owner.Start(PlayMovieShareButton());
}

void Links::InitCallback() {
  if (!social.IsInitialized()) return LogError("The social network failed to initialise.");
  social.ActivateApp();
}

Sequence Links::ShareAndroidText() {
  const bool isKorean = PlayerInfoManager::GetInstance()->LangType == LanguageType::Korean;
  const Sharing::Message message{
      .chooserTitle = "Share Via",
      .subject = shareTitle,
      .title = shareTitle,
      .text = fmt::format("{}\n {}", isKorean ? +koreanPromo : +englishPromo, links.gameStorePage),
  };
  co_await NextFrame();
  sharing.ShareText(message);
}

Sequence Links::PlayMovieShareButton() {
  co_await Seconds(2);
  // Set to 1 each time, not counted up, so a repeated share leaves the same value.
  owner.scene.store.SetInt(StoreKeys::movieShareCount, 1);
  owner.scene.store.Save();
}

}  // namespace dw
