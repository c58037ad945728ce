#pragma once

#include "platform/drawing.h"

namespace dw {

// What a batch is painted with. A quad that shows its texture much reduced reads `half`.
struct TextureLevels {
  const Bitmap* full = nullptr;  // None: plain colour.
  const Bitmap* half = nullptr;
};

Bitmap Halved(const Bitmap& bitmap);

// Draws one batch as a graphics card would: two triangles to a quad, filtered bilinearly.
void Rasterise(const DrawList& frame, const DrawBatch& batch, TextureLevels levels, Bitmap& target);

}  // namespace dw
