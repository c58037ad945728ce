/*
 * Plays the lessons that are built around a panel. A large one takes charge of the stage, slides
 * in its panel, waits for the tap, and then looks up in a table what comes next: a small panel, a
 * guided link, or just the start of play. The ending decides who opens the stage, this script or
 * the link. A small lesson is one delayed reminder and never takes charge.
 */
#include <algorithm>

#include "tutorials/scripts.h"

namespace dw {
namespace {

constexpr int chestPanel = 4;
constexpr int comboPanel = 14;
constexpr int secondComboPanel = 36;

constexpr int frogStage = 113;
constexpr std::size_t frogPlaces[] = {23, 24, 25, 30, 31, 32, 37, 38, 39};  // In ballList.

// How a large panel's lesson gives the stage to the player.
enum class Ending { Banner, NoBanner, AtOnce, ByLink };

// What comes after a large panel: a small one, or a guided link.
struct FollowUp {
  int panel;
  std::optional<int> smallPanel;
  Sequence (*link)(Lesson) = nullptr;
  Ending ending = Ending::Banner;
};

// The short form {6, 19} means that large panel 6 is followed by small panel 19, with the banner.
// A panel without an entry, such as 42, gets the banner and nothing else.
constexpr FollowUp followUps[] = {
    {.panel = 0, .ending = Ending::NoBanner},
    {.panel = 1, .link = PlayTutorialUFOFirst, .ending = Ending::ByLink},
    {.panel = 2, .link = PlayTutorialUFOFirst, .ending = Ending::ByLink},
    {.panel = 3, .link = PlayTutorialUFOFirst, .ending = Ending::ByLink},
    {.panel = 17, .link = PlayTutorialUFOFirst},
    {.panel = 19, .link = PlayTutorialWebFirst, .ending = Ending::NoBanner},
    {.panel = 22, .link = PlayTutorialJailFirst, .ending = Ending::AtOnce},
    {.panel = 28, .link = PlayTutorialReaperFirst, .ending = Ending::NoBanner},
    // clang-format off
    {6, 19},  {7, 5},   {9, 6},  {10, 7},  {13, 8},  {15, 16}, {16, 17}, {20, 11}, {24, 26},
    {27, 12}, {32, 9},  {33, 13}, {34, 14}, {37, 15}, {38, 24}, {40, 29}, {45, 31}, {47, 20},
    // clang-format on
};

FollowUp FollowUpOf(int panel) {
  const auto found = std::ranges::find(followUps, panel, &FollowUp::panel);
  return found != std::end(followUps) ? *found : FollowUp{panel};
}

void AddFrogs(BoardState& board) {
  for (std::size_t place : frogPlaces) {
    // A place beyond the end of the list, or one whose ball is not a bare colour ball, is skipped,
    // so a stage may get fewer than nine frogs.
    if (place >= board.ballList.size() || !board.ballList[place]->IsBareColorBall()) continue;
    board.ballList[place]->AddFrog(1, false);
    board.frogList.push_back(board.ballList[place]);
  }
}

Sequence PlayPanel(Lesson lesson, int index) {
  lesson.view.ShowTutoObject(index);
  lesson.view.hand.HideTutorialHand();
  // The panel needs half a second to slide in, so a tap can't dismiss it before it has arrived.
  co_await Seconds(1);
  co_await lesson.AwaitTap();
  lesson.view.HideTutoObject();
}

Sequence PlayFollowUp(Lesson lesson, FollowUp followUp) {
  if (followUp.smallPanel) lesson.view.ShowTutoSmallObject(*followUp.smallPanel);
  // The link runs as a sequence of its own, beside this one. Unless the ending is ByLink, this
  // script goes on to open the stage without waiting for it.
  if (followUp.link) lesson.game.lessons.Start(followUp.link(lesson));
  if (followUp.ending == Ending::ByLink) co_return;
  if (followUp.ending == Ending::AtOnce) {
    lesson.game.AllowPlay();
    co_return;
  }
  lesson.ui.SetActiveBlackFrame(false);
  if (followUp.ending == Ending::Banner) lesson.game.start.ShowStartUI();
  co_await lesson.HandOver();
}

}  // namespace

Sequence PlayTutorial(Lesson lesson, int index) {
  lesson.Begin(TutorialStep::PanelShown);
  co_await Seconds(1);
  if (lesson.board.stageNum == frogStage) AddFrogs(lesson.board);
  co_await Seconds(2.5f);
  co_await PlayPanel(lesson, index);
  // The chest lesson carries on from here and the tutorial flag stays set, so neither the
  // follow-up table nor the hand-over below is reached.
  if (index == chestPanel) {
    co_await PlayTutorialBox(lesson);
    co_return;
  }
  if (index == comboPanel) {
    co_await Seconds(0.5f);
    co_await PlayPanel(lesson, secondComboPanel);
  }
  lesson.ui.SetActiveBlackFrame(false);
  // Cleared before the follow-up, because a small panel offers its close button only outside a
  // tutorial mission.
  lesson.board.isTutorialMission = false;
  co_await Seconds(0.5f);
  co_await PlayFollowUp(lesson, FollowUpOf(index));
}

Sequence PlayTutorialSmall(Lesson lesson, int index) { co_await lesson.Remind(index, 5); }

}  // namespace dw
