/*
 * Tunes stages against a formula in place of real play and checks the share of wins, that the same
 * input gives the same stage, and that a stage stays untuned when it is never won or always a
 * repeat. A trial player is a function of a stage and a seed that keeps no state, so results can
 * be repeated.
 */
#include "stages/tuner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "stages/soundness.h"

namespace dw {
namespace {

// Collects `ballsPerMove` of the wanted colours, give or take a third; a move takes three seconds.
TrialPlayer Collector(float ballsPerMove) {
  // Captures by value, because the returned function outlives this call.
  return [=](const Stage& stage, std::uint64_t seed) {
    Random rand(seed);
    // The two draws add up to between -0.6 and 0.6, so luck runs from about 0.55 to 1.82 and is
    // mostly near 1.
    const float luck = std::exp(rand.Range(-0.3f, 0.3f) + rand.Range(-0.3f, 0.3f));
    const float moves = static_cast<float>(Sum(stage[0].starGoals)) / ballsPerMove * luck;
    // With 45 balls wanted, 3 in a move and a luck of 1, this is 15 moves, or 45 seconds on a
    // timed stage.
    const int needed = static_cast<int>(std::ceil(IsTimed(stage) ? 3 * moves : moves));
    return Trial{needed <= stage[0].limit, needed, 1000};
  };
}

TEST(Tuner, ReachesThePlannedShareOfWinsWithSlowAndQuickPlayers) {
  for (const Recipe& recipe : ReadRecipes("1 turns colors\n1 timed colors")) {
    for (float ballsPerMove : {3.0f, 9.0f}) {
      const TrialPlayer play = Collector(ballsPerMove);
      int wins = 0;
      for (int stageNum = 201; stageNum <= 240; ++stageNum) {
        const StagePlan plan{stageNum, &recipe, {}, 0.6f, 18, 12};
        const Stage stage = TuneStage(plan, 1, play).stage;
        EXPECT_EQ(FindFaults(stage), std::vector<std::string>{});
        EXPECT_EQ(stage, TuneStage(plan, 1, play).stage);
        // Seeds run from 20100 to 20149 for stage 201 and from 20200 for the next, so no two
        // stages share one.
        for (int run = 0; run < 50; ++run) wins += play(stage, 100 * stageNum + run).isWon;
      }
      // Forty stages of 50 runs make 2000, and a share from 0.52 to 0.68 passes.
      EXPECT_NEAR(wins / 2000.0, 0.6, 0.08) << recipe.text << ", " << ballsPerMove;
    }
  }
}

TEST(Tuner, LeavesAStageThatIsNeverWonUntuned) {
  const Recipe recipe = ReadRecipes("1 turns drops").front();
  const auto lose = [](const Stage&, std::uint64_t) { return Trial{}; };
  EXPECT_FALSE(IsTuned(TuneStage({200, &recipe, {}, 0.6f, 18, 12}, 1, lose).stage));
}

TEST(Tuner, CooksAnotherVariationInPlaceOfARepeat) {
  const Recipe recipe = ReadRecipes("1 turns colors").front();
  const StagePlan plan{200, &recipe, {}, 0.6f, 18, 12};
  const TrialPlayer play = Collector(3);
  const Stage first = TuneStage(plan, 1, play).stage;
  // Tells the tuner which stages are taken already, here just the first one.
  const auto isFirst = [&](const Stage& stage) { return PlayedText(stage) == PlayedText(first); };
  const Stage other = TuneStage(plan, 1, play, isFirst).stage;
  EXPECT_TRUE(IsTuned(other));
  EXPECT_NE(PlayedText(other), PlayedText(first));
  // When every candidate counts as a repeat, the result has to be left untuned.
  EXPECT_FALSE(IsTuned(TuneStage(plan, 1, play, [](const Stage&) { return true; }).stage));
}

}  // namespace
}  // namespace dw
