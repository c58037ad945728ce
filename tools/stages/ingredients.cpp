/*
 * Lists the goals and obstacles that a recipe can name, each with the stage that introduces it,
 * the function that adds it to a draft and its limits on the well. A row that leaves out the last
 * values gets the defaults of Ingredient: no room taken, up to five colours and 51 balls. BossOf
 * and FrogsOf fix the extra arguments of Boss and Frogs, so that each of these serves several
 * rows.
 */
#include "stages/ingredients.h"

#include "stages/ingredient_kinds.h"

namespace dw {
namespace {

using namespace ingredient;

// The boss stands on the pile, and must stay clear of the goal bar. Jewels sink through a lower
// pile sooner.
constexpr int bossBalls = 42;
constexpr int dropBalls = 46;

// The `add` field points to a plain function that takes only a Draft, so kind and shield are fixed
// at compile time. Left out, the shield is '0', which Boss reads as none.
template <char kind, char shield = '0'>
void BossOf(Draft& draft) {
  Boss(draft, kind, shield);
}

template <int speed>
void FrogsOf(Draft& draft) {
  Frogs(draft, speed);
}

// clang-format off
constexpr Ingredient ingredients[] = {
    // name        stage  how              room   colours  balls
    {"chests",         1,  Chests,           true},
    {"colors",         2,  Colors},
    {"bats",           3,  Bats,             true},
    {"ghosts",         3,  Ghosts,           true},
    {"boss",           4,  BossOf<'A'>,      false, 5,       bossBalls},
    {"keys",           7,  Keys},
    {"colorKeys",      9,  ColorKeys},
    {"drops",         10,  Drops,            false, 5,       dropBalls},
    {"marbles",       12,  Marbles},
    {"jelly",         13,  Jelly,            true},
    {"saucers",       15,  Saucers},
    {"longLinks",     18,  LongLinks},
    {"score",         20,  Score},
    {"webs",          23,  Webs,             true},
    {"walls",         26,  Walls},
    {"colorBoxes",    28,  ColorBoxes,       true},
    {"clearColors",   31,  ClearColors,      false, 4},
    {"reapers",       32,  Reapers},
    {"jails",         42,  Jails,            true},
    {"bigDrops",      45,  BigDrops,         false, 4,       dropBalls},
    {"boxedSaucers",  48,  BoxedSaucers,     false, 4},
    {"breakWalls",    55,  BreakWalls},
    {"hiddenKeys",    55,  HiddenKeys},
    {"ice",           56,  Ice,              true},
    {"boxedDrops",    62,  BoxedDrops,       false, 5,       dropBalls},
    {"blueShield",    67,  BossOf<'A', 'A'>,  false, 5,       bossBalls},
    {"timeBombs",     70,  TimeBombs},
    {"snow",          76,  Snow},
    {"colorBats",     82,  ColorBats,        true},
    {"colorGhosts",   87,  ColorGhosts,      true},
    {"boxedJails",    95,  BoxedJails,       true,  4},
    {"combo",        106,  Combo},
    {"frogs",        113,  FrogsOf<0>,       true},
    {"orangeShield", 122,  BossOf<'A', 'B'>,  false, 4,       bossBalls},
    {"purpleShield", 131,  BossOf<'A', 'C'>,  false, 4,       bossBalls},
    {"quickFrogs",   146,  FrogsOf<1>,       true,  4},
    {"waterBoss",    163,  BossOf<'B'>,      false, 5,       bossBalls},
    {"wildFrogs",    184,  FrogsOf<2>,       true,  4},
    {"clearAll",     226,  ClearAll,         false, 3},
    {"iceBoss",      262,  BossOf<'C'>,      false, 5,       bossBalls},
};
// clang-format on

}  // namespace

// The array lives as long as the program, so the planner can keep pointers to its rows. The
// planner takes the first row with a stage's number as the one introduced there, bats at 3 and
// breakWalls at 55, so the order of rows that share a stage matters.
std::span<const Ingredient> Ingredients() { return ingredients; }

}  // namespace dw
