#include "stages/plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/hard_stages.h"
#include "platform/random.h"

namespace dw {
namespace {

// Shares of wins. Those of the gentle stages leave room for the error of a few dozen plays.
constexpr float firstMeanWinRate = 0.81f;
constexpr float lastMeanWinRate = 0.49f;
constexpr float toothHeight = 0.24f;
constexpr int toothLength = 7;
constexpr float beginnerWinRate = 0.995f;
constexpr float lessonWinRate = 0.96f;
constexpr float hardWinRate = 0.32f;

constexpr Allowance beginnerAllowance{.spareTurns = 6, .leastTurns = 28};
constexpr Allowance lessonAllowance{.spareTurns = 3, .leastTurns = 20};

constexpr int movesInAMinute = 15;
constexpr int ordinaryPlays = 16;
constexpr int keyStagePlays = 48;

constexpr int stagesPerSpecialForm = 8;  // One in so many is timed, and one has several steps.
constexpr int practiceWindow = 12;       // Stages within which a new thing is practised.
constexpr int restingStages = 30;        // Stages before a recipe is likely to come again.

enum class Form { Plain, Timed, Stepped };

Form FormOf(const Recipe& recipe) {
  return recipe.isTimed ? Form::Timed : recipe.steps.size() > 1 ? Form::Stepped : Form::Plain;
}

const Ingredient* IntroducedAt(int stageNum) {
  const auto found = std::ranges::find(Ingredients(), stageNum, &Ingredient::firstStage);
  return found == Ingredients().end() ? nullptr : &*found;
}

// Chooses the recipes in the order of the stages, remembering what came before.
class Planner {
 public:
  Planner(const std::vector<Recipe>& recipes, const Stages& lessons, std::uint64_t seed)
      : lessons(lessons), rand(seed, "plan") {
    for (const Recipe& recipe : recipes) {
      const Stage sample = recipe.Cook(recipe.FirstStage(), seed, 1);
      options.push_back({&recipe, recipe.Required(), AllGoals(sample), recipe.FirstStage()});
    }
  }

  StagePlan Plan(int stageNum) {
    StagePlan plan{.stageNum = stageNum, .plays = keyStagePlays};
    if (const auto lesson = lessons.find(stageNum); lesson != lessons.end()) {
      plan.written = lesson->second;
      lastGoals = AllGoals(plan.written);
    } else {
      plan.recipe = Choose(stageNum);
    }

    const bool isGentle =
        !plan.recipe || IntroducedAt(stageNum) || stageNum == Recipe::firstSteppedStage;
    plan.moves = isGentle ? 12 : rand.Next(14, 23) + 3 * (std::ssize(plan.recipe->steps) - 1);
    if (plan.recipe && plan.recipe->isTimed) plan.moves = movesInAMinute;
    if (stageNum <= lastBeginnerStage) {
      plan.winRate = beginnerWinRate;
      plan.allowance = beginnerAllowance;
    } else if (isGentle) {
      plan.winRate = lessonWinRate;
      plan.allowance = lessonAllowance;
    } else if (IsHardStage(stageNum)) {
      plan.winRate = hardWinRate;
    } else {
      plan.winRate = SawToothWinRate(stageNum);
      // No limit helps a well that does not refill: all that can be tuned is which one is kept.
      if (!lastGoals.contains(GoalType::ClearAllStar)) plan.plays = ordinaryPlays;
    }
    return plan;
  }

 private:
  struct Option {
    const Recipe* recipe;
    std::vector<const Ingredient*> required;
    GoalSet goals;
    int firstStage;
    int lastUse = -restingStages;

    bool Has(const Ingredient* item) const { return std::ranges::count(required, item) > 0; }
  };

  const Recipe* Choose(int stageNum) {
    const Form form = ChooseForm(stageNum);
    std::vector<float> ends;
    float sum = 0;
    for (const Option& option : options) {
      ends.push_back(sum += Suits(option, stageNum, form) ? Weight(option, stageNum) : 0);
    }
    if (sum == 0) throw std::runtime_error(fmt::format("no recipe suits stage {}", stageNum));
    const float draw = std::min(rand.Range(0, sum), std::nextafter(sum, 0.0f));
    Option& chosen = options[std::ranges::upper_bound(ends, draw) - ends.begin()];

    chosen.lastUse = stageNum;
    lastGoals = chosen.goals;
    for (const Ingredient* item : chosen.required) lastUses[item] = stageNum;
    return chosen.recipe;
  }

  // The two special forms come at loose intervals, and give way to hard stages and introductions.
  Form ChooseForm(int stageNum) {
    if (IsHardStage(stageNum) || IntroducedAt(stageNum)) return Form::Plain;
    const auto isDue = [&](int& next) {
      if (stageNum < next) return false;
      next += stagesPerSpecialForm + rand.Next(-3, 4);
      return true;
    };
    return isDue(nextStepped) ? Form::Stepped : isDue(nextTimed) ? Form::Timed : Form::Plain;
  }

  bool Suits(const Option& option, int stageNum, Form form) const {
    if (option.firstStage > stageNum || FormOf(*option.recipe) != form) return false;
    if (const Ingredient* novelty = IntroducedAt(stageNum)) {
      return option.Has(novelty) && option.required.size() <= 2;
    }
    // A well that does not refill is won or lost by luck, which no limit can make hard but fair.
    if (IsHardStage(stageNum) && option.goals.contains(GoalType::ClearAllStar)) return false;
    const auto next = lessons.find(stageNum + 1);
    return option.goals != lastGoals &&
           (next == lessons.end() || option.goals != AllGoals(next->second));
  }

  float Weight(const Option& option, int stageNum) {
    float weight = static_cast<float>(option.recipe->weight);
    if (stageNum - option.lastUse < restingStages) weight *= 0.03f;
    if (IntroducedAt(stageNum) && option.required.size() > 1) weight *= 0.001f;
    // Rich mixes are rare at first and common at the end.
    if (option.required.size() > 2) weight *= 0.2f + 3.0f * stageNum / DataMaster::stageCount;
    for (const Ingredient* item : option.required) {
      const bool isUnpractised = lastUses[item] <= item->firstStage;
      if (isUnpractised && stageNum > item->firstStage) {
        weight *= 100.0f * std::min(stageNum - item->firstStage, practiceWindow) / practiceWindow;
      } else if (stageNum - lastUses[item] <= 2) {
        weight *= 0.25f;
      }
    }
    return weight;
  }

  const Stages& lessons;
  Random rand;
  std::vector<Option> options;
  std::map<const Ingredient*, int> lastUses;
  GoalSet lastGoals;
  int nextStepped = Recipe::firstSteppedStage;
  int nextTimed = Recipe::firstTimedStage + stagesPerSpecialForm;
};

}  // namespace

float MeanWinRate(int stageNum) {
  return std::lerp(firstMeanWinRate, lastMeanWinRate,
                   static_cast<float>(stageNum) / DataMaster::stageCount);
}

float SawToothWinRate(int stageNum) {
  const float climb = static_cast<float>(stageNum % toothLength) / (toothLength - 1);
  return MeanWinRate(stageNum) + toothHeight * (0.5f - climb);
}

std::vector<StagePlan> PlanStages(const std::vector<Recipe>& recipes, const Stages& lessons,
                                  std::uint64_t seed) {
  Planner planner(recipes, lessons, seed);
  std::vector<StagePlan> plans;
  for (int stageNum = 1; stageNum <= DataMaster::stageCount; ++stageNum) {
    plans.push_back(planner.Plan(stageNum));
  }
  return plans;
}

}  // namespace dw
