/*
 * Hands the clip to a shared run object and starts that run toward the target while the
 * constructor is working.
 */
#include "toolkit/ru3/timeline/TimelineControl.h"

namespace ru3::tolvanek {

TimelineControl::TimelineControl(std::shared_ptr<engine::MovieClip> clip, const FrameTarget& target, uint32_t speed,
                                 ArrivalCallback callback)
    : run_(std::make_shared<toolkit::TimelineRun>(std::move(clip))) {
  run_->start(target, speed, std::move(callback));
}

}  // namespace ru3::tolvanek
