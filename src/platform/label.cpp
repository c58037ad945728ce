/*
 * Keeps a text's layout until the text, style, language, pixel scale or glyph generation changes,
 * and draws its quads scaled from canvas units to the node's.
 */
#include "platform/label.h"

#include "platform/engine.h"

namespace dw {

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  laidOutFor.reset();
}

void Label::SetStyle(const TextStyle& value) {
  style = value;
  laidOutFor.reset();
}

// No reset is needed, because Layout() compares the language itself.
void Label::SetLanguage(std::string_view tag) { language = tag; }

const TextLayout& Label::Layout() {
  Typesetter& typesetter = scene.engine.devices.typesetter;
  Circumstances now{language.empty() ? scene.language : language, scene.screen.PixelScale(),
                    typesetter.Generation()};
  if (laidOutFor != now) {
    layout = typesetter.Layout({text, style, box, now.language, now.pixelScale});
    // Laying out may itself raise the generation; keeping the earlier number would force another
    // layout next time.
    now.generation = typesetter.Generation();
    laidOutFor = std::move(now);
  }
  return layout;
}

void Label::Draw(Painter& painter) {
  if (text.empty()) return;
  const Transform toUnits = Transform::From({}, 0, Uniform(UnitsPerCanvasUnit()));
  for (const GlyphQuad& glyph : Layout().quads) {
    const Color ink = glyph.isStroke ? style.strokeColor : style.color;
    painter.Quad(glyph.texture, glyph.rect, glyph.uv, ink, Blend::Alpha, toUnits);
  }
}

}  // namespace dw
