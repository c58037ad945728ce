#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dw {

// What the service knows about a saved game, apart from its contents.
struct SavedGame {
  std::string name;
  std::chrono::sys_seconds lastModified;
};

// The player's account with a games service: a leaderboard, achievements and saved games. Answers
// never arrive inside the call that asks for them; an empty answer is a failure.
class GamesService {
 public:
  using SavedGameHandler = std::function<void(std::optional<SavedGame>)>;

  virtual ~GamesService() = default;

  virtual void SignIn(std::function<void(bool isSuccess)> done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;

  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  virtual void ShowAchievements() = 0;

  // A saved game that was never written opens too, and holds no bytes.
  virtual void OpenSavedGame(const std::string& name, SavedGameHandler done) = 0;
  virtual void CommitSavedGame(const SavedGame& game, const std::string& description,
                               std::string bytes, SavedGameHandler done) = 0;
  virtual void ReadSavedGame(const SavedGame& game,
                             std::function<void(std::optional<std::string> bytes)> done) = 0;
};

}  // namespace dw
