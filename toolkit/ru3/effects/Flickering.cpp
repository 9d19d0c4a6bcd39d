/*
 * Supplies the shared burst code with this namespace's Glitter through the makeGlitter override.
 */
#include "toolkit/ru3/effects/Flickering.h"

#include "toolkit/ru3/effects/Glitter.h"

namespace ru3::tolvanek {

std::shared_ptr<toolkit::GlitterCore> Flickering::makeGlitter() const { return std::make_shared<Glitter>(); }

}  // namespace ru3::tolvanek
