#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/dynamics.h"
#include "platform/node.h"

namespace dw {

// A set of layers: bit n stands for layer n.
using LayerMask = unsigned;
constexpr LayerMask MaskOf(int layer) { return 1U << layer; }

// A shape that queries can find while it is enabled and its node shown. On its own it is plain
// geometry that pushes nothing, such as a touch area.
class Collider : public Attachment {
 public:
  Collider(Node& node, int layer, Shape shape);
  ~Collider() override;

  void SetEnabled(bool isOn);
  bool IsEnabled() const { return isEnabled; }
  const Shape& GetShape() const { return shape; }
  virtual void SetShape(Shape value) { shape = value; }
  // The shape where it lies in the world.
  Shape Placed() const;

  const int layer;

 protected:
  bool IsLive() const { return isEnabled && node.IsShown(); }
  void OnShownChanged() override;

 private:
  Shape shape;
  bool isEnabled = true;
  bool isListed = false;
};

struct Contact {
  Body& other;
  // Of the other body, as this one sees it: it points up for a body that lands on something.
  Vec2 relativeVelocity;
};

// A solid collider that moves its node. The node's ancestors must stand at the world's origin,
// unturned and unscaled. Setting the node's position or rotation moves the body there.
class Body : public Collider {
 public:
  Body(Node& node, int layer, Shape shape, Freeze freeze = Freeze::Nothing);
  ~Body() override;

  void SetShape(Shape value) override;
  void SetFreeze(Freeze freeze);
  void SetMass(float mass);
  void SetGravityScale(float gravityScale);
  Freeze GetFreeze() const { return settings.freeze; }

  Vec2 Velocity() const { return rigid->GetVelocity(); }
  void SetVelocity(Vec2 velocity, float degreesPerSecond = 0);
  // Acts during the next step.
  void AddForce(Vec2 force);

  // Called after the step in which the contact began or ended.
  std::function<void(const Contact&)> onContactBegin;
  std::function<void(const Contact&)> onContactEnd;

 private:
  friend class Physics;

  void OnShownChanged() override;
  void Configure();
  void PushChanges();
  void PullPose();
  void Interpolate(float share);

  std::unique_ptr<RigidBody> rigid;
  BodySettings settings;
  std::optional<BodySettings> configured;  // What the solver was last told.
  Pose pose;
  Pose previousPose;
  bool isSimulated = false;
  bool isInSolver = false;
};

// An area that reports, after each step while its node is shown, the colliders of some layers that
// came to overlap it or ceased to. Hiding it forgets them without a report.
class Trigger : public Attachment {
 public:
  Trigger(Node& node, LayerMask mask, std::vector<Shape> shapes);
  ~Trigger() override;

  // Makes all that lies inside enter again at the next step.
  void Forget() { inside.clear(); }

  std::function<void(Collider&)> onEnter;
  std::function<void(Collider&)> onExit;

 private:
  friend class Collider;
  friend class Physics;

  void OnShownChanged() override { Forget(); }
  void Report();

  LayerMask mask;
  std::vector<Shape> shapes;
  std::vector<Collider*> inside;
};

// The physical side of a scene. Queries see nodes where they stand now, and answer in the order in
// which the colliders came into play.
class Physics {
 public:
  explicit Physics(std::unique_ptr<Dynamics> dynamics) : dynamics(std::move(dynamics)) {}

  // Of the colliders that hold the point, the one whose centre is nearest.
  Collider* OverlapPoint(Vec2 point, LayerMask mask) const;
  // The colliders whose shape reaches into the circle.
  std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask mask) const;

  // Advances the bodies by one step, then delivers contacts and triggers.
  void Step();
  // Draws the bodies `share` of the way from the step before to the last one.
  void Interpolate(float share);

 private:
  friend class Body;
  friend class Collider;
  friend class Trigger;

  std::vector<Collider*> OverlapShape(const Shape& shape, LayerMask mask) const;
  void DeliverContacts();

  std::unique_ptr<Dynamics> dynamics;
  std::vector<Collider*> colliders;
  std::vector<Body*> bodies;  // Those that are simulated.
  std::vector<Trigger*> triggers;
};

}  // namespace dw
