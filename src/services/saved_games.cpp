/*
 * Runs saving, loading and the time lookup as chains of callbacks on one named saved game. Each
 * request stores its handler, then Open asks the service for the game and passes it to the step
 * that belongs to the request. A failure travels down the same chain as an empty optional and
 * reaches the handler as false.
 */
#include "services/saved_games.h"

#include "platform/engine.h"
#include "platform/local_time.h"
#include "services/gpg_manager.h"

namespace dw {
namespace {

constexpr char gameName[] = "autosave";  // Also its description.

template <class Handler>
void Replace(Handler& current, Handler given) {
  // An empty handler keeps the one before. As each member starts as a function that does nothing,
  // calling it needs no check.
  if (given) current = std::move(given);
}

LocalTime TimeOf(const SavedGame& game, const Node& node) {
  return {node.scene.engine.devices.calendar, game.lastModified};
}

}  // namespace

void SavedGames::BackgroundSaveState(std::string data, MySaveEventHandler handler,
                                     MyWaitEventHandler waitEvent) {
  // Nothing is kept for after the sign-in: neither handler is told, and the caller has to ask
  // again.
  if (account.SignInFirst(GPGManager::FollowUp::None)) return;
  Replace(save, std::move(handler));
  Replace(wait, std::move(waitEvent));
  // Held in a member because the commit comes only after the game has opened; a second save before
  // that replaces it.
  saveData = std::move(data);
  Open(&SavedGames::SavedGameOpenedToAutoSave);
  wait();
}

void SavedGames::BackgroundLoadState(MyLoadEventHandler handler, MyWaitEventHandler waitEvent) {
  if (account.SignInFirst(GPGManager::FollowUp::None)) return;
  Replace(load, std::move(handler));
  Replace(wait, std::move(waitEvent));
  Open(&SavedGames::SavedGameOpenedToAutoLoad);
  wait();
}

void SavedGames::LoadLastSavedTime(MyReadInfoEventHandler handler) {
  // Unlike saving and loading, this starts no sign-in, and the handler stays uncalled.
  if (!account.IsReady()) return;
  Replace(readInfo, std::move(handler));
  Open(&SavedGames::SavedGameOpenedToReadInfo);
}

// Being signed out meanwhile counts as a failure, so that whoever waits always hears back.
void SavedGames::Open(Completion completion) {
  service.OpenSavedGame(gameName, [this, completion](std::optional<SavedGame> game) {
    (this->*completion)(account.IsReady() ? game : std::nullopt);
  });
}

void SavedGames::SavedGameOpenedToAutoSave(const std::optional<SavedGame>& game) {
  if (!game) return SavedGameWritten(std::nullopt);
  service.CommitSavedGame(*game, gameName, saveData,
                          [this](std::optional<SavedGame> written) { SavedGameWritten(written); });
}

void SavedGames::SavedGameWritten(const std::optional<SavedGame>& game) {
  if (!game) return save("", "", false, false);
  const LocalTime time = TimeOf(*game, account);
  save(time.DayText(), time.TimeText(), true, false);
}

void SavedGames::SavedGameOpenedToAutoLoad(const std::optional<SavedGame>& game) {
  if (!game) return SavedGameLoadedAuto(std::nullopt);
  service.ReadSavedGame(*game,
                        [this](std::optional<std::string> data) { SavedGameLoadedAuto(data); });
}

void SavedGames::SavedGameLoadedAuto(const std::optional<std::string>& data) {
  // Data that was read may itself be empty, so only the flag tells success from failure.
  load(data.value_or(""), data.has_value());
}

void SavedGames::SavedGameOpenedToReadInfo(const std::optional<SavedGame>& game) {
  if (!game) return readInfo("", "", "", false);
  const LocalTime time = TimeOf(*game, account);
  readInfo(time.DayText(), time.TimeText(), service.PlayerId(), true);
}

}  // namespace dw
