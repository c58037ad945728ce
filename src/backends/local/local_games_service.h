#pragma once

#include <vector>

#include "backends/local/connection.h"
#include "backends/local/service_screens.h"
#include "data/config.h"
#include "platform/games_service.h"
#include "platform/store.h"

namespace dw {

class Engine;

// A games service with one player, who needs no password. The account has a storage of its own,
// so it outlives the game's settings.
class LocalGamesService : public GamesService {
 public:
  LocalGamesService(Engine& engine, const Network& network, Storage& storage, Config::Games ids)
      : engine(engine), network(network), storage(storage), ids(std::move(ids)) {}

  void SignIn(std::function<void(bool)> done) override;
  void SignOut() override { account.reset(); }
  bool IsSignedIn() const override { return account.has_value(); }
  std::string PlayerId() const override { return "local-player"; }

  void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
  void ReportProgress(const std::string& achievementId, double percent) override;
  void ShowLeaderboards() override { ShowLeaderboard(ids.leaderboardStage); }
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void ShowAchievements() override;

  void OpenSavedGame(const std::string& name, SavedGameHandler done) override;
  void CommitSavedGame(const SavedGame& game, const std::string& description, std::string bytes,
                       SavedGameHandler done) override;
  void ReadSavedGame(const SavedGame& game,
                     std::function<void(std::optional<std::string>)> done) override;

  // Best first. Both are empty while signed out.
  std::vector<ServiceScreens::Score> Scores(const std::string& leaderboardId) const;
  bool IsUnlocked(const std::string& achievementId) const;

 private:
  // Fails too when the player has signed out by the time of the answer.
  void RequestSavedGame(std::function<void(bool)> answer);
  std::string Read(const std::string& key) const;
  [[nodiscard]] bool Write(const StoreChanges& changes);

  Engine& engine;
  const Network& network;
  Storage& storage;
  const Config::Games ids;
  std::optional<StoredValues> account;  // Read at sign-in.
};

}  // namespace dw
