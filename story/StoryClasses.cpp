/*
 * Fills the registry with factories that build a new object per call, so art symbols placed by
 * name become the story's own classes. Most need nothing but the context; the preloader is also
 * handed the sound settings, which are shared between visits.
 */
#include "story/StoryClasses.h"

#include "engine/device/ClassRegistry.h"
#include "story/Candle_anim.h"
#include "story/Menu_scr.h"
#include "story/Palanquin_anim.h"
#include "story/Play_btn.h"
#include "story/Preloader1.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Hint_btn.h"
#include "story/orvane/MoreGames_btn.h"
#include "story/orvane/Sound_btn.h"

namespace story {

namespace {
template <class T>
void add(engine::ClassRegistry& registry, const char* name) {
  // The name is the key a symbol is created by, so it must match the art's spelling exactly.
  registry.registerClass(name, [](engine::Context& c) { return std::make_shared<T>(c); });
}
}  // namespace

void registerStoryClasses(engine::ClassRegistry& registry) {
  // The registration lives as long as its engine, past every visit: it holds the sound's
  // switches that the next visit keeps.
  auto persisting = std::make_shared<orvane::SndPersisting>();
  // The lambda's copy of the pointer keeps the settings alive after this function returns, and
  // successive preloaders get the same object.
  registry.registerClass("Preloader1",
                         [persisting](engine::Context& c) { return std::make_shared<Preloader1>(c, persisting); });
  add<Menu_scr>(registry, "Menu_scr");
  add<Play_btn>(registry, "Play_btn");
  add<Palanquin_anim>(registry, "Palanquin_anim");
  add<Candle_anim>(registry, "Candle_anim");
  add<orvane::Cursor>(registry, "Cursor");
  add<orvane::Hint_btn>(registry, "Hint_btn");
  add<orvane::Sound_btn>(registry, "Sound_btn");
  add<orvane::MoreGames_btn>(registry, "MoreGames_btn");
}

}  // namespace story
