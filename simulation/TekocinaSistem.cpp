#include "simulation/TekocinaSistem.h"

#include <cmath>

#include "drawing/Pomozno.h"
#include "simulation/StepMath.h"

namespace partivo {

void TTekocinaSistem::BuildVessel() {
    TimeStep = 0.3;
    Gravity = kStartGravity;
    BuildStandardVessel();
}

void TTekocinaSistem::CreateParticles() {
    AppendParticles(17, 60.0, 200.0, kMoleculeMass, kFuchsiaMolecule);
    Temperature = kStartTemperature;
    const int last = static_cast<int>(Particles.size()) - 1;
    AssignSpeeds(0, last, kMaxwellMass);
    // The cap starts at the mean speed of the fresh velocities (less 1.0).
    SpeedLimit = ReducedMeanSpeed();
    PlaceParticles(30, 30, RightWallX(), 600, 0, last);
}

void TTekocinaSistem::MoveParticles() {
    const int count = static_cast<int>(Particles.size());
    // Each particle moves before the next one's forces are summed.
    for (int i = 0; i < count; ++i) {
        TDelec& p = *Particles[static_cast<std::size_t>(i)];
        Real fx = 0.0;
        Real fy = 0.0;
        for (int j = 0; j < count; ++j) {
            if (j == i) continue;
            const TDelec& q = *Particles[static_cast<std::size_t>(j)];
            Real d = Distance(p.X, p.Y, q.X, q.Y);
            if (d == 0.0) d = 0.1;
            const Real k = ForceOverDistance(d);
            const int w = p.ForceWeight * q.ForceWeight;
            fx = AddPull(fx, q.X, p.X, k, w);
            fy = AddPull(fy, q.Y, p.Y, k, w);
            // Gravity joins once per other molecule, so the pull grows with their number.
            fy = AddGravity(fy, Gravity);
        }
        p.VX = AddProduct(p.VX, Ratio(fx, p.Mass), TimeStep);
        p.VY = AddProduct(p.VY, Ratio(fy, p.Mass), TimeStep);
        p.PrevX = p.X;
        p.PrevY = p.Y;
        p.X = AddProduct(p.X, p.VX, TimeStep);
        p.Y = AddProduct(p.Y, p.VY, TimeStep);
        // The cap acts after the move: it limits the next step's motion.
        if (std::fabs(p.VX) > SpeedLimit) p.VX = Sign(p.VX) * SpeedLimit;
        if (std::fabs(p.VY) > SpeedLimit) p.VY = Sign(p.VY) * SpeedLimit;
        ConstrainToWalls(i);
    }
}

void TTekocinaSistem::UpdateGauges() {
    Thermometer->SetValue(static_cast<Real>(Extended{SpeedLimit} * (1.0L / 95.0L)));
}

}  // namespace partivo
