/*
 * Translates control actions into changes on the experiment objects, which hold all the state; the
 * functions keep none. Captions are derived from the barrier's present state, so they cannot drift
 * from it.
 */
#include "simulation/Controls.h"

#include "drawing/Pomozno.h"

namespace partivo {
namespace {
constexpr Real kSpeedLimitTop = 90.0;
}  // namespace

// The reference must be stored before the wall moves, while PistonX() has to be read after. With
// reference temperature 300, reference volume 400 and the piston now at 100, the result is 300 *
// 20 / 10 = 600.
void ChangeVolume(TTlakSistem& e, int position) {
    e.StoreReference();
    e.MoveWall(TTlakSistem::kPiston, position);
    // Compressing heats the gas, expanding cools it.
    const Extended t1 = static_cast<Extended>(e.ReferenceTemperature) *
                        Power(e.ReferenceVolume, 0.5) / Power(e.PistonX(), 0.5);
    e.SetTemperature(static_cast<Real>(t1));
}

std::string_view BarrierCaption(const TDifuzijaSistem& e) {
    return e.BarrierStands() ? kRemoveBarrier : kRepeatExperiment;
}

std::string_view ToggleBarrier(TDifuzijaSistem& e) {
    if (e.BarrierStands()) {
        e.RemoveBarrier();
    } else {
        e.Restart();
    }
    return BarrierCaption(e);
}

void AggregationWarmer(TTekocinaSistem& e) {
    // A cap of 85 would become 93.5 and is cut to 90. The velocities are scaled even when the cap
    // is already at its top.
    if (e.SpeedLimit < kSpeedLimitTop) e.SpeedLimit = static_cast<Real>(Extended{e.SpeedLimit} * 1.1L);
    if (e.SpeedLimit > kSpeedLimitTop) e.SpeedLimit = kSpeedLimitTop;
    e.ScaleVelocities(1.1);
}

void AggregationColder(TTekocinaSistem& e) {
    if (e.SpeedLimit > 1.0) e.SpeedLimit = static_cast<Real>(Extended{e.SpeedLimit} * 0.95L);
    // 0.9, not 0.95: the velocities fall faster than the cap.
    e.ScaleVelocities(0.9);
}

// "12" gives 10, "-3" and "4x" give 0. The running value stops at 1000, so a long row of digits
// cannot overflow.
int GravityFromText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        // Saturates: anything above 10 clamps to 10 anyway.
        value = IntMin(value * 10 + (c - '0'), 1000);
    }
    if (negative) return 0;
    return IntMin(value, kGravityMaximum);
}

void SetGravity(TTekocinaSistem& e, int value) { e.Gravity = value; }

}  // namespace partivo
