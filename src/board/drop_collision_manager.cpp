/*
 * A fixed box in the wall layer that sifts physics contacts and passes the drops among them to the
 * listener given at construction.
 */
#include "board/drop_collision_manager.h"

#include "board/ball.h"
#include "board/well_scene.h"
#include "platform/physics.h"

namespace dw {

DropCollisionManager::DropCollisionManager(Node& parent, Vec2 size, Listener listener)
    : Node(parent), listener(std::move(listener)) {
  Body& body = Attach<Body>(WellScene::wallLayer, Shape::Box(size), Freeze::Everything);
  body.onContactBegin = [this](const Contact& contact) { Report(contact, true); };
  body.onContactEnd = [this](const Contact& contact) { Report(contact, false); };
}

void DropCollisionManager::Report(const Contact& contact, bool isTouching) const {
  // The cast below is unchecked, so whatever has a body in this layer must be a Ball.
  if (contact.other.layer != Ball::bodyLayer) return;
  auto& ball = static_cast<Ball&>(contact.other.node);
  if (ball.BallType() == BallType::Drop) listener(ball, isTouching);
}

}  // namespace dw
