/*
 * Keeps fixed pools of number and lock markers and finds them again by the index stored in a
 * piece. A caller asks for a free index, writes it into the piece and then puts the marker on it.
 * Later updates and resets go through the same index. The boss has a single marker of its own,
 * which needs no index.
 */
#include "spawning/markers.h"

#include <algorithm>

#include "board/ball.h"
#include "spawning/marker_views.h"
#include "sprites/markers.h"

namespace dw {
namespace {

constexpr NumberMarker::Layout pieceLayout{
    .plate = ResourceManager::hpPlateSprite, .y = -0.175f, .digitX = 0.08f};
constexpr NumberMarker::Layout bossLayout{
    .plate = ResourceManager::bossHpPlateSprite, .y = -0.25f, .digitX = 0.1f};

// Dark enough to read on the cream plate.
constexpr Color red = Color::Hex(0xD81E2C);
constexpr Color green = Color::Hex(0x12852F);
constexpr Color black = Color::Hex(0x000000);
constexpr Color bossBrown{0.3f, 0.14f, 0.04f};

// For a UFO the running timeCount goes first, so it is black even while locked. With no time left,
// it is green once both lock counts are 0, and red before that.
Color DigitColor(const Ball& ball) {
  if (ball.BallType() != BallType::UFO) return red;
  if (ball.timeCount > 0) return black;
  return ball.lockCount == 0 && ball.reaperLockCount == 0 ? green : red;
}

// Gives null for an index outside the pool; the callers test for it before they touch the marker.
template <class T, std::size_t count>
T* At(const std::array<T*, count>& markers, int index) {
  return index >= 0 && index < static_cast<int>(count) ? markers[index] : nullptr;
}

// Asking reserves nothing. A marker stops being free only when it rides, so two requests without a
// Ride between them get the same index. With a full pool the answer is 0, and the next Ride moves
// that marker off its present piece.
template <class T, std::size_t count>
int FirstFree(const std::array<T*, count>& markers) {
  const auto found = std::ranges::find_if_not(markers, &Node::IsActive);
  return found == markers.end() ? 0 : static_cast<int>(found - markers.begin());
}

}  // namespace

Markers::Markers(Node& objectsParent)
    : objImageBossHp(objectsParent.Add<NumberMarker>(bossLayout)) {
  for (auto& marker : objImageUFOHps) marker = &objectsParent.Add<NumberMarker>(pieceLayout);
  for (auto& marker : objImageJailBalls) marker = &objectsParent.Add<LockMarker>();
  objImageBossHp.SetDigitColor(bossBrown);
}

int Markers::GetUfoIndex() const { return FirstFree(objImageUFOHps); }

int Markers::GetReaperIndex() const { return FirstFree(objImageJailBalls); }

void Markers::SetUFOHpTarget(Ball& ball) {
  if (NumberMarker* marker = At(objImageUFOHps, ball.ufoIndex)) marker->Ride(ball);
}

void Markers::ChangeUFOHpUI(const Ball& ufoBall) { ChangeUFOHpUI(ufoBall, ufoBall.Hp()); }

// The number and the colour are refreshed together, because the colour depends on the ball's
// present locks and time. The marker is not attached here; SetUFOHpTarget does that.
void Markers::ChangeUFOHpUI(const Ball& ufoBall, int hp) {
  NumberMarker* marker = At(objImageUFOHps, ufoBall.ufoIndex);
  if (!marker) return;
  marker->SetNumber(hp);
  marker->SetDigitColor(DigitColor(ufoBall));
}

// The ball's ufoIndex must be set beforehand, as both steps find the marker through it.
void Markers::ShowNumber(Ball& ball, int number) {
  SetUFOHpTarget(ball);
  ChangeUFOHpUI(ball, number);
}

void Markers::ResetUFOHpUI(int index) {
  if (NumberMarker* marker = At(objImageUFOHps, index)) marker->Free();
}

void Markers::ResetAllUFOHpUI() {
  for (Marker* marker : objImageUFOHps) marker->Free();
}

void Markers::SetJailBallTarget(Ball& ball, const PerColor<bool>& isMarked) {
  LockMarker* marker = At(objImageJailBalls, ball.jailIndex);
  if (!marker) return;
  marker->Ride(ball);
  // Every colour is set, shown or hidden, so no lock is left over from the marker's previous
  // piece.
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    marker->Lock(static_cast<BallType>(color)).SetActive(isMarked[color]);
  }
}

// Obstacles::PickLock draws from the locks shown here, so their visibility decides what a random
// hit can open.
bool Markers::IsLockShown(int index, BallType color) const {
  const LockMarker* marker = At(objImageJailBalls, index);
  return marker && marker->Lock(color).IsActive();
}

void Markers::HideLock(int index, BallType color) {
  if (LockMarker* marker = At(objImageJailBalls, index)) marker->Lock(color).SetActive(false);
}

void Markers::ResetJailBallUI(int index) {
  if (LockMarker* marker = At(objImageJailBalls, index)) marker->Free();
}

void Markers::ResetAllJailBallUI() {
  for (Marker* marker : objImageJailBalls) marker->Free();
}

void Markers::SetBossHpTarget(Ball& ball) { objImageBossHp.Ride(ball); }

void Markers::ChangeBossHpUI(int hp) { objImageBossHp.SetNumber(hp); }

void Markers::ResetBossHpUI() { objImageBossHp.Free(); }

// An index in a piece can outlive its claim: marker 3 may already ride on another ball while this
// one still holds 3. Comparing the parent frees only what is really on this ball. The boss marker
// is tested the same way, without an index.
void Markers::Release(const Ball& ball) {
  const std::array<Marker*, 3> candidates{At(objImageUFOHps, ball.ufoIndex),
                                          At(objImageJailBalls, ball.jailIndex), &objImageBossHp};
  for (Marker* marker : candidates) {
    if (marker && marker->Parent() == &ball) marker->Free();
  }
}

}  // namespace dw
