/*
 * Moves a gas in straight lines between its walls and turns its kinetic energy into a thermometer
 * reading; the base Step adds bounces and collisions.
 */
#include "simulation/OGibanjuMolekul.h"

#include "simulation/StepMath.h"

namespace partivo {

void TOGibanjuMolekul::BuildVessel() {
    TimeStep = 0.1;
    BuildStandardVessel();
}

void TOGibanjuMolekul::CreateParticles() {
    AppendParticles(15, 60.0, 200.0, kMoleculeMass, kFuchsiaMolecule);
    // Must precede AssignSpeeds, which scales the speeds to it.
    Temperature = kStartTemperature;
    const int last = static_cast<int>(Particles.size()) - 1;
    AssignSpeeds(0, last, kMaxwellMass);
    PlaceParticles(30, 30, RightWallX(), 600, 0, last);
}

void TOGibanjuMolekul::MoveParticles() {
    const int count = static_cast<int>(Particles.size());
    for (int i = 0; i < count; ++i) {
        TDelec& p = *Particles[static_cast<std::size_t>(i)];
        for (int s = 0; s < kGasSubSteps; ++s) {
            // ConstrainToWalls reads the direction of travel from this place, so it is saved
            // before every move.
            p.PrevX = p.X;
            p.PrevY = p.Y;
            p.X = AddProduct(p.X, p.VX, TimeStep);
            p.Y = AddProduct(p.Y, p.VY, TimeStep);
            ConstrainToWalls(i);
        }
    }
}

// Also overwrites Temperature, through MeasureTemperature. At 1500, with limits 300 and 5300, it
// gives 1200 / 5300, about 0.23.
Real TOGibanjuMolekul::GaugeReading() {
    return static_cast<Real>((static_cast<Extended>(MeasureTemperature()) - MinTemperature) /
                             MaxTemperature);
}

void TOGibanjuMolekul::UpdateGauges() { Thermometer->SetValue(GaugeReading()); }

}  // namespace partivo
