/*
 * Drives a simulated player through taps and timed runs, then compares what the game gave off:
 * logged analytics lines, opened links, copied texts and prompts to rate it. The managers reached
 * through GetInstance are used after a Player has been built in the same test. Two tests work on
 * files instead, an event log with a size limit and damaged copies of the configuration, and
 * delete their scratch file at the end.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/config_file.h"
#include "backends/local/event_file.h"
#include "profile/player_fixture.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace dw {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Matches the tail of a line, so whatever stands before the event field is ignored. The value goes
// in as given: a text has to bring its own quotes, while a number such as 1 stands bare.
auto Event(const std::string& name, const std::string& parameter, const std::string& value) {
  return EndsWith(R"("event":")" + name + R"(","parameter":")" + parameter + R"(","value":)" +
                  value + "}");
}

// A path that cannot be opened gives an empty string and no error.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::filesystem::path ScratchFile(const std::string& name) {
  // The process id in front of the name keeps test processes that run at the same time out of each
  // other's files.
  const auto path = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + name);
  // A file left by an earlier run would otherwise be appended to, or found where none is expected.
  // Removing a path that does not exist is no error.
  std::filesystem::remove(path);
  return path;
}

TEST(Analytics, APlayIsLoggedInOrder) {
  Player player({{"Gold", 500}, {"StarReward", 3}});
  player.Lose();
  ASSERT_TRUE(player.Tap(player.Ui().continueOffer.goldButton));
  // The continued stage takes a while to become playable, so the win waits for it.
  ASSERT_TRUE(player.RunUntil([&] { return player.Master().board.isPlayable; }));
  player.Master().win.TestWin();
  ASSERT_TRUE(player.Tap(player.Ui().clear.nextButton, 60));
  ASSERT_TRUE(player.Tap(player.Menu().info.view.closeButton));
  player.Run(2);
  ASSERT_TRUE(player.Tap(player.Profile().topBar.view.starBoxButton));
  // The expected list has no entry for 55, so sending it must leave no line.
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(static_cast<AnalyticsType>(55));
  // The 3 ends up as the suffix _03 of the parameter, while the logged value is 1.
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::Collect_CompleteSet, 3);

  // The order of the steps above is the order of the lines, and one line too many fails as well.
  // The prefix changes from 0500 to 0501 once the stage is cleared.
  EXPECT_THAT(
      player.analyticsLines,
      ElementsAre(
          Event("stage_Event", "stage_Start_Event", R"("0500stage_Start")"),
          Event("stage_Event", "stage_Gameover_Event", R"("0500stage_Gameover")"),
          Event("Stage_Continue_UI", "Stage_Continue_UI_gold", R"("0500Stage_Continue_UI_gold")"),
          Event("stage_Event", "stage_Clear_Event", R"("0500stage_Clear_Event")"),
          Event("Stage_Clear_UI", "Stage_Clear_UI_Next", R"("0500Stage_Clear_UI_Next")"),
          Event("Stage_Mission_UI", "stage_Mission_UI_Close", R"("0501stage_Mission_UI_Close")"),
          Event("Stage_Collect", "Collect_StarBox", "1"),
          Event("Stage_Collect", "Collect_CompleteSet_03", "1")));
}

TEST(Analytics, TheFileKeepsItsNewestWholeLinesWithinItsLimit) {
  const auto path = ScratchFile("events.jsonl");
  const EventFile file(path, 200);
  // Ten lines of 4 bytes and ninety of 5 make 490, so older lines have to go to stay within 200.
  for (int i = 0; i < 100; ++i) {
    file.Append("{" + std::to_string(i) + "}");
    // Checked after each append, because the limit has to hold all along and not just at the end.
    ASSERT_LE(std::filesystem::file_size(path), 200u);
  }
  // A brace at the very start shows that the cut fell between two lines.
  EXPECT_THAT(Contents(path),
              testing::AllOf(testing::StartsWith("{"), EndsWith("{97}\n{98}\n{99}\n")));
  std::filesystem::remove(path);
}

TEST(Links, ShareAndOpenWhatTheConfigurationNames) {
  Player player;
  const OptionPopup::Footer& footer = player.Menu().options.view.footer;
  player.Menu().options.OnClickedOptionButton();
  for (const Button* button : {&footer.mail, &footer.like, &footer.share})
    ASSERT_TRUE(player.Tap(*button));
  player.Run(0.5f);
  EXPECT_THAT(player.openedLinks, ElementsAre("mailto:hello@example.org?subject=Subject&body=",
                                              "https://example.org/store"));
  EXPECT_THAT(
      player.copiedTexts,
      ElementsAre(EndsWith("stranded on planets.\n https://example.org/store/drizzlewick")));
  EXPECT_TRUE(player.Sees("Copied to the clipboard"));
  EXPECT_EQ(player.GetServices().socialActivations, 1);
  EXPECT_EQ(player.GetServices().pushSubscriptions, 1);
}

TEST(Links, TheShareTextIsKoreanOnlyForAKoreanProfile) {
  const std::pair<LanguageType, std::string> languages[] = {
      {LanguageType::Korean, "짜릿한 손맛을 경험하세요.\n https://example.org/store/drizzlewick"},
      {LanguageType::Japanese, "stranded on planets.\n https://example.org/store/drizzlewick"}};
  for (const auto& [language, ending] : languages) {
    // Each language gets a player of its own, so the list of copied texts starts empty.
    Player player({{"Language", Index(language)}});
    player.Menu().links.OnClickedSharedButton();
    player.Run(0.1f);
    EXPECT_THAT(player.copiedTexts, ElementsAre(EndsWith(ending))) << Index(language);
  }
}

TEST(ReviewPrompt, ComesAtEveryThirteenthStepUntilTheGameIsRated) {
  Player player;
  ReviewPrompt& review = player.Menu().review;
  player.Profile().InitStageInfo(Player::plainStage);
  AdManager::GetInstance()->LoadInterstitialAD();
  std::vector<int> prompted;
  // Forty steps reach past 39, where a third prompt would come if rating at the second did not
  // stop it.
  for (int step = 1; step <= 40; ++step) {
    player.Menu().OnClickClosePopupButton();
    review.ShowReviewPopup();
    player.Run(0.1f);
    if (review.IsActivedEventPopup()) {
      prompted.push_back(step);
      // Rating leaves the popup open, so the later button is tapped in either case to close it.
      if (prompted.size() == 2) player.Tap(review.view.rateButton);
      ASSERT_TRUE(player.Tap(review.view.laterButton));
    }
    EXPECT_TRUE(player.Menu().info.IsActivedInfoPopup()) << step;
  }
  EXPECT_THAT(prompted, ElementsAre(13, 26));
}

TEST(Config, AFaultyFileIsRefusedWithItsNameAndItsFault) {
  const std::string good = Contents(FindAssetFolder() / "config.json");
  const auto path = ScratchFile("config.json");
  const auto expectRefusal = [&](const std::string& fault) {
    EXPECT_THAT([&] { LoadConfig(path); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(path.string()), HasSubstr(fault))));
  };
  // ScratchFile has removed the file, so this first load finds nothing to open.
  expectRefusal("cannot be opened");
  for (const auto& [from, to, fault] :
       {std::array<std::string, 3>{"{", "[", "parse error"},
        {"contactMail", "mail", "/links/contactMail is missing"},
        {R"("banner-top")", "7", "/advertising/bannerAdAppId must be a text"},
        {R"("stage-10",)", "", "a list of 16"}}) {
    // Each case damages a fresh copy of the good text at the first place where the searched words
    // occur. The unnamed stream closes at the end of the statement, so the text is written out
    // before LoadConfig reads it.
    std::ofstream(path) << std::string(good).replace(good.find(from), from.size(), to);
    expectRefusal(fault);
  }
  std::filesystem::remove(path);
}

}  // namespace

}  // namespace dw
