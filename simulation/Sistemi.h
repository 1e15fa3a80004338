// The particle experiments: the abstract experiment TSistem, which owns the
// particles, the vessel walls and the thermometer and fixes the order of one
// animation step, and the five experiments of chapters 3 to 7.
//
// Construction: TSistem::Create<T> builds an experiment completely. The
// constructors only store what they are given; Create then runs the virtual
// build steps on the finished object, so every override is the class's own.
#pragma once

#include <optional>

#include <array>
#include <string>
#include <memory>
#include <vector>

#include "base/Globali.h"
#include "base/Metrics.h"
#include "drawing/Pomozno.h"
#include "platform/BandRegion.h"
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

// The mass handed to the Maxwell distribution by every experiment (kg, SI);
// only the shape of the distribution matters, the speeds are rescaled.
inline constexpr Real kMaxwellMass = 3.321155762204641e-23;
// Random places tried for one particle before it is put at the centre of its
// region (only a region far too small for its particles ever gets there).
inline constexpr int kMaxPlacementAttempts = 100000;

// A molecule's mean kinetic energy per unit of the measured temperature (the
// measurement's constant; in two dimensions the mean kinetic energy is k T).
Real KineticEnergyPerTemperature();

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
    // Constructs an experiment of class T on the display image, then builds
    // its vessel, particles and gauges and shows its starting state on them.
    // Its random places and directions, now and at a restart, come from
    // `random`, which outlives it.
    template <class T>
    static std::unique_ptr<T> Create(Image& display, const Image& sheet,
                                     const DisplayMetrics& metrics, const GaugeFaces& faces,
                                     Random& random) {
        auto experiment = std::make_unique<T>(Key{}, display, sheet, metrics, faces, random);
        experiment->Build(T::kTemperatureLimits);
        return experiment;
    }

    TSistem(Key, Image& display, const Image& sheet, const DisplayMetrics& metrics,
            const GaugeFaces& faces, Random& random);
    virtual ~TSistem() = default;
    TSistem(const TSistem&) = delete;
    TSistem& operator=(const TSistem&) = delete;

    const DisplayMetrics& Metrics() const { return metrics_; }
    // Draws from now on for another display size or look; draws nothing
    // yet. The particles keep their places and velocities, the temperature
    // and the barrier stay; the thermometer moves to its place on the new
    // display. For another size the particles' radii are those of the new
    // sprites, the vessel ends where the thermometer's strip begins
    // (FitVessel), and a particle that would now cover a wall line is put
    // back against it (turned round if it was moving out).
    void SetMetrics(const DisplayMetrics& metrics);

    // One animation step: Advance, then DrawFrame.
    void Step();
    // The physics of a step: bounce off the walls, move, collide.
    virtual void Advance();
    // The picture of the experiment as it stands, drawn whole: the display
    // cleared, the particles in list order, the walls, the thermometer.
    void DrawFrame();
    // The same picture, drawn only where it differs from the last one this
    // experiment drew (whole when the display's size or metrics or the walls
    // changed since, or after ForgetFrame). Returns the bands of the display
    // that changed and, in each, the rows it drew (every pixel that changed
    // is in them); empty when nothing changed.
    BandedRects DrawChanges();
    // The bands DrawChanges would return now. (It works in the storage
    // DrawChanges uses, so it is not const.)
    std::vector<Rect> Changes();
    // Something else was drawn on the display: the next DrawChanges draws whole.
    void ForgetFrame() { showing_ = false; }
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
    // The same temperature, measured without storing it (for the graphs).
    Real KineticTemperature() const;
    // One TemperatureStep warmer or colder, refused past the limits and
    // (colder) for a gas whose ReducedMeanSpeed is not above the step.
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

    int OriginX = 0;  // pixels added to every scaled position; 0 in every experiment
    int OriginY = 0;
    Real Temperature = 0.0;
    std::vector<std::unique_ptr<TDelec>> Particles;  // in creation order
    const Image* Sheet;
    std::array<WallSegment, 6> Walls{};  // 1..5 used
    int WallCount = 0;                   // walls 1..WallCount act
    Real TimeStep = 0.0;                 // time of one motion sub-step
    Image* Display;
    Real MaxTemperature = 0.0;  // from the experiment class's kTemperatureLimits
    Real MinTemperature = 0.0;
    Real TemperatureStep = 0.0;
    Real SpeedLimit = 90.0;  // aggregation only: cap on each velocity component
    std::unique_ptr<TTermometer> Thermometer;
    // Momentum the particles handed to the walls in this Step's
    // BounceOffWalls (mass x design units per unit of time); Step resets it.
    Real WallImpulse = 0.0;

  protected:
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
    // Where this experiment's balls are drawn.
    BallTarget Balls() const;
    // For a new display size, the vessel having ended at `oldEnd`: the right
    // wall and the ends of the top and bottom walls move to RightWallX, the
    // particles beyond it come back.
    virtual void FitVessel(int oldEnd);

    GaugeFaces Faces;
    Random* random_;  // where AssignSpeeds and PlaceParticles draw from

  private:
    // What a frame shows, enough to tell where two frames differ.
    struct Mark {
        Point centre;  // pixels
        Rect box;      // the pixels its drawing may change
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    struct GaugeMark {
        Point place;
        TTermometer::Column column;
        std::string number;
        Rect box;
        unsigned long draws;  // its DrawCount once the picture was drawn
        friend bool operator==(const GaugeMark&, const GaugeMark&) = default;
    };
    struct Picture {
        // What changes the whole picture.
        DisplayMetrics metrics;
        int width;
        int height;
        std::array<WallSegment, 6> walls;
        int wallCount;
        // What changes in places.
        std::vector<Mark> particles;
        GaugeMark thermometer;
    };

    // Limits, vessel, particles, gauges, and the gauges' first reading.
    void Build(const TemperatureLimits& limits);
    // Particles nearer a wall line than their wall radius go back against it.
    void KeepOffWalls();
    void CollidePair(int i, int j);
    // The picture of the experiment as it stands, into `p` (whose storage is
    // reused, so that a step allocates nothing).
    void TakePicture(Picture& p) const;
    // Where the picture `now` differs from the one on the display: the
    // band spans around the changed parts, or the whole display.
    BandedRects ChangesTo(const Picture& now);
    bool RedrawsWhole(const Picture& now) const;
    // The frame's layers of `picture`, the state as it stands, drawn within
    // the display canvas's clip rectangle `area`: what lies wholly outside
    // it is skipped.
    void DrawLayers(const Rect& area, const Picture& picture);
    // Remembers next_, just drawn, as the picture on the display.
    void ShowNext();
    // Works out drawnBoxes_ for the sheet and metrics.
    void MeasureDrawnBoxes();
    // The walls' lines in display pixels.
    const std::array<WallSegment, 6>& WallLines();

    DisplayMetrics metrics_;
    // Of each particle, the pixels its drawing can change, relative to its
    // centre: from the sheet, which is only ever read, for the metrics.
    std::vector<Rect> drawnBoxes_;
    Picture shown_{};       // the picture last drawn on the display
    Picture next_{};        // the one being drawn
    bool showing_ = false;  // the display still shows shown_
    BandRegion changed_;    // where next_ differs from shown_
    struct WallPixels {
        std::array<WallSegment, 6> walls;  // design units, metrics and origin the lines are for
        DisplayMetrics metrics;
        Point origin;
        std::array<WallSegment, 6> lines;  // pixels
    };
    WallPixels wallPixels_{};
};

// Chapter 4: fifteen molecules in a closed vessel, a thermometer beside it.
// Also the parent of the pressure, diffusion and Brownian experiments.
class TOGibanjuMolekul : public TSistem {
  public:
    using TSistem::TSistem;
    // Also those of the three experiments derived from it.
    static constexpr TemperatureLimits kTemperatureLimits{300.0, 5300.0, 2.0};

    void MoveParticles() override;
    void UpdateGauges() override;

  protected:
    // Normalised temperature for the gauges.
    Real GaugeReading();

    void BuildVessel() override;
    void CreateParticles() override;
};

// Chapter 5: the gas of chapter 4 behind a movable piston (wall 2), with a
// manometer on its own image that measures the molecules' knocks.
class TTlakSistem : public TOGibanjuMolekul {
  public:
    using TOGibanjuMolekul::TOGibanjuMolekul;

    // The inherited physics, then the step's knocks join the pressure
    // measurement; the manometer is redrawn only when its needle moves.
    void Advance() override;
    void DrawWalls() override;
    void UpdateGauges() override;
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

    // Steps averaged: about one second of animation (the three 30 ms timers
    // step the experiment about 100 times a second).
    static constexpr int kPressureWindow = 100;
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
    // The vessel is the rectangle between wall 1, the piston, and walls 4 and 3.
    Real VesselWidth() const;
    Real VesselHeight() const;
    // Pressure of an ideal two-dimensional gas of these molecules in the
    // vessel as it stands: kinetic energy over area.
    Real IdealPressure() const;
    // The reading handed to the manometer: beyond the "x2" range the needle
    // rests at its end instead of swinging round the dial.
    Real ManometerReading() const;

    std::array<Real, kPressureWindow> stepPressure_{};  // per step; the newest before next_
    int next_ = 0;
    Real startPressure_ = 0.0;  // ideal pressure of the starting state at 1500
};

// Chapter 6: eight blue and eight red molecules on either side of a barrier
// (wall 5, standing while WallCount is 5).
class TDifuzijaSistem : public TOGibanjuMolekul {
  public:
    using TOGibanjuMolekul::TOGibanjuMolekul;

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
    using TOGibanjuMolekul::TOGibanjuMolekul;

  protected:
    void CreateParticles() override;
};

// Chapter 7: seventeen molecules under attraction, repulsion and gravity; the
// cap SpeedLimit on each velocity component stands for the temperature.
class TTekocinaSistem : public TSistem {
  public:
    using TSistem::TSistem;
    // The limits every experiment starts from; its arrows move the speed cap instead.
    static constexpr TemperatureLimits kTemperatureLimits{300.0, 5000.0, 2.0};

    void MoveParticles() override;
    void UpdateGauges() override;

    static constexpr int kStartGravity = 10;
    Real Gravity = 0.0;  // added to the vertical force once per other molecule

  protected:
    void BuildVessel() override;
    void CreateParticles() override;
};

}  // namespace partivo
