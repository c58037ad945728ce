#pragma once

#include <span>
#include <string_view>

namespace dw {

struct Draft;

// One kind of goal or obstacle that a recipe can name.
struct Ingredient {
  std::string_view name;
  int firstStage;  // where the player meets it, with a lesson or on an easy stage
  void (*add)(Draft&);
  bool takesRoom = false;  // whether it turns balls of the well into something else
  int maxColors = 5;
  int maxBalls = 51;
};

// In the order of their first stages.
std::span<const Ingredient> Ingredients();

}  // namespace dw
