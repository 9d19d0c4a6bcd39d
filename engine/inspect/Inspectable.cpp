/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "engine/inspect/Inspectable.h"

namespace engine {

Inspectable::~Inspectable() = default;

}  // namespace engine
