// How far a long run is, on standard error: quiet for the first seconds, then
// a line every few seconds and one at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

namespace partivo::render {

class Progress {
  public:
    using Clock = std::function<double()>;  // seconds from any fixed moment
    static constexpr double kQuietSeconds = 3.0;
    static constexpr double kEverySeconds = 5.0;

    // `out` null: says nothing.
    Progress(std::int64_t totalSteps, std::ostream* out, Clock clock = SteadySeconds);

    void Advance(std::int64_t steps);
    // The last line, if any was written.
    void Finish();

    static double SteadySeconds();

  private:
    void Line(const char* what);

    std::int64_t total_;
    std::int64_t done_ = 0;
    std::ostream* out_;
    Clock clock_;
    double start_;
    double next_;
    bool spoke_ = false;
};

}  // namespace partivo::render
