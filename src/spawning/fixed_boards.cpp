/*
 * Spells out the opening colours of the few stages that have a table row. The lookup scans the
 * rows for the stage number and turns each letter into a colour; a stage without a row gives an
 * empty list.
 */
#include "spawning/fixed_boards.h"

#include <string_view>
#include <utility>

namespace dw::FixedBoard {
namespace {

// A letter's position is its BallType value: Y gives 0 and W gives 4. Reordering the letters or
// the enum alone would recolour the boards.
constexpr std::string_view colorLetters = "YGBPW";

// Rows of seven from the left, the bottom row first.
constexpr std::pair<int, std::string_view> boards[] = {
    {1, "GGGYYYY YYYPPPP PPPWWWW WWWYYYY YYYGGGG GGGGWWW"},
    {16, "GGGGGGG BBBBYYY WWWWBBB YYYYWWW BBBBYYY GGGGBBB YYYYWWW"},
    {23, "BBBYPYY YPPPYWW WWYYYPW BWBWYPW PWYWYPP YYYBBWY BBYBWWB"},
    {31, "WWWWWWW GGGGGGW BBBBBBB PPPPPPP WWWWWWW GGGGGGG BBBBBBB"},
    {32, "WWWWWWW BBBBBBB GGGGGGG BBBBBBB WWWWWWY YYYYYYY GGGGGGG"},
    {42, "WGGGGWW BBBBBBB PPPPPPP GGGGBBB BBBWWWW PPPPPPP GGGWWWW"},
    {56, "BBBBBBB PPPPYYY GGGGGGG YYYYPPP BBBBBBB YYYYGGG PPPPPPP"},
};

}  // namespace

std::vector<BallType> GetTutorialBallList(int stageNum) {
  std::vector<BallType> colors;
  for (const auto& [stage, letters] : boards) {
    if (stage != stageNum) continue;
    for (char letter : letters) {
      // Spaces only part the rows; every other character has to occur in colorLetters.
      if (letter != ' ') colors.push_back(static_cast<BallType>(colorLetters.find(letter)));
    }
  }
  return colors;
}

}  // namespace dw::FixedBoard
