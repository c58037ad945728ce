/*
 * Turns a released stroke into kills, points, bombs and goals. MatchCheck measures the stroke into
 * a Chain, then kills the pieces at once, while DestroyBallPlay clears them from the well over
 * time; deadList carries them from one to the other. Blocks broken beside the stroke join the same
 * stack. When the clearing ends in combo mode, the combo clock restarts, which is also what counts
 * the chain towards the combo.
 */
#include "board/chain_resolver.h"

#include "board/lesson_rules.h"
#include "board/well.h"
#include "data/audio_manager.h"

namespace dw {
namespace {

// The lengths must rise with the bomb size, because BombForChain takes the first fit from the top.
struct Reward {
  int length;  // The shortest chain that earns it.
  KillEffectType praise;
  void (AudioManager::*playSound)();
};

// By bomb size.
constexpr std::array rewards{
    Reward{DataMaster::bombSChain, KillEffectType::Good, &AudioManager::PlayNiceSE},
    Reward{DataMaster::bombMChain, KillEffectType::Excellent, &AudioManager::PlayGoodSE},
    Reward{DataMaster::bombLChain, KillEffectType::Amazing, &AudioManager::PlayPerfectSE},
    Reward{DataMaster::bombXLChain, KillEffectType::Perfect, &AudioManager::PlayAmagingSE},
};

constexpr float clearInterval = 0.1f;
constexpr float comboTick = 0.05f;
// More ticks than any clearing takes, so that the combo cannot break meanwhile.
constexpr int comboOnHold = 999;

template <class Test>
Ball* FirstOf(const BallList& stroke, Test test) {
  const auto found = std::ranges::find_if(stroke, test);
  return found == stroke.end() ? nullptr : *found;
}

}  // namespace

BombType BombForChain(int length) {
  // Searching from the largest size down gives a long chain its best bomb, although it meets the
  // shorter lengths too. A chain below the first length gets End.
  for (int size = DataMaster::bombTypeCount - 1; size >= 0; --size) {
    if (length >= rewards[size].length) return static_cast<BombType>(size);
  }
  return BombType::End;
}

int CountClearing(const BallList& stroke) {
  return static_cast<int>(std::ranges::count_if(stroke, &Ball::IsBareColorBall));
}

// A released stroke, measured before any of it changes.
struct ChainResolver::Chain {
  // Members are initialised in the order they are declared, so firstColorBall must stay above
  // color, and matchDamageCount above size. The stroke must not be empty, since site starts as its
  // last piece.
  explicit Chain(const BallList& stroke)
      : balls(stroke),
        matchCheckCount(CountLinkable(stroke)),
        matchDamageCount(CountClearing(stroke)),
        firstColorBall(FirstOf(stroke, &Ball::IsColorBall)),
        color(firstColorBall ? firstColorBall->BallType() : BallType::End),
        size(BombForChain(matchDamageCount)),
        site(stroke.back()) {}

  // A copy, so that the loops over the chain do not depend on what happens to checkList meanwhile.
  BallList balls;
  int matchCheckCount;   // The length that records count.
  int matchDamageCount;  // The length that decides bombs, points and damage.
  Ball* firstColorBall;
  BallType color;
  BombType size;
  Ball* site;  // The last piece that died: the bomb and the points appear there.
  // The colours killed, in the order that they first appear in the stroke, with their counts.
  std::vector<std::pair<BallType, int>> killed;

  // Three balls of one colour followed by two of another give two entries, with counts 3 and 2.
  void CountKilled(BallType killedColor) {
    const auto entry = std::ranges::find(killed, killedColor, &std::pair<BallType, int>::first);
    if (entry == killed.end()) {
      killed.emplace_back(killedColor, 1);
    } else {
      ++entry->second;
    }
  }
};

void ChainResolver::MatchCheck() {
  if (!PassesLesson()) return;
  BoardState& board = well.board;
  Chain chain(board.checkList);
  const bool mayMakeBomb = !board.isTutorialMission || LessonRules::ChainsMakeBombs(board.stageNum);
  // A lesson can withhold the bomb, but the praise for the length is still given.
  const bool makesBomb = chain.size != BombType::End && mayMakeBomb;

  // Must come first: it settles site, killed and deadList, which the steps below read.
  KillStroke(chain);
  board.rescueStarCount += chain.matchDamageCount;
  if (chain.size != BombType::End) Praise(chain);
  // Done while the site piece is still in the well, as the bomb takes its position.
  if (makesBomb) MakeBomb(chain);
  CountGoals(chain);
  Score(chain);

  // A chain of covered balls kills none, but the blocks it breaks must still be cleared.
  const bool isFastAni = board.isTargetBoss;
  const bool hasKilled = !board.deadList.empty();
  // Blocks that HitSurroundings breaks afterwards land on the same stack, and this sequence clears
  // them too.
  if (hasKilled) well.Start(DestroyBallPlay(isFastAni, makesBomb));
  HitSurroundings(chain);
  // Nothing in the stroke died, so there is no piece for a bomb to replace. The sequence runs even
  // if no block broke, so in combo mode the chain still counts.
  if (!hasKilled) well.Start(DestroyBallPlay(isFastAni, false));

  if (!board.isStageClear) well.goals.CheckCompleteAll();
  well.stroke.UnMarkAll();
  well.spreading.CheckDiffuceBlock();
  RecordLength(chain);
  // Other limits spend no turn on a chain.
  if (board.limitType != LimitType::Turn) return;
  well.flow.FinishTurn();
  well.screen.SetVisibleMoveMinusMark(false);
}

bool ChainResolver::PassesLesson() {
  BoardState& board = well.board;
  if (!board.isTutorialMission) return true;
  const auto verdict = LessonRules::JudgeChain(board.tutorialStep, board.checkList);
  if (verdict == LessonRules::ChainVerdict::Passed) board.AddTutorialStep();
  // A verdict that is neither Passed nor Refused lets the chain play out without moving the lesson
  // on.
  return verdict != LessonRules::ChainVerdict::Refused;
}

void ChainResolver::KillStroke(Chain& chain) {
  for (Ball* ball : chain.balls) {
    // Saucers are left to HitSaucers, which compares their lock with the chain length.
    if (ball->BallType() == BallType::UFO) continue;
    // A covered ball takes a hit instead of dying here, and is not counted among the killed
    // colours.
    if (ball->Hp() > 0) {
      well.obstacles.AttackJelly(*ball, true);
    } else if (ball->isReaperBall) {
      // With a lock of 5, a chain of 5 bare balls does damage and one of 4 does nothing.
      const bool isLongEnough = chain.matchDamageCount >= ball->reaperLockCount;
      if (isLongEnough) well.obstacles.DamageToReaper(*ball, chain.color);
    } else {
      well.spawner.KillBall(*ball);
      well.board.deadList.push_back(ball);
      if (ball->IsColorBall()) chain.CountKilled(ball->BallType());
    }
    // Ends on the last piece that died. If none did, site remains the end of the stroke.
    if (ball->IsDead()) chain.site = ball;
  }
}

void ChainResolver::Praise(const Chain& chain) {
  const Reward& reward = rewards[Index(chain.size)];
  // Small chains sound every other time. The counter advances for BombS alone, because && skips
  // the increment for larger sizes.
  const bool isSilent = chain.size == BombType::BombS && seCount++ % 2 != 0;
  if (!isSilent) (AudioManager::GetInstance()->*reward.playSound)();
  well.screen.ShowChainEffect(reward.praise, FirstOf(chain.balls, &Ball::IsCounting)->BallType());
}

void ChainResolver::MakeBomb(const Chain& chain) {
  AudioManager::GetInstance()->PlayBombBornSE();
  // The bomb is not a ready item, so it may start the bomb lesson.
  well.bombs.CreateBomb(*chain.site, chain.size, false);
  well.goals.ChangeBombGoalCount(chain.size, 1);
  if (!well.goals.IsClear(GoalType::Special)) {
    well.screen.ShowGoalChangeEffect(*chain.site, chain.size);
  }
}

void ChainResolver::CountGoals(const Chain& chain) {
  for (const auto& [color, count] : chain.killed) well.goals.ChangeGoalCount(color, count);
  if (well.goals.IsClear(GoalType::Over)) return;
  // Counts chains, not balls: with a line of 7, chains of 7 and 12 add one each, and a chain of 6
  // adds none. The effect below also needs a colour ball to start from.
  if (chain.matchDamageCount < well.board.overCountLine || !chain.firstColorBall) return;
  well.goals.ChangeGoalCount(GoalType::Over, 1);
  AudioManager::GetInstance()->PlayLevelUpSE();
  well.screen.ShowReleaseEffect(BallType::Over, chain.firstColorBall->Pos(), true);
}

void ChainResolver::Score(const Chain& chain) {
  const int score = GetBallsScore(chain.matchDamageCount);
  well.profile.AddScore(score);
  well.screen.DrawScoreUpExpect(score, chain.site->Pos(), chain.color);
}

void ChainResolver::HitSurroundings(const Chain& chain) {
  HitBoss();
  HitSaucers(chain);
  // The list is emptied before the first hit, so the loop owns its blocks and the next stroke
  // starts with none.
  for (Ball* block : std::exchange(well.board.rockCheckList, {})) {
    // A blast may have broken or thawed it since the stroke last moved.
    if (!block->IsDead() && block->BallType() == BallType::Rock) HitBlock(*block);
  }
}

void ChainResolver::HitBoss() {
  BoardState& board = well.board;
  Ball* boss = board.LiveBoss();
  if (!boss || board.bossHp <= 0 || !board.isTargetBoss) return;
  // The mark and the glow go even if the shield holds, so the next stroke has to target the boss
  // again.
  board.isTargetBoss = false;
  boss->HideGlowEffect(false);
  const bool isShielded = boss->Hp() > 0;
  // A chain takes one point whatever its length, and none through a shield; a bomb of the right
  // size has to break that.
  if (!isShielded) well.obstacles.HitBoss(1);
}

void ChainResolver::HitSaucers(const Chain& chain) {
  for (Ball* ball : chain.balls) {
    // A saucer locked at 4 ignores a chain of 3. A chain of 4 or more hits it with its full
    // length.
    if (ball->BallType() != BallType::UFO || ball->lockCount > chain.matchDamageCount) continue;
    well.obstacles.DamageToUFO(*ball, chain.matchDamageCount);
  }
  well.board.isTargetUFO = false;
}

void ChainResolver::HitBlock(Ball& block) {
  AudioManager::GetInstance()->PlayRockSE();
  // Paid for each hit, including those that only crack the block.
  well.profile.AddScore(DataMaster::rockAScore);
  well.obstacles.BreakOpenWall(block);
  if (block.Hp() > 0) {
    well.effects.ShowRockHitEffect(block);
    // A block with Hp left cracks and stays. Otherwise Shatter decides whether it joins the pieces
    // to be cleared.
    well.obstacles.CrackRock(block);
  } else if (well.obstacles.Shatter(block)) {
    well.board.deadList.push_back(&block);
  }
}

void ChainResolver::RecordLength(const Chain& chain) {
  BoardState& board = well.board;
  // Equalling the record changes nothing. This uses the count of linkable pieces, which can differ
  // from the count that earns bombs.
  if (chain.matchCheckCount <= board.maxLinkCount) return;
  board.maxLinkCount = chain.matchCheckCount;
  if (board.IsRankedByLink()) well.screen.SetTargetRankLink(board.maxLinkCount);
}

// Clears the killed pieces one at a time. A chain released meanwhile pushes onto the same stack.
Sequence ChainResolver::DestroyBallPlay(bool isFastAni, bool isCreateBomb) {
  BoardState& board = well.board;
  AudioManager& audio = *AudioManager::GetInstance();
  board.isDestroyPlaying = true;
  // At 0.05 s a tick, 999 ticks hold the combo for about 50 s. The real window is set again once
  // the stack is empty.
  if (board.isComboMode && !board.isStageClear) board.comboTimeCounter = comboOnHold;
  const bool isGoToLeft = board.rand.Next(0, 2) == 1;
  audio.PlayParticleSE();

  // The stack is looked at again after each wait, so pieces pushed meanwhile are cleared in this
  // run. Ten pieces take about a second at the normal pace.
  for (int note = 0; !board.deadList.empty();) {
    Ball& ball = *board.deadList.back();
    board.deadList.pop_back();
    audio.PlayBallSE(note);
    // Blocks repeat the current note; colour balls move the tune up.
    if (ball.IsColorBall()) ++note;
    // True for the first piece popped and false from then on, so one chain replaces at most one
    // piece with its bomb.
    Clear(ball, std::exchange(isCreateBomb, false), isGoToLeft);
    co_await Seconds(isFastAni ? 0.0f : clearInterval);
  }

  if (board.isComboMode && !board.isStageClear) {
    // Must come before the restart, because ComboCounter counts down from this value.
    board.comboTimeCounter = board.comboTimeMax;
    RestartComboCounter();
  }
  if (isFastAni) audio.PlayGetCoinSE();
  board.isDestroyPlaying = false;
}

void ChainResolver::Clear(Ball& ball, bool isReplacedByBomb, bool isGoToLeft) {
  if (ball.IsColorBall()) well.screen.ShowReleaseEffect(ball, {.isGoToLeft = isGoToLeft});
  if (ball.BallType() == BallType::Rock) well.effects.ShowRockHitEffect(ball);
  well.effects.ShowSparkEffect(ball.Pos(), ball.BallType());
  // The bomb takes the place of its piece, and a snowball came on top of a full well.
  if (isReplacedByBomb || ball.isSnowBall) {
    well.spawner.DestroyBall(ball);
  } else {
    well.RemoveBall(ball);
  }
}

void ChainResolver::RestartComboCounter() {
  // Without this, two counters would run the same clock down at double speed.
  well.Stop(comboCounter);
  comboCounter = well.Start(ComboCounter());
}

Sequence ChainResolver::ComboCounter() {
  BoardState& board = well.board;
  // Runs once per start, so each restart adds one to the combo.
  CountCombo();
  while (board.comboTimeCounter > 0) {
    // The clock stands still while the board is not playable. A full window of 60 ticks lasts 3 s
    // of play.
    if (board.isPlayable) --board.comboTimeCounter;
    co_await Seconds(comboTick);
  }
  // A player who paid to continue keeps the best combo.
  board.comboCount = board.retryCount == 0 ? 0 : board.comboCountTemp;
  if (board.leftTime > 0) well.screen.SetComboEffect(false, 0);
}

void ChainResolver::CountCombo() {
  BoardState& board = well.board;
  const bool isRankedByCombo = board.RankedBy() == RankMeasure::Combo;
  // comboCount may have jumped by a blast's bonus just before, so the best can rise by more than
  // one here.
  if (++board.comboCount > board.comboCountTemp) {
    board.comboCountTemp = board.comboCount;
    if (isRankedByCombo) well.screen.SetTargetRankCombo(board.comboCount);
  }
  if (board.comboGoalCountMax > 0 || isRankedByCombo) {
    // Starts from 0 for a combo of one. The sound is kept for stages where the combo is a goal or
    // is ranked.
    AudioManager::GetInstance()->PlayComboSE(board.comboCount - 1);
  }
  well.screen.SetComboEffect(true, board.comboCount);
  // The combo itself can be a goal, so reaching it may complete the stage without another chain.
  if (!board.IsRanked()) well.goals.CheckCompleteAll();
}

}  // namespace dw
