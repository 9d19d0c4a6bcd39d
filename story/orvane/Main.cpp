#include "story/orvane/Main.h"

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Picture.h"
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
  // Unsmoothed: at the story's own scale, turned by quarter turns, pixels land on pixels, and the
  // renderer then takes its fast path.
  auto picture = std::make_shared<engine::Bitmap>(bitmap, false);
  picture->setX(bounds.x);
  picture->setY(bounds.y);
  container.addChild(picture);
  // Kept as a layer in the screen's own axes, so a turned host paints it as a plain copy.
  container.setCacheAsBitmap(true);
}

void Main::keepPicturesAsLayers(engine::DisplayObject& obj) {
  if (auto* picture = dynamic_cast<engine::Picture*>(&obj)) return picture->setCacheAsBitmap(true);
  if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&obj))
    for (const auto& child : c->children()) keepPicturesAsLayers(*child);
}

}  // namespace story::orvane
