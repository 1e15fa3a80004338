/*
 * Holds each chart's last frame for partial redraws and turns recorded steps into a slower
 * revision count.
 */
#include "graphs/ExperimentGraph.h"

namespace partivo {

ChartFrame* ExperimentGraph::LastFrame(int i, bool whole) const {
    ChartFrame& frame = frames_[static_cast<std::size_t>(i)];
    if (whole) frame = {};
    return &frame;
}

void ExperimentGraph::Recorded() {
    if (++steps_ % kStepsPerDrawing == 0) Changed();
}

}  // namespace partivo
