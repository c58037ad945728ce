#pragma once

#include <memory>

#include "platform/dynamics.h"

namespace dw {

// The measures of the solver, in world units and seconds. Nothing bounces: the guided lessons
// count on balls coming to rest where they fall.
namespace Box2DSettings {
constexpr float gravity = 9.81f;
constexpr float friction = 0.1f;
constexpr float angularDamping = 0.8f;  // Lets a ball stop spinning, so that the pile can sleep.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
}  // namespace Box2DSettings

std::unique_ptr<Dynamics> CreateBox2DDynamics();

}  // namespace dw
