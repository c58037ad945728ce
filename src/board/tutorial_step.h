#pragma once

namespace dw {

// What a lesson is waiting for. Whoever meets the demand of a step moves on to the next number, so
// the values count; steps without a name only ever mean "past the one before".
enum class TutorialStep {
  None = 0,

  PanelShown = 1,
  PanelDismissed = 2,
  SecondPanelDismissed = 3,

  ShakeIntro = 7,
  ShakeAwaited = 8,
  ShakeDone = 9,

  FocusShown = 11,
  FocusDismissed = 12,

  BreakItemButton = 21,  // The hammer or the pallette.
  BreakItemTarget = 22,
  BreakItemBlast = 23,

  RainbowButton = 31,
  RainbowTarget = 32,
  RainbowLink = 33,

  SaucerDemoLink = 41,
  SaucerDemoLinked = 42,
  SaucerDemoBomb1 = 43,
  SaucerDemoBomb2 = 44,
  SaucerDemoBomb3 = 45,
  SaucerDemoDone = 46,

  BossDemoLink = 51,
  BossDemoBomb1 = 52,
  BossDemoBomb2 = 53,
  BossDemoBomb3 = 54,
  BossDemoDone = 55,
  BossDemoLastBlast = 57,

  BombItemFocus = 61,
  BombItemTarget = 62,
  BombItemBlast = 63,
  BombItemDone = 64,

  MissionShown = 71,
  MissionDismissed = 72,

  BoxBomb = 81,
  BoxBombFired = 82,

  // The guided links. Each one ends at the number of the next.
  FirstLink = 91,
  FirstLinkDone = 92,
  SaucerLink = 93,
  BombLink = 94,
  BombLinkDone = 95,
  WebLink = 96,
  JailLink = 97,
  ReaperLink = 98,
  CrossBombLink = 99,
  CrossBombLinkDone = 100,

  RainbowPanel = 101,

  NewBomb = 121,
  NewBombFired = 122,
};

constexpr TutorialStep Next(TutorialStep step) {
  return static_cast<TutorialStep>(static_cast<int>(step) + 1);
}

}  // namespace dw
