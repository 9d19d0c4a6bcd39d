/*
 * Gives the script-facing interface's virtual destructor its single out-of-line definition.
 */
#include "engine/driver/Inspectable.h"

namespace engine {

Inspectable::~Inspectable() = default;

}  // namespace engine
