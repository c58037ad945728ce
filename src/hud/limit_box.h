#pragma once

#include "data/data_master.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/tween.h"

namespace dw {

// The limit in its box, and the warnings that it is running out.
class LimitBox : public Node {
 public:
  explicit LimitBox(Node& parent);

  void Init(LanguageType language);
  void SetGameLimitUI(LimitType limitType);
  void DrawTimeCount(int second) { timeValue.SetNumber(second); }
  void DrawLeftTurn(int value) { leftTurn.SetNumber(value); }
  // Counts the shown limit down to 0, as it turns into a bonus.
  void ShowLimitDiscount() { Start(PlayLimitDiscount()); }

  void ShowWarning(LimitType limitType);
  void HideWarning();
  // A worried Wobblin looks in from the side.
  void ShowTimeWarnCharEffect() { Start(PlayTimeWarnCharEffect()); }

  Image& card;
  Image& objLimitCover;
  Node& objLimitTurn;
  Image& imageTurnFlagText;
  Label& leftTurn;
  Node& objLimitTime;
  Label& timeValue;
  Image& aniWarningBlink;
  Image& objTimeWarnChar;

 private:
  Sequence PlayLimitDiscount();
  Sequence PlayTimeWarnCharEffect();

  Tween& tweenAlphaLimitCover;
  Tween& tweenAlphaBlink;
  Tween& tweenPosTimeWarnCharIn;
  Tween& tweenPosTimeWarnCharOut;
};

}  // namespace dw
