/*
 * Kills the game at random moments while it buys star boxes, and checks that gold and goods still
 * agree. A forked child plays on a SQLite store until the parent sends SIGKILL; the parent then
 * opens the same folder and counts. The folder is kept for the whole test, so each round goes on
 * from what the last kill left.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "backends/sqlite/sqlite_storage.h"
#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "profile/player_info_manager.h"
#include "widgets/buttons.h"

namespace dw {
namespace {

constexpr int startGold = 100'000'000;

// Buys star boxes for ever, and writes a byte to `pipe` as it begins.
[[noreturn]] void Shop(const std::filesystem::path& folder, std::uint64_t seed, int pipe) {
  SqliteStorage storage(folder);
  HeadlessGame game({.seed = seed, .storage = &storage});
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  if (write(pipe, "!", 1) != 1) _exit(1);
  for (;;) {
    profile.book.ShowCollectPopup();
    if (!game.Tap(profile.book.view.objCollectGoldBoxButton) ||
        !game.Tap(profile.starBox.view.objStarRewardBuyOKButton) ||
        !game.Tap(profile.starBox.view.objStarRewardCloseButton)) {
      _exit(1);
    }
  }
}

void KillWhileShopping(const std::filesystem::path& folder, Random& random) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::uint64_t seed = random.Bits();
  const pid_t child = fork();
  if (child == 0) Shop(folder, seed, ends[1]);
  // While the parent held this end open, a child that died early would leave the read below
  // waiting for ever.
  close(ends[1]);
  // One kill in four falls into the start of the game.
  char begun = 0;
  if (random.Next(4) > 0) {
    ASSERT_EQ(read(ends[0], &begun, 1), 1);
  }
  usleep(random.Next(20'000));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ends[0]);
  // A child that left through _exit(1), because a tap failed, is caught here.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Every box that was paid for has left either a card or an item.
TEST(KillTest, TwoHundredKillsLeaveNoPurchaseHalfDone) {
  const std::filesystem::path folder =
      testing::TempDir() + "drizzlewick-kill-" + std::to_string(getpid());
  SqliteStorage(folder).Write({{"Gold", startGold}, {"DailyRewardTime", 9999'12'31}});

  Random random(1);
  int boxes = 0;
  for (int round = 0; round < 200; ++round) {
    ASSERT_NO_FATAL_FAILURE(KillWhileShopping(folder, random));
    // The child has been waited for, so its hold on the folder is gone and the store can be opened
    // again.
    SqliteStorage storage(folder);
    const Store store(storage);
    boxes = static_cast<int>(std::ranges::count(store.GetString(StoreKeys::hasCollection), '1'));
    for (const IntKey& item : StoreKeys::items) boxes += store.GetInt(item);
    // With three boxes found, the gold must be down by exactly three prices.
    ASSERT_EQ(store.GetInt(StoreKeys::gold), startGold - boxes * StarBoxPopup::storeBoxPrice)
        << "round " << round;
  }
  // The equation also holds when nothing was bought, so this proves that the child did shop.
  EXPECT_GT(boxes, 0);
  remove_all(folder);
}

}  // namespace
}  // namespace dw
