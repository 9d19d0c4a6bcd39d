#include "story/orvane/Main.h"

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"

namespace story::orvane {

void Main::rasterize_fnc(engine::DisplayObjectContainer& container) {
  engine::Rectangle bounds = container.getBounds(&container);
  const int width = static_cast<int>(bounds.width), height = static_cast<int>(bounds.height);
  if (width <= 0 || height <= 0) return;
  auto bitmap = std::make_shared<engine::BitmapData>(width, height, true, 0x00000000);
  bitmap->draw(container, engine::Matrix::translation(-bounds.x, -bounds.y));
  while (container.numChildren() > 0) container.removeChildAt(0);
  if (auto* sprite = dynamic_cast<engine::Sprite*>(&container)) sprite->graphics().clear();
  auto picture = std::make_shared<engine::Bitmap>(bitmap);
  picture->setX(bounds.x);
  picture->setY(bounds.y);
  container.addChild(picture);
}

}  // namespace story::orvane
