/*
 * Answers overlap queries and runs the physics step. Colliders enter and leave the scene's list as
 * they become live or not, and queries test that list against shapes placed at their nodes'
 * current positions. A step passes changes to the solver, advances it, reads the poses back, and
 * only then calls contact handlers and after them trigger handlers, so handlers see the new
 * positions.
 */
#include "platform/physics.h"

#include <algorithm>

#include "platform/scene.h"

namespace dw {
namespace {

// Both kinds of shape are a box, perhaps of no size, grown by a radius, perhaps of none.
bool Overlap(const Shape& a, const Shape& b) {
  // The distance between the boxes is compared with the sum of the radii; touching counts. A box
  // of half size {2, 1} and a circle of radius 1 whose centre is 2.5 to the right leave a gap of
  // 0.5, so they overlap.
  const Vec2 offset = a.centre - b.centre;
  const Vec2 reach = a.halfSize + b.halfSize;
  const Vec2 gap{std::max(std::abs(offset.x) - reach.x, 0.0f),
                 std::max(std::abs(offset.y) - reach.y, 0.0f)};
  const float radius = a.radius + b.radius;
  return LengthSquared(gap) <= radius * radius;
}

Shape PlacedOn(const Node& node, Shape shape) {
  // Only the position is applied: the node's rotation and scale do not affect the shape.
  shape.centre += node.WorldPosition();
  return shape;
}

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace

Collider::Collider(Node& node, int layer, Shape shape)
    : Attachment(node), layer(layer), shape(shape) {
  Collider::OnShownChanged();
}

Collider::~Collider() {
  Physics& physics = node.scene.physics;
  std::erase(physics.colliders, this);
  // Triggers hold plain pointers, so a dying collider must be taken out of them; it gets no
  // `onExit` for this.
  for (Trigger* trigger : physics.triggers) std::erase(trigger->inside, this);
}

void Collider::SetEnabled(bool isOn) {
  isEnabled = isOn;
  OnShownChanged();
}

void Collider::OnShownChanged() {
  // Acts only on a change, which keeps a collider from being listed twice. One that comes back
  // goes to the end of the list, and so of query results.
  if (std::exchange(isListed, IsLive()) == IsLive()) return;
  if (isListed) {
    node.scene.physics.colliders.push_back(this);
  } else {
    std::erase(node.scene.physics.colliders, this);
  }
}

Shape Collider::Placed() const { return PlacedOn(node, shape); }

Trigger::Trigger(Node& node, LayerMask mask, std::vector<Shape> shapes)
    : Attachment(node), mask(mask), shapes(std::move(shapes)) {
  node.scene.physics.triggers.push_back(this);
}

Trigger::~Trigger() { std::erase(node.scene.physics.triggers, this); }

void Trigger::Report() {
  std::vector<Collider*> found;
  for (const Shape& shape : shapes) {
    for (Collider* collider : node.scene.physics.OverlapShape(PlacedOn(node, shape), mask)) {
      if (!Holds(found, collider)) found.push_back(collider);
    }
  }
  // `inside` is updated before any handler runs, and the loops use local lists, so a handler may
  // hide this trigger, which clears `inside`. A collider found by several shapes counts once, and
  // leaves only when it is outside all of them. One that was hidden is no longer found and is
  // reported as an exit.
  const std::vector<Collider*> before = std::exchange(inside, found);
  for (Collider* collider : before) {
    if (onExit && !Holds(found, collider)) onExit(*collider);
  }
  for (Collider* collider : found) {
    if (onEnter && !Holds(before, collider)) onEnter(*collider);
  }
}

std::vector<Collider*> Physics::OverlapShape(const Shape& shape, LayerMask mask) const {
  std::vector<Collider*> found;
  for (Collider* collider : colliders) {
    if ((MaskOf(collider->layer) & mask) != 0 && Overlap(collider->Placed(), shape)) {
      found.push_back(collider);
    }
  }
  return found;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) const {
  return OverlapShape(Shape::Circle(radius, centre), mask);
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask) const {
  const std::vector<Collider*> found = OverlapCircle(point, 0, mask);
  // `std::ranges::min` needs at least one element. On a tie it returns the first, the collider
  // listed earliest.
  if (found.empty()) return nullptr;
  return std::ranges::min(found, {}, [point](const Collider* collider) {
    return LengthSquared(collider->Placed().centre - point);
  });
}

void Physics::Step() {
  if (!bodies.empty()) {
    for (Body* body : bodies) body->PushChanges();
    dynamics->Step();
    for (Body* body : bodies) body->PullPose();
  }
  // Stands outside the test, so contacts still queued are delivered even when no body is left.
  DeliverContacts();
  // By index, since a handler may add triggers.
  for (std::size_t index = 0; index < triggers.size(); ++index) {
    if (triggers[index]->node.IsShown()) triggers[index]->Report();
  }
}

void Physics::DeliverContacts() {
  // By index and by value, since a handler that hides a body ends its contacts.
  for (std::size_t index = 0; index < dynamics->contacts.size(); ++index) {
    const ContactEvent event = dynamics->contacts[index];
    const auto tell = [&event](Body& body, Body& other, Vec2 velocity) {
      const auto& handler = event.isBeginning ? body.onContactBegin : body.onContactEnd;
      // A beginning needs both bodies live, but an end is still told to a live body whose partner
      // has been hidden. This is checked again for the second body, since the first one's handler
      // may have hidden either.
      const bool isStale = !body.IsLive() || (event.isBeginning && !other.IsLive());
      if (handler && !isStale) handler({other, velocity});
    };
    tell(*event.first, *event.second, event.relativeVelocity);
    tell(*event.second, *event.first, -event.relativeVelocity);
  }
  dynamics->contacts.clear();
}

void Physics::Interpolate(float share) {
  for (Body* body : bodies) body->Interpolate(share);
}

}  // namespace dw
