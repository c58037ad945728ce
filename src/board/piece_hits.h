#pragma once

namespace dw {

class Ball;
class Well;

// What a blast and the hammer both do to the pieces that outlast a single hit.

// Wears down the lock of a jail; a saucer, a time bomb or a jail at its lowest lock takes `damage`.
void StrikeSaucer(Well& well, Ball& ball, int damage);
// Wears down the chain length that a reaper asks for, and from then on opens its locks.
void StrikeReaper(Well& well, Ball& ball);

}  // namespace dw
