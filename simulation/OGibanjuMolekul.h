// Chapter 4's experiment, the gas of the later gas experiments.
#pragma once

#include "simulation/Sistem.h"

namespace partivo {

// Chapter 4: fifteen molecules in a closed vessel, a thermometer beside it.
// Also the parent of the pressure, diffusion and Brownian experiments.
class TOGibanjuMolekul : public TSistem {
  public:
    using TSistem::TSistem;
    // Also those of the three experiments derived from it.
    static constexpr TemperatureLimits kTemperatureLimits{300.0, 5300.0, 2.0};

    void MoveParticles() override;
    void UpdateGauges() override;

  protected:
    // Motion sub-steps per Step of the gas experiments. Fixed, so that the
    // molecules keep their pace on the screen whatever walls stand.
    static constexpr int kGasSubSteps = 4;

    // Normalised temperature for the gauges.
    Real GaugeReading();

    void BuildVessel() override;
    void CreateParticles() override;
};

}  // namespace partivo
