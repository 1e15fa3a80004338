/*
 * Counts finished steps and reports them with the time taken and an estimate of the rest. Advance
 * prints once its deadline has passed and then sets the next one from the current time, so a slow
 * stretch brings one line, not several.
 */
#include "tools/render/Progress.h"

#include <chrono>
#include <cmath>

namespace partivo::render {

double Progress::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Progress::Progress(std::int64_t totalSteps, std::ostream* out, Clock clock)
    : total_(totalSteps), out_(out), clock_(std::move(clock)) {
    start_ = clock_ ? clock_() : 0.0;
    next_ = start_ + kQuietSeconds;
}

void Progress::Advance(std::int64_t steps) {
    done_ += steps;
    if (!out_ || !clock_) return;
    const double now = clock_();
    if (now < next_) return;
    next_ = now + kEverySeconds;
    Line("");
}

void Progress::Finish() {
    // spoke_ implies that Advance found a stream and a clock, which Line uses unchecked.
    if (spoke_) Line(" done");
}

void Progress::Line(const char* what) {
    const double elapsed = clock_() - start_;
    *out_ << "partivo-render: " << done_ << " of " << total_ << " steps" << what << ", "
          << std::lround(elapsed) << " s";
    // 250 of 1000 steps in 10 s leave 10 * 750 / 250 = 30 s; zero steps would divide by zero.
    if (done_ > 0 && done_ < total_) {
        const double left =
            elapsed * static_cast<double>(total_ - done_) / static_cast<double>(done_);
        *out_ << ", about " << std::lround(left) << " s left";
    }
    *out_ << "\n" << std::flush;
    spoke_ = true;
}

}  // namespace partivo::render
