/*
 * Keeps text rendering the same from run to run in two ways: one shared set of cairo options for
 * drawing and measuring, and a generated fontconfig file that limits which fonts can be found. The
 * two do not depend on each other.
 */
#include "engine/text/FontSetup.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// Every caller gets the same object, so none may change or destroy it.
cairo_font_options_t* repeatableFontOptions() {
  // Made once and never freed: cairo copies options wherever they are applied.
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    return o;
  }();
  return options;
}

void useRepeatableFontOptions(cairo_t* cr) { cairo_set_font_options(cr, repeatableFontOptions()); }

bool setupPrivateFontconfig() {
  // Set only after success, so a failed call can be tried again and a later one writes nothing.
  static bool done = false;
  if (done) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec) / "toyphone-fontconfig";
  // A folder already there is no error.
  fs::create_directories(dir, ec);
  if (ec) return false;
  // One file per process, so parallel test runs never read a half-written one.
  fs::path conf = dir / ("fonts-" + std::to_string(getpid()) + ".conf");
  {
    std::ofstream out(conf);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
           "  <dir>/usr/share/fonts/opentype/comic-neue</dir>\n"
           "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
           "  <cachedir>"
        << (dir / "cache").string()
        << "</cachedir>\n"
           "  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
           "</fontconfig>\n";
    if (!out) return false;
  }
  // The last argument replaces a value already set in the environment.
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  done = true;
  return true;
}

}  // namespace engine
