/*
 * Keeps a stored mark of whether the player signed in, and passes button clicks on to the games
 * account. LoginEventConnect and the login button both register LoginSuccess, so a sign-in begun
 * by a wanted screen also updates the mark and the login text.
 */
#include "services/sign_in.h"

#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "platform/scene.h"
#include "services/analytics_manager.h"
#include "services/gpg_manager.h"

namespace dw {
namespace {

// The values of the sign-in mark.
constexpr int neverSet = 0;
constexpr int signedOut = -1;
constexpr int signedIn = 1;

}  // namespace

void SignIn::LoginEventConnect() {
  Listen();
  Store& store = owner.scene.store;
  // A mark left by an earlier sign-in or sign-out is kept.
  if (store.GetInt(StoreKeys::loginLog) != neverSet) return;
  store.SetInt(StoreKeys::loginLog, signedOut);
  store.Save();
}

void SignIn::OnClickedLoginButton() {
  GPGManager& account = *GPGManager::GetInstance();
  if (account.Authenticated()) {
    account.LogoutScoreboard();
    owner.scene.store.SetInt(StoreKeys::loginLog, signedOut);
  } else {
    Listen();
    account.LoginScoreboard(GPGManager::FollowUp::None);
  }
}

void SignIn::OnClickShowLeaderBoardButton() {
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::Lobby_Google_Rank);
  GPGManager::GetInstance()->ShowLeaderBoard();
}

void SignIn::OnClickShowAchievementsButton() {
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::Lobby_Google_Ach);
  GPGManager::GetInstance()->ShowAchievements();
}

void SignIn::Listen() {
  // The account holds one handler, so registering again replaces it. It captures `this`, which
  // must live as long as the handler can be called.
  GPGManager::GetInstance()->LoginEventConnect([this](bool isSuccess) { LoginSuccess(isSuccess); });
}

void SignIn::LoginSuccess(bool isSuccess) {
  // A failure leaves the mark and the login text as they were.
  if (isSuccess) PlayLoginSuccess();
}

void SignIn::PlayLoginSuccess() {
  owner.scene.store.SetInt(StoreKeys::loginLog, signedIn);
  owner.scene.store.Save();
  MenuManager::GetInstance()->options.SetLoginText();
}

}  // namespace dw
