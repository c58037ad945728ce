/*
 * Implements the platform's dynamics on Box2D. Box2DDynamics owns the world, creates bodies in it
 * and steps it; Box2D calls back when a contact begins or ends, and Record adds it to `contacts`
 * with the two owners. Box2DBody wraps one Box2D body, which starts disabled and without a shape:
 * Configure gives it one, and SetEnabled lets it take part. Angles are degrees outside and radians
 * inside.
 */
#include "backends/box2d/box2d_dynamics.h"

#include <box2d/box2d.h>

#include <optional>

namespace dw {
namespace {

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

class Box2DBody : public RigidBody {
 public:
  Box2DBody(b2World& world, Body& owner) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.enabled = false;
    definition.angularDamping = Box2DSettings::angularDamping;
    // A contact names Box2D's bodies, and this pointer leads Record back to the owner, which must
    // stay at its address while the body exists.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
    body = world.CreateBody(&definition);
  }
  // The world must still exist here, so bodies have to be destroyed before the dynamics that made
  // them.
  ~Box2DBody() override { body->GetWorld()->DestroyBody(body); }

  void Configure(const BodySettings& settings) override {
    // Keeping the fixture keeps its contacts.
    if (shape != settings.shape) SetShape(settings.shape);
    body->SetType(settings.freeze == Freeze::Everything ? b2_staticBody : b2_dynamicBody);
    body->SetFixedRotation(settings.freeze != Freeze::Nothing);
    body->SetGravityScale(settings.gravityScale);

    b2Fixture& fixture = *body->GetFixtureList();
    // Box2D takes a density, so the wanted mass is divided by the shape's mass at density 1. A
    // circle of radius 0.5 has about 0.785 there; for a mass of 2 the density becomes about 2.55.
    b2MassData atUnitDensity;
    fixture.GetShape()->ComputeMass(&atUnitDensity, 1);
    fixture.SetDensity(settings.mass / atUnitDensity.mass);
    // A new density does not reach the body's mass until this call.
    body->ResetMassData();
    body->SetAwake(true);
  }

  void SetEnabled(bool isOn) override {
    body->SetEnabled(isOn);
    // Enabling leaves the sleep state as it was, so a body that had fallen asleep would stay
    // still.
    if (isOn) body->SetAwake(true);
  }

  Pose GetPose() const override {
    return {FromBox2D(body->GetPosition()), body->GetAngle() / radiansPerDegree};
  }

  void SetPose(Pose pose) override {
    body->SetTransform(ToBox2D(pose.position), pose.rotation * radiansPerDegree);
    // SetTransform does not wake a body either; asleep, it could hang in the air at its new place.
    body->SetAwake(true);
  }

  Vec2 GetVelocity() const override { return FromBox2D(body->GetLinearVelocity()); }

  void SetVelocity(Vec2 velocity, float degreesPerSecond) override {
    body->SetLinearVelocity(ToBox2D(velocity));
    // A fixed rotation stops contacts and torques from turning the body, but an angular velocity
    // set by hand would still turn it.
    if (!body->IsFixedRotation()) body->SetAngularVelocity(degreesPerSecond * radiansPerDegree);
  }

  void AddForce(Vec2 force) override { body->ApplyForceToCenter(ToBox2D(force), true); }

 private:
  void SetShape(const Shape& value) {
    if (shape) body->DestroyFixture(body->GetFixtureList());
    shape = value;
    // The definition holds a mere pointer to the shape, so both kinds are declared outside the
    // branches. CreateFixture copies the shape, and they may end with this method. The density
    // stays 0 until Configure sets it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    definition.friction = Box2DSettings::friction;
    if (value.IsCircle()) {
      circle.m_p = ToBox2D(value.centre);
      circle.m_radius = value.radius;
      definition.shape = &circle;
    } else {
      box.SetAsBox(value.halfSize.x, value.halfSize.y, ToBox2D(value.centre), 0);
      definition.shape = &box;
    }
    body->CreateFixture(&definition);
  }

  b2Body* body;
  std::optional<Shape> shape;
};

class Box2DDynamics : public Dynamics, private b2ContactListener {
 public:
  Box2DDynamics() {
    world.SetContactListener(this);
    // The walls are far thicker than any body travels in a step, so nothing can tunnel.
    world.SetContinuousPhysics(false);
  }

  std::unique_ptr<RigidBody> CreateBody(Body& owner) override {
    return std::make_unique<Box2DBody>(world, owner);
  }

  void Step() override {
    world.Step(stepSeconds, Box2DSettings::velocityIterations, Box2DSettings::positionIterations);
  }

 private:
  void BeginContact(b2Contact* contact) override { Record(*contact, true); }
  void EndContact(b2Contact* contact) override { Record(*contact, false); }

  void Record(b2Contact& contact, bool isBeginning) {
    b2Body& first = *contact.GetFixtureA()->GetBody();
    b2Body& second = *contact.GetFixtureB()->GetBody();
    // Box2D forbids changes to the world during a step's callbacks, so the contact is just noted.
    // The velocity is that of the second body as seen from the first: with (1, 0) and (-2, 0) it
    // is (-3, 0).
    contacts.push_back({reinterpret_cast<Body*>(first.GetUserData().pointer),
                        reinterpret_cast<Body*>(second.GetUserData().pointer), isBeginning,
                        FromBox2D(second.GetLinearVelocity() - first.GetLinearVelocity())});
  }

  b2World world{{0, -Box2DSettings::gravity}};
};

}  // namespace

std::unique_ptr<Dynamics> CreateBox2DDynamics() { return std::make_unique<Box2DDynamics>(); }

}  // namespace dw
