#pragma once

namespace dw {

// The yardstick of the benchmarks: the real seconds that Box2D alone, set up as the game sets it
// up, takes over one step of a full well in which five balls are replaced every two seconds.
double BarePhysicsStepSeconds();

}  // namespace dw
