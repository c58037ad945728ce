/*
 * Shapes text with Pango at one fixed font size and reports extents and glyph positions in ems.
 * Set loads a text with the fonts and line pitch of its language, Wrap may then limit its width,
 * and Size and Place read the lines that result. A single PangoLayout carries the state between
 * these calls, so a new Set discards both the text and the wrapping of the one before.
 */
#include "backends/pango/paragraph.h"

#include <algorithm>
#include <array>
#include <string>

#include "backends/pango/glyph_cache.h"

namespace dw {
namespace {

// With 1024 Pango units to a point this is 64 * 1024 = 65536; dividing a length from Pango by it
// gives ems.
constexpr float unitsPerEm = GlyphCache::fontSize * PANGO_SCALE;
constexpr float capitalHeight = 0.73f;  // Capitals are centred on their line.

// What a language needs beyond the house font.
struct Script {
  std::string_view language;
  const char* locale;
  // Ends in a comma where it is not empty, because it is joined directly to the common families.
  const char* firstFamily = "";
  float linePitch = 1.22f;
  bool breaksOnlyAtSpaces = false;
};

constexpr Script latin{"en", "en"};
constexpr std::array scripts = {
    Script{"ko", "ko", "Noto Sans CJK KR,", 1.26f, true},
    Script{"zh-Hans", "zh-cn", "Noto Sans CJK SC,", 1.26f},
    Script{"zh-Hant", "zh-tw", "Noto Sans CJK TC,", 1.26f},
    Script{"ja", "ja", "", 1.26f},
    Script{"ru", "ru", "Noto Sans,"},
    Script{"vi", "vi", "", 1.3f},
    Script{"th", "th", "", 1.4f},
    Script{"ar", "ar", "", 1.45f},
    Script{"hi", "hi", "", 1.38f},
};
constexpr const char* families =
    "M PLUS 2,Noto Sans Thai,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans,Noto Sans CJK JP";

// Numbers and other plain texts look the same in every language.
const Script& ScriptOf(std::string_view text, std::string_view language) {
  // In UTF-8 every character beyond ASCII has only bytes from 0x80 up. An empty text counts as
  // plain too, and a language that is not in the table falls back on the same entry.
  if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) return latin;
  const auto script = std::ranges::find(scripts, language, &Script::language);
  return script == scripts.end() ? latin : *script;
}

// Forbids breaks inside each run between spaces or line feeds. The offsets are in bytes: "ab cd"
// gives the ranges 0 to 2 and 3 to 5.
void KeepWordsWhole(std::string_view text, PangoAttrList* attributes) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = start;
    whole->end_index = end;
    // The list takes ownership of the attribute, so it is not freed here.
    pango_attr_list_insert(attributes, whole);
    start = end + 1;
  }
}

PangoLayout* NewLayout() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting and rounding would tie the advances to whole pixels at this one size; without them the
  // measures can be scaled to any other.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
  PangoLayout* layout = pango_layout_new(context);
  // The layout holds its own reference to the context.
  g_object_unref(context);
  return layout;
}

float Width(PangoLayoutLine* line) {
  int units = 0;
  for (GSList* run = line->runs; run; run = run->next) {
    units += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
  }
  return units / unitsPerEm;
}

// Skipped glyphs still move the pen, so blanks keep their width. The font pointers are borrowed
// from the layout's runs, without a reference of their own.
void PlaceLine(PangoLayoutLine* line, Vec2 pen, std::vector<Paragraph::Glyph>& placed) {
  for (GSList* link = line->runs; link; link = link->next) {
    const auto* run = static_cast<PangoGlyphItem*>(link->data);
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = run->glyphs->glyphs[i];
      // Pango's y runs down and ours runs up, hence the minus.
      const Vec2 offset{info.geometry.x_offset / unitsPerEm, -info.geometry.y_offset / unitsPerEm};
      if (info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
        placed.push_back({run->item->analysis.font, info.glyph, pen + offset});
      }
      pen.x += info.geometry.width / unitsPerEm;
    }
  }
}

}  // namespace

Paragraph::Paragraph() : layout(NewLayout()) {}

void Paragraph::Set(std::string_view text, std::string_view language) {
  const Script& script = ScriptOf(text, language);
  linePitch = script.linePitch;

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, (std::string(script.firstFamily) + families).c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_ULTRABOLD);
  pango_font_description_set_absolute_size(font, unitsPerEm);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  PangoAttrList* attributes = pango_attr_list_new();
  if (script.breaksOnlyAtSpaces) KeepWordsWhole(text, attributes);
  // Set even when the list is empty, or the previous text's ranges would stay in force.
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);

  PangoContext* context = pango_layout_get_context(layout);
  pango_context_set_language(context, pango_language_from_string(script.locale));
  // A view need not end in a zero, so its length is passed along; an empty one may have a null
  // pointer.
  pango_layout_set_text(layout, text.empty() ? "" : text.data(), static_cast<int>(text.size()));
  // A width of -1 means no wrapping, which is also how Place tells whether Wrap was called.
  pango_layout_set_width(layout, -1);
}

void Paragraph::Wrap(float width) {
  // Clamped at zero, since a negative width would switch wrapping off.
  pango_layout_set_width(layout, static_cast<int>(std::max(width, 0.0f) * unitsPerEm));
}

Vec2 Paragraph::Size() const {
  // The first line adds 1 em and each further one a pitch: three lines at 1.22 make 3.44.
  Vec2 size{0, 1 - linePitch};
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    size = {std::max(size.x, Width(static_cast<PangoLayoutLine*>(line->data))), size.y + linePitch};
  }
  return size;
}

std::vector<Paragraph::Glyph> Paragraph::Place(float boxWidth, Align align) const {
  const bool isWrapped = pango_layout_get_width(layout) >= 0;
  const float side = align == Align::Left ? -1 : align == Align::Right ? 1 : 0;
  std::vector<Glyph> placed;
  // Centres the block from the top of the first capitals to the last baseline. One line gives (1 -
  // 1 - 0.73) / 2 = -0.365, so its capitals reach from -0.365 to 0.365.
  float baseline = (Size().y - 1 - capitalHeight) / 2;
  for (GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
    auto* line = static_cast<PangoLayoutLine*>(link->data);
    const bool isMirrored = isWrapped && line->resolved_dir == PANGO_DIRECTION_RTL;
    const float width = Width(line);
    // In a box of 10, a line of 4 aligned left has its centre at -3 and so starts at -5, the left
    // edge.
    const float centre = (isMirrored ? -side : side) * (boxWidth - width) / 2;
    PlaceLine(line, {centre - width / 2, baseline}, placed);
    baseline -= linePitch;
  }
  return placed;
}

}  // namespace dw
