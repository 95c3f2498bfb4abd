// SPDX-License-Identifier: MIT
#include "ear/sink_recorder.h"

#include "ear/graph_recorder.h"
#include "ear/monitor_recorder.h"

namespace zw::bench {

std::unique_ptr<SinkRecorder> record_sink(const std::string& sink, bool pipewire) {
  if (pipewire) return std::make_unique<GraphRecorder>(sink);
  return std::make_unique<MonitorRecorder>(sink + ".monitor");
}

}  // namespace zw::bench
