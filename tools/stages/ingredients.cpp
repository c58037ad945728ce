#include "stages/ingredients.h"

#include "stages/ingredient_kinds.h"

namespace dw {
namespace {

using namespace ingredient;

constexpr bool takesRoom = true;

constexpr Ingredient ingredients[] = {
    {"chests", 1, Chests, takesRoom},
    {"colors", 2, Colors},
    {"bats", 3, Bats, takesRoom},
    {"ghosts", 3, Ghosts, takesRoom},
    {"boss", 4, [](Draft& draft) { Boss(draft, 'A', '0'); }},
    {"keys", 7, Keys},
    {"colorKeys", 9, ColorKeys},
    {"drops", 10, Drops},
    {"marbles", 12, Marbles},
    {"jelly", 13, Jelly, takesRoom},
    {"saucers", 15, Saucers},
    {"longLinks", 18, LongLinks},
    {"score", 20, Score},
    {"webs", 23, Webs, takesRoom},
    {"walls", 26, Walls},
    {"colorBoxes", 28, ColorBoxes, takesRoom},
    {"clearColors", 31, ClearColors, !takesRoom, 4},
    {"reapers", 32, Reapers},
    {"jails", 42, Jails, takesRoom},
    {"bigDrops", 45, BigDrops, !takesRoom, 4},
    {"boxedSaucers", 48, BoxedSaucers, !takesRoom, 4},
    {"breakWalls", 55, BreakWalls},
    {"hiddenKeys", 55, HiddenKeys},
    {"ice", 56, Ice, takesRoom},
    {"boxedDrops", 62, BoxedDrops},
    {"blueShield", 67, [](Draft& draft) { Boss(draft, 'A', 'A'); }},
    {"timeBombs", 70, TimeBombs},
    {"snow", 76, Snow},
    {"colorBats", 82, ColorBats, takesRoom},
    {"colorGhosts", 87, ColorGhosts, takesRoom},
    {"boxedJails", 95, BoxedJails, takesRoom, 4},
    {"combo", 106, Combo},
    {"frogs", 113, [](Draft& draft) { Frogs(draft, 0); }, takesRoom},
    {"orangeShield", 122, [](Draft& draft) { Boss(draft, 'A', 'B'); }, !takesRoom, 4},
    {"purpleShield", 131, [](Draft& draft) { Boss(draft, 'A', 'C'); }, !takesRoom, 4},
    {"quickFrogs", 146, [](Draft& draft) { Frogs(draft, 1); }, takesRoom, 4},
    {"waterBoss", 163, [](Draft& draft) { Boss(draft, 'B', '0'); }},
    {"wildFrogs", 184, [](Draft& draft) { Frogs(draft, 2); }, takesRoom, 4},
    {"clearAll", 226, ClearAll, !takesRoom, 3},
    {"iceBoss", 262, [](Draft& draft) { Boss(draft, 'C', '0'); }},
};

}  // namespace

std::span<const Ingredient> Ingredients() { return ingredients; }

}  // namespace dw
