#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "toolkit/ru/display/MySlider.h"
#include "toolkit/ru/effects/BlinkEffect.h"
#include "toolkit/ru/effects/Flickering.h"
#include "toolkit/ru/sound/MySoundManager.h"
#include "toolkit/ru/timeline/TimelineControl.h"
#include "toolkit/ru3/display/MySlider.h"
#include "toolkit/ru3/effects/BlinkEffect.h"
#include "toolkit/ru3/effects/Flickering.h"
#include "toolkit/ru3/sound/MySoundManager.h"
#include "toolkit/ru3/timeline/TimelineControl.h"

// The table the toolkit's tests run on: one row per face, its classes and what it does
// differently from the other.

template <class Timeline, class SoundManager, class Slider, class Burst, class Particle>
struct FaceClasses {
  using TimelineControl = Timeline;
  using MySoundManager = SoundManager;
  using MySlider = Slider;
  using Flickering = Burst;
  using Glitter = Particle;
};

// The shopping game's face.
struct Shopping : FaceClasses<ru::tolvanek::TimelineControl, ru::tolvanek::MySoundManager, ru::tolvanek::MySlider,
                              ru::tolvanek::Flickering, ru::tolvanek::Glitter> {
  // Starts a run the way this face does: a controller, then goTo.
  static TimelineControl run(std::shared_ptr<engine::MovieClip> clip, const toolkit::FrameTarget& target,
                             uint32_t speed, toolkit::ArrivalCallback callback) {
    TimelineControl c(std::move(clip));
    c.goTo(target, speed, std::move(callback));
    return c;
  }

  static constexpr double kFullLife = 1;          // a particle's life at birth
  static constexpr bool kClicksAreStored = true;  // the mute button's result goes to the record
  static constexpr bool kSlidesOutAtOnce = true;
  static constexpr bool kKeyedByName = false;
  static constexpr bool kButtonIsLit = true;  // the drawn button paints its own square
  // The level a click brings back after the slider went from 0.46 to 0.
  static constexpr double kClickAfterSliderAtZero = 1;
};

// The workout game's face.
struct Workout : FaceClasses<ru3::tolvanek::TimelineControl, ru3::tolvanek::MySoundManager, ru3::tolvanek::MySlider,
                             ru3::tolvanek::Flickering, ru3::tolvanek::Glitter> {
  // Starts a run the way this face does: the constructor.
  static TimelineControl run(std::shared_ptr<engine::MovieClip> clip, const toolkit::FrameTarget& target,
                             uint32_t speed, toolkit::ArrivalCallback callback) {
    return TimelineControl(std::move(clip), target, speed, std::move(callback));
  }

  static constexpr double kFullLife = 100;
  static constexpr bool kClicksAreStored = false;
  static constexpr bool kSlidesOutAtOnce = false;
  static constexpr bool kKeyedByName = true;
  static constexpr bool kButtonIsLit = false;
  static constexpr double kClickAfterSliderAtZero = 0.46;
};

using Faces = ::testing::Types<Shopping, Workout>;

struct FaceNames {
  template <class F>
  static std::string GetName(int) {
    return std::is_same_v<F, Shopping> ? "Shopping" : "Workout";
  }
};
