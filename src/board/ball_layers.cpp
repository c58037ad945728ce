// What happens to one piece during its life: covers, damage, locks, faces and its end.
#include <algorithm>
#include <span>

#include "board/ball.h"
#include "board/ball_view.h"
#include "sprites/blocks.h"
#include "sprites/bosses.h"
#include "sprites/covers.h"
#include "sprites/drops.h"
#include "sprites/saucers.h"

namespace dw {

using namespace ResourceManager;

namespace {

using DataMaster::colorCount;

// Seconds.
constexpr float destroySeconds = 0.5f;
// Equal to the length of the coin flip in the view, so the piece is handed back as the flip ends.
constexpr float coinSeconds = 0.33f;
constexpr float winceSeconds = 0.5f;
constexpr float saucerFlashSeconds = 0.1f;

constexpr int warningCount = 2;

// The pictures of a boss. The normal one has only the first three.
enum BossFace { calm, blinking, hit, ready, hitWhileReady };

// Any kind but Water and Ice gets the normal pictures, which have no `ready` or `hitWhileReady`.
// ChangeBossFace keeps those two out of reach by ignoring the other kinds.
std::span<const Sprite> FacesOf(BossType kind) {
  if (kind == BossType::Water) return bossBSprites;
  if (kind == BossType::Ice) return bossCSprites;
  return bossASprites;
}

// Hit points choose the table and the colour chooses the picture in it. The caller must have
// checked that hit points are 0 to 2 and that the box has a real colour; BlockSprite does both. A
// bat changes the look only at 0 hit points, a ghost at every stage.
const Sprite& ColorBoxSprite(const Ball& box) {
  const int color = Index(box.colorBoxType);
  const std::array plain{box.isBatBox ? &colorBoxTrueSprites : &colorBoxSprites, &colorBox2Sprites,
                         &colorBox3Sprites};
  const std::array ghostly{&rock2ColorBoxSprites, &rock2ColorBox2Sprites, &rock2ColorBox3Sprites};
  return (*(box.isGhostBox ? ghostly : plain)[box.Hp()])[color];
}

// Null where the block keeps the picture that it has.
const Sprite* BlockSprite(const Ball& block) {
  const int hp = block.Hp();
  if (hp < 0 || hp > 2 || block.isBreakableWall) return nullptr;
  // Tested before the plain rocks, because a colour box may also hold a bat or ghost. A boxed
  // saucer or jail has no colour here and so keeps its own picture.
  if (block.isColorBox) return IsColor(block.colorBoxType) ? &ColorBoxSprite(block) : nullptr;
  if (block.isSnowBall) return &snowSprites[hp];
  // The colour shows only through the last layer of ice; ice with no ball inside keeps its look.
  if (block.isIceBall) {
    // The first five pictures are the colours seen through the last layer, so 1 hit point gives
    // entry 5 and 2 give entry 6.
    if (hp > 0) return &iceSprites[colorCount - 1 + hp];
    return IsColor(block.preBallType) ? &iceSprites[Index(block.preBallType)] : nullptr;
  }
  constexpr int peeking = 3;
  // On its last layer a bat or ghost box uses entry 3, where an empty block would use entry 0.
  const bool isPeeking = hp == 0 && (block.isBatBox || block.isGhostBox);
  return &(block.isGhostBox ? rock2Sprites : rockSprites)[isPeeking ? peeking : hp];
}

}  // namespace

void Ball::Damage(int damage) {
  if (isKeyColorBox) return;
  // Not held at zero: a block at 0 that takes 1 damage ends at -1, for which BlockSprite finds no
  // picture and the old one stays. Nothing here marks the piece dead; that is left to the caller.
  hp -= damage;
  if (IsColorBall()) {
    PeelCover();
  } else if (type == BallType::Boss) {
    view.look.isFrontShown = false;
    // The front picture becomes the closed eyes, hidden until a blink.
    view.look.front = &bossASprites[blinking];
  } else if (type == BallType::Rock) {
    PlayHitAnimation();
    ShowRockLook();
  } else if (type == BallType::UFO) {
    PlayHitAnimation();
    Start(PlayUFOEffect());
  }
}

void Ball::PeelCover() {
  ShowJellyEffect();
  if (hp > 0) {
    // Whatever is left of a cover shows its thin picture: a web of 2 hit by 1 changes from the B
    // to the A set.
    view.look.body = &(isCoverWeb ? ballWebASprites : ballCoversA)[Index(type)];
    return;
  }
  isCoverWeb = isCoverFrog = false;
  SelectBallType(type);
  view.look.isFrontShown = false;
  // Undoes the lock that AddWeb put on the body.
  SetLockPosition(false);
}

void Ball::ShowRockLook() {
  if (const Sprite* sprite = BlockSprite(*this)) view.look.body = sprite;
}

Sequence Ball::PlayUFOEffect() {
  ShowGlowEffect(false);
  co_await Seconds(saucerFlashSeconds);
  HideGlowEffect(false);
}

void Ball::DamageLockCount() {
  // The count stops at matchSuccessCount and goes no lower. Hit points are then capped to it, so
  // this is meant for a piece that has locks: with a count of 0, positive hit points would drop to
  // 0.
  if (lockCount > DataMaster::matchSuccessCount) --lockCount;
  hp = std::min(hp, lockCount);
}

void Ball::LayCover(int hitPoints) {
  hp = hitPoints;
  // Stopping the sequences and clearing `hasEyes` ends both kinds of blinking, which would
  // otherwise draw eyes over the cover.
  StopSequences();
  view.look.isFrontShown = view.look.hasEyes = false;
}

void Ball::AddCover(int hitPoints) {
  LayCover(hitPoints);
  view.look.glowSprite = &ballJellyGlowSprite;
  if (IsColorBall()) view.look.body = &(hp < 2 ? ballCoversA : ballCoversB)[Index(type)];
}

void Ball::AddWeb(int hitPoints) {
  LayCover(hitPoints);
  isCoverWeb = true;
  if (IsColorBall()) view.look.body = &(hp == 1 ? ballWebASprites : ballWebBSprites)[Index(type)];
  SetLockPosition(true);
}

void Ball::AddFrog(int kind, bool isDiffuse) {
  LayCover(1);
  isCoverFrog = true;
  frogType = kind;
  view.look.glowSprite = &ballFrogGlowSprite;
  constexpr int restingTurn = 2;
  // A diffused frog keeps its present picture until SetFrogTurn is called for it.
  if (!isDiffuse) SetFrogTurn(restingTurn);
}

// Each table has a row of five colours for every stage of the countdown, the resting one first.
void Ball::SetFrogTurn(int index) {
  if (!IsColorBall() || frogType < 1 || frogType > 3) return;
  const std::array<std::span<const Sprite>, 3> tables{ballFrogASprites, ballFrogBSprites,
                                                      ballFrogCSprites};
  const std::span<const Sprite> table = tables[frogType - 1];
  // A turn past the end of the table falls back to the resting row. With 15 pictures, turn 0 gives
  // row 1, turn 1 gives row 2, and turn 2 gives row 0, since 3 * 5 is not below 15. Negative turns
  // rest too.
  const int row = index >= 0 && (index + 1) * colorCount < std::ssize(table) ? index + 1 : 0;
  view.look.body = &table[row * colorCount + Index(type)];
}

// In its box, a saucer or jail is a colour box that no colour answers to.
void Ball::Box(const Sprite& boxed) {
  // As a Rock it takes damage like a block, while `ufoType` is left alone so that the right
  // picture can be found again on unboxing.
  type = BallType::Rock;
  isColorBox = true;
  colorBoxType = BallType::End;
  view.look.body = &boxed;
}

void Ball::Unbox(const Sprite& bare) {
  type = BallType::UFO;
  isCoverUfo = isCoverJail = false;
  view.look.body = &bare;
  PlayHitAnimation();
}

void Ball::AddUfoCover() {
  if (type != BallType::UFO) return;
  isCoverUfo = true;
  Box(bottleLockSprites[Index(ufoType)]);
}

void Ball::RemoveUfoCover() {
  // Without the flag nothing happens; otherwise any piece would be turned into a UFO.
  if (isCoverUfo) Unbox(ballUFOSprites[Index(ufoType)]);
}

void Ball::AddJailCover() {
  // Goes by the locks, so InitJailBall has to come before this.
  if (lockCount < 1) return;
  isCoverJail = true;
  Box(keyiconLockSprites[Index(ufoType)]);
}

void Ball::RemoveJailCover() {
  if (isCoverJail) Unbox(ballLockBallSprites[Index(ufoType)]);
}

void Ball::AddDropCover() {
  if (type != BallType::Drop) return;
  // Unlike a boxed saucer, a covered drop keeps its type; only the flag and the picture change. A
  // drop type with no box picture of its own borrows the first.
  isCoverDrop = true;
  const bool hasOwnBox = dropTypeIndex < std::ssize(seedBallLockSprites);
  view.look.body = &seedBallLockSprites[hasOwnBox ? dropTypeIndex : 0];
}

void Ball::RemoveDropCover() {
  isCoverDrop = false;
  view.look.body = &seedBallSprites[dropTypeIndex];
}

// Also true for a piece that was never a reaper, as every lock starts open.
bool Ball::IsAllCompJail() const { return std::ranges::all_of(isJailComp, std::identity()); }

void Ball::RemoveReaperLock(DataMaster::BallType matchType) {
  if (IsColor(matchType)) isJailComp[Index(matchType)] = true;
}

void Ball::BombTimeDiscount() {
  // A countdown of 3 becomes 2 and starts the warning; one at 0 stays there and starts none.
  if (timeCount > 0 && --timeCount <= warningCount) view.look.isWarning = true;
}

void Ball::ChangeBossFace(bool isReadyToAttack, BossType kind) {
  if (kind != BossType::Water && kind != BossType::Ice) return;
  bossDamageLevel = isReadyToAttack ? 1 : 0;
  // During a wince only the level is stored; PlayBossDamageEffect shows the matching face when it
  // ends.
  if (!isDamageTime) ShowBossFace(kind);
}

void Ball::ShowBossFace(BossType kind) {
  view.look.body = &FacesOf(kind)[bossDamageLevel > 0 ? ready : calm];
  // There is no blinking picture for the ready face, so the front repeats the body and a blink
  // changes nothing.
  view.look.front = &FacesOf(kind)[bossDamageLevel > 0 ? ready : blinking];
}

void Ball::ShowBossDamageEffect() { Start(PlayBossDamageEffect()); }

Sequence Ball::PlayBossDamageEffect() {
  PlayHitAnimation();
  if (bossType == BossType::End) co_return;
  isDamageTime = true;
  // Body and front are the same here too, so a blink can't break the wince.
  view.look.body = view.look.front = &FacesOf(bossType)[bossDamageLevel > 0 ? hitWhileReady : hit];
  co_await Seconds(winceSeconds);
  isDamageTime = false;
  ShowBossFace(bossType);
}

void Ball::DestroyBall() {
  // Ends waits that would still change the piece, and makes a second call restart the countdown
  // instead of handing the piece back twice.
  StopSequences();
  Start(PlayDestroyBall());
}

void Ball::DestroyCoinBall() {
  StopSequences();
  Start(PlayDestroyCoinBall());
}

Sequence Ball::PlayDestroyBall() {
  view.Pop();
  co_await Seconds(destroySeconds);
  // Comes last, because from here on the pool may give the piece a new life.
  returnBall(*this);
}

Sequence Ball::PlayDestroyCoinBall() {
  view.PopAsCoin();
  co_await Seconds(coinSeconds);
  returnBall(*this);
}

}  // namespace dw
