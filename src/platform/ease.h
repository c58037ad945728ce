#pragma once

namespace dw {

// The pace of a movement. `Back` overshoots its end a little and settles.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic };

// The share of the way that is done after the share `t` of the time.
float Eased(Ease ease, float t);

}  // namespace dw
