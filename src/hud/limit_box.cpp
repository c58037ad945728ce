/*
 * Shows the limit of a stage in one card, as turns or as time, with SetGameLimitUI choosing which
 * of two child nodes is visible. ShowWarning blinks one image for a time limit and another for a
 * turn limit, and HideWarning switches both off. Two timed sequences run beside this: one counts
 * the shown number down to 0, the other slides a character in and out. The countdown reads its
 * start value back from the label, so the label has to hold the limit before ShowLimitDiscount is
 * called.
 */
#include "hud/limit_box.h"

#include <algorithm>
#include <cstdlib>

#include "hud/layout.h"
#include "sprites/bars.h"
#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "sprites/results.h"
#include "widgets/canvas_layer.h"
#include "widgets/caption.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;
using HudLayout::limitBox;
using HudLayout::limitBoxSize;

constexpr Caption turnsCaption{.english = &turnFlagTextEN, .japanese = &turnFlagTextJP};
constexpr Vec2 wordPlace{0, 34};
constexpr Vec2 valuePlace{0, -14};
constexpr Vec2 valueBox{116, 80};
constexpr Timing blink{0.5f, Ease::InOut, Repeat::PingPong};

constexpr Vec2 warnCharAway{-640, 200};
constexpr Vec2 warnCharThere{-225, 265};

}  // namespace

LimitBox::LimitBox(Node& parent)
    : Node(parent),
      card(AddCard(*this, limitBox, limitBoxSize)),
      objLimitCover(card.Add<Image>(limitCoverSprite, limitBoxSize + Vec2{8, 8})),
      objLimitTurn(card.Add()),
      imageTurnFlagText(objLimitTurn.AddAt<Image>(wordPlace)),
      leftTurn(AddLabel(objLimitTurn, valuePlace, valueBox, Styles::Outlined(62, Palette::orange))),
      objLimitTime(card.Add()),
      timeValue(AddLabel(objLimitTime, valuePlace, valueBox, Styles::Outlined(62, Palette::blue))),
      aniWarningBlink(Add<Image>(warningEdgeSprite)),
      objTimeWarnChar(Add<Image>(worriedWobblinSprite)),
      tweenAlphaLimitCover(TweenAlpha(objLimitCover, 1, 0.15f, blink)),
      tweenAlphaBlink(TweenAlpha(aniWarningBlink, 0.1f, 0.9f, blink)),
      tweenPosTimeWarnCharIn(
          TweenPosition(objTimeWarnChar, warnCharAway, warnCharThere, {0.45f, Ease::OutBack})),
      tweenPosTimeWarnCharOut(
          TweenPosition(objTimeWarnChar, warnCharThere, warnCharAway, {0.5f, Ease::InBack})) {
  AddIcon(objLimitTime, wordPlace + Vec2{0, 1}, clockIcon, 42);
  // The red edge frames the well: it reaches under both bars, whatever the screen.
  aniWarningBlink.sortOrder = CanvasLayer::stageDim + 1;
  aniWarningBlink.position.y = -45;
  objTimeWarnChar.sortOrder = CanvasLayer::marks;
  objLimitTime.SetActive(false);
}

void LimitBox::Init(LanguageType language) {
  imageTurnFlagText.SetSprite(turnsCaption.For(language));
  objTimeWarnChar.SetActive(false);
  HideWarning();
}

void LimitBox::SetGameLimitUI(LimitType limitType) {
  objLimitTime.SetActive(limitType == LimitType::Time);
  objLimitTurn.SetActive(limitType == LimitType::Turn);
}

void LimitBox::ShowWarning(LimitType limitType) {
  if (limitType == LimitType::Time) {
    // The width is read at each warning rather than once in the constructor, so the edge fits the
    // screen as it is now.
    aniWarningBlink.size = {scene.screen.VisibleSize().x, 920};
    aniWarningBlink.SetActive(true);
    tweenAlphaBlink.Restart();
  } else if (limitType == LimitType::Turn) {
    objLimitCover.SetActive(true);
    tweenAlphaLimitCover.Restart();
  }
}

void LimitBox::HideWarning() {
  objLimitCover.SetActive(false);
  aniWarningBlink.SetActive(false);
}

Sequence LimitBox::PlayLimitDiscount() {
  co_await Seconds(1);
  // SetGameLimitUI leaves at most one of the two nodes active, so testing the turn node is enough
  // to find the label in use.
  Label& shown = objLimitTurn.IsActive() ? leftTurn : timeValue;
  const int limit = std::atoi(shown.Text().c_str());
  // Steps of 2 with waits of 1/limit take about half a second for larger limits: 30 gives 15 waits
  // of 1/30 s. An odd 5 goes 3, 1, 0, as max stops it from reaching -1. A limit of 0 skips the
  // loop, and with it the division.
  for (int left = limit; left > 0;) {
    left = std::max(left - 2, 0);
    shown.SetNumber(left);
    co_await Seconds(1 / static_cast<float>(limit));
  }
}

Sequence LimitBox::PlayTimeWarnCharEffect() {
  objTimeWarnChar.SetActive(true);
  // Both tweens move the same image, so a slide out left from an earlier call must stop before the
  // slide in starts.
  tweenPosTimeWarnCharOut.Disable();
  tweenPosTimeWarnCharIn.Restart();
  // The wait covers the 0.45 s slide in and leaves about 0.8 s of standing still. The later 0.75 s
  // outlasts the 0.5 s slide out, so the image is hidden only once it is away.
  co_await Seconds(1.25f);
  tweenPosTimeWarnCharOut.Restart();
  co_await Seconds(0.75f);
  objTimeWarnChar.SetActive(false);
}

}  // namespace dw
