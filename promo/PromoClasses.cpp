#include "promo/PromoClasses.h"

#include <memory>

#include "engine/device/ClassRegistry.h"
#include "promo/BannerClasses.h"
#include "promo/BannerPager.h"
#include "promo/Symbol109_37.h"
#include "promo/feedbackcopy_38.h"

namespace promo {

void registerPromoClasses(engine::ClassRegistry& registry) {
  registry.registerClass("feedbackcopy_38", [] { return std::make_shared<feedbackcopy_38>(); });
  registry.registerClass("Symbol109_37", [] { return std::make_shared<Symbol109_37>(); });
  registry.registerClass("BannerPager", [] { return std::make_shared<BannerPager>(); });
  registerBannerClasses(registry);
}

}  // namespace promo
