/*
 * Picks a round tick step for an axis and writes the tick numbers, with as many decimals as the
 * step needs.
 */
#include "drawing/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace partivo {

TickScale NiceScale(double lo, double hi, int maxTicks, bool extend) {
    if (!(hi > lo)) hi = lo + 1.0;
    maxTicks = std::max(1, maxTicks);
    const double raw = (hi - lo) / maxTicks;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    TickScale s;
    for (;;) {
        bool found = false;
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * magnitude;
            // The 1e-9 keeps an end already on a tick from moving out a whole step through
            // rounding. For 0 to 7 and at most 5 intervals, step 1 gives 7 and step 2 gives 4,
            // ending at 8.
            const double first = extend ? std::floor(lo / step + 1e-9) * step : lo;
            const double last = extend ? std::ceil(hi / step - 1e-9) * step : hi;
            if ((last - first) / step <= maxTicks + 1e-9) {
                s = {first, last, step, 0};
                found = true;
                break;
            }
        }
        if (found) break;
        magnitude *= 10.0;
    }
    s.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(s.step) + 1e-9)));
    return s;
}

std::string TickText(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    // -0.04 to one place prints as "-0.0" and loses its sign here.
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);
    return s;
}

}  // namespace partivo
