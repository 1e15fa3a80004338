/*
 * Maps a speed setting to quarter steps per timer tick and to its label; Half gives 2 quarters, so
 * one whole step takes two ticks.
 */
#include "base/Speed.h"

namespace partivo {

int QuartersPerTick(Speed speed) {
    switch (speed) {
        case Speed::Quarter: return 1;
        case Speed::Half: return 2;
        case Speed::Normal: return 4;
        case Speed::Double: return 8;
    }
    // Reached only by a value outside the enumerators, which then counts as Normal.
    return 4;
}

std::string_view SpeedLabel(Speed speed) {
    switch (speed) {
        case Speed::Quarter: return "\u00bc\u00d7";
        case Speed::Half: return "\u00bd\u00d7";
        case Speed::Normal: return "1\u00d7";
        case Speed::Double: return "2\u00d7";
    }
    return {};
}

}  // namespace partivo
