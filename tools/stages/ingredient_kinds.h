#pragma once

#include "stages/draft.h"

// How each ingredient is added to a step. The amounts are what the bot gets through in about
// twenty moves; they need only be roughly right, since the tuner measures every stage.
namespace dw::ingredient {

// Goals that need no pieces.
void Colors(Draft& draft);
void Marbles(Draft& draft);
void LongLinks(Draft& draft);
void Score(Draft& draft);
void Combo(Draft& draft);
void ClearColors(Draft& draft);
void ClearAll(Draft& draft);

// What balls are turned into.
void Chests(Draft& draft);
void Bats(Draft& draft);
void Ghosts(Draft& draft);
void ColorBoxes(Draft& draft);
void ColorBats(Draft& draft);
void ColorGhosts(Draft& draft);
void Jelly(Draft& draft);
void Webs(Draft& draft);
void Ice(Draft& draft);
void Frogs(Draft& draft, int speed);
void Jails(Draft& draft);
void BoxedJails(Draft& draft);

// What joins the balls.
void Snow(Draft& draft);
void Boss(Draft& draft, char kind, char shield);
void Drops(Draft& draft);
void BigDrops(Draft& draft);
void BoxedDrops(Draft& draft);
void Saucers(Draft& draft);
void BoxedSaucers(Draft& draft);
void TimeBombs(Draft& draft);

// What stands still.
void Walls(Draft& draft);
void BreakWalls(Draft& draft);
void Keys(Draft& draft);
void ColorKeys(Draft& draft);
void HiddenKeys(Draft& draft);
void Reapers(Draft& draft);

}  // namespace dw::ingredient
