#include "shell/PassThroughPreloader.h"

#include "engine/art/ArtLibrary.h"

namespace shell {

PassThroughPreloader::PassThroughPreloader(engine::Context& context, const std::string& symbol, const char* when)
    : engine::MovieClip(context, context.art().timeline(symbol)) {
  setVisible(false);
  own_ += addEventListener(when, [this](engine::Event& e) {
    if (e.target() != this) return;  // an own child's event bubbling up
    auto* host = dynamic_cast<engine::MovieClip*>(parent());
    if (!parent()) return;
    auto keep = self();  // removing hands ownership back; stay alive to the end of this call
    parent()->removeChild(this);
    if (host) host->play();
  });
}

}  // namespace shell
