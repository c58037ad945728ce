#pragma once

#include <array>
#include <functional>

#include "data/data_master.h"
#include "platform/node.h"

namespace dw {

class BallView;
class Body;
struct Sprite;

// A flag for each of the five colours.
using ColorFlags = std::array<bool, DataMaster::colorCount>;

// What a piece is beyond its BallType. Every set-up starts again from these values.
struct BallTraits {
  // Blocks, all of type Rock. A colour box may also be a bat, ghost or key box.
  bool isSnowBall = false;
  bool isIceBall = false;
  bool isBatBox = false;
  bool isGhostBox = false;
  bool isColorBox = false;
  bool isKeyColorBox = false;
  bool isBreakableWall = false;
  BallType colorBoxType = BallType::Yellow;  // End on a boxed saucer or jail.
  BallType preBallType = BallType::End;      // The colour frozen inside an ice block.
  int linkedGoldKeyNum = 0;                  // Pairs a breakable wall with the key box behind it.

  // Covers. A colour ball with hit points and neither flag is under jelly.
  bool isCoverWeb = false;
  bool isCoverFrog = false;
  int frogType = 0;  // 1 to 3.
  bool isCoverUfo = false;
  bool isCoverJail = false;
  bool isCoverDrop = false;

  // A UFO with a countdown is a time bomb; one with locks is a jail.
  int timeCount = 0;
  int lockCount = 0;

  // A reaper is a Link that lets through only the colours it is still locked in.
  bool isReaperBall = false;
  int reaperLockCount = 0;
  ColorFlags isJailComp{true, true, true, true, true};  // True where the lock is open.

  BossType bossType = BossType::End;

  // The markers that ride on the piece.
  int ufoIndex = 0;
  int jailIndex = 0;
};

// One piece in the well, of any kind. Pieces are pooled: a creator takes one, places it and runs a
// set-up, and the rules then change it in place. It decides only what happens to itself.
class Ball : public Node, public BallTraits {
 public:
  static constexpr int bodyLayer = 8;

  // `returnBall` takes the piece back once its destroy animation has ended.
  Ball(Node& parent, std::function<void(Ball&)> returnBall);

  DataMaster::BallType BallType() const { return type; }
  // The size of a bomb; on a boss, the size that breaks its shield.
  DataMaster::BombType BombType() const { return bombType; }
  // The colour that a saucer, jail or time bomb answers to.
  DataMaster::BallType UFOType() const { return ufoType; }
  // Of the piece or of its cover; 0 is bare.
  int Hp() const { return hp; }
  // The spawn number of its last life as a colour ball.
  int BallNum() const { return ballNum; }
  int ReaperTypeIndex() const { return reaperTypeIndex; }
  int DropTypeIndex() const { return dropTypeIndex; }
  bool IsDead() const { return isDead; }
  bool IsMarked() const { return isMarked; }
  bool IsItemBomb() const { return isItemBomb; }
  const Sprite* SpriteBall() const;
  void SetBombType(DataMaster::BombType size) { bombType = size; }
  void SetHp(int value) { hp = value; }

  bool IsColorBall() const { return IsColor(type); }
  bool IsBareColorBall() const { return IsColorBall() && hp <= 0; }
  bool IsPlainLink() const { return type == BallType::Link && !isReaperBall; }
  // Whether it adds to the length that a chain needs: saucers, jails and reapers don't.
  bool IsCounting() const { return type != BallType::UFO && !isReaperBall && lockCount == 0; }
  // Whether it is a reaper that still holds the lock of this colour.
  bool IsLockedIn(DataMaster::BallType color) const {
    return IsColor(color) && !isJailComp[Index(color)];
  }

  // Set-ups, each of which begins a new piece. Block hit points count the hits beyond the first.
  void InitBall(DataMaster::BallType color, int number);
  void InitBomb(DataMaster::BombType size);
  void InitBombItem();
  void InitBombMItem();
  void InitBoss(BossType kind, DataMaster::BombType shieldType);
  void InitRock(int hitPoints);
  void InitSnowBall();
  // `typeIndex` 0 holds a bat, 1 a ghost.
  void InitBatBoxBall(int hitPoints, int typeIndex);
  void InitColorBoxBall(int hitPoints, DataMaster::BallType color);
  void InitColorBatBoxBall(int hitPoints, int typeIndex, DataMaster::BallType color);
  // `typeIndex` 1 to 5 is a colour plus one; anything else gives the plain box.
  void InitColorKeyBoxBall(int typeIndex);
  void InitBreakableWallBall(int hitPoints, int markerIndex);
  void InitDrop(int dropTypeNum, bool isBigSize);
  void InitLink();
  void InitUFO(int typeIndex, int hitPoints, int markerIndex);
  // These dress a Link, and a UFO, that is already set up.
  void InitReaperBall(const ColorFlags& locks, int lockHits, int reaperIndex, int markerIndex,
                      int typeIndex);
  void InitJailBall(int hitPoints);
  void InitTimeBombBall(int typeIndex, int countdown);

  void ChangeBallType(DataMaster::BallType newType);
  void ChangeBallType(DataMaster::BombType size);
  void ChangeBallType(ItemType item);
  void ChangeIceBlock(int hitPoints);

  // Layers and damage.
  void Damage(int damage);
  void DamageLockCount();
  void AddCover(int hitPoints);
  void AddWeb(int hitPoints);
  void AddFrog(int kind, bool isDiffuse);
  void SetFrogTurn(int index);
  void AddUfoCover();
  void RemoveUfoCover();
  void AddJailCover();
  void RemoveJailCover();
  void AddDropCover();
  void RemoveDropCover();
  bool IsAllCompJail() const;
  void RemoveReaperLock(DataMaster::BallType matchType);
  void BombTimeDiscount();

  // A killed piece stays solid until its destroy animation hands it back.
  void Dead() { isDead = true; }
  void CancelDead() { isDead = false; }
  void DestroyBall();
  void DestroyCoinBall();

  // Faces and reactions.
  void ChangeBossFace(bool isReadyToAttack, BossType kind);
  void ShowBossDamageEffect();
  void ShowJellyEffect();
  void PlayHitAnimation();
  void BlinkEye();
  bool IsClosedEye() const;
  Sequence PlayBlinkEye();

  // The looks of a stroke. `index` is the place in it, from 1.
  void MarkBall(int index);
  void UnMarkBall();
  void DrawLine(Ball& target);
  void DeleteLine();
  void SizeUp();
  void SizeDefalut();

  // A glowing piece is drawn above the darkening; with `isFocus` the glow pulses.
  void ShowGlowEffect(bool isFocus);
  // Only force hides the glow of a bomb, which is its fire mark.
  void HideGlowEffect(bool isForce);
  bool IsGlowing() const;
  void ShowBombArea() { ShowGlowEffect(false); }
  void HideBombArea() { HideGlowEffect(false); }
  void ShowBombFireMark();
  void HideBombFireMark();

  // Draw order. `ballIndex` moves its resting place to that of the colour ball with this number.
  void SetSortingOrder(int ballIndex);
  void SetForceFocusSorting() { SetSortingOrderFocus(0); }
  void SetForceDefaultSorting() { SetSortingOrderDefault(); }

  // The touch collider, a plain circle.
  void EnableCheckCol() { isCheckColOn = true; }
  void DisableCheckCol() { isCheckColOn = false; }
  void BlockTouchBall();
  bool IsTouchedAt(Vec2 point) const;

  // The body. The well stands at the origin, so these are world positions.
  Vec2 Pos() const { return position; }
  void MoveTo(Vec2 pos) { position = pos; }
  float Radius() const { return radius; }
  // Whether the body reaches into the circle. A hidden piece has no body.
  bool Overlaps(Vec2 centre, float circleRadius) const {
    const float reach = radius + circleRadius;
    return LengthSquared(position - centre) <= reach * reach && IsActive();
  }
  Body& Rigid() const { return rigid; }
  void SetLockPosition(bool isOn);
  void SetEnableSE(bool isOn) { isEnableSE = isOn; }

 private:
  struct Build;

  void Init();
  void SetBuild(const Build& build, int order);
  void Dress(const Sprite& body, const Sprite& glow);
  void PaintBox(DataMaster::BallType color);
  void Anchor();
  void OnImpact(Vec2 relativeVelocity);
  void LayCover(int hitPoints);
  void PeelCover();
  void Box(const Sprite& boxed);
  void Unbox(const Sprite& bare);
  void SelectBallType(DataMaster::BallType color);
  void ShowRockLook();
  void ShowBossFace(BossType kind);
  void SetSortingOrderDefault();
  void SetSortingOrderFront();
  void SetSortingOrderFocus(int focusIndex);
  Sequence PlayBornTouchBlock();
  Sequence PlayUFOEffect();
  Sequence PlayBossDamageEffect();
  Sequence PlayDestroyBall();
  Sequence PlayDestroyCoinBall();

  std::function<void(Ball&)> returnBall;
  Body& rigid;
  BallView& view;

  DataMaster::BallType type = BallType::Yellow;
  DataMaster::BombType bombType = BombType::End;
  DataMaster::BallType ufoType = BallType::End;
  int hp = 0;
  int ballNum = 0;
  int reaperTypeIndex = 0;
  int dropTypeIndex = 0;
  int bossDamageLevel = 0;  // 1 while the boss is about to spread, and looks it.
  int depthTemp = 0;        // Its draw order while nothing lifts it.
  float radius = DataMaster::ballColSize;
  float touchRadius = DataMaster::ballCheckColSize;
  bool isDead = false;
  bool isMarked = false;
  bool isItemBomb = false;
  bool isCheckColOn = true;
  bool isEnableSE = true;
  bool isDamageTime = false;  // The boss is wincing; a change of face has to wait.
};

}  // namespace dw
