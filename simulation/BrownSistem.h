// Chapter 3's experiment: dust grains among the molecules.
#pragma once

#include "simulation/OGibanjuMolekul.h"

namespace partivo {

// Chapter 3: thirteen molecules and three heavy, slow dust grains, listed
// after the molecules.
class TBrownSistem : public TOGibanjuMolekul {
  public:
    using TOGibanjuMolekul::TOGibanjuMolekul;

    static constexpr int kMolecules = 13;

  protected:
    void CreateParticles() override;
};

}  // namespace partivo
