#pragma once

namespace engine {
class ClassRegistry;
}

namespace promo {

// Registers the promotion's code classes over their art symbols: the rate prompt
// feedbackcopy_38, the social button Symbol109_37, the twenty banners and BannerPager.
// Call it after the art's symbols are registered.
void registerPromoClasses(engine::ClassRegistry& registry);

}  // namespace promo
