/*
 * Parses recipe lines into Recipe values and cooks them into stages that pass the board checks.
 * Cook draws one well for the whole stage, lets CookStep add the ingredients of each step to a
 * copy of it, and submits the result to FindBoardFaults, starting over with a new random stream if
 * a fault comes back. The draws of a try share one generator, so adding or moving a draw changes
 * what comes after it. Recipes hold pointers into the list behind Ingredients(), which has to
 * outlive them.
 */
#include "stages/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/stage_text.h"
#include "stages/draft.h"
#include "stages/soundness.h"

namespace dw {
namespace {

constexpr int maxCookingTries = 200;
constexpr int stagesPerMapType = 25;
// An optional obstacle stays away until the player has had time to get used to it.
constexpr int stagesToSettle = 5;
constexpr float obstacleSize = 0.5f;

// The first character picks the role and is cut off before the lookup: `+rock` is the obstacle
// `rock`, `?rock` an optional one, `rock` a goal.
Recipe::Item ReadItem(const WordLine& line, std::string_view word) {
  using enum Recipe::Role;
  const Recipe::Role role = word[0] == '+' ? Obstacle : word[0] == '?' ? Optional : Goal;
  if (role != Goal) word.remove_prefix(1);
  const auto found = std::ranges::find(Ingredients(), word, &Ingredient::name);
  if (found == Ingredients().end()) line.Reject(fmt::format("there is no ingredient {}", word));
  return {&*found, role};
}

Recipe ReadRecipe(const WordLine& line) {
  const auto& words = line.words;
  Recipe recipe;
  // The size test has to come first, since the others read words[0] and words[1].
  if (words.size() < 3 || !ReadStageCell(words[0], recipe.weight) || recipe.weight < 1 ||
      (words[1] != "turns" && words[1] != "timed")) {
    line.Reject("a recipe is a weight, `turns` or `timed`, and ingredients");
  }
  recipe.text = words[1];
  recipe.isTimed = words[1] == "timed";
  // A `/` opens another step, so `3 turns a +b / c` has the steps {a, +b} and {c}.
  recipe.steps.emplace_back();
  for (const std::string& word : std::span(words).subspan(2)) {
    recipe.text += ' ' + word;
    if (word == "/") {
      recipe.steps.emplace_back();
    } else {
      recipe.steps.back().push_back(ReadItem(line, word));
    }
  }
  const auto hasGoal = [](const Recipe::Step& step) {
    return std::ranges::count(step, Recipe::Role::Goal, &Recipe::Item::role) > 0;
  };
  // A leading, trailing or doubled `/` leaves an empty step, which fails here too. DrawWell relies
  // on this, as it takes a minimum over Required(), which must not be empty.
  if (!std::ranges::all_of(recipe.steps, hasGoal)) line.Reject("every step needs a goal");
  return recipe;
}

// Four colours make for generous links and five for careful ones, which later stages ask for more.
int DrawColorCount(const Recipe& recipe, int stageNum, Random& rand) {
  // After stage 20 the share with five colours climbs from 30 percent to 60 at the last stage. At
  // 30, draws below 30 give five colours, 30 to 93 four, and the rest three.
  const int percentWithFive = stageNum <= 20 ? 0 : 30 + 30 * stageNum / DataMaster::stageCount;
  const int draw = rand.Next(100);
  int count = draw < percentWithFive ? 5 : draw < 94 ? 4 : 3;
  for (const Ingredient* ingredient : recipe.Required()) {
    // Three colours sweep any number of obstacles away in a few moves.
    if (ingredient->takesRoom) count = std::max(count, 4);
    count = std::min(count, ingredient->maxColors);
  }
  return count;
}

// What all the steps of a stage share.
StageInfo DrawWell(const Recipe& recipe, int stageNum, Random& rand) {
  StageInfo info{.stageNum = stageNum};
  if (recipe.isTimed) info.limitType = LimitType::Time, info.limit = timeLimit;
  info.mapType = stageNum / stagesPerMapType % Index(MapType::End);
  const int maxBalls = std::ranges::min(recipe.Required(), {}, &Ingredient::maxBalls)->maxBalls;
  // The ingredient with the lowest maxBalls sets the ceiling, and less than a sixth is taken off:
  // 48 gives 41 to 48 balls.
  info.ballCount = maxBalls - rand.Next(maxBalls / 6);
  const int absentCount = DataMaster::colorCount - DrawColorCount(recipe, stageNum, rand);
  // Counts the zeros, not the draws, because the same colour can be drawn twice.
  while (std::ranges::count(info.starPers, 0) < absentCount) {
    info.starPers[rand.Next(DataMaster::colorCount)] = 0;
  }
  return info;
}

// Takes its items by value, since it strikes out optional ones before the crowd and the goal size
// are worked out. With three items left, each goal shrinks to 0.85 * 0.85, about 0.72 of `size`.
void CookStep(Recipe::Step items, StageInfo& info, float size, Random& rand) {
  using enum Recipe::Role;
  std::erase_if(items, [&](const Recipe::Item& item) {
    return item.role == Optional &&
           (rand.Next(2) == 0 || info.stageNum < item.ingredient->firstStage + stagesToSettle);
  });
  const auto crowd = std::ranges::count_if(items, [](auto& i) { return i.ingredient->takesRoom; });
  // The more ingredients take room, the less each may have: of 50 balls, one gets 16, two get 10
  // each, three or more 7 each.
  const int room = info.ballCount / (crowd <= 1 ? 3 : crowd == 2 ? 5 : 7);
  // Goals advance side by side, but each takes the player's eye off the others.
  const float goalSize = size * std::pow(0.85f, static_cast<float>(items.size() - 1));

  std::vector<int> freeCells = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const auto& [ingredient, role] : items) {
    const bool isGoal = role == Goal;
    // Each ingredient has its own generator, so the number of draws it makes does not shift those
    // of the next.
    Draft draft{info,     Random(rand.Bits()), isGoal ? goalSize : obstacleSize, isGoal, room,
                freeCells};
    ingredient->add(draft);
  }
  // Has to follow the loop, as the goals are derived from what the ingredients have put into
  // `info`.
  info.goalTypes = DeriveGoalTypes(info);
}

}  // namespace

std::vector<const Ingredient*> Recipe::Required() const {
  std::vector<const Ingredient*> required;
  for (const Step& step : steps) {
    for (const Item& item : step) {
      if (item.role != Role::Optional) required.push_back(item.ingredient);
    }
  }
  return required;
}

int Recipe::FirstStage() const {
  // A recipe both timed and stepped takes the timed floor, the higher one. Two untimed steps whose
  // ingredients start at 12 and 20 give 39; with 12 and 50 they give 50.
  int first = isTimed ? firstTimedStage : steps.size() > 1 ? firstSteppedStage : 1;
  for (const Ingredient* ingredient : Required()) first = std::max(first, ingredient->firstStage);
  return first;
}

Stage Recipe::Cook(int stageNum, std::uint64_t variation, float size) const {
  std::vector<std::string> faults;
  for (int tries = 0; tries < maxCookingTries; ++tries) {
    // The seed is made of the variation, stage and try alone, so the same arguments give the same
    // stage again.
    Random rand(variation, fmt::format("stage {} try {}", stageNum, tries));
    Stage stage(steps.size(), DrawWell(*this, stageNum, rand));
    for (std::size_t step = 0; step < steps.size(); ++step) {
      // The size is shared out evenly: at size 1, each of two steps is cooked at 0.5.
      CookStep(steps[step], stage[step], size / static_cast<float>(steps.size()), rand);
    }
    faults = FindBoardFaults(stage);
    if (faults.empty()) return stage;
  }
  throw std::runtime_error(fmt::format("`{}` makes no sound stage: {}", text, faults.front()));
}

std::vector<Recipe> ReadRecipes(std::string_view text) {
  std::vector<Recipe> recipes;
  for (const WordLine& line : ReadWordLines(text)) recipes.push_back(ReadRecipe(line));
  return recipes;
}

}  // namespace dw
