/*
 * Checks the text form in which a player's progress is carried between devices: written from one
 * player, read into another, and fed with odd, broken and random input. The text is a GPv3 header
 * followed by entries of the form ?key!value, where low keys are stages counted from zero and keys
 * from 9976 on hold the profile. Progress is reached through a singleton that works on the player
 * alive at the time, so a Player must exist before Progress is used.
 */
#include "profile/game_progress.h"

#include <gmock/gmock.h>

#include "profile/player_fixture.h"
#include "profile/save_text.h"

namespace dw {
namespace {

GameProgress& Progress() { return *GameProgress::GetInstance(); }

TEST(GameProgress, WritesStagesAndThenTheProfile) {
  Player player({{"Stage_1_Star", 3},
                 {"Stage_2_Star", 9},
                 {"Gold", 1500},
                 {"Item5", 2},
                 {"DailyRewardNum", 4},
                 {"RankRecordCombo", 31}});
  // The stored 9 stars of stage 2 come out as 3, the most a stage can have. In the card and set
  // strings 1 stands for owned or claimed and 2 for not yet.
  const std::string text = Progress().ToStrings();
  EXPECT_THAT(text, testing::StartsWith("GPv3?0!3?1!3?2!0?3!0"));
  EXPECT_THAT(text, testing::EndsWith(
                        "?1999!0?9976!" + std::string(150, '2') + "?9977!" + std::string(50, '2') +
                        "?9981!1500?9982!0?9983!0?9984!0?9985!0?9986!2?9987!0?9988!11111"
                        "?9989!4?9990!0?9991!0?9992!0?9994!0?9995!0?9996!0?9997!0?9998!31"));
}

TEST(GameProgress, CarriesStarsAndProfileWholeToAnotherPlayer) {
  std::string text;
  {
    // The inner block ends the first player before the second begins, since both are reached
    // through the same singletons. Only the text outlives it.
    Player player({{"Stage_7_Star", 2},
                   {"Gold", 4321},
                   {"Item2", 3},
                   {"StarReward", 6},
                   {"StarRewardNum", 2},
                   {"HasCollection", "121"},
                   {"HasCollectionSet", "1"},
                   {"RankRecordTimeScore", 2500},
                   {"CouponLog", 12111},
                   {"MovieShareCount", 1}});
    text = Progress().ToStrings();
  }
  Player player({{"Stage_1_Star", 3}, {"Gold", 5}, {"Item4", 8}, {"StarRewardNum", 9}});
  ASSERT_TRUE(Progress().MergeWith(text));
  player.Frame();
  EXPECT_EQ(player.Saved(StoreKeys::gold), 4321);
  EXPECT_EQ(player.Saved(StoreKeys::items[1]), 3);
  // The text replaces what the second player had: eight of this item become none, and the stars of
  // stage 1 are gone below.
  EXPECT_EQ(player.Saved(StoreKeys::items[3]), 0);
  EXPECT_EQ(player.Saved(StoreKeys::couponLog), 12111);
  EXPECT_EQ(player.Saved(StoreKeys::movieShareCount), 1);

  PlayerInfoManager& profile = player.Profile();
  profile.Init();
  EXPECT_EQ(Progress().GetData(1), 0);
  EXPECT_EQ(Progress().GetData(7), 2);
  EXPECT_EQ(profile.starRewards.StarRewardCount(), 6);
  // The threshold follows the number of boxes opened, here the 2 from the text and not the 9 this
  // player started with.
  EXPECT_EQ(profile.starRewards.Threshold(), 10);
  EXPECT_TRUE(profile.collection.HasCard(0) && profile.collection.HasCard(2));
  EXPECT_FALSE(profile.collection.HasCard(1));
  EXPECT_TRUE(profile.collection.IsSetClaimed(0));
  EXPECT_EQ(profile.ranks.GetRankGrade(RankGameType::TimeScore), 7);
  EXPECT_EQ(Progress().ToStrings(), text);
}

TEST(GameProgress, ReadsOddButReadableTexts) {
  struct Case {
    const char* text;
    int stage;
    int stars;
  };
  Player player;
  // One player takes all the cases in turn, so a bare header giving stage 6 no stars shows that
  // the stars from the case before were cleared. Key 5 means stage 6, a repeated key takes its
  // last value, and star values are held between 0 and 3.
  for (const Case& c : {Case{"GPv3extra?5!2", 6, 2},
                        {"GPv3", 6, 0},
                        {"GPv3??0!3?7", 1, 3},
                        {"GPv3?00005!3", 6, 0},
                        {"GPv3?-3!2", 1, 2},
                        {"GPv3?5!1?5!2!x", 6, 2},
                        {"GPv3? 5 ! +1\n", 6, 1},
                        {"GPv3?5!77", 6, 3},
                        {"GPv3?5!-1", 6, 0},
                        {"GPv3?9987!x?2000!1", 2001, 1}}) {
    EXPECT_TRUE(Progress().MergeWithString(c.text)) << c.text;
    EXPECT_EQ(Progress().GetData(c.stage), c.stars) << c.text;
  }
  ASSERT_TRUE(Progress().MergeWithString("GPv3?9981!2147483647"));
  EXPECT_EQ(player.Profile().wallet.Gold(), Wallet::maxGold);
}

TEST(GameProgress, AnUnreadableTextChangesNothing) {
  Player player({{"Stage_1_Star", 2}, {"Gold", 70}});
  const std::string before = Progress().ToStrings();
  // Several of these have good entries before the broken one, such as 9981!5. Applying entries
  // while still reading would leave 5 gold behind, so the whole text has to be read first.
  for (const char* text :
       {"", "GPv4?0!3", "GPv3?9981!5?9982!9?5!0000000003", "GPv3?9976!111?9990!8?x!1",
        "GPv3?0!1?9981!", "GPv3?0!1?9981!2147483648", "GPv3?!1", "GPv3?0!+-1"}) {
    EXPECT_FALSE(Progress().MergeWithString(text)) << text;
    EXPECT_EQ(Progress().ToStrings(), before) << text;
  }
}

TEST(GameProgress, SurvivesTextsThatAreCutShortOversizedOrMangled) {
  Player player;
  const std::string whole = Progress().ToStrings();
  // Keeping the last two stages and the profile makes the text short enough to try a cut at every
  // length.
  const std::string tail = "GPv3" + whole.substr(whole.find("?1998!"));
  std::vector<std::string> texts{"GPv3?9976!" + std::string(1 << 20, '1'),
                                 "GPv3" + std::string(1 << 20, '?'),
                                 "GPv3?9990!-2147483648?9991!2147483647?9982!-5?9977!"};
  for (size_t length = 0; length < tail.size(); ++length) texts.push_back(tail.substr(0, length));
  Random random(3);
  for (int i = 0; i < 300; ++i) {
    std::string& text = texts.emplace_back(tail);
    // Up to three characters are replaced per text. Positions start at 4, which leaves the header
    // intact so that the damage reaches the entries.
    for (int n = 0; n < 3; ++n)
      text[random.Next(4, static_cast<int>(text.size()))] = "?!-9 \0\xFF"[random.Next(7)];
  }

  int readable = 0;
  // Keeps the messages about bad texts out of the test output. Failed expectations are printed to
  // stdout and still show.
  testing::internal::CaptureStderr();
  for (const std::string& text : texts) {
    const std::string before = Progress().ToStrings();
    if (Progress().MergeWith(text)) {
      ++readable;
      // Loading the profile and opening the book make the game use the values just accepted,
      // extreme ones included.
      player.Profile().Init();
      player.Profile().book.ShowCollectPopup();
      EXPECT_TRUE(SaveText::FromString(Progress().ToStrings()));
    } else {
      EXPECT_EQ(Progress().ToStrings(), before);
    }
  }
  testing::internal::GetCapturedStderr();
  // The two bounds prove that both branches above ran more than 100 times.
  EXPECT_GT(readable, 100);
  EXPECT_LT(readable, std::ssize(texts) - 100);
}

}  // namespace

}  // namespace dw
