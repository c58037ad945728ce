/*
 * Keeps scores, achievements and saved games as texts in the player's account. SignIn loads the
 * storage into `account`; Read looks only at that copy, and Write changes the storage first and
 * the copy after it. Reports work on the copy at once and do nothing while signed out. Sign-in and
 * the saved-game calls go through a Connection, and the latter answer with nullopt when it fails.
 */
#include "backends/local/local_games_service.h"

#include <algorithm>
#include <sstream>

#include "backends/local/toast.h"
#include "platform/engine.h"
#include "platform/local_time.h"
#include "platform/log.h"
#include "sprites/house_ads.h"

namespace dw {
namespace {

using ServiceScreens::Score;

// The account's entries are all texts. A leaderboard is a line of "value day" for each score.
std::string ScoresKey(const std::string& id) { return "scores/" + id; }
std::string AchievementKey(const std::string& id) { return "achievements/" + id; }
// Each part of a game is an entry of its own: name "a" and part "bytes" give "games/a/bytes".
std::string GameKey(const std::string& name, std::string_view part) {
  return fmt::format("games/{}/{}", name, part);
}

}  // namespace

void LocalGamesService::SignIn(std::function<void(bool)> done) {
  network.signIn.Request(engine.GetScene().canvas, [this, done](bool isSuccess) {
    if (isSuccess) {
      // Loaded before `done` runs, so the caller can read scores straight away. A failed request
      // leaves `account` as it was.
      account = storage.Load();
      ShowToast(engine.GetScene(), ResourceManager::adIconSprite, "Signed in as the local player");
    }
    done(isSuccess);
  });
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  std::vector<Score> scores = Scores(leaderboardId);
  // A value already on the board is skipped, so it keeps its first day.
  if (!account || std::ranges::count(scores, score, &Score::value) > 0) return;
  scores.push_back({score, LocalTime::Now(engine.devices.calendar).DayText()});
  std::ranges::sort(scores, std::greater(), &Score::value);
  // With 90, 80, 70, 60 and 50 kept, a 65 pushes out the 50, while a 40 is itself dropped again.
  if (scores.size() > ServiceScreens::leaderboardLength) scores.pop_back();

  std::string lines;
  // Scores reads this back with >>, which splits at white space, so the day must be a single word.
  for (const Score& kept : scores) lines += fmt::format("{} {}\n", kept.value, kept.day);
  if (!Write({{ScoresKey(leaderboardId), lines}})) LogError("The score could not be kept.");
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent) {
  const auto known = std::ranges::find(ids.achievements, achievementId);
  // Partial progress is not kept. The IsUnlocked test preserves the first day and prevents a
  // second announcement.
  if (!account || known == ids.achievements.end() || percent < 100 || IsUnlocked(achievementId)) {
    return;
  }
  if (Write({{AchievementKey(achievementId), LocalTime::Now(engine.devices.calendar).DayText()}})) {
    // The position in the configured ids picks the name and picture, so their order must match the
    // table in the service screens.
    ServiceScreens::AnnounceAchievement(engine, static_cast<int>(known - ids.achievements.begin()));
  }
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
  After(engine.GetScene().canvas, 0,
        [this, leaderboardId] { ServiceScreens::ShowLeaderboard(engine, Scores(leaderboardId)); });
}

void LocalGamesService::ShowAchievements() {
  std::array<bool, ServiceScreens::achievementCount> isUnlocked{};
  // Needs at least as many configured ids as there are achievements. While signed out, all of them
  // show as locked.
  for (size_t i = 0; i < isUnlocked.size(); ++i) isUnlocked[i] = IsUnlocked(ids.achievements[i]);
  After(engine.GetScene().canvas, 0,
        [this, isUnlocked] { ServiceScreens::ShowAchievements(engine, isUnlocked); });
}

void LocalGamesService::OpenSavedGame(const std::string& name, SavedGameHandler done) {
  RequestSavedGame([this, name, done](bool isSuccess) {
    if (!isSuccess) return done(std::nullopt);
    // A game that was never saved still opens: its text is empty, the number stays 0 and the date
    // is the start of 1970.
    std::int64_t seconds = 0;
    std::istringstream(Read(GameKey(name, "modified"))) >> seconds;
    done(SavedGame{name, std::chrono::sys_seconds(std::chrono::seconds(seconds))});
  });
}

void LocalGamesService::CommitSavedGame(const SavedGame& game, const std::string& description,
                                        std::string bytes, SavedGameHandler done) {
  // Copies the bytes and texts, since the answer may come after the caller's are gone. The time is
  // taken at the answer, and the same value is stored and handed back. Write is not reached if the
  // request failed.
  RequestSavedGame([=, this](bool isSuccess) {
    const SavedGame written{game.name, engine.devices.calendar.Now()};
    const StoreChanges changes{
        {GameKey(game.name, "bytes"), bytes},
        {GameKey(game.name, "description"), description},
        {GameKey(game.name, "modified"),
         std::to_string(written.lastModified.time_since_epoch().count())},
    };
    done(isSuccess && Write(changes) ? std::optional(written) : std::nullopt);
  });
}

void LocalGamesService::ReadSavedGame(const SavedGame& game,
                                      std::function<void(std::optional<std::string>)> done) {
  RequestSavedGame([this, game, done](bool isSuccess) {
    // A game without an entry gives an empty string; nullopt means that the request failed.
    done(isSuccess ? std::optional(Read(GameKey(game.name, "bytes"))) : std::nullopt);
  });
}

std::vector<Score> LocalGamesService::Scores(const std::string& leaderboardId) const {
  std::vector<Score> scores;
  std::istringstream lines(Read(ScoresKey(leaderboardId)));
  // Stops at the first line that does not parse. The order is the stored one, which ReportScore
  // has sorted.
  for (Score score; lines >> score.value >> score.day;) scores.push_back(score);
  return scores;
}

bool LocalGamesService::IsUnlocked(const std::string& achievementId) const {
  return !Read(AchievementKey(achievementId)).empty();
}

void LocalGamesService::RequestSavedGame(std::function<void(bool)> answer) {
  network.savedGames.Request(engine.GetScene().canvas,
                             [this, answer](bool isSuccess) { answer(isSuccess && IsSignedIn()); });
}

// Signed out, a missing key and a value that is not text all give an empty string.
std::string LocalGamesService::Read(const std::string& key) const {
  if (!account || !account->contains(key)) return {};
  const std::string* text = std::get_if<std::string>(&account->at(key));
  return text ? *text : "";
}

bool LocalGamesService::Write(const StoreChanges& changes) {
  // If the storage refuses, the copy stays unchanged and agrees with it. Callers must have checked
  // that `account` is set, and each change must hold a value, as both are dereferenced below.
  if (!storage.Write(changes)) return false;
  for (const auto& [key, value] : changes) (*account)[key] = *value;
  return true;
}

}  // namespace dw
