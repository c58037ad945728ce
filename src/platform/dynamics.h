#pragma once

#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace dw {

class Body;

// A circle or an upright box, placed relative to its node. World units; a node's scale leaves it
// as it is.
struct Shape {
  static constexpr Shape Circle(float radius, Vec2 centre = {}) { return {centre, {}, radius}; }
  static constexpr Shape Box(Vec2 size, Vec2 centre = {}) { return {centre, size / 2, 0}; }

  constexpr bool IsCircle() const { return halfSize == Vec2{}; }
  constexpr bool operator==(const Shape&) const = default;

  Vec2 centre;
  Vec2 halfSize;
  float radius = 0;
};

// What a body may not do.
enum class Freeze { Nothing, Rotation, Everything };

struct BodySettings {
  Shape shape;
  Freeze freeze = Freeze::Nothing;
  float mass = 1;
  float gravityScale = 1;

  bool operator==(const BodySettings&) const = default;
};

struct Pose {
  Vec2 position;
  float rotation = 0;

  bool operator==(const Pose&) const = default;
};

// The solver's side of a body. It starts disabled.
class RigidBody {
 public:
  virtual ~RigidBody() = default;

  virtual void Configure(const BodySettings& settings) = 0;
  virtual void SetEnabled(bool isOn) = 0;
  virtual Pose GetPose() const = 0;
  virtual void SetPose(Pose pose) = 0;
  virtual Vec2 GetVelocity() const = 0;
  virtual void SetVelocity(Vec2 velocity, float degreesPerSecond) = 0;
  virtual void AddForce(Vec2 force) = 0;
};

struct ContactEvent {
  Body* first;
  Body* second;
  bool isBeginning;
  Vec2 relativeVelocity;  // Of the second, as the first sees it.
};

// A rigid-body solver.
class Dynamics {
 public:
  static constexpr float stepSeconds = 0.02f;

  virtual ~Dynamics() = default;

  virtual std::unique_ptr<RigidBody> CreateBody(Body& owner) = 0;
  virtual void Step() = 0;

  // The contacts that began or ended since this was last emptied.
  std::vector<ContactEvent> contacts;
};

}  // namespace dw
