/*
 * Turns the stage's counts into shuffled queues and builds special pieces from pooled balls. A
 * queue entry packs two things: its remainder by colorCount is the colour, its quotient picks the
 * hit points or the countdown. The opening takes entries from the front, and the timed sequences
 * do the same during play. The counts of pieces left fall only when a piece has really been made.
 * Creators answer null when the pool is empty, and they differ in the lists they fill, so some
 * callers have to list or move the piece themselves.
 */
#include "spawning/special_pieces.h"

#include <algorithm>

#include "board/well.h"

namespace dw {
namespace {

using DataMaster::colorCount;

constexpr float saucerEntryY = 6;
// By marker, so that saucers that enter together do not land on one another.
constexpr std::array<float, 5> saucerEntryX = {0, -1, 1, -2, 2};
constexpr Vec2 bossEntry{0, 4};
constexpr float nextTimeBombDelay = 0.2f;

// A gift bomb keeps off the bottom row, where it would be buried.
constexpr int firstBombSite = 7;
constexpr int secondBombSearch = 14;

BossType BossKind(char letter) {
  return letter == 'B' ? BossType::Water : letter == 'C' ? BossType::Ice : BossType::Normal;
}

// Relies on the first three values of BombType standing for 'A' to 'C'; End means no shield.
BombType ShieldKind(char letter) {
  return letter >= 'A' && letter <= 'C' ? static_cast<BombType>(letter - 'A') : BombType::End;
}

}  // namespace

int TakeFront(std::vector<int>& queue) {
  // The queue must not be empty; callers check that first.
  const int front = queue.front();
  queue.erase(queue.begin());
  return front;
}

void SpecialPieces::QueueUFOs() {
  const StageInfo& stage = well.stage();
  ufoHpMaxs = stage.ufoHps;
  ufoCoverHpMaxs = stage.ufoCoverHps;
  leftUFOCountAll = stage.GetUFOGoalCount();
  leftUFOCoverCountAll = stage.GetUFOCoverGoalCount();
  ufoEntry.clear();
  ufoCoverEntry.clear();
  Enqueue(ufoEntry, stage.ufoGoals, 0);
  Enqueue(ufoCoverEntry, stage.ufoCover, 0);
}

void SpecialPieces::QueueTimeBombs() {
  const std::span<const int> counts = well.stage().timeBombCounts;
  timeBombEntry.clear();
  for (int first = 0; first < std::ssize(counts); first += colorCount) {
    // Each group is shuffled by itself, so the bombs of one group all come before those of the
    // next. With five colours, the second group holds entries 5 to 9.
    Enqueue(timeBombEntry, counts.subspan(first, colorCount), first);
  }
  leftTimeBombCountAll = static_cast<int>(timeBombEntry.size());
  bombCountDown = well.stage().timeBombHps;
}

void SpecialPieces::Enqueue(std::vector<int>& queue, std::span<const int> counts, int firstType) {
  std::vector<int> types;
  for (int i = 0; i < std::ssize(counts); ++i) {
    // Counts {2, 0, 1} with a first type of 5 give 5, 5, 7. A negative count is raised to 0, as it
    // would otherwise turn into a huge unsigned number.
    types.insert(types.end(), std::max(counts[i], 0), firstType + i);
  }
  well.spawner.Shuffle(types);
  // The second shuffle uses up draws as well, so dropping it would change what a seed gives from
  // here on.
  well.spawner.Shuffle(types);
  queue.insert(queue.end(), types.begin(), types.end());
}

Ball* SpecialPieces::CreateSaucer(int typeIndex, const std::array<int, 2>& hpMaxs) {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  const int marker = well.markers.GetUfoIndex();
  // With five colours, entry 7 is colour 2 with the second of the two hit points.
  ball->InitUFO(typeIndex % colorCount, hpMaxs[typeIndex >= colorCount], marker);
  // This start above the well holds for saucers that enter during play; the opening moves its own
  // at once.
  ball->MoveTo({saucerEntryX[marker % saucerEntryX.size()], saucerEntryY});
  well.board.ballList.push_back(ball);
  return ball;
}

Ball* SpecialPieces::CreateUFOBall(int typeIndex) {
  Ball* ball = CreateSaucer(typeIndex, ufoHpMaxs);
  if (!ball) return nullptr;
  well.markers.ShowNumber(*ball, ball->Hp());
  --leftUFOCountAll;
  return ball;
}

Ball* SpecialPieces::CreateUFOCoverBall(int typeIndex) {
  Ball* ball = CreateSaucer(typeIndex, ufoCoverHpMaxs);
  if (!ball) return nullptr;
  --leftUFOCoverCountAll;
  ball->AddUfoCover();
  return ball;
}

Ball* SpecialPieces::CreateTBombBall(int typeIndex, int timeCount) {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  ball->InitUFO(typeIndex % colorCount, 1, well.markers.GetUfoIndex());
  ball->InitTimeBombBall(typeIndex % colorCount, timeCount);
  // The position and tBombList are left to the caller.
  well.board.ballList.push_back(ball);
  well.markers.ShowNumber(*ball, timeCount);
  --leftTimeBombCountAll;
  return ball;
}

Ball* SpecialPieces::CreateRockBall(int hp) {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  ball->InitRock(hp);
  well.board.rockList.push_back(ball);
  well.board.ballList.push_back(ball);
  return ball;
}

Ball* SpecialPieces::CreateSnowBall() {
  // A snowball starts as a rock of 0, and so is already in both rockList and ballList.
  Ball* ball = CreateRockBall(0);
  if (ball) ball->InitSnowBall();
  return ball;
}

Ball* SpecialPieces::CreateReaperBall(const PerColor<bool>& isMarked, int reaperLockCount,
                                      int reaperTypeNum) {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  Markers& markers = well.markers;
  // The reaper is added to no list and given no place here; PlaceReapers does both.
  ball->InitLink();
  ball->InitReaperBall(isMarked, reaperLockCount, markers.GetReaperIndex(), markers.GetUfoIndex(),
                       reaperTypeNum);
  markers.SetJailBallTarget(*ball, isMarked);
  markers.ShowNumber(*ball, reaperLockCount);
  return ball;
}

Ball* SpecialPieces::CreateBossBall() {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  const BossType kind = BossKind(well.stage().bossType);
  const BombType shield =
      kind == BossType::Normal ? ShieldKind(well.stage().bossSpecialType) : BombType::End;
  ball->MoveTo(bossEntry);
  ball->InitBoss(kind, shield);
  // Only a boss without a shield gets the hit point display; a shielded one clears it. The boss is
  // kept in bossBall and not in ballList.
  if (shield == BombType::End) {
    well.markers.SetBossHpTarget(*ball);
  } else {
    well.markers.ResetBossHpUI();
  }
  well.board.bossBall = ball;
  --well.board.leftBoss;
  return ball;
}

// Entries that pass can be divided by colorCount to index the countdowns and the bomb sectors.
bool SpecialPieces::IsTimeBombEntry(int typeIndex) {
  return typeIndex >= 0 && typeIndex < timeBombGroupCount * colorCount;
}

Ball* SpecialPieces::PickBombSite() {
  const BallList& balls = well.board.ballList;
  const int count = static_cast<int>(balls.size());
  // The cap keeps the index inside a list of seven balls or fewer. With no balls it brings the
  // index below 0, and the answer is null.
  const int pick = std::min(well.board.rand.Next(firstBombSite, count), count - 1);
  if (pick < 0) return nullptr;
  if (balls[pick]->BallType() != BallType::Bomb) return balls[pick];

  // Three scans look for a ball that is not yet a bomb: from a random start, from index 14, and
  // over the whole list. This extra draw is made only when the first pick was a bomb already.
  for (int start : {well.board.rand.Next(count), secondBombSearch, 0}) {
    for (int i = start; i < count; ++i) {
      if (balls[i]->BallType() != BallType::Bomb) return balls[i];
    }
  }
  // Reached only when every ball is a bomb, so the first pick has to do.
  return balls[pick];
}

Sequence SpecialPieces::PlayCreateUFOBall(float delayTime) {
  co_await Seconds(delayTime);
  // Tested after the wait, because the queue may have been emptied meanwhile.
  if (!ufoEntry.empty()) CreateUFOBall(TakeFront(ufoEntry));
}

Sequence SpecialPieces::PlayCreateUFOBallCover(float delayTime) {
  co_await Seconds(delayTime);
  if (!ufoCoverEntry.empty()) {
    CreateUFOCoverBall(TakeFront(ufoCoverEntry));
  } else if (!ufoEntry.empty()) {
    // Two saucers went in one frame, and the other one was followed by the last covered one.
    CreateUFOBall(TakeFront(ufoEntry));
  }
}

Sequence SpecialPieces::PlayCreateLeftTBombBall() {
  if (leftTimeBombCountAll <= 0 || timeBombEntry.empty()) co_return;
  // Taken before the wait, so that another sequence started in between gets the next entry and not
  // this one.
  const int entry = TakeFront(timeBombEntry);
  co_await Seconds(nextTimeBombDelay);
  // An entry off the table would read a countdown that no group has.
  if (!IsTimeBombEntry(entry)) co_return;
  Ball* ball = CreateTBombBall(entry, bombCountDown[entry / colorCount]);
  if (!ball) co_return;
  well.board.tBombList.push_back(ball);
  // The number left over from the piece's last life serves to vary the column.
  ball->MoveTo({static_cast<float>((ball->BallNum() - 1) % 7) * 0.5f - 1.15f, saucerEntryY});
}

}  // namespace dw
