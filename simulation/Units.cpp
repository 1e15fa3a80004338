/*
 * Turns the program's quantities into SI readings, deriving the speed and time units from the
 * fixed mass, length and temperature units.
 */
#include "simulation/Units.h"

#include <cmath>

#include "simulation/StepMath.h"

namespace partivo::units {

double ProgramBoltzmann() {
    // T = 1.5 x 0.12033 x mean energy, inverted: about 5.54 per unit.
    return static_cast<double>(Extended(1.0L) / (Extended(1.5L) * kEnergyToTemperature));
}

double KilogramsPerUnit() { return kNeonMass / kProgramMoleculeMass; }

double MetresPerSecondPerUnit() {
    // Solves k x 0.2 K = mass unit x speed unit^2 x k'; computed once, on the first call.
    static const double unit =
        std::sqrt(kBoltzmann * kKelvinPerUnit / (KilogramsPerUnit() * ProgramBoltzmann()));
    return unit;
}

double SecondsPerUnit() { return kMetresPerUnit / MetresPerSecondPerUnit(); }

double Kelvin(double temperature) { return temperature * kKelvinPerUnit; }

double MetresPerSecond(double speed) { return speed * MetresPerSecondPerUnit(); }

double Kilopascals(double forcePerLength) {
    const double t = SecondsPerUnit();
    // Mass over time squared is newtons per metre; over the depth, pascals.
    return forcePerLength * KilogramsPerUnit() / (t * t) / kDepth / 1000.0;
}

double SquareNanometres(double area) { return area * kMetresPerUnit * kMetresPerUnit * 1e18; }

double CubicMetres(double area) { return area * kMetresPerUnit * kMetresPerUnit * kDepth; }

}  // namespace partivo::units
