/*
 * Builds a vessel split by a barrier and fills each side with one gas. WallCount alone decides
 * whether the barrier acts; its coordinates stay in Walls after removal.
 */
#include "simulation/DifuzijaSistem.h"

namespace partivo {

void TDifuzijaSistem::BuildVessel() {
    TOGibanjuMolekul::BuildVessel();
    const int h = RightWallX() / 2;
    // With the right wall at 600 the barrier stands at 310, between the placement areas ending at
    // 280 and starting at 320.
    Walls[kBarrierWall] = {h + 10, 20, h + 10, 600};
    WallCount = kBarrierWall;
}

void TDifuzijaSistem::CreateParticles() {
    AppendParticles(kPerGas, 60.0, 200.0, kMoleculeMass, BallStyle{9, 1});
    AppendParticles(kPerGas, 60.0, 200.0, kMoleculeMass, BallStyle{9, 2});
    Temperature = kStartTemperature;
    AssignSpeeds(0, static_cast<int>(Particles.size()) - 1, kMaxwellMass);
    PlaceBothGases();
}

void TDifuzijaSistem::PlaceBothGases() {
    const int r = RightWallX();
    const int h = r / 2;
    PlaceParticles(30, 30, h - 20, 600, 0, kPerGas - 1);
    PlaceParticles(h + 20, 30, r - 20, 600, kPerGas, static_cast<int>(Particles.size()) - 1);
}

void TDifuzijaSistem::Restart() {
    Temperature = kStartTemperature;
    // Reuses the existing particles; gauges are updated last, after speeds and places are new.
    WallCount = kBarrierWall;
    AssignSpeeds(0, static_cast<int>(Particles.size()) - 1, kMaxwellMass);
    PlaceBothGases();
    UpdateGauges();
}

}  // namespace partivo
