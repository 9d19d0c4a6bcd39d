/*
 * Supplies the shared burst code with this namespace's Glitter through the makeGlitter override.
 */
#include "toolkit/ru/effects/Flickering.h"

#include "toolkit/ru/effects/Glitter.h"

namespace ru::tolvanek {

std::shared_ptr<toolkit::GlitterCore> Flickering::makeGlitter() const { return std::make_shared<Glitter>(); }

}  // namespace ru::tolvanek
