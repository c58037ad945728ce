/*
 * Puts a sign-in check before the screens and reports of the games service. The Show methods pass
 * through SignInFirst, which either lets them go on or starts a sign-in that carries the wanted
 * screen along. OnSignInEnded then tells the login handler and, after a success, calls the wanted
 * method again. Scores and achievements take no such detour.
 */
#include "services/gpg_manager.h"

#include "menus/menu_manager.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace dw {

// `service` here is the parameter, which hides the member. That matters because savedGames is
// declared, and so built, before the member is bound.
GPGManager::GPGManager(Node& parent, GamesService& service, Config::Games ids)
    : Manager(parent), savedGames(*this, service), service(service), ids(std::move(ids)) {}

void GPGManager::LoginEventConnect(MyLoginEventHandler handler) {
  if (handler) loginSucces = std::move(handler);
}

void GPGManager::LoginScoreboard(FollowUp followUp) {
  if (Authenticated() || isAuthenticating) return Log("Ignoring repeated call to Authenticate().");
  isAuthenticating = true;
  service.SignIn([this, followUp](bool isSuccess) { OnSignInEnded(isSuccess, followUp); });
}

bool GPGManager::SignInFirst(FollowUp followUp) {
  if (IsReady()) return false;
  if (!isAuthenticating) LoginScoreboard(followUp);
  return true;
}

void GPGManager::ShowLeaderBoard() {
  if (!SignInFirst(FollowUp::LeaderBoard)) service.ShowLeaderboards();
}

void GPGManager::ShowLeaderBoardStage() {
  if (!SignInFirst(FollowUp::LeaderBoardStage)) service.ShowLeaderboard(ids.leaderboardStage);
}

void GPGManager::ShowAchievements() {
  if (!SignInFirst(FollowUp::Achievements)) service.ShowAchievements();
}

void GPGManager::AddScoreToLeaderBoardStage(std::int64_t score) {
  if (IsReady()) service.ReportScore(ids.leaderboardStage, score);
}

void GPGManager::OnUnlockAchievement(int num) {
  // `num` counts from 1 and the list from 0; a number outside the list is dropped.
  if (IsReady() && num >= 1 && num <= std::ssize(ids.achievements)) {
    service.ReportProgress(ids.achievements[num - 1], 100);
  }
}

void GPGManager::CaptureScreenshot() {
  mScreenImage = scene.engine.devices.display.Render(scene.engine.Paint());
}

void GPGManager::OnSignInEnded(bool isSuccess, FollowUp followUp) {
  // Must come before the follow-up: the Show methods ask IsReady, which is false while this flag
  // is set, and no screen would open.
  isAuthenticating = false;
  loginSucces(isSuccess);
  if (!isSuccess) return LogError("Signing in to the games service failed.");
  Log("Login successful!");
  switch (followUp) {
    case FollowUp::None: return;
    case FollowUp::LeaderBoard: return ShowLeaderBoard();
    case FollowUp::LeaderBoardStage: return ShowLeaderBoardStage();
    case FollowUp::Achievements: return ShowAchievements();
    case FollowUp::SaveQuestion:
      return MenuManager::GetInstance()->cloudSave.ShowSaveQuestionPopup();
    case FollowUp::LoadQuestion:
      return MenuManager::GetInstance()->cloudSave.ShowLoadQuestionPopup();
  }
}

}  // namespace dw
