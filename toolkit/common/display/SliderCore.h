#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"

namespace toolkit {

// Where the two sliders differ.
struct SliderOptions {
  // The red band's opacity. The shopping game's band is solid; the workout game's (0.8) lets
  // the light line show through, so its band reads as a tint of the track.
  double bandAlpha = 1;
};

// The horizontal slider: a track with a red band and a round knob. A click on the track or a
// drag of the knob picks a share from 0 to 1 and hands it to the callback at once.
class SliderCore : public engine::Sprite {
 public:
  using Callback = std::function<void(double share)>;
  // Thickness in pixels of the track line and of the band.
  static constexpr unsigned _BANDWIDTH = 4;

  // func gets every new share; width and height in pixels; dark and light colours 0xRRGGBB.
  SliderCore(const SliderOptions& options, Callback func, unsigned width, unsigned height, uint32_t dark,
             uint32_t light);

  // The current share.
  double share() const { return _share; }
  // Rounds and stores the share and puts knob and band there at once, without calling back.
  void setShare(double value);

  // Below 0.01 gives 0, above 0.99 gives 1, anything else two decimals.
  static double roundShare(double value);
  // Rounded to two decimals, halves going up.
  static double trim(double value);

  // The track's length L in pixels, and the parts (for layouts and tests).
  unsigned sliderWidth() const { return _sliderWidth; }
  const std::shared_ptr<engine::Sprite>& knob() const { return _slider; }
  const std::shared_ptr<engine::Sprite>& track() const { return track_; }
  const std::shared_ptr<engine::Shape>& band() const { return _band; }

 private:
  void onClick(const engine::MouseEvent& e);
  void changeShare(double value);
  void onSliderDown();
  void onMouseMoves();
  void onSliderUp();
  double knobShare() const;

  Callback _func;
  double _share = 1;
  unsigned _sliderWidth = 0;
  std::shared_ptr<engine::Sprite> holder_;
  std::shared_ptr<engine::Sprite> track_;
  std::shared_ptr<engine::Sprite> _slider;
  std::shared_ptr<engine::Shape> _band;
  engine::ConnectionSet own_;  // listening on its parts
  engine::Connection moves_;
};

}  // namespace toolkit
