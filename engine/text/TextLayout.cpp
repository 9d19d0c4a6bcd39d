/*
 * Measures and draws styled text with pango. Both ways go through makeLayout(), so the same style
 * and wrap width break into the same lines; measuring uses a small context of its own, drawing the
 * caller's. Pango counts in units of 1/PANGO_SCALE, so sizes are multiplied on the way in and
 * divided on the way out.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "engine/text/FontSetup.h"

namespace engine {

namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

LayoutPtr makeLayout(cairo_t* cr, const std::string& utf8, const TextStyle& style, double wrapWidth) {
  LayoutPtr layout(pango_cairo_create_layout(cr));
  // The same font options for measuring and drawing, so both agree at any transform.
  pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), repeatableFontOptions());
  // The layout already exists when its context's options change, so it has to be told to drop what
  // it worked out from the old ones.
  pango_layout_context_changed(layout.get());

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.font.c_str());
  // An absolute size is in device units rather than points, so the font resolution does not scale
  // it.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  // The layout has taken its own copy.
  pango_font_description_free(font);

  if (style.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes over the attribute, so only the list is released below; the layout holds its
    // own reference to that.
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(style.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_spacing(layout.get(), int(style.leading * PANGO_SCALE));
  pango_layout_set_alignment(layout.get(), style.align == TextStyle::Center  ? PANGO_ALIGN_CENTER
                                           : style.align == TextStyle::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
  // Zero or less leaves the width unset, and lines then break only where the text itself does.
  if (wrapWidth > 0) {
    pango_layout_set_width(layout.get(), int(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);  // words first, a too-long word by characters
  }
  pango_layout_set_text(layout.get(), utf8.data(), int(utf8.size()));
  return layout;
}

// A context for measuring only; text is laid out the same whatever it will be drawn on.
cairo_t* measuringContext() {
  static cairo_t* cr = [] {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* c = cairo_create(s);
    // The context holds its own reference to the surface, which lives on with it.
    cairo_surface_destroy(s);
    useRepeatableFontOptions(c);
    return c;
  }();
  return cr;
}

// Takes the logical rectangle, not the ink, so spaces and the full line height count. Fractions
// are kept.
Point logicalSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE};
}

}  // namespace

// The size leaves out the gutter that drawText() adds on each side. To get the line breaks of a
// wrapped box, pass its width less two gutters.
Point measureText(const std::string& utf8, const TextStyle& style, double wrapWidth) {
  LayoutPtr layout = makeLayout(measuringContext(), utf8, style, wrapWidth);
  return logicalSize(layout.get());
}

void drawText(cairo_t* cr, const std::string& utf8, const TextStyle& style, const TextBox& box) {
  if (box.width <= 0 || box.height <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, box.width, box.height);
  // Text that does not fit is cut at the box's edge; the restore at the end lifts the clip again.
  cairo_clip(cr);
  const double inner = std::max(0.0, box.width - 2 * kTextGutter);
  // At least 1 when wrapping, because 0 would turn it off in makeLayout(): a box narrower than its
  // gutters would then draw one long line.
  LayoutPtr layout = makeLayout(cr, utf8, style, box.wordWrap ? std::max(1.0, inner) : 0);
  double x = kTextGutter;
  if (!box.wordWrap && style.align != TextStyle::Left) {
    // Unwrapped, pango aligns lines against the longest one; move that block within the box.
    double spare = inner - logicalSize(layout.get()).x;
    x += style.align == TextStyle::Center ? spare / 2 : spare;
  }
  // The colour is packed as 0xRRGGBB: 0xFF8000 gives 1.0, about 0.5 and 0.
  cairo_set_source_rgb(cr, ((style.color >> 16) & 0xFF) / 255.0, ((style.color >> 8) & 0xFF) / 255.0,
                       (style.color & 0xFF) / 255.0);
  cairo_move_to(cr, x, kTextGutter);
  pango_cairo_show_layout(cr, layout.get());
  cairo_restore(cr);
}

}  // namespace engine
