/*
 * Builds the stack of layers a hosted game draws in; each layer lies above those added before it.
 * _openCanvasFunc has to run first, because the overlay and the fade plane are both added to the
 * _container it creates.
 */
#include "toolkit/hosting/HostedGame.h"

namespace toolkit {

std::shared_ptr<engine::Sprite> HostedGame::_canvasPlaneFunc() {
  auto s = std::make_shared<engine::Sprite>();
  s->graphics().beginFill(_BGCOLOR);
  s->graphics().drawRect(0, 0, _CWIDTH, _CHEIGHT);
  s->graphics().endFill();
  return s;
}

void HostedGame::_openCanvasFunc() {
  _container = std::make_shared<engine::Sprite>();
  _container->setName("content");
  addChild(_container);
  _mask = _canvasPlaneFunc();
  addChild(_mask);
  _container->setMask(_mask);
  _main = _canvasPlaneFunc();
  _main->setName("_main");
  _container->addChild(_main);
}

void HostedGame::_addOverlayFunc() {
  _before = std::make_shared<engine::Sprite>();
  _before->setName("_before");
  _before->setMouseEnabled(false);
  _before->setMouseChildren(false);
  _container->addChild(_before);
}

void HostedGame::_addFadePlaneFunc() {
  _shadowScreen = _canvasPlaneFunc();
  _shadowScreen->setName("_shadowScreen");
  _shadowScreen->setMouseEnabled(false);
  _shadowScreen->setMouseChildren(false);
  _container->addChild(_shadowScreen);
}

// Each removal shifts the remaining children down to index 0, so the loop asks for the count
// again; a rising index would skip every second child.
void HostedGame::_clearContFunc(engine::DisplayObjectContainer& container) {
  while (container.numChildren() > 0) container.removeChildAt(0);
}

}  // namespace toolkit
