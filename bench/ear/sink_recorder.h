// SPDX-License-Identifier: MIT
#pragma once
// Records what a sound server's sink plays, as it plays it.
#include <memory>
#include <string>

#include "ear/recording.h"

namespace zw::bench {

class SinkRecorder {
 public:
  virtual ~SinkRecorder() = default;
  // What has been recorded so far.
  virtual Recording recording() const = 0;
};

// Records the sink (its name, "zw_null") of the server running: through
// PipeWire's own graph when `pipewire`, else through PulseAudio's monitor.
// Throws std::runtime_error when the server refuses.
std::unique_ptr<SinkRecorder> record_sink(const std::string& sink, bool pipewire);

}  // namespace zw::bench
