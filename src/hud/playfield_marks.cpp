/*
 * Places short-lived numbers and images over the well, converting world positions to the play
 * frame with ChangeUIVector. Marks are made once in the constructor and then shown, moved and
 * hidden again. Damage numbers and praise hide themselves through sequences, while the score runs
 * through a chain of tweens linked by their onFinished callbacks. Several tweens drive the same
 * node, so the order in which they are disabled and restarted matters.
 */
#include "hud/playfield_marks.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/ball.h"
#include "hud/layout.h"
#include "sprites/banners.h"
#include "sprites/bars.h"
#include "sprites/goal_icons.h"
#include "sprites/icons.h"
#include "widgets/canvas_layer.h"
#include "widgets/lights.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;
using HudLayout::ChangeUIVector;

// By colour, and last for a blast.
constexpr std::array scoreColors{Palette::gold,        Palette::green, Palette::blue,
                                 Color::Hex(0xD9A0FF), Palette::white, Palette::orange};
// The shortest chain of each bomb.
constexpr std::array bombChains{DataMaster::bombSChain, DataMaster::bombMChain,
                                DataMaster::bombLChain, DataMaster::bombXLChain};
// Indexed by HelpMark, so the order must follow that enum.
constexpr std::array helpMarks{&ufoStartMark, &ufoCompMark, &ufoHitMark};

// Offsets from a piece, in world units.
constexpr Vec2 chainValueOffset{0, 1.275f};
constexpr Vec2 bornBombOffset{0.02f, 1};
constexpr Vec2 scoreOffset{0, 0.5f};
constexpr Vec2 helpMarkOffset{0, 0.9f};
constexpr float maxScoreX = 2.2f;

// In the play frame.
constexpr Vec2 scoreDestination{310, 545};
constexpr Vec2 praisePlace{0, 310};
constexpr Vec2 comboPlace{262, 410};
constexpr Vec2 damageRise{0, 100};

// No wider than the room between the outermost score and the screen's edge.
constexpr Vec2 scoreBox{146, 100};
constexpr float landedScoreScale = 0.55f;
// Shared by the flight and the shrinking, so the score reaches its place and its final size
// together.
constexpr Timing scoreFlight{0.45f, Ease::In};

// Size of the fixed pool from which ShowUFODamage takes its numbers.
constexpr int saucerNumberCount = 10;
constexpr float praiseSeconds = 1.5f;

// A patch of night sets a number off from the pile.
void AddPatch(Label& number, Vec2 size) {
  // The glow is made as a square of the height and then stretched: {400, 220} gives an x scale of
  // about 1.82. One sort step below the marks keeps it behind the digits.
  Image& patch = AddGlow(number, {}, size.y, Palette::night);
  patch.scale.x = size.x / size.y;
  patch.sortOrder = CanvasLayer::marks - 1;
}

}  // namespace

// The fade lasts 0.4 s after a delay of 0.6 s, so it ends together with the 1 s rise and with the
// wait in PlayDamage.
DamageNumber::DamageNumber(Node& parent, float size)
    : Label(parent, {size * 4, size * 1.6f}, Styles::Outlined(size, Palette::rose)),
      rise(TweenPosition(*this, {}, {}, {1})),
      fade(TweenAlpha(*this, 1, 0, {0.4f, Ease::In, Repeat::Once, 0.6f})) {
  AddPatch(*this, {size * 4, size * 3.4f});
  SetActive(false);
}

void DamageNumber::Show(Vec2 pos, int damage) {
  SetText(fmt::format("-{}", damage));
  // The number starts 100 units above the hit and ends 200 above it.
  rise.from = ChangeUIVector(pos) + damageRise;
  rise.to = rise.from + damageRise;
  // An earlier PlayDamage still waiting would hide the new number too soon: after a second hit at
  // 0.8 s, it would vanish 0.2 s later.
  StopSequences();
  SetActive(true);
  Start(PlayDamage());
}

Sequence DamageNumber::PlayDamage() {
  rise.Restart();
  fade.Restart();
  co_await Seconds(1);
  SetActive(false);
}

PlayfieldMarks::PlayfieldMarks(Node& parent)
    : Node(parent),
      objComboEffect(AddAt(comboPlace)),
      imageComboTexts(objComboEffect.AddAt<Digits>({0, 10})),
      praise(AddAt(praisePlace)),
      imageChainCharEffect(praise.AddAt<Image>({0, 84})),
      imageChainEffect(praise.Add<Image>()),
      imageUFOHelpMark(Add<Image>()),
      ImageBornBomb(Add<Image>()),
      chainValue(Add<Label>(Vec2{140, 90}, Styles::Outlined(54, Palette::gold))),
      scoreUpValue(Add<Label>(scoreBox, Styles::Outlined(58))),
      targetBossHpDamage(Add<DamageNumber>(72)),
      tweenScaleChainValue(TweenScale(chainValue, 1.5f, 1, {0.2f, Ease::OutBack})),
      tweenPositionScoreUpExpect(TweenPosition(scoreUpValue, {}, {}, {0.55f})),
      tweenFlyScoreUpExpect(TweenPosition(scoreUpValue, {}, scoreDestination, scoreFlight)),
      tweenShrinkScoreUpExpect(TweenScale(scoreUpValue, 1, landedScoreScale, scoreFlight)),
      tweenAlphaScoreUpExpect(
          TweenAlpha(scoreUpValue, 1, 0, {0.15f, Ease::In, Repeat::Once, 0.88f})),
      tweenScaleScoreUpExpect(TweenScale(scoreUpValue, 0.3f, 1, {0.25f, Ease::OutBack})),
      tweenScaleChainEffect(TweenScale(praise, 0.2f, 0.9f, {0.6f, Ease::OutElastic})),
      tweenAlphaChainEffect(TweenAlpha(praise, 1, 0, {0.3f, Ease::In, Repeat::Once, 1.1f})),
      tweenScaleComboText(TweenScale(imageComboTexts, 1.7f, 1, {0.25f, Ease::OutBack})) {
  AddPatch(scoreUpValue, {400, 220});
  AddPatch(chainValue, {230, 230});
  AddIcon(objComboEffect, {0, -42}, comboWordSprite, 144);
  imageChainCharEffect.scale = Uniform(0.85f);
  for (int index = 0; index < saucerNumberCount; ++index) {
    targetUFOHpDamages.push_back(&Add<DamageNumber>(50));
  }
  // The end of the rise starts the flight, and the end of the fade hides the score.
  tweenPositionScoreUpExpect.onFinished = [this] { OnFinishedScoreUpExpectTweenPos(); };
  tweenAlphaScoreUpExpect.onFinished = [this] { OnFinishedScoreUpExpectTweenAlpha(); };
}

void PlayfieldMarks::Init() {
  // Only direct children are switched off. Nodes inside the praise and combo groups keep their own
  // state and show again with their parent.
  for (const auto& mark : Children()) mark->SetActive(false);
}

void PlayfieldMarks::ShowChainUI(int count, Vec2 pos) {
  chainValue.SetNumber(count);
  chainValue.position = ChangeUIVector(pos + chainValueOffset);
  chainValue.SetActive(true);
  tweenScaleChainValue.Restart();
}

void PlayfieldMarks::SetBombBornExpect(int ballCount, Vec2 pos) {
  // Counts the thresholds that the chain has reached, which needs bombChains in ascending order. A
  // chain equal to the second threshold gives 2 and so picks sprite 1; one below the first gives
  // 0, and the mark is hidden.
  const auto sizesReached = std::ranges::upper_bound(bombChains, ballCount) - bombChains.begin();
  ImageBornBomb.SetActive(sizesReached > 0);
  if (sizesReached == 0) return;
  ImageBornBomb.SetSprite(iconBombBornSprite[sizesReached - 1]);
  ImageBornBomb.position = ChangeUIVector(pos + bornBombOffset);
}

void PlayfieldMarks::DrawScoreUpExpect(int count, Vec2 pos, BallType color) {
  // A type that is not a colour, as for a blast, takes the last entry.
  const Color tint = IsColor(color) ? scoreColors[Index(color)] : scoreColors.back();
  scoreUpValue.SetStyle(Styles::Outlined(scoreUpValue.Style().size, tint));
  scoreUpValue.SetText(fmt::format("+{}", count));
  scoreUpValue.SetActive(true);

  // Keeps the number from running off the side: a piece at x = 3 shows its score at 2.2.
  pos.x = std::clamp(pos.x, -maxScoreX, maxScoreX);
  tweenPositionScoreUpExpect.from = ChangeUIVector(pos + scoreOffset);
  tweenPositionScoreUpExpect.to = tweenPositionScoreUpExpect.from + Vec2{0, 50};
  // A previous score may still be in flight. Its flight and shrinking drive the same position and
  // scale as the tweens restarted below, so they are stopped first.
  tweenFlyScoreUpExpect.Disable();
  tweenShrinkScoreUpExpect.Disable();
  tweenPositionScoreUpExpect.Restart();
  // All three start together. The rise ends at 0.55 s and the flight at about 1 s, while the fade
  // waits 0.88 s and ends at 1.03 s, so the number fades as it lands.
  tweenAlphaScoreUpExpect.Restart();
  tweenScaleScoreUpExpect.Restart();
}

void PlayfieldMarks::OnFinishedScoreUpExpectTweenPos() {
  // Starting where the rise ended avoids a jump. The destination is fixed, so only the start has
  // to be set for each score.
  tweenFlyScoreUpExpect.from = tweenPositionScoreUpExpect.to;
  tweenFlyScoreUpExpect.Restart();
  tweenShrinkScoreUpExpect.Restart();
}

void PlayfieldMarks::OnFinishedScoreUpExpectTweenAlpha() {
  tweenFlyScoreUpExpect.Disable();
  HideScoreUpExpect();
}

void PlayfieldMarks::ShowChainEffect(KillEffectType type, BallType ballType) {
  // As with the score colours, the last sprite stands for a type that is not a colour.
  imageChainCharEffect.SetSprite(IsColor(ballType) ? chainEffectCharSprites[Index(ballType)]
                                                   : chainEffectCharSprites.back());
  imageChainEffect.SetSprite(chainEffectSprites.at(Index(type)));
  Start(PlayChainEffect());
}

Sequence PlayfieldMarks::PlayChainEffect() {
  praise.SetActive(true);
  tweenScaleChainEffect.Restart();
  tweenAlphaChainEffect.Restart();
  // The fade waits 1.1 s and lasts 0.3 s, so the praise is already invisible when it is switched
  // off at 1.5 s.
  co_await Seconds(praiseSeconds);
  ClearChainEffect();
}

void PlayfieldMarks::SetComboEffect(bool isOn, int count) {
  objComboEffect.SetActive(isOn);
  if (!isOn) return;
  imageComboTexts.SetNumber(count);
  tweenScaleComboText.Restart();
}

void PlayfieldMarks::ShowBossDamage(Ball& ball, int damage) {
  // There is a single number for the boss, so a new hit restarts it with the new damage.
  targetBossHpDamage.Show(ball.Pos(), damage);
}

void PlayfieldMarks::ShowUFODamage(Ball& ball, int damage) {
  // An inactive number counts as free. PlayDamage deactivates each one after a second, which
  // returns it to the pool with no further bookkeeping.
  const auto free = std::ranges::find_if_not(targetUFOHpDamages, &Node::IsActive);
  if (free != targetUFOHpDamages.end()) (*free)->Show(ball.Pos(), damage);
}

void PlayfieldMarks::SetActiveHelpMark(bool isOn, HelpMark mark) {
  imageUFOHelpMark.SetActive(isOn);
  imageUFOHelpMark.SetSprite(*helpMarks[Index(mark)]);
}

void PlayfieldMarks::SetTargetHelpMark(Vec2 pos) {
  // A hidden mark is not moved, so SetActiveHelpMark has to come before the position is set.
  if (imageUFOHelpMark.IsActive()) imageUFOHelpMark.position = ChangeUIVector(pos + helpMarkOffset);
}

}  // namespace dw
