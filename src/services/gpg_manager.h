#pragma once

#include <cstdint>
#include <functional>

#include "data/config.h"
#include "platform/drawing.h"
#include "platform/manager.h"
#include "services/saved_games.h"

namespace dw {

// The player's account with the games service. Nobody is signed in unasked: a screen wanted while
// signed out starts a sign-in and opens after it. Reports made while signed out are dropped.
class GPGManager : public Manager<GPGManager> {
 public:
  using MyLoginEventHandler = std::function<void(bool isSuccess)>;

  // What a successful sign-in goes on to.
  enum class FollowUp {
    None = 0,
    LeaderBoard = 1,
    LeaderBoardStage = 2,
    Achievements = 5,
    SaveQuestion = 15,
    LoadQuestion = 16,
  };

  GPGManager(Node& parent, GamesService& service, Config::Games ids);

  bool Authenticated() const { return service.IsSignedIn(); }
  bool IsAuthenticating() const { return isAuthenticating; }
  // Signed in, with no sign-in under way.
  bool IsReady() const { return Authenticated() && !isAuthenticating; }

  void LoginEventConnect(MyLoginEventHandler handler);
  void LoginScoreboard(FollowUp followUp);
  // False when the player is ready. Otherwise starts a sign-in, unless one is under way.
  bool SignInFirst(FollowUp followUp);
  void LogoutScoreboard() { service.SignOut(); }

  void ShowLeaderBoard();
  void ShowLeaderBoardStage();
  // The ranked modes have no boards of their own, and so no scores to report.
  void ShowLeaderBoardRank() { ShowLeaderBoardStage(); }
  void ShowAchievements();

  void AddScoreToLeaderBoardStage(std::int64_t score);
  // 1 to 5 are for rescued Wobblins, 6 to 16 for stages.
  void OnUnlockAchievement(int num);

  // Keeps a copy of the screen, as a saved game's cover would need.
  void CaptureScreenshot();

  SavedGames savedGames;
  Bitmap mScreenImage;

 private:
  void OnSignInEnded(bool isSuccess, FollowUp followUp);

  GamesService& service;
  const Config::Games ids;
  MyLoginEventHandler loginSucces = [](bool) {};
  bool isAuthenticating = false;
};

}  // namespace dw
