#include "shell/Preloader2.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"

namespace shell {

Preloader2::Preloader2() : engine::MovieClip(engine::Engine::current().art().timeline("PreloaderScreen")) {
  setVisible(false);
  addEventListener(engine::Event::ADDED, [this](engine::Event& e) {
    if (e.target() != this) return;  // an own child's "added" bubbling up
    auto* host = dynamic_cast<engine::MovieClip*>(parent());
    if (!parent()) return;
    auto keep = self();  // removing hands ownership back; stay alive to the end of this call
    parent()->removeChild(this);
    if (host) host->play();
  });
}

}  // namespace shell
