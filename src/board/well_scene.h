#pragma once

#include <functional>

#include "data/data_master.h"
#include "platform/geometry.h"

namespace dw {

class Ball;
class Darkening;
class Image;
class Lid;
class Node;

// The furniture of the well: its walls and floor, the backdrop, the darkening and the fixed walls
// that a stage sets into it.
class WellScene {
 public:
  // The inner faces, in world units.
  static constexpr float halfWidth = 2.8125f;
  static constexpr float floorY = -3.8f;
  static constexpr float ceilingY = 14;
  static constexpr int wallLayer = 0;

  // `onFloor` hears of every drop that begins (true) or ceases (false) to touch the floor.
  WellScene(Node& parent, const std::function<void(Ball&, bool)>& onFloor);

  // Puts up the walls and the frame of the map type.
  void ShowFrames(MapType mapType);
  // Takes both away, so that every piece falls off the screen.
  void HideFrames();

  // The darkening under which only glowing pieces stay bright. It reverses from where it stands.
  void SetSelectBlack(bool isOn);
  bool IsSelectBlack() const;

  // The lid that tells the player that no new balls will come, and the keeper who lands on it.
  void SetActiveAllClearBlock(bool isOn);
  void SetActiveAllClearBlockTop(bool isOn);

  // `look` is a character of the stage's wall code.
  void AddWall(Vec2 pos, char look);
  void ClearAllWall();

 private:
  Node& objPhysicFrames;
  Image& mapFrame;
  Node& fixedWalls;
  Darkening& darkening;
  Lid& lid;
};

}  // namespace dw
