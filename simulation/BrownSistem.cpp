/*
 * Fills the vessel with light molecules and three heavy grains. The molecules are appended first,
 * so indices 0..12 are molecules and 13..15 grains, which the slowing loop relies on.
 */
#include "simulation/BrownSistem.h"

namespace partivo {

void TBrownSistem::CreateParticles() {
    AppendParticles(kMolecules, 60.0, 200.0, kMoleculeMass, kFuchsiaMolecule);
    AppendParticles(1, 60.0, 100.0, kGrainMass, BallStyle{1, 4});
    AppendParticles(1, 60.0, 100.0, kGrainMass, BallStyle{2, 5});
    AppendParticles(1, 60.0, 100.0, kGrainMass, BallStyle{2, 4});
    Temperature = kStartTemperature;
    const int last = static_cast<int>(Particles.size()) - 1;
    AssignSpeeds(0, last, kMaxwellMass);
    // The grains start at a tenth of the molecules' speeds; the molecules keep theirs.
    for (int i = kMolecules; i <= last; ++i) {
        TDelec& p = *Particles[static_cast<std::size_t>(i)];
        p.VX = static_cast<Real>(Extended{p.VX} * 0.1L);
        p.VY = static_cast<Real>(Extended{p.VY} * 0.1L);
    }
    // Molecules and grains are placed together in one range, inside the same rectangle.
    PlaceParticles(30, 30, RightWallX() - 20, 600, 0, last);
}

}  // namespace partivo
