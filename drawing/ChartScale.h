// A chart's axes: the ticks of a scale and how its numbers are written.
#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

namespace partivo {

// Ticks at the whole multiples of `step` from `lo` to `hi`.
struct TickScale {
    double lo = 0.0;
    double hi = 1.0;
    double step = 0.5;
    int decimals = 1;  // for the tick numbers
    friend bool operator==(const TickScale&, const TickScale&) = default;
};

// The smallest step of 1, 2 or 5 times a power of ten that gives at most
// `maxTicks` intervals over [lo, hi]; with `extend` the ends move out to whole
// steps, otherwise they stay.
TickScale NiceScale(double lo, double hi, int maxTicks, bool extend);
// A tick number as it is written: `decimals` places, no "-0".
std::string TickText(double value, int decimals);

struct Axis {
    double lo = 0.0;
    double hi = 1.0;
    bool extend = true;     // round the ends out to whole ticks
    std::string_view name;  // written beside the axis
    Color color = kBlack;   // of the name and the numbers
};

}  // namespace partivo
