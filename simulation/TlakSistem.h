// Chapter 5's experiment: the gas behind a piston, and its manometer.
#pragma once

#include <array>
#include <memory>

#include "simulation/OGibanjuMolekul.h"

namespace partivo {

// The piston's range, the volume scroll bar's: the x of its face in design
// units, from kVolumeMinimum to 20 units left of its starting place on the
// display `m`.
inline constexpr int kVolumeMinimum = 300;
int VolumeMaximum(const DisplayMetrics& m);

// Chapter 5: the gas of chapter 4 behind a movable piston (the right wall),
// with a manometer on its own image that measures the molecules' knocks.
class TTlakSistem : public TOGibanjuMolekul {
  public:
    using TOGibanjuMolekul::TOGibanjuMolekul;

    // The piston's face is the vessel's right wall.
    static constexpr int kPiston = kRightWall;

    // The inherited physics, then the step's knocks join the pressure
    // measurement; the manometer is redrawn only when its needle moves.
    void Step() override;
    void UpdateGauges() override;
    const WallSegment* Piston() const override { return &Walls[kPiston]; }
    // The design x of the piston face.
    int PistonX() const { return Walls[kPiston].X1; }
    // Records the temperature and the piston position before a piston move.
    void StoreReference();

    // The measured pressure in the manometer's units (1.0 = full scale, not
    // limited to the dial): the momentum the molecules handed to the walls
    // and the piston face per unit of wall length and time, averaged over
    // the last kPressureWindow steps. Proportional to the pressure; the
    // starting state of an ideal gas (1500, the full vessel) reads what the
    // thermometer reads for it.
    Real Pressure() const;
    // The same average as a force per length of wall (the program's mass
    // per unit of time squared).
    Real ForcePerLength() const;
    // The vessel's area, design units squared, and that of the vessel at
    // the start (the piston at the vessel's end).
    Real VesselArea() const;
    Real FullArea() const;

    // Steps averaged: about one second of animation.
    static constexpr int kPressureWindow = kStepsPerSecond;
    // The weight of the step `age` steps before the newest (0..kPressureWindow-1)
    // in the average.
    static int PressureWeight(int age);

    Real ReferenceVolume = 0.0;  // design x of the piston face
    Real ReferenceTemperature = 0.0;
    std::unique_ptr<TTlakomer> Manometer;

  protected:
    void CreateGauges() override;
    void PlaceGauges() override;
    // The top and bottom walls follow the display; the piston follows only
    // from the vessel's end, and elsewhere keeps within the volume bar's range.
    void FitVessel(int oldEnd) override;

  private:
    // The vessel is the rectangle between the left wall, the piston, and
    // the top and bottom walls.
    Real VesselWidth() const;
    Real VesselHeight() const;
    // Pressure of an ideal two-dimensional gas of these molecules in the
    // vessel as it stands: kinetic energy over area.
    Real IdealPressure() const;
    // The reading handed to the manometer, the pressure as measured: beyond
    // its "x2" range the gauge keeps the needle at its end and marks it.
    Real ManometerReading() const;

    std::array<Real, kPressureWindow> stepPressure_{};  // per step; the newest before next_
    int next_ = 0;
    Real startPressure_ = 0.0;  // ideal pressure of the starting state at 1500
};

}  // namespace partivo
