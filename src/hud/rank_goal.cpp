/*
 * Builds three plates, for score, link and combo, and shows at most the one that fits the measure
 * of the current ranked game. The plates share one layout and one place, so changing the measure
 * is only a matter of which node is active. Captions and numbers are written to a plate whether or
 * not it is showing.
 */
#include "hud/rank_goal.h"

#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "widgets/caption.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption scoreCaption{&rankTargetScoreTextEN, &rankTargetScoreTextKR,
                               &rankTargetScoreTextJP};
constexpr Caption linkCaption{&rankTargetLinkTextEN, &rankTargetLinkTextKR, &rankTargetLinkTextJP};
constexpr Caption comboCaption{&rankTargetComboTextEN, &rankTargetComboTextKR,
                               &rankTargetComboTextJP};

}  // namespace

RankGoal::RankGoal(Node& parent)
    : Node(parent), score(AddPlate()), link(AddPlate()), combo(AddPlate()) {
  SetRankGameGoalUI(RankGameType::End);
}

RankGoal::Plate RankGoal::AddPlate() {
  constexpr float targetX = -80;
  constexpr float bestX = 100;
  Node& node = Add();
  node.AddAt<Shade>({20, 3}, Palette::violet.WithAlpha(0.25f), Vec2{3, 80});
  AddIcon(node, {bestX, 28}, trophyIcon, 50);
  // The values follow the field order of Plate. Target and best have the same type, so the
  // compiler would not notice if they were swapped.
  return {node, node.AddAt<Image>({targetX, 32}),
          AddLabel(node, {targetX, -16}, {180, 66}, Styles::Outlined(52)),
          AddLabel(node, {bestX, -22}, {144, 50}, Styles::Outlined(36, Palette::gold))};
}

void RankGoal::SetLanguage(LanguageType language) {
  score.caption.SetSprite(scoreCaption.For(language));
  link.caption.SetSprite(linkCaption.For(language));
  combo.caption.SetSprite(comboCaption.For(language));
}

// MeasureOf gives a single measure for a type, so at most one of the three comparisons holds.
void RankGoal::SetRankGameGoalUI(RankGameType type) {
  score.node.SetActive(MeasureOf(type) == RankMeasure::Score);
  link.node.SetActive(MeasureOf(type) == RankMeasure::Link);
  combo.node.SetActive(MeasureOf(type) == RankMeasure::Combo);
}

}  // namespace dw
