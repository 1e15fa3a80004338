// Chapter 7's experiment: the molecules of a substance changing its state of
// aggregation.
#pragma once

#include "simulation/Sistem.h"

namespace partivo {

// Chapter 7: seventeen molecules under attraction, repulsion and gravity; the
// cap SpeedLimit on each velocity component stands for the temperature.
class TTekocinaSistem : public TSistem {
  public:
    using TSistem::TSistem;
    // The limits every experiment starts from; its arrows move the speed cap instead.
    static constexpr TemperatureLimits kTemperatureLimits{300.0, 5000.0, 2.0};

    void MoveParticles() override;
    void UpdateGauges() override;

    static constexpr int kStartGravity = 10;
    Real Gravity = 0.0;  // added to the vertical force once per other molecule

  protected:
    void BuildVessel() override;
    void CreateParticles() override;
};

}  // namespace partivo
