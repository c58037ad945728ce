#include "stages/tuner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/random.h"
#include "stages/soundness.h"

namespace dw {
namespace {

constexpr int maxVariations = 4;
constexpr int maxResizes = 3;
constexpr int probeCount = 3;  // Trials that show whether the size is anywhere near.
constexpr float minSize = 0.2f;
constexpr float maxSize = 3;
constexpr float movesAtFullSize = 20;

// The limits of a trial. A play that outlasts them counts as one that no limit would win.
constexpr int trialTurns = 48;
constexpr int trialSeconds = 130;

constexpr float winRateTolerance = 0.09f;
constexpr float wildScatter = 0.5f;

// What the end of a stage adds for each turn left, or each three seconds: 200, and a bomb for each
// of the first five.
constexpr int leftoverScore = 200;
constexpr int leftoverBombScore = 200;
constexpr int leftoverBombCount = 5;

void SetLimit(Stage& stage, int limit) {
  for (StageInfo& step : stage) step.limit = limit;
}

// The score of a middling three-star win: one that ends with two turns, or six seconds, in hand.
int FairScoreMax(const Stage& stage, std::span<const Trial> trials) {
  std::vector<int> scores;
  for (const Trial& trial : trials) {
    if (!trial.isWon) continue;
    const int left = std::max((stage.front().limit - trial.needed) / (IsTimed(stage) ? 3 : 1), 2);
    scores.push_back(trial.score + leftoverScore * left +
                     leftoverBombScore * std::min(left, leftoverBombCount));
  }
  if (scores.empty()) return 0;
  std::ranges::sort(scores);
  return (scores[scores.size() / 2] + 50) / 100 * 100;
}

class Tuner {
 public:
  Tuner(const StagePlan& plan, std::uint64_t seed, const TrialPlayer& play,
        const RepeatTest& isRepeat)
      : plan(plan),
        seed(seed),
        play(play),
        isRepeat(isRepeat),
        seeds(seed, fmt::format("trials {}", plan.stageNum)) {}

  TunedStage Tune() {
    if (!plan.recipe) return Counted(TuneWritten());
    std::optional<TunedStage> best;
    for (int variation = 0; variation < maxVariations; ++variation) {
      const TunedStage tuned = TuneVariation(seed + variation);
      // A small recipe can cook the same stage for two numbers; the player should not notice.
      if (isRepeat(tuned.stage)) continue;
      if (!best || Miss(tuned) < Miss(*best)) best = tuned;
      if (Miss(*best) <= winRateTolerance) break;
    }
    return Counted(best ? *best : TunedStage{.stage = DraftStage(plan, seed)});
  }

 private:
  TunedStage Counted(TunedStage tuned) const {
    tuned.trialCount = trialCount;
    return tuned;
  }

  float Miss(const TunedStage& tuned) const {
    // Too hard is worse than too easy.
    const float error = tuned.winRate - plan.winRate;
    return (error < 0 ? -error : error * 0.7f) + std::max(tuned.scatter - wildScatter, 0.0f);
  }

  TunedStage TuneWritten() {
    Begin(plan.written);
    PlayUpTo(plan.plays);
    const int givenLimit = plan.written.front().limit;
    return Finish(givenLimit > 0 ? givenLimit : TurnLimit(), 1);
  }

  TunedStage TuneVariation(std::uint64_t variation) {
    float size = static_cast<float>(plan.moves) / movesAtFullSize;
    Begin(plan.recipe->Cook(plan.stageNum, variation, size));
    for (int resizes = 0; resizes < maxResizes; ++resizes) {
      PlayUpTo(probeCount);
      if (IsNear(1.15f)) PlayUpTo(plan.plays);
      if (std::ssize(trials) == plan.plays && IsNear(1.2f)) break;
      size = Resized(size);
      const Stage resized = plan.recipe->Cook(plan.stageNum, variation, size);
      if (resized == stage) break;
      Begin(resized);
    }
    PlayUpTo(plan.plays);
    return IsTimed(stage) ? FinishTimed(variation, size) : Finish(TurnLimit(), size);
  }

  // The last small change of size goes unplayed: that near, the need follows the size.
  TunedStage FinishTimed(std::uint64_t variation, float size) {
    const Stage fitted = plan.recipe->Cook(plan.stageNum, variation, Resized(size));
    if (!IsNear(1.2f) || fitted == stage) return Finish(timeLimit, size);
    const float growth = timeLimit / NeededLimit();
    const float fittedSize = Resized(size);
    for (Trial& trial : trials) {
      trial.needed = static_cast<int>(std::lround(static_cast<float>(trial.needed) * growth));
      trial.score = static_cast<int>(static_cast<float>(trial.score) * growth);
    }
    stage = fitted;
    return Finish(timeLimit, fittedSize);
  }

  TunedStage Finish(int limit, float size) {
    SetLimit(stage, limit);
    const int scoreMax = FairScoreMax(stage, trials);
    for (StageInfo& step : stage) step.scoreMax = scoreMax;
    const NeedModel model(trials);
    return {stage, size, model.WinRate(static_cast<float>(limit)), model.Scatter()};
  }

  void Begin(const Stage& candidate) {
    stage = candidate;
    trials.clear();
  }

  void PlayUpTo(int count) {
    Stage unlimited = stage;
    SetLimit(unlimited, TrialLimit());
    for (; std::ssize(trials) < count; ++trialCount)
      trials.push_back(play(unlimited, seeds.Bits()));
  }

  int TrialLimit() const { return IsTimed(stage) ? trialSeconds : trialTurns; }

  float NeededLimit() const {
    return NeedModel(trials).LimitFor(plan.winRate, 1.5f * static_cast<float>(TrialLimit()));
  }

  int TurnLimit() const {
    const int turns = static_cast<int>(std::lround(NeededLimit())) + plan.allowance.spareTurns;
    return std::clamp(turns, std::max(minTurnLimit, plan.allowance.leastTurns), maxTurnLimit);
  }

  // Whether the stage needs about its minute, within the factor `slack`, or a lawful turn limit.
  bool IsNear(float slack) const {
    const float needed = NeededLimit();
    if (NeedModel(trials).Reach() < plan.winRate - 0.3f) return false;
    if (IsTimed(stage)) return needed <= timeLimit * slack && needed >= timeLimit / slack;
    return needed >= 12.5f / slack && needed <= 31 * slack;
  }

  float Resized(float size) const {
    const auto wanted = static_cast<float>(IsTimed(stage) ? timeLimit : plan.moves + 3);
    const bool isOutOfReach = NeedModel(trials).Reach() < plan.winRate - 0.3f;
    const float factor = std::clamp(wanted / NeededLimit(), 0.4f, isOutOfReach ? 0.7f : 2.2f);
    return std::clamp(size * factor, minSize, maxSize);
  }

  const StagePlan& plan;
  std::uint64_t seed;
  const TrialPlayer& play;
  const RepeatTest& isRepeat;
  Random seeds;  // Full 64-bit numbers, so none is a seed that the pace is measured on.
  Stage stage;
  std::vector<Trial> trials;
  int trialCount = 0;
};

}  // namespace

Stage DraftStage(const StagePlan& plan, std::uint64_t seed) {
  constexpr int guessedTurns = 30;
  const float size = static_cast<float>(plan.moves) / movesAtFullSize;
  Stage stage = plan.recipe ? plan.recipe->Cook(plan.stageNum, seed, size) : plan.written;
  if (stage.front().limit == 0) SetLimit(stage, guessedTurns);
  return stage;
}

TunedStage TuneStage(const StagePlan& plan, std::uint64_t seed, const TrialPlayer& play,
                     const RepeatTest& isRepeat) {
  return Tuner(plan, seed, play, isRepeat).Tune();
}

}  // namespace dw
