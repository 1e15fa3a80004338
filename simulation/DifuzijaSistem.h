// Chapter 6's experiment: two gases on either side of a barrier.
#pragma once

#include "simulation/OGibanjuMolekul.h"

namespace partivo {

// Chapter 6: eight blue and eight red molecules on either side of a barrier
// (the wall kBarrierWall, acting while WallCount reaches it).
class TDifuzijaSistem : public TOGibanjuMolekul {
  public:
    using TOGibanjuMolekul::TOGibanjuMolekul;

    // Molecules of each gas: the blue ones first, then the red.
    static constexpr int kPerGas = 8;

    bool BarrierStands() const { return WallCount == kBarrierWall; }
    // The gases mix from the next step on.
    void RemoveBarrier() { WallCount = kBarrierWall - 1; }
    // Barrier back, fresh speeds at the starting temperature, each gas on its side.
    void Restart();

  protected:
    void BuildVessel() override;
    void CreateParticles() override;

  private:
    void PlaceBothGases();
};

}  // namespace partivo
