// What the experiment controls of the instruction pages do, without any
// widget: the desktop window (and the headless renderer) call these.
#pragma once

#include <string_view>

#include "simulation/Sistemi.h"

namespace partivo {

// The volume scroll bar's range is the piston's: kVolumeMinimum to
// VolumeMaximum (simulation/TlakSistem.h).

// The barrier button's caption while the barrier stands, and after it is gone.
inline constexpr std::string_view kRemoveBarrier = "Remove the barrier";
inline constexpr std::string_view kRepeatExperiment = "Repeat the experiment";

// The piston to `position`; temperature times the square root of the piston
// position stays constant. Only the pupil's moves of the bar come here: a
// front end that moves the bar itself (its set-up, a new layout) keeps the
// bar's signals from reaching this.
void ChangeVolume(TTlakSistem& e, int position);

// kRemoveBarrier while the barrier stands, else kRepeatExperiment.
std::string_view BarrierCaption(const TDifuzijaSistem& e);
// Removes a standing barrier, or restarts the experiment; returns the new caption.
std::string_view ToggleBarrier(TDifuzijaSistem& e);

// The aggregation experiment's temperature arrows act on its speed cap.
void AggregationWarmer(TTekocinaSistem& e);
void AggregationColder(TTekocinaSistem& e);

// The gravity spin edit's range.
inline constexpr int kGravityMaximum = 10;
// Its value from its text: an empty field, a lone sign or anything that is
// not a whole number counts as 0; clamped to 0..kGravityMaximum.
int GravityFromText(std::string_view text);
void SetGravity(TTekocinaSistem& e, int value);

}  // namespace partivo
