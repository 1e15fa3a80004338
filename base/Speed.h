// How fast the experiments run: the steps a timer tick makes, not how long a
// step is, so that slowed down or sped up the motion stays the same motion.
#pragma once

#include <string_view>

namespace partivo {

enum class Speed { Quarter, Half, Normal, Double };
inline constexpr int kSpeedCount = 4;

// The steps of one timer tick, in quarters: 1, 2, 4, 8.
int QuartersPerTick(Speed speed);
// "\u00bc\u00d7", "\u00bd\u00d7", "1\u00d7", "2\u00d7".
std::string_view SpeedLabel(Speed speed);

}  // namespace partivo
