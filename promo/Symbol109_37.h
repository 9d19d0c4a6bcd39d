#pragma once
#include "engine/display/MovieClip.h"

namespace promo {

// The publisher's social-page button: a press opens the page (config social.page). Built on
// the art's timeline of the same name.
class Symbol109_37 : public engine::MovieClip {
 public:
  Symbol109_37();
  // The address a press opens.
  static std::string pageAddress();

 private:
  void frame1();
  bool wired_ = false;
};

}  // namespace promo
