#pragma once

#include <vector>

#include "board/ports.h"
#include "platform/label.h"
#include "platform/tween.h"
#include "widgets/digits.h"

namespace dw {

// A number that rises from a piece that was hit, and fades within a second.
class DamageNumber : public Label {
 public:
  DamageNumber(Node& parent, float size);

  // Starts again if it is still showing. `pos` is in the world.
  void Show(Vec2 pos, int damage);

 private:
  Sequence PlayDamage();

  Tween& rise;
  Tween& fade;
};

// The small marks over the well that follow a stroke and its results. Positions are in the world.
class PlayfieldMarks : public Node {
 public:
  explicit PlayfieldMarks(Node& parent);

  void Init();

  // The length of the stroke, and the bomb that it would leave.
  void ShowChainUI(int count, Vec2 pos);
  void HideChainUI() { chainValue.SetActive(false); }
  void SetBombBornExpect(int ballCount, Vec2 pos);
  void HideBornBomb() { ImageBornBomb.SetActive(false); }

  // The points of a chain in its colour, or of a blast; they fly on to the score.
  void DrawScoreUpExpect(int count, Vec2 pos, BallType color);
  void HideScoreUpExpect() { scoreUpValue.SetActive(false); }
  void ShowChainEffect(KillEffectType type, BallType ballType);
  void ClearChainEffect() { praise.SetActive(false); }
  void SetComboEffect(bool isOn, int count);

  void ShowBossDamage(Ball& ball, int damage);
  // Shows nothing while every number is in use.
  void ShowUFODamage(Ball& ball, int damage);
  void SetActiveHelpMark(bool isOn, HelpMark mark);
  void SetTargetHelpMark(Vec2 pos);

  Node& objComboEffect;
  Digits& imageComboTexts;
  Node& praise;
  Image& imageChainCharEffect;
  Image& imageChainEffect;
  Image& imageUFOHelpMark;
  Image& ImageBornBomb;
  Label& chainValue;
  Label& scoreUpValue;
  DamageNumber& targetBossHpDamage;
  std::vector<DamageNumber*> targetUFOHpDamages;

 private:
  void OnFinishedScoreUpExpectTweenPos();
  void OnFinishedScoreUpExpectTweenAlpha();
  Sequence PlayChainEffect();

  Tween& tweenScaleChainValue;
  Tween& tweenPositionScoreUpExpect;
  Tween& tweenFlyScoreUpExpect;
  Tween& tweenShrinkScoreUpExpect;
  Tween& tweenAlphaScoreUpExpect;
  Tween& tweenScaleScoreUpExpect;
  Tween& tweenScaleChainEffect;
  Tween& tweenAlphaChainEffect;
  Tween& tweenScaleComboText;
};

}  // namespace dw
