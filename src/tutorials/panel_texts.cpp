/*
 * Maps panel numbers to text codes and joins the texts of a panel in the player's language. Large
 * and small panels have separate tables, so the same number can mean different words in each. A
 * number without an entry is not an error: it yields an empty string for a large panel and no
 * value for a small one.
 */
#include "tutorials/panel_texts.h"

#include <span>

#include "data/text_master.h"

namespace dw {
namespace {

using enum TextCode;

// One line of a panel's description. A panel with several lines has an entry for each.
struct Line {
  int step;
  TextCode code;
};

// Entries of one panel are joined in table order, so panel 10 reads Tutorial25, a line break, then
// Tutorial26.
constexpr Line largePanelLines[] = {
    {0, Tutorial34},  {0, Tutorial2},   {1, Tutorial3},   {2, Tutorial4},   {3, Tutorial5},
    {4, Tutorial8},   {5, Tutorial15},  {6, Tutorial33},  {7, Tutorial11},  {8, Tutorial23},
    {9, Tutorial24},  {10, Tutorial25}, {10, Tutorial26}, {11, Tutorial25}, {11, Tutorial26},
    {12, Tutorial25}, {12, Tutorial26}, {13, Tutorial12}, {14, Tutorial30}, {15, Tutorial13},
    {16, Tutorial13}, {17, Tutorial14}, {18, Tutorial42}, {19, Tutorial10}, {20, Tutorial19},
    {20, Tutorial20}, {22, Tutorial15}, {22, Tutorial16}, {23, Tutorial16}, {24, Tutorial17},
    {24, Tutorial18}, {25, Tutorial17}, {25, Tutorial18}, {26, Tutorial17}, {26, Tutorial18},
    {27, Tutorial22}, {28, Tutorial27}, {28, Tutorial28}, {28, Tutorial29}, {29, Tutorial21},
    {32, Tutorial6},  {33, Tutorial33}, {34, Tutorial33}, {36, Tutorial31}, {37, Tutorial33},
    {38, Tutorial35}, {38, Tutorial2},  {40, Tutorial36}, {42, Tutorial39}, {44, Tutorial40},
    {45, Tutorial36}, {46, Tutorial41},
};

constexpr Line smallPanelLines[] = {
    {0, Tutorial34}, {1, Tutorial3},   {2, Tutorial4},  {3, Tutorial5},
    {9, Tutorial6},  {24, Tutorial35}, {24, Tutorial2},
};

std::optional<std::string> Join(std::span<const Line> lines, int step, LanguageType lang) {
  std::optional<std::string> joined;
  for (const Line& line : lines) {
    if (line.step != step) continue;
    const std::string text = TextMaster::GetText(line.code, lang);
    // The first match is taken as it is, and only later ones add a line break before them. Without
    // a match the result stays unset, which differs from an empty text.
    joined = joined ? *joined + '\n' + text : text;
  }
  return joined;
}

}  // namespace

std::string LargePanelText(int step, LanguageType lang) {
  // An empty text also switches off the card that the words stand on.
  return Join(largePanelLines, step, lang).value_or("");
}

std::optional<std::string> SmallPanelText(int step, LanguageType lang) {
  return Join(smallPanelLines, step, lang);
}

}  // namespace dw
