#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stages/ingredients.h"
#include "stages/stage.h"

namespace dw {

// A kind of stage: what each of its steps holds. assets/stages/recipes.txt describes the form.
struct Recipe {
  enum class Role { Goal, Obstacle, Optional };
  struct Item {
    const Ingredient* ingredient;
    Role role;
  };
  using Step = std::vector<Item>;

  static constexpr int firstSteppedStage = 39;
  static constexpr int firstTimedStage = 103;

  std::string text;  // as written, without the weight
  int weight = 1;
  bool isTimed = false;
  std::vector<Step> steps;

  // The ingredients that every stage of this recipe has.
  std::vector<const Ingredient*> Required() const;
  // The stage that introduces the last thing it needs.
  int FirstStage() const;

  // A sound stage without a turn limit. Each variation is another stage of this kind; `size` scales
  // its goals, and 1 asks for about twenty moves.
  Stage Cook(int stageNum, std::uint64_t variation, float size) const;
};

std::vector<Recipe> ReadRecipes(std::string_view text);

}  // namespace dw
