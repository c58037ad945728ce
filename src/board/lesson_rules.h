#pragma once

#include <span>

#include "board/tutorial_step.h"
#include "data/data_master.h"

namespace dw {

class Ball;

// What each step of a lesson lets the player do. Callers ask only while a lesson runs.
namespace LessonRules {

bool MayStartStroke(TutorialStep step, const Ball& ball);
bool MayExtendStroke(TutorialStep step, const Ball& ball);
bool MayUseItem(TutorialStep step, ItemType item, const Ball& ball);

enum class ChainVerdict {
  Refused,  // The stroke is dropped.
  Free,     // The step asks nothing of chains.
  Passed,   // The chain is the one asked for: the lesson moves on.
};
ChainVerdict JudgeChain(TutorialStep step, std::span<Ball* const> stroke);

bool AwaitsBlast(TutorialStep step);
// Most lessons keep the well free of bombs that they did not put there.
bool ChainsMakeBombs(int stageNum);

}  // namespace LessonRules
}  // namespace dw
