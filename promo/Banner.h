#pragma once
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace promo {

// A cross-promotion banner: a still picture of another game (children `blink` and `frame` and
// the class's own) that opens the game's page when pressed. On entering frame 1 it stops its
// own timeline and every clip nested in it. The two families differ only in how the press
// opens the page: family 1 goes through addStat with its tag, family 2 opens it directly.
class Banner : public engine::MovieClip {
 public:
  // className names the art timeline and the config key promo.banner.<className> holding the
  // address; family is 1 or 2; tag is family 1's, unused.
  Banner(engine::Context& context, std::string className, int family, std::string tag);

  // Press on the banner: opens its page, the family's way.
  void iconLogoClickFunc(engine::Event& e);
  // Family 1's way to open an address; the tag is not used.
  void addStat(const std::string& address, const std::string& tag);

  // The page this banner opens (read from config at each press).
  std::string address() const;
  int family() const { return family_; }
  const std::string& tag() const { return tag_; }
  const std::string& className() const { return className_; }

 private:
  void frame1();
  std::string className_;
  int family_;
  std::string tag_;
  engine::Context& ctx_;
  engine::ConnectionSet own_;
};

// Stops clip and every clip nested in it, at the frames they show.
void stopAll(engine::DisplayObjectContainer& clip);

}  // namespace promo
