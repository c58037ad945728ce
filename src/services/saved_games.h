#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/games_service.h"

namespace dw {

class GPGManager;

// Writes and reads the one saved game that the player has with the games service. A request made
// while signed out only starts a sign-in. There is no queue: a second request takes over the
// handlers of the first.
class SavedGames {
 public:
  using MyWaitEventHandler = std::function<void()>;
  // The day and the time are local, and empty after a failure.
  using MySaveEventHandler = std::function<void(const std::string& day, const std::string& time,
                                                bool isSuccess, bool isAutoSave)>;
  using MyLoadEventHandler = std::function<void(const std::string& data, bool isSuccess)>;
  using MyReadInfoEventHandler = std::function<void(const std::string& day, const std::string& time,
                                                    const std::string& num, bool isSuccess)>;

  SavedGames(GPGManager& account, GamesService& service) : account(account), service(service) {}

  // `waitEvent` is told once the request is on its way.
  void BackgroundSaveState(std::string data, MySaveEventHandler handler,
                           MyWaitEventHandler waitEvent);
  void BackgroundLoadState(MyLoadEventHandler handler, MyWaitEventHandler waitEvent);
  void LoadLastSavedTime(MyReadInfoEventHandler handler);

 private:
  using Completion = void (SavedGames::*)(const std::optional<SavedGame>&);

  void Open(Completion completion);
  void SavedGameOpenedToAutoSave(const std::optional<SavedGame>& game);
  void SavedGameWritten(const std::optional<SavedGame>& game);
  void SavedGameOpenedToAutoLoad(const std::optional<SavedGame>& game);
  void SavedGameLoadedAuto(const std::optional<std::string>& data);
  void SavedGameOpenedToReadInfo(const std::optional<SavedGame>& game);

  GPGManager& account;
  GamesService& service;
  std::string saveData;
  MyWaitEventHandler wait = [] {};
  MySaveEventHandler save = [](auto&&...) {};
  MyLoadEventHandler load = [](auto&&...) {};
  MyReadInfoEventHandler readInfo = [](auto&&...) {};
};

}  // namespace dw
