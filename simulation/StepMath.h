// The arithmetic of an experiment's step: the molecular force, the liquid's
// pulls and gravity, the motion steps and accelerations and the
// temperature's sum, each rounded as Extended arithmetic rounds it, and the
// distance test the collisions ask first.
//
// Each has a Quick form from double-double arithmetic that gives the stored
// double only where no tie between two doubles lies within the reach of the
// Extended roundings, and nothing elsewhere; the plain form tries it first
// where Extended is emulated and falls back to Extended.
#pragma once

#include <optional>

#include "base/Extended.h"
#include "platform/Types.h"

namespace partivo {

// 1 / (6.022e23 * 1.38e-23): kinetic energy per particle to temperature.
inline constexpr Extended kEnergyToTemperature = 0.12033173051468288L;

// The force between two molecules at distance r, design units; positive attracts.
Real MolecularForce(Real r);
// The liquid's pull from one molecule on another: the force over the
// distance d, and one component of it added to a sum f, (to - from) k w.
Real ForceOverDistance(Real d);
Real AddPull(Real f, Real to, Real from, Real k, int w);
// The same from double-double arithmetic, or nothing where that cannot
// settle their rounding.
std::optional<Real> QuickMolecularForce(Real r);
std::optional<Real> QuickForceOverDistance(Real d);
std::optional<Real> QuickAddPull(Real f, Real to, Real from, Real k, int w);
// f + g in Extended, stored: gravity added to a molecule's force.
Real AddGravity(Real f, Real g);
std::optional<Real> QuickAddGravity(Real f, Real g);
// x + v t and a / b in Extended, stored: a step of the motion, an acceleration.
Real AddProduct(Real x, Real v, Real t);
Real Ratio(Real a, Real b);
std::optional<Real> QuickAddProduct(Real x, Real v, Real t);
std::optional<Real> QuickRatio(Real a, Real b);
// sum + m (vx^2 + vy^2) times the kinetic energy's temperature factor, in
// Extended, stored: one particle's share of the temperature.
Real AddKineticShare(Real sum, Real m, Real vx, Real vy);
std::optional<Real> QuickAddKineticShare(Real sum, Real m, Real vx, Real vy);
// True only where Distance(x1, y1, x2, y2) > limit (limit >= 1), found with
// a few double operations; false leaves the question to Distance.
bool SurelyFartherThan(Real x1, Real y1, Real x2, Real y2, Real limit);

}  // namespace partivo
