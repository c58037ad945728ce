/*
 * Runs cloud saves, sign-in, achievements, leaderboards and screenshots against a simulated games
 * service. Save and Load go through the options menu to the confirming tap; the test then lets the
 * request succeed, or breaks it by signing out, by a failing network or by a failing account. A
 * restart or a wiped store in between shows whether a value was really stored or was just still in
 * memory.
 */
#include <numeric>

#include "profile/game_progress.h"
#include "profile/player_fixture.h"
#include "services/gpg_manager.h"

namespace dw {
namespace {

using enum Connection::State;

GPGManager& Account() { return *GPGManager::GetInstance(); }
// Looked up at each call, because the view belongs to the running game and a restart replaces it.
const CloudSave::View& Cloud() { return Player::Menu().cloudSave.view; }

// From the map to the tap that confirms, signing in on the way.
void Save(Player& player) {
  player.Menu().options.OnClickedOptionButton();
  ASSERT_TRUE(player.Tap(player.Menu().options.view.cloud.save));
  ASSERT_TRUE(player.Tap(Cloud().saveButton));
}

void Load(Player& player) {
  player.Menu().options.OnClickedOptionButton();
  ASSERT_TRUE(player.Tap(player.Menu().options.view.cloud.load));
  ASSERT_TRUE(player.Tap(Cloud().loadButton));
}

// A failed request must end the wait and must not show the button that confirms success.
void ExpectAnErrorThatCanBeClosed(Player& player) {
  EXPECT_TRUE(player.Tap(player.Profile().error.view.closeButton));
  EXPECT_FALSE(player.IsWaiting());
  EXPECT_FALSE(Cloud().okButton.IsShown());
}

TEST(CloudSave, RestoresAWipedProfile) {
  Player player({{"Stage_1_Star", 3},
                 {"Stage_2_Star", 1},
                 {"Gold", 4321},
                 {"Item3", 2},
                 {"HasCollection", "121"},
                 {"StarReward", 4},
                 {"StarRewardNum", 2},
                 {"RankRecordTimeLink", 23}});
  const std::string before = GameProgress::GetInstance()->ToStrings();
  Save(player);
  EXPECT_TRUE(player.IsWaiting());
  ASSERT_TRUE(player.Tap(Cloud().okButton));
  EXPECT_EQ(player.Saved(StoreKeys::lastSaveDay), "2025-10-01");
  EXPECT_EQ(player.Saved(StoreKeys::lastSaveTime), "12:00");

  // Wipes the stored profile except for the time of the daily reward, so what the checks find
  // after loading can only have come from the saved game. The gold of 0 after the restart confirms
  // the wipe.
  std::erase_if(player.devices.storage.values,
                [](const auto& entry) { return entry.first != StoreKeys::dailyRewardTime.name; });
  player.Restart();
  ASSERT_EQ(player.Profile().wallet.Gold(), 0);
  Load(player);
  ASSERT_TRUE(player.Tap(Cloud().okButton));
  EXPECT_EQ(player.Menu().map.LastStage(), 3);
  EXPECT_TRUE(player.Sees("4321") && player.Sees("4 /10"));
  EXPECT_TRUE(player.Profile().collection.HasCard(2));
  EXPECT_EQ(player.Profile().ranks.RankRecord(RankGameType::TimeLink), 23);
  // A second restart shows that the loaded values were also stored, and the comparison covers the
  // whole progress.
  player.Restart();
  EXPECT_EQ(GameProgress::GetInstance()->ToStrings(), before);
}

TEST(CloudSave, AnEmptyOrUnreadableSavedGameChangesNothing) {
  Player player({{"Stage_1_Star", 2}, {"Gold", 70}});
  const std::string before = GameProgress::GetInstance()->ToStrings();
  Load(player);
  EXPECT_TRUE(player.Tap(Cloud().okButton));
  for (const char* bytes : {"not a save", "GPv3?9981!5?0!x"}) {
    // Writes the bytes past the normal saving, which would produce readable ones. The callbacks do
    // nothing; the second of game time lets the write finish before the load.
    Account().savedGames.BackgroundSaveState(
        bytes, [](auto&&...) {}, [] {});
    player.Run(1);
    Load(player);
    ExpectAnErrorThatCanBeClosed(player);
  }
  EXPECT_EQ(GameProgress::GetInstance()->ToStrings(), before);
}

TEST(CloudSave, EveryFailureEndsInTheErrorPopup) {
  for (const auto request : {Save, Load}) {
    // While the saved game is being opened, and while it is being written or read.
    for (const float moment : {0.0f, 0.4f}) {
      Player player;
      request(player);
      player.Run(moment);
      // Signing out cuts the request off at once or after 0.4 seconds. Each round has a new
      // player, so no earlier sign-in or popup carries over.
      Account().LogoutScoreboard();
      ExpectAnErrorThatCanBeClosed(player);
    }
    Player player;
    player.Net().savedGames.state = Fails;
    request(player);
    ExpectAnErrorThatCanBeClosed(player);
  }
  Player player;
  player.account.isFailing = true;
  Save(player);
  ExpectAnErrorThatCanBeClosed(player);
  // The day is recorded only for a save that succeeded.
  EXPECT_EQ(player.Saved(StoreKeys::lastSaveDay), "");
}

TEST(GamesService, AScreenOpensAfterTheSignInThatItAskedFor) {
  Player player;
  const Button& button = player.Menu().map.view.leaderBoardButton;
  EXPECT_EQ(player.Saved(StoreKeys::loginLog), -1);
  player.Net().signIn.state = Fails;
  ASSERT_TRUE(player.Tap(button));
  // The failed sign-in must leave neither a screen nor a pending attempt, or the next tap would be
  // ignored.
  player.Run(1);
  EXPECT_FALSE(player.IsInterrupted() || Account().IsAuthenticating());

  player.Net().signIn.state = Works;
  ASSERT_TRUE(player.Tap(button));
  Account().ShowAchievements();  // Lost: a sign-in is under way.
  player.Run(1);
  EXPECT_TRUE(player.Sees("Leaderboard"));
  EXPECT_EQ(player.Saved(StoreKeys::loginLog), 1);
  ASSERT_TRUE(player.Tap(*player.ReachableButtons().at(0)));
  ASSERT_TRUE(player.Tap(player.Menu().map.view.achievementsButton));
  player.Run(1);
  EXPECT_TRUE(player.Sees("0 / 16"));
}

TEST(GamesService, AScreenshotIsWhatTheScreenShows) {
  Player player(HeadlessGame::Options{.size = {90, 160}});
  Account().CaptureScreenshot();
  // Copied, because the next capture replaces the image.
  const Bitmap map = Account().mScreenImage;
  EXPECT_EQ(map.size, (PixelSize{90, 160}));
  player.Menu().frames.SetWaitFrameBlack(true);
  Account().CaptureScreenshot();
  const auto light = [](const Bitmap& picture) {
    return std::accumulate(picture.pixels.begin(), picture.pixels.end(), 0);
  };
  EXPECT_LT(light(Account().mScreenImage), light(map));
}

TEST(GamesService, KeepsOnlyWhatIsReportedWhileSignedIn) {
  Player player;
  player.Win(710);
  player.Menu().signIn.OnClickedLoginButton();
  player.Run(1);
  // This win comes after the sign-in and is reported; the one with 710 came before it and is not
  // made up for. That is why the leaderboard below shows 250, though it is the smaller number.
  player.Win(250);

  player.Restart();
  EXPECT_FALSE(Account().Authenticated());
  // The restart has ended the session, so this call signs in again before the screen opens.
  Account().ShowAchievements();
  player.Run(1);
  EXPECT_TRUE(player.Sees("4 / 16"));
  player.Back();
  Account().ShowLeaderBoardRank();
  player.Run(1);
  EXPECT_TRUE(player.Sees("250"));
  EXPECT_FALSE(player.Sees("710"));
}

}  // namespace

}  // namespace dw
