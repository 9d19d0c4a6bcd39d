/*
 * Ties art symbol names to factories, each building a fresh shared object on the context it is
 * given; the names must match the art's symbols exactly, and the banners are added by their own
 * function.
 */
#include "promo/PromoClasses.h"

#include <memory>

#include "engine/device/ClassRegistry.h"
#include "promo/BannerClasses.h"
#include "promo/BannerPager.h"
#include "promo/Symbol109_37.h"
#include "promo/feedbackcopy_38.h"

namespace promo {

void registerPromoClasses(engine::ClassRegistry& registry) {
  registry.registerClass("feedbackcopy_38", [](engine::Context& c) { return std::make_shared<feedbackcopy_38>(c); });
  registry.registerClass("Symbol109_37", [](engine::Context& c) { return std::make_shared<Symbol109_37>(c); });
  registry.registerClass("BannerPager", [](engine::Context& c) { return std::make_shared<BannerPager>(c); });
  registerBannerClasses(registry);
}

}  // namespace promo
