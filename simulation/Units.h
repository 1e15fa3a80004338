// The program's units in SI, for readings a pupil can compare with the
// world: the gas is neon, whose atoms (monatomic, like the program's hard
// discs) have the program's mass 20 and move in two dimensions.
//
// The program measures the temperature from the kinetic energy,
// T = (1/N) sum(m v^2) x 0.75 x 0.12033..., so a molecule's mean kinetic
// energy is k' T with k' = ProgramBoltzmann(). In two dimensions kinetic
// theory gives (1/2) m <v^2> = k T (two degrees of freedom), so with the
// mass unit, the length unit and one more unit fixed the rest follow:
//   mass:        1 unit = m(neon) / 20
//   temperature: 1 unit = 0.2 K (the gases start at 1500 units, 300 K)
//   speed:       1 unit = sqrt(k x 0.2 K / (mass unit x k')), about 17.25 m/s
//   length:      1 design unit = 10 pm
//   time:        length unit / speed unit, about 0.58 ps
// A flat gas pushes with a force per length of wall; the vessel is given a
// depth, so that the pressure is a force per area and p V = N k T holds in
// these units, V = area x depth.
#pragma once

namespace partivo::units {

inline constexpr double kBoltzmann = 1.380649e-23;       // J/K
inline constexpr double kAtomicMass = 1.66053906660e-27;  // kg
inline constexpr double kNeonMass = 20.1797 * kAtomicMass;  // kg, one atom
inline constexpr double kProgramMoleculeMass = 20.0;
inline constexpr double kKelvinPerUnit = 0.2;
inline constexpr double kMetresPerUnit = 1e-11;
inline constexpr double kDepth = 12e-9;  // m

// A molecule's mean kinetic energy per unit of the program's temperature,
// in the program's units.
double ProgramBoltzmann();
double KilogramsPerUnit();
double MetresPerSecondPerUnit();
double SecondsPerUnit();

// Readings of the program's quantities.
double Kelvin(double temperature);
double MetresPerSecond(double speed);
// A force per length of wall (the program's mass per time squared) as
// the pressure on the vessel's depth, in kilopascals.
double Kilopascals(double forcePerLength);
// An area in design units squared, in square nanometres, and with the
// depth, a volume in cubic metres.
double SquareNanometres(double area);
double CubicMetres(double area);

}  // namespace partivo::units
