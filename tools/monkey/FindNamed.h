#pragma once
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"

namespace monkey {

// The first object named name below at, depth first, or null.
std::shared_ptr<engine::DisplayObject> findNamed(const std::shared_ptr<engine::DisplayObject>& at,
                                                 const std::string& name);

}  // namespace monkey
