#pragma once

#include <memory>

#include "platform/text.h"

namespace dw {

class GlyphCache;
class Paragraph;

// Sets text in the installed fonts. Glyphs are rasterised once and shared by all texts, so a
// changing number costs a shaping and no memory.
class PangoTypesetter : public Typesetter {
 public:
  PangoTypesetter();
  ~PangoTypesetter() override;

  TextLayout Layout(const TextRequest& request) override;
  int Generation() const override;

 private:
  float ShrinkToFit(const TextStyle& style, Vec2 room);
  std::vector<GlyphQuad> Quads(const TextRequest& request, float size, float roomWidth);

  std::unique_ptr<Paragraph> paragraph;
  std::unique_ptr<GlyphCache> glyphs;
};

}  // namespace dw
