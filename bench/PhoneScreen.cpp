/*
 * Holds an engine with a phone on its stage and drives it by script or by dotted path. A failed
 * script or an unknown path becomes an exception, so a caller never goes on from the wrong screen.
 */
#include "bench/PhoneScreen.h"

#include <sstream>
#include <stdexcept>

#include "bench/PhoneAssets.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/driver/ScriptDriver.h"
#include "shell/ads/AdCounts.h"

namespace bench {

PhoneScreen::PhoneScreen(bool ads) : engine_(phoneAssets()) {
  phone_ = std::dynamic_pointer_cast<engine::MovieClip>(startPhone(engine_, ads));
}

void PhoneScreen::play(const std::string& script) {
  engine::ScriptDriver driver(engine_, phone_);
  shell::registerAdProbes(driver.probes());
  std::istringstream in(script);
  std::ostringstream out, err;
  if (driver.run(in, out, err) != 0) throw std::runtime_error("the road to the screen failed: " + err.str());
}

engine::Point PhoneScreen::pointFor(const std::string& path) {
  engine::ScriptDriver driver(engine_, phone_);
  // find throws rather than return null, so its result can be dereferenced here.
  return driver.pointFor(*find(path));
}

std::shared_ptr<engine::DisplayObject> PhoneScreen::find(const std::string& path) const {
  std::shared_ptr<engine::DisplayObject> at = phone_;
  std::istringstream names(path);
  std::string name;
  // Goes down one name at a time: "phone.base" looks for phone, then for base inside it. A missing
  // child, or a step below something that is no container, ends the walk with null.
  while (at && std::getline(names, name, '.')) {
    auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(at);
    at = container ? container->getChildByName(name) : nullptr;
  }
  if (!at) throw std::runtime_error("the phone has no " + path);
  return at;
}

}  // namespace bench
