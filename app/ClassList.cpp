#include "app/ClassList.h"

#include "parent/ParentClasses.h"
#include "promo/PromoClasses.h"
#include "shell/ShellClasses.h"
#include "shopping/ShoppingClasses.h"
#include "story/StoryClasses.h"
#include "workout/WorkoutClasses.h"

namespace app {

void registerAllClasses(engine::ClassRegistry& registry) {
  // The phone places the promotion's clips (the rate prompt, the banners), so they come first;
  // each game adds its line below.
  promo::registerPromoClasses(registry);
  shell::registerShellClasses(registry);
  parent::registerParentClasses(registry);
  story::registerStoryClasses(registry);
  shopping::registerShoppingClasses(registry);
  workout::registerWorkoutClasses(registry);
}

}  // namespace app
