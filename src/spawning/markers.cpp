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

Color DigitColor(const Ball& ball) {
  if (ball.BallType() != BallType::UFO) return red;
  if (ball.timeCount > 0) return black;
  return ball.lockCount == 0 && ball.reaperLockCount == 0 ? green : red;
}

template <class T, std::size_t count>
T* At(const std::array<T*, count>& markers, int index) {
  return index >= 0 && index < static_cast<int>(count) ? markers[index] : nullptr;
}

template <class T, std::size_t count>
int FirstFree(const std::array<T*, count>& markers) {
  const auto found = std::ranges::find_if_not(markers, &Node::IsActive);
  return found == markers.end() ? 0 : static_cast<int>(found - markers.begin());
}

}  // namespace

Markers::Markers(Node& objectsParent) : bossMarker(objectsParent.Add<NumberMarker>(bossLayout)) {
  for (auto& marker : hpMarkers) marker = &objectsParent.Add<NumberMarker>(pieceLayout);
  for (auto& marker : lockMarkers) marker = &objectsParent.Add<LockMarker>();
  bossMarker.SetDigitColor(bossBrown);
}

int Markers::GetUfoIndex() const { return FirstFree(hpMarkers); }

int Markers::GetReaperIndex() const { return FirstFree(lockMarkers); }

void Markers::SetUFOHpTarget(Ball& ball) {
  if (NumberMarker* marker = At(hpMarkers, ball.ufoIndex)) marker->Ride(ball);
}

void Markers::ChangeUFOHpUI(const Ball& ufoBall) { ChangeUFOHpUI(ufoBall, ufoBall.Hp()); }

void Markers::ChangeUFOHpUI(const Ball& ufoBall, int hp) {
  NumberMarker* marker = At(hpMarkers, ufoBall.ufoIndex);
  if (!marker) return;
  marker->SetNumber(hp);
  marker->SetDigitColor(DigitColor(ufoBall));
}

void Markers::ShowNumber(Ball& ball, int number) {
  SetUFOHpTarget(ball);
  ChangeUFOHpUI(ball, number);
}

void Markers::ResetUFOHpUI(int index) {
  if (NumberMarker* marker = At(hpMarkers, index)) marker->Free();
}

void Markers::SetJailBallTarget(Ball& ball, const PerColor<bool>& isMarked) {
  LockMarker* marker = At(lockMarkers, ball.jailIndex);
  if (!marker) return;
  marker->Ride(ball);
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    marker->Lock(static_cast<BallType>(color)).SetActive(isMarked[color]);
  }
}

bool Markers::IsLockShown(int index, BallType color) const {
  const LockMarker* marker = At(lockMarkers, index);
  return marker && marker->Lock(color).IsActive();
}

void Markers::HideLock(int index, BallType color) {
  if (LockMarker* marker = At(lockMarkers, index)) marker->Lock(color).SetActive(false);
}

void Markers::ResetJailBallUI(int index) {
  if (LockMarker* marker = At(lockMarkers, index)) marker->Free();
}

void Markers::SetBossHpTarget(Ball& ball) { bossMarker.Ride(ball); }

void Markers::ChangeBossHpUI(int hp) { bossMarker.SetNumber(hp); }

void Markers::ResetBossHpUI() { bossMarker.Free(); }

void Markers::Release(const Ball& ball) {
  const std::array<Marker*, 3> candidates{At(hpMarkers, ball.ufoIndex),
                                          At(lockMarkers, ball.jailIndex), &bossMarker};
  for (Marker* marker : candidates) {
    if (marker && marker->Parent() == &ball) marker->Free();
  }
}

void Markers::ResetAll() {
  for (Marker* marker : hpMarkers) marker->Free();
  for (Marker* marker : lockMarkers) marker->Free();
  bossMarker.Free();
}

}  // namespace dw
