#pragma once
#include "toolkit/common/timeline/TimelineControl.h"

namespace ru3::tolvanek {

// The workout game's controller: one run, started by the constructor.
inline constexpr toolkit::TimelineOptions kWorkoutTimeline{.use = toolkit::ControllerUse::OneShot};
using TimelineControl = toolkit::TimelineControl<kWorkoutTimeline>;

}  // namespace ru3::tolvanek
