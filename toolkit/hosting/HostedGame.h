#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"

namespace toolkit {

// The frame of a game the phone hosts: a canvas of _CWIDTH × _CHEIGHT, seen only through its
// mask, in which the game's layers stand from the bottom: the screens (_main, a plane of
// _BGCOLOR), what the game puts above them (its sound control, a pointer), the overlay for
// effects (_before) and, on top, the plane that fades between screens (_shadowScreen). The
// overlay and the fade plane take no press: every press goes through them to what lies below.
//
// A game builds its frame in that order when it first stands on the stage: _openCanvasFunc,
// its own layers, _addOverlayFunc, its own again, _addFadePlaneFunc.
class HostedGame : public engine::Sprite {
 public:
  static constexpr int _CWIDTH = 640;
  static constexpr int _CHEIGHT = 480;
  static constexpr int _INDENT = 10;  // the controls' margin from the canvas's edges
  static constexpr uint32_t _BGCOLOR = 0xFFFFFF;
  static constexpr double _DELAY = 1;  // seconds: a fade, a slide, most start delays

  // A plane of the canvas's size in _BGCOLOR.
  static std::shared_ptr<engine::Sprite> _canvasPlaneFunc();

 protected:
  // The canvas: _container ("content") masked by _mask, and _main in it.
  void _openCanvasFunc();
  // The overlay, above what _container holds so far.
  void _addOverlayFunc();
  // The fade plane, above everything, opaque: the game fades it out to show its first screen.
  void _addFadePlaneFunc();
  // Takes every child out of container, the first first.
  static void _clearContFunc(engine::DisplayObjectContainer& container);

  std::shared_ptr<engine::Sprite> _container;
  std::shared_ptr<engine::Sprite> _mask;
  std::shared_ptr<engine::Sprite> _main;
  std::shared_ptr<engine::Sprite> _before;
  std::shared_ptr<engine::Sprite> _shadowScreen;
};

}  // namespace toolkit
