// The particle experiments: the abstract experiment TSistem, which owns the
// particles and the vessel walls and fixes the order of one animation step,
// and the five experiments of chapters 3 to 7.
//
// Construction: each class has a protected constructor that only sets its
// fields (it takes a BuildTag) and a public one that runs the build sequence
// in its body, where the virtual build steps reach the most-derived class.
// An experiment is complete when its public constructor returns.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/Types.h"
#include "shell/Globali.h"
#include "simulation/Delci.h"
#include "simulation/Merila.h"

namespace partivo {

// A straight wall in design units: vertical when X1 = X2, horizontal when Y1 = Y2.
struct WallSegment {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    friend bool operator==(WallSegment, WallSegment) = default;
};

// The mass handed to the Maxwell distribution by every experiment (kg, SI);
// only the shape of the distribution matters, the speeds are rescaled.
inline constexpr Real kMaxwellMass = 3.321155762204641e-23;
// Random places tried for one particle before it is put at the centre of its
// region (only a region far too small for its particles ever gets there).
inline constexpr int kMaxPlacementAttempts = 100000;

// The force between two molecules at distance r, design units; positive attracts.
Real MolecularForce(Real r);

class TSistem {
  public:
    virtual ~TSistem() = default;
    TSistem(const TSistem&) = delete;
    TSistem& operator=(const TSistem&) = delete;

    // One animation step: bounce, move, collide, draw the particles, draw the walls.
    virtual void Step();
    // The experiment's law of motion, every sub-step followed by ConstrainToWalls.
    virtual void MoveParticles() = 0;
    // Maxwell speeds in random directions for particles first..last.
    virtual void AssignSpeeds(int first, int last, Real mass);
    // Random whole-number places without overlap inside the rectangle, for
    // particles first..last, each checked against the earlier ones of the call.
    virtual void PlaceParticles(int xMin, int yMin, int xMax, int yMax, int first, int last);
    virtual void UpdateGauges() = 0;
    virtual void DrawWalls();
    // The temperature the particles would have with every velocity scaled by factor.
    virtual Real TemperatureIfScaled(Real factor);
    // Temperature from the kinetic energy; also stored in Temperature.
    virtual Real MeasureTemperature();
    // One TemperatureStep warmer or colder, refused past the limits.
    virtual void RaiseTemperature();
    virtual void LowerTemperature();
    // Scales the velocities to the given temperature; no limits apply.
    virtual void SetTemperature(Real newTemperature);

    void BounceOffWalls();
    void CollideParticles();
    // Puts a particle that moved through a wall line back against it.
    void ConstrainToWalls(int index);
    void ScaleVelocities(Real factor);
    // Makes wall `wallIndex` vertical at newX and puts every particle right of
    // it back against it from the left.
    void MoveWall(int wallIndex, int newX);
    // Mean speed of the particles less 1.0.
    Real ReducedMeanSpeed();

    int OriginX;
    int OriginY;
    Real Temperature = 0.0;
    std::vector<std::unique_ptr<TDelec>> Particles;  // in creation order
    const Image* Sheet;
    std::array<WallSegment, 6> Walls{};  // 1..5 used
    int WallCount = 0;                   // walls 1..WallCount act
    Real TimeStep = 0.0;                 // time of one motion sub-step
    Image* Display;
    Real MaxTemperature = 5000.0;
    Real MinTemperature = 300.0;
    Real TemperatureStep = 2.0;
    Real SpeedLimit = 90.0;  // aggregation only: cap on each velocity component

  protected:
    struct BuildTag {};
    TSistem(BuildTag, Image& display, const Image& sheet, int originX, int originY,
            const GaugeFaces& faces);
    // Vessel, particles, base limits, gauges.
    void Build();

    virtual void BuildVessel() = 0;
    virtual void CreateParticles() = 0;
    virtual void CreateGauges() = 0;
    virtual void FreeGauges() = 0;

    // Appends `count` particles at a provisional place moving right at 1.0.
    void AppendParticles(int count, Real x, Real y, Real mass, BallStyle style);
    // The four walls of the standard vessel; its right wall is at RightWallX().
    void BuildStandardVessel();
    // 70 pixels left of the display's right edge.
    static int RightWallX();

    GaugeFaces Faces;

  private:
    void CollidePair(int i, int j);
};

// Chapter 4: fifteen molecules in a closed vessel, a thermometer beside it.
// Also the parent of the pressure, diffusion and Brownian experiments.
class TOGibanjuMolekul : public TSistem {
  public:
    TOGibanjuMolekul(Image& display, const Image& sheet, int originX, int originY,
                     const GaugeFaces& faces);
    ~TOGibanjuMolekul() override;

    void Step() override;
    void MoveParticles() override;
    void UpdateGauges() override;

    std::unique_ptr<TTermometer> Thermometer;

  protected:
    TOGibanjuMolekul(BuildTag tag, Image& display, const Image& sheet, int originX, int originY,
                     const GaugeFaces& faces);
    // The build sequence shared by the four gas experiments.
    void Construct();
    // Normalised temperature for the gauges.
    Real GaugeReading();

    void BuildVessel() override;
    void CreateParticles() override;
    void CreateGauges() override;
    void FreeGauges() override;
};

// Chapter 5: the gas of chapter 4 behind a movable piston (wall 2), with a
// manometer on its own image.
class TTlakSistem : public TOGibanjuMolekul {
  public:
    TTlakSistem(Image& display, const Image& sheet, int originX, int originY,
                const GaugeFaces& faces);
    ~TTlakSistem() override;

    void DrawWalls() override;
    void UpdateGauges() override;
    // Records the temperature and the piston position before a piston move.
    void StoreReference();

    Real ReferenceVolume = 0.0;  // design x of the piston face
    Real ReferenceTemperature = 0.0;
    std::unique_ptr<TTlakomer> Manometer;

  protected:
    void CreateGauges() override;
    void FreeGauges() override;
};

// Chapter 6: eight blue and eight red molecules on either side of a barrier
// (wall 5, standing while WallCount is 5).
class TDifuzijaSistem : public TOGibanjuMolekul {
  public:
    TDifuzijaSistem(Image& display, const Image& sheet, int originX, int originY,
                    const GaugeFaces& faces);

    // Barrier back, fresh speeds at the starting temperature, each gas on its side.
    void Restart();

  protected:
    void BuildVessel() override;
    void CreateParticles() override;

  private:
    void PlaceBothGases();
};

// Chapter 3: thirteen molecules and three heavy, slow dust grains.
class TBrownSistem : public TOGibanjuMolekul {
  public:
    TBrownSistem(Image& display, const Image& sheet, int originX, int originY,
                 const GaugeFaces& faces);

  protected:
    void CreateParticles() override;
};

// Chapter 7: seventeen molecules under attraction, repulsion and gravity; the
// cap SpeedLimit on each velocity component stands for the temperature.
class TTekocinaSistem : public TSistem {
  public:
    TTekocinaSistem(Image& display, const Image& sheet, int originX, int originY,
                    const GaugeFaces& faces);
    ~TTekocinaSistem() override;

    void Step() override;
    void MoveParticles() override;
    void UpdateGauges() override;

    Real Gravity = 0.0;  // added to the vertical force once per other molecule
    std::unique_ptr<TTermometer> Thermometer;

  protected:
    void BuildVessel() override;
    void CreateParticles() override;
    void CreateGauges() override;
    void FreeGauges() override;
};

}  // namespace partivo
