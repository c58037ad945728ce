// The set-ups of every kind of piece, and its body.
#include "board/ball.h"

#include <algorithm>

#include "board/ball_view.h"
#include "board/draw_order.h"
#include "data/audio_manager.h"
#include "platform/physics.h"
#include "sprites/blocks.h"
#include "sprites/bosses.h"
#include "sprites/covers.h"
#include "sprites/drops.h"
#include "sprites/marbles.h"
#include "sprites/saucers.h"
#include "sprites/wobblins.h"

namespace dw {

using namespace ResourceManager;

// The measures of a kind of piece.
struct Ball::Build {
  // These defaults are the measures of a coloured ball. InitBall passes an empty Build, and the
  // other kinds name only what differs.
  float size = DataMaster::ballSize;
  float radius = DataMaster::ballColSize;
  float touchRadius = DataMaster::ballCheckColSize;
  float mass = 0.01f;
  Freeze freeze = Freeze::Nothing;
};

namespace {

constexpr float gravityScale = 2;
constexpr float dropMass = 0.03f;
constexpr int maxBlockHp = 2;
constexpr int defaultJailLocks = 3;
constexpr int saucerOrderStride = 5;

// Speeds of impact, in world units a second.
constexpr float squashSpeed = 2.5f;
constexpr float thudSpeed = 6;
constexpr float fullSquashSpeed = 14;

}  // namespace

Ball::Ball(Node& parent, std::function<void(Ball&)> returnBall)
    : Node(parent),
      returnBall(std::move(returnBall)),
      rigid(Attach<Body>(bodyLayer, Shape::Circle(DataMaster::ballColSize))),
      view(Add<BallView>()) {
  rigid.SetGravityScale(gravityScale);
  rigid.onContactBegin = [this](const Contact& contact) { OnImpact(contact.relativeVelocity); };
}

// Impacts whose relative y is zero or less are ignored, but the strength comes from the whole
// speed. A speed of 2.5 squashes by about 0.18, 7 by 0.5 with a sound as well, and 14 or more by
// the full 1.
void Ball::OnImpact(Vec2 relativeVelocity) {
  if (relativeVelocity.y <= 0) return;
  const float speed = Length(relativeVelocity);
  if (speed >= squashSpeed) view.Bounce(std::min(speed / fullSquashSpeed, 1.0f));
  if (speed >= thudSpeed && isEnableSE) AudioManager::GetInstance()->PlayFruitSE();
}

void Ball::Init() {
  // Assigns to the base part alone, which puts the fields of BallTraits back to their defaults. A
  // set-up method must therefore set its own flags after Init, or they are lost.
  static_cast<BallTraits&>(*this) = {};
  hp = bossDamageLevel = 0;
  // InitJailBall picks its sprite by this colour, so a former saucer's must not linger.
  ufoType = BallType::End;
  isDead = isMarked = isItemBomb = isDamageTime = false;
  isEnableSE = isCheckColOn = true;
  StopSequences();
  rigid.SetVelocity({});
  view.Reset();
  PlayHitAnimation();
}

void Ball::SetBuild(const Build& build, int order) {
  radius = build.radius;
  touchRadius = build.touchRadius;
  rigid.SetShape(Shape::Circle(radius));
  rigid.SetMass(build.mass);
  rigid.SetFreeze(build.freeze);
  // A piece that cannot turn would keep whatever tilt it had before, so it is set upright here.
  if (build.freeze != Freeze::Nothing) rotation = 0;
  view.look.size = build.size;
  depthTemp = order;
  SetSortingOrderDefault();
}

// Keeps the addresses of the sprites, not copies, so pass only sprites that outlive the look,
// never temporaries.
void Ball::Dress(const Sprite& body, const Sprite& glow) {
  view.look.body = &body;
  view.look.glowSprite = &glow;
  view.look.hasEyes = false;
}

void Ball::SelectBallType(DataMaster::BallType color) {
  type = color;
  Dress(ballSprites[Index(color)], ballGlowSprites[Index(color)]);
  view.look.front = &ballFrontSprites[Index(color)];
  // Must follow Dress, which takes the eyes away.
  view.look.hasEyes = true;
}

void Ball::InitBall(DataMaster::BallType color, int number) {
  Init();
  ballNum = number;
  SelectBallType(color);
  // The number also shifts the drawing order, so balls with different numbers do not share one.
  SetBuild({}, DrawOrder::ball + number);
}

void Ball::InitBomb(DataMaster::BombType size) {
  Init();
  type = BallType::Bomb;
  bombType = size;
  Dress(bombSprites[Index(size)], ballFrogGlowSprite);
  view.look.front = &bombFrontSprites[Index(size)];
  view.look.isSparkling = true;
  view.Appear();
  SetBuild({.freeze = Freeze::Rotation}, DrawOrder::bomb);
  BlockTouchBall();
}

void Ball::InitBombItem() {
  InitBomb(BombType::BombXL);
  // Set after InitBomb, whose Init clears it.
  isItemBomb = true;
}

void Ball::InitBombMItem() { InitBomb(BombType::BombM); }

void Ball::InitBoss(BossType kind, DataMaster::BombType shieldType) {
  Init();
  type = BallType::Boss;
  bossType = kind;
  bombType = shieldType;
  view.look.glowSprite = &bossGlowSprite;
  ShowBossFace(kind);
  // Only a normal boss with a shield type gets a hit point and a front sprite; the others stay at
  // the 0 that Init left.
  if (kind == BossType::Normal && shieldType != BombType::End) {
    hp = 1;
    // Shield types beyond BombL borrow its sprite, while bombType keeps the type that was asked
    // for.
    view.look.front = &bossShieldSprites[Index(std::min(shieldType, BombType::BombL))];
    view.look.isFrontShown = true;
  }
  constexpr float size = DataMaster::bossSize;
  SetBuild({.size = size, .radius = size, .touchRadius = size, .freeze = Freeze::Rotation},
           DrawOrder::piece);
}

void Ball::InitRock(int hitPoints) {
  Init();
  type = BallType::Rock;
  // The hit points pick the sprite too, so they are held between 0 and 2: 5 becomes 2, and -1
  // becomes 0.
  hp = std::clamp(hitPoints, 0, maxBlockHp);
  Dress(rockSprites[hp], rockGlowSprite);
  SetBuild({}, DrawOrder::piece);
}

void Ball::InitSnowBall() {
  InitRock(maxBlockHp);
  isSnowBall = true;
  Dress(snowSprites[hp], ballSnowGlowSprite);
}

void Ball::InitBatBoxBall(int hitPoints, int typeIndex) {
  InitRock(hitPoints);
  // An index other than 0 or 1 sets neither flag.
  isBatBox = typeIndex == 0;
  isGhostBox = typeIndex == 1;
  if (isGhostBox) view.look.glowSprite = &rock2GlowSprite;
  ShowRockLook();
}

void Ball::InitColorBoxBall(int hitPoints, DataMaster::BallType color) {
  InitRock(hitPoints);
  PaintBox(color);
}

void Ball::InitColorBatBoxBall(int hitPoints, int typeIndex, DataMaster::BallType color) {
  // Without a valid colour the result is a plain rock, and typeIndex is ignored as well.
  if (!IsColor(color)) return InitRock(hitPoints);
  InitBatBoxBall(hitPoints, typeIndex);
  PaintBox(color);
}

void Ball::PaintBox(DataMaster::BallType color) {
  // Leaves the box as it was, so InitColorBoxBall with no valid colour makes a plain rock.
  if (!IsColor(color)) return;
  isColorBox = true;
  colorBoxType = color;
  ShowRockLook();
}

void Ball::InitColorKeyBoxBall(int typeIndex) {
  InitRock(1);
  isKeyColorBox = true;
  // Colours count from 1 here, and 0 or anything out of range means a key box without a colour.
  // Index 3 gives colour 2 and the sprite at 2.
  isColorBox = typeIndex >= 1 && typeIndex <= DataMaster::colorCount;
  if (isColorBox) colorBoxType = static_cast<DataMaster::BallType>(typeIndex - 1);
  Dress(isColorBox ? colorKeyBoxSprites[typeIndex - 1] : keyBoxSprite, keyBoxGlowSprite);
  Anchor();
}

void Ball::InitBreakableWallBall(int hitPoints, int markerIndex) {
  InitRock(hitPoints);
  // InitRock has cut the hit points to 2 at most, so a wall with more gets its full number back.
  hp = hitPoints;
  ufoIndex = markerIndex;
  isBreakableWall = true;
  view.look.body = &BreakableWallSprite;
  Anchor();
}

void Ball::InitDrop(int dropTypeNum, bool isBigSize) {
  Init();
  type = BallType::Drop;
  // Numbers out of range take the nearest sprite: -1 becomes 0.
  dropTypeIndex = std::clamp(dropTypeNum, 0, static_cast<int>(seedBallSprites.size()) - 1);
  Dress(seedBallSprites[dropTypeIndex], bombGlowSprite);
  const Build small{.size = DataMaster::ballSeedSize, .mass = dropMass};
  // The fields are size, radius, touch radius and mass, in that order. The small drop changes only
  // size and mass, and so collides like a ball.
  const Build big{DataMaster::ballBigSize, DataMaster::ballBigColSize,
                  DataMaster::ballBigCheckColSize, dropMass};
  SetBuild(isBigSize ? big : small, DrawOrder::piece);
}

void Ball::InitLink() {
  Init();
  type = BallType::Link;
  Dress(ballLinkSprite, bombGlowSprite);
  SetBuild({.freeze = Freeze::Rotation}, DrawOrder::piece);
}

void Ball::InitUFO(int typeIndex, int hitPoints, int markerIndex) {
  Init();
  type = BallType::UFO;
  hp = hitPoints;
  ufoIndex = markerIndex;
  const int color = std::clamp(typeIndex, 0, DataMaster::colorCount - 1);
  ufoType = static_cast<DataMaster::BallType>(color);
  Dress(ballUFOSprites[color], ballUFOGlowSprite);
  // Each colour has its own range of five drawing orders: colour 2 starts 10 above
  // DrawOrder::saucer.
  SetBuild({.freeze = Freeze::Rotation}, DrawOrder::saucer + saucerOrderStride * color);
}

void Ball::InitReaperBall(const ColorFlags& locks, int lockHits, int reaperIndex, int markerIndex,
                          int typeIndex) {
  // There is no Init here: this adds to a piece that is already set up, and an Init afterwards
  // would undo it.
  isReaperBall = true;
  reaperLockCount = lockHits;
  jailIndex = reaperIndex;
  ufoIndex = markerIndex;
  reaperTypeIndex = typeIndex;
  // Stores the opposite of each lock: a colour whose lock is set starts as false, and one without
  // a lock as true.
  std::ranges::transform(locks, isJailComp.begin(), std::logical_not());
  // An unknown type is drawn with the first sprite, though reaperTypeIndex keeps the number given.
  const bool hasLook = typeIndex >= 0 && typeIndex < std::ssize(reaperBallSprites);
  Dress(reaperBallSprites[hasLook ? typeIndex : 0], ballReaperGlowSprite);
  Anchor();
}

void Ball::InitJailBall(int hitPoints) {
  // Zero or fewer hit points mean the default of 3. Both fields start equal.
  hp = lockCount = hitPoints > 0 ? hitPoints : defaultJailLocks;
  // Relies on the colour that InitUFO stored; without one the piece keeps its present look.
  if (IsColor(ufoType)) Dress(ballLockBallSprites[Index(ufoType)], ballJailGlowSprite);
}

void Ball::InitTimeBombBall(int typeIndex, int countdown) {
  timeCount = countdown;
  hp = 1;
  // An index out of range changes only the look's fate: the countdown and the single hit point are
  // already set.
  if (typeIndex < 0 || typeIndex >= DataMaster::colorCount) return;
  Dress(timeBombSprites[typeIndex], timeBombGlowSprite);
  view.look.front = &timeBombFrontSprites[typeIndex];
}

void Ball::ChangeBallType(DataMaster::BallType newType) {
  switch (newType) {
    case BallType::End:
    case BallType::Over: return;
    case BallType::Bomb: return InitBomb(BombType::BombXL);
    case BallType::Boss: return InitBoss(BossType::Normal, BombType::End);
    case BallType::Rock: return InitRock(0);
    case BallType::Drop: return InitDrop(0, false);
    case BallType::Link: return InitLink();
    case BallType::UFO: return InitUFO(0, 0, 0);
    default:
      // Read before InitBall, whose Init sets hp to 0. Whatever hp the covered ball had, it gets a
      // cover of 1 back.
      const bool wasCovered = IsColorBall() && hp > 0;
      InitBall(newType, ballNum);
      if (wasCovered) AddCover(1);
  }
}

void Ball::ChangeBallType(DataMaster::BombType size) {
  // End names no size, so the piece stays as it is.
  if (size != BombType::End) InitBomb(size);
}

void Ball::ChangeBallType(ItemType item) {
  if (item == ItemType::Bomb) InitBombItem();
  if (item == ItemType::BombM) InitBombMItem();
}

void Ball::ChangeIceBlock(int hitPoints) {
  // Must come before type becomes Rock. The colour is kept in preBallType, while a piece that is
  // no colour ball leaves that field alone.
  if (IsColorBall()) preBallType = type;
  StopSequences();
  HideGlowEffect(true);
  UnMarkBall();
  type = BallType::Rock;
  hp = std::clamp(hitPoints, 0, maxBlockHp);
  isIceBall = true;
  SetBuild({}, DrawOrder::piece);
  // Passes the present body back in, so the picture stays while the glow changes and the eyes go.
  // The piece must already have a body sprite.
  Dress(*view.look.body, iceGlowSprite);
  ShowRockLook();
}

void Ball::SetLockPosition(bool isOn) {
  if (isOn) StopSequences();
  rigid.SetFreeze(isOn ? Freeze::Everything : Freeze::Nothing);
}

// Call it after the set-up, not before: SetBuild with the default Build lets the piece move again.
void Ball::Anchor() {
  rotation = 0;
  SetLockPosition(true);
}

}  // namespace dw
