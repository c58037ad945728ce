/*
 * Keeps a node and its rigid body in step. The setters note their values in `settings`, and
 * `Configure` passes these on when they differ from the last ones sent. `PushChanges` carries a
 * moved node to the rigid body, `PullPose` brings the simulated pose back, and `Interpolate` works
 * out how far the drawn node lags behind.
 */
#include "platform/physics.h"
#include "platform/scene.h"

namespace dw {

Body::Body(Node& node, int layer, Shape shape, Freeze freeze)
    : Collider(node, layer, shape),
      rigid(node.scene.physics.dynamics->CreateBody(*this)),
      settings{shape, freeze} {
  // The base constructor cannot reach this override, so a body that is live from the start is
  // entered here.
  Body::OnShownChanged();
}

Body::~Body() {
  Physics& physics = node.scene.physics;
  rigid.reset();
  std::erase(physics.bodies, this);
  // Contacts still waiting may name this body and would otherwise point to a destroyed one.
  std::erase_if(physics.dynamics->contacts, [this](const ContactEvent& event) {
    return event.first == this || event.second == this;
  });
}

void Body::SetShape(Shape value) {
  Collider::SetShape(value);
  settings.shape = value;
}

void Body::SetFreeze(Freeze freeze) { settings.freeze = freeze; }

void Body::SetMass(float mass) { settings.mass = mass; }

void Body::SetGravityScale(float gravityScale) { settings.gravityScale = gravityScale; }

void Body::SetVelocity(Vec2 velocity, float degreesPerSecond) {
  Configure();
  rigid->SetVelocity(velocity, degreesPerSecond);
}

void Body::AddForce(Vec2 force) {
  Configure();
  rigid->AddForce(force);
}

// Coming into play waits for the next step, so that the body enters where its user then put it.
void Body::OnShownChanged() {
  Collider::OnShownChanged();
  if (std::exchange(isSimulated, IsLive()) == IsLive()) return;
  if (isSimulated) {
    node.scene.physics.bodies.push_back(this);
    return;
  }
  std::erase(node.scene.physics.bodies, this);
  if (std::exchange(isInSolver, false)) rigid->SetEnabled(false);
  // Leaving takes effect at once, and with both poses equal no lag is left in the drawing.
  previousPose = pose;
  Interpolate(1);
}

void Body::Configure() {
  if (configured == settings) return;
  configured = settings;
  rigid->Configure(settings);
}

void Body::PushChanges() {
  Configure();
  if (const Pose wanted{node.position, node.rotation}; wanted != pose) {
    pose = wanted;
    rigid->SetPose(pose);
  }
  if (!std::exchange(isInSolver, true)) rigid->SetEnabled(true);
}

void Body::PullPose() {
  previousPose = pose;
  if (settings.freeze == Freeze::Everything) return;
  pose = rigid->GetPose();
  node.position = pose.position;
  node.rotation = pose.rotation;
}

void Body::Interpolate(float share) {
  // A node that was put somewhere since the last step is drawn right there.
  const float lag = node.position == pose.position ? 1 - share : 0;
  // On the way from x = 10 to 14, a share of 0.25 gives a lag of (10 - 14) * 0.75 = -3, which puts
  // the drawn node at 11.
  node.positionLag = (previousPose.position - pose.position) * lag;
  node.rotationLag = (previousPose.rotation - pose.rotation) * lag;
}

}  // namespace dw
