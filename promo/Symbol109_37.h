#pragma once
#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace promo {

// The publisher's social-page button: a press opens the page (config social.page). Built on
// the art's timeline of the same name.
class Symbol109_37 : public engine::MovieClip {
 public:
  explicit Symbol109_37(engine::Context& context);
  // The address a press opens.
  std::string pageAddress() const;

 private:
  void frame1();
  void openPage(engine::Event& e);
  engine::Context& ctx_;
  engine::ConnectionSet own_;
};

}  // namespace promo
