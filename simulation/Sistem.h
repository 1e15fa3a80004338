// TSistem, the abstract particle experiment: it owns the particles, the
// vessel walls and the thermometer, and fixes the order of one step of the
// motion. Its picture (ExperimentPicture) reads it and is no part of it: an
// experiment steps the same whether it is drawn or not. Its gauges draw
// their reading on the display when they are handed one (simulation/Merila).
//
// Construction: TSistem::Create<T> builds an experiment completely. The
// constructors only store what they are given; Create then runs the virtual
// build steps on the finished object, so every override is the class's own.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Globali.h"
#include "base/Metrics.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/Types.h"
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

// The walls of an experiment by their index in TSistem::Walls, which counts
// from 1: the four of the standard vessel and chapter 6's barrier.
inline constexpr int kLeftWall = 1;
inline constexpr int kRightWall = 2;  // chapter 5's piston face
inline constexpr int kBottomWall = 3;
inline constexpr int kTopWall = 4;
inline constexpr int kBarrierWall = 5;
inline constexpr int kMaxWalls = 5;
// A piston's block stands this many design units right of its face.
inline constexpr int kPistonDepth = 20;

// The three 30 ms timers step an experiment about this many times a second.
inline constexpr int kStepsPerSecond = 100;

// The mass handed to the Maxwell distribution by every experiment (kg, SI);
// only the shape of the distribution matters, the speeds are rescaled.
inline constexpr Real kMaxwellMass = 3.321155762204641e-23;
// Random places tried for one particle before it is put at the centre of its
// region (only a region far too small for its particles ever gets there).
inline constexpr int kMaxPlacementAttempts = 100000;

// The range the temperature arrows keep to, and their step.
struct TemperatureLimits {
    Real minimum;
    Real maximum;
    Real step;
};

// The design x of the standard vessel's right wall: 70 pixels left of the
// display's right edge.
int RightWallX(const DisplayMetrics& m);

class TSistem {
  protected:
    // Only Create can make one, so no experiment is left half built.
    struct Key {
        explicit Key() = default;
    };

  public:
    // Constructs an experiment of class T whose gauges draw on the display
    // image, then builds its vessel, particles and gauges and shows its
    // starting reading on them. Its random places and directions, now and
    // at a restart, come from `random`, which outlives it.
    template <class T>
    static std::unique_ptr<T> Create(Image& display, const DisplayMetrics& metrics,
                                     const GaugeFaces& faces, Random& random) {
        auto experiment = std::make_unique<T>(Key{}, display, metrics, faces, random);
        experiment->Build(T::kTemperatureLimits);
        return experiment;
    }

    TSistem(Key, Image& display, const DisplayMetrics& metrics, const GaugeFaces& faces,
            Random& random);
    virtual ~TSistem() = default;
    TSistem(const TSistem&) = delete;
    TSistem& operator=(const TSistem&) = delete;

    const DisplayMetrics& Metrics() const { return metrics_; }
    // From now on for another display size or look. The particles keep
    // their places and velocities, the temperature and the barrier stay;
    // the thermometer moves to its place on the new display (and is drawn
    // there with its next reading or frame). For another size the
    // particles' radii are those of the new sprites, the vessel ends where
    // the thermometer's strip begins (FitVessel), and a particle that would
    // now cover a wall line is put back against it (turned round if it was
    // moving out).
    void SetMetrics(const DisplayMetrics& metrics);

    // One step of the motion: bounce off the walls, move, collide.
    virtual void Step();
    // The experiment's law of motion, every sub-step followed by ConstrainToWalls.
    virtual void MoveParticles() = 0;
    // Two-dimensional Maxwell speeds in random directions for particles
    // first..last, two numbers of the generator each, all scaled by the
    // factor that gives the lightest of them their mean square speed at
    // Temperature: the molecules of any seed start at Temperature. `mass`
    // (SI) names the gas; the speeds, in design units, do not depend on it.
    virtual void AssignSpeeds(int first, int last, Real mass);
    // Random whole-number places without overlap inside the rectangle, for
    // particles first..last, each checked against the earlier ones of the call.
    virtual void PlaceParticles(int xMin, int yMin, int xMax, int yMax, int first, int last);
    virtual void UpdateGauges() = 0;
    // The temperature the particles would have with every velocity scaled by factor.
    virtual Real TemperatureIfScaled(Real factor);
    // Temperature from the kinetic energy; also stored in Temperature.
    virtual Real MeasureTemperature();
    // The same temperature, measured without storing it (for the graphs).
    Real KineticTemperature() const;
    // One TemperatureStep warmer or colder, refused past the limits and
    // (colder) for a gas whose ReducedMeanSpeed is not above the step.
    virtual void RaiseTemperature();
    virtual void LowerTemperature();
    // Scales the velocities to the given temperature; no limits apply.
    virtual void SetTemperature(Real newTemperature);
    // The wall its picture draws as a piston block (right of its face), if any.
    virtual const WallSegment* Piston() const { return nullptr; }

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

    Real Temperature = 0.0;
    std::vector<std::unique_ptr<TDelec>> Particles;  // in creation order
    std::array<WallSegment, kMaxWalls + 1> Walls{};  // by wall index, from kLeftWall
    int WallCount = 0;                               // walls 1..WallCount act
    Real TimeStep = 0.0;                             // time of one motion sub-step
    Image* Display;                                  // what the gauges draw on
    Real MaxTemperature = 0.0;  // from the experiment class's kTemperatureLimits
    Real MinTemperature = 0.0;
    Real TemperatureStep = 0.0;
    Real SpeedLimit = 90.0;  // aggregation only: cap on each velocity component
    std::unique_ptr<TTermometer> Thermometer;
    // Momentum the particles handed to the walls in this Step's
    // BounceOffWalls (mass x design units per unit of time); Step resets it.
    Real WallImpulse = 0.0;

  protected:
    // Every gas experiment starts at this temperature.
    static constexpr Real kStartTemperature = 1500.0;
    static constexpr Real kMoleculeMass = 20.0;
    static constexpr Real kGrainMass = 200.0;
    static constexpr BallStyle kFuchsiaMolecule{9, 3};

    virtual void BuildVessel() = 0;
    virtual void CreateParticles() = 0;
    // The thermometer beside the vessel; an experiment with more gauges adds them.
    virtual void CreateGauges();
    // The gauges' places and pixel scale for the display.
    virtual void PlaceGauges();

    // Appends `count` particles at a provisional place moving right at 1.0.
    void AppendParticles(int count, Real x, Real y, Real mass, BallStyle style);
    // The four walls of the standard vessel; its right wall is at RightWallX.
    void BuildStandardVessel();
    int RightWallX() const { return partivo::RightWallX(metrics_); }
    // For a new display size, the vessel having ended at `oldEnd`: the right
    // wall and the ends of the top and bottom walls move to RightWallX, the
    // particles beyond it come back.
    virtual void FitVessel(int oldEnd);

    GaugeFaces Faces;
    Random* random_;  // where AssignSpeeds and PlaceParticles draw from

  private:
    // Limits, vessel, particles, gauges, and the gauges' first reading.
    void Build(const TemperatureLimits& limits);
    // Particles nearer a wall line than their wall radius go back against it.
    void KeepOffWalls();
    void CollidePair(int i, int j);

    DisplayMetrics metrics_;
};

}  // namespace partivo
