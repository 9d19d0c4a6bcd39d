#pragma once
#include <string>

#include "engine/events/Event.h"

namespace shell {

// A status report of the video-advertising client: a level naming who reports, and a code
// text such as "AdStarted", "AdFinished|true" or "AdAvailabilityChange|true".
class VideoAdEvent : public engine::Event {
 public:
  // The type of every status event.
  static constexpr const char* STATUS = "videoAdStatus";

  VideoAdEvent(std::string level, std::string code)
      : engine::Event(STATUS), level_(std::move(level)), code_(std::move(code)) {}

  // Who reports: VideoAdClient::LEVEL for the client's own reports.
  const std::string& level() const { return level_; }
  // What happened; fields are separated by "|".
  const std::string& code() const { return code_; }

 private:
  std::string level_, code_;
};

}  // namespace shell
