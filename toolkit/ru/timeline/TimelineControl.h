#pragma once
#include "toolkit/common/timeline/TimelineControl.h"

namespace ru::tolvanek {

// The shopping game's controller: runs started with goTo, cancelled by stop and play.
inline constexpr toolkit::TimelineOptions kShoppingTimeline{.use = toolkit::ControllerUse::Reusable};
using TimelineControl = toolkit::TimelineControl<kShoppingTimeline>;

}  // namespace ru::tolvanek
