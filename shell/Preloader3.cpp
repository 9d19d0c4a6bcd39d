#include "shell/Preloader3.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"

namespace shell {

Preloader3::Preloader3() : engine::MovieClip(engine::Engine::current().art().timeline("LoadWin3")) {
  setVisible(false);
  addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event&) {
    auto* host = dynamic_cast<engine::MovieClip*>(parent());
    if (!parent()) return;
    auto keep = self();  // removing hands ownership back; stay alive to the end of this call
    parent()->removeChild(this);
    if (host) host->play();
  });
}

}  // namespace shell
