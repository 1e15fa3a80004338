#include "simulation/Sistem.h"

#include <algorithm>
#include <cmath>

#include "base/ExtendedMath.h"
#include "drawing/Pomozno.h"
#include "platform/Random.h"
#include "simulation/StepMath.h"

namespace partivo {
namespace {

constexpr Extended kTwoPi = 2.0L * kPi;

// The thermometer's face, centred in the strip right of the vessel.
Point ThermometerPlace(const DisplayMetrics& m) {
    const int xt = RightWallX(m) + UnscaleX(m, kThermometerWidth) / 2;
    const int yt = (620 - UnscaleY(m, kThermometerHeight)) / 2;
    return {ImageX(m, xt), ImageY(m, yt)};
}

}  // namespace

int RightWallX(const DisplayMetrics& m) { return 1000 - UnscaleX(m, 70); }

TSistem::TSistem(Key, Image& display, const DisplayMetrics& metrics, const GaugeFaces& faces,
                 Random& random)
    : Display(&display), Faces(faces), random_(&random), metrics_(metrics) {}

void TSistem::Build(const TemperatureLimits& limits) {
    MinTemperature = limits.minimum;
    MaxTemperature = limits.maximum;
    TemperatureStep = limits.step;
    BuildVessel();
    CreateParticles();
    CreateGauges();
    UpdateGauges();
}

void TSistem::CreateGauges() {
    const Point place = ThermometerPlace(metrics_);
    Thermometer = std::make_unique<TTermometer>(*Display, place.x, place.y, *Faces.Thermometer);
    PlaceGauges();
}

void TSistem::PlaceGauges() {
    const Point place = ThermometerPlace(metrics_);
    Thermometer->Left = place.x;
    Thermometer->Top = place.y;
    Thermometer->Scale = metrics_.pixelScale;
}

void TSistem::SetMetrics(const DisplayMetrics& metrics) {
    const bool resized = metrics.width != metrics_.width || metrics.height != metrics_.height ||
                         metrics.screenClass != metrics_.screenClass ||
                         metrics.smallScreen != metrics_.smallScreen;
    metrics_ = metrics;
    PlaceGauges();
    if (!resized) return;
    // The particles are drawn in another size: their radii follow, and the
    // vessel's right end keeps the thermometer's strip free.
    const int oldEnd = Walls[kBottomWall].X2;
    for (auto& p : Particles) p->FitTo(metrics_);
    FitVessel(oldEnd);
    KeepOffWalls();
}

void TSistem::FitVessel(int) {
    const int r = RightWallX();
    Walls[kBottomWall].X2 = r;
    Walls[kTopWall].X2 = r;
    MoveWall(kRightWall, r);
}

void TSistem::KeepOffWalls() {
    for (auto& particle : Particles) {
        TDelec& p = *particle;
        for (int w = 1; w <= WallCount; ++w) {
            const WallSegment& wall = Walls[w];
            // Back to the side of the line it is on, as near as it may come.
            if (wall.X1 == wall.X2 && std::fabs(p.X - wall.X1) < p.WallRadiusX &&
                IntMin(wall.Y1, wall.Y2) <= p.Y + p.WallRadiusY &&
                IntMax(wall.Y1, wall.Y2) >= p.Y - p.WallRadiusY) {
                p.X = p.X < wall.X1 ? wall.X1 - p.WallRadiusX : wall.X1 + p.WallRadiusX;
            }
            if (wall.Y1 == wall.Y2 && std::fabs(p.Y - wall.Y1) < p.WallRadiusY) {
                p.Y = p.Y < wall.Y1 ? wall.Y1 - p.WallRadiusY : wall.Y1 + p.WallRadiusY;
            }
        }
    }
}

void TSistem::AppendParticles(int count, Real x, Real y, Real mass, BallStyle style) {
    for (int i = 0; i < count; ++i) {
        Particles.push_back(std::make_unique<TDelec>(metrics_, x, y, 1.0, 0.0, mass, style));
    }
}

void TSistem::BuildStandardVessel() {
    const int r = RightWallX();
    Walls[kLeftWall] = {20, 20, 20, 600};
    Walls[kRightWall] = {r, 20, r, 600};
    Walls[kBottomWall] = {20, 600, r, 600};
    Walls[kTopWall] = {20, 20, r, 20};
    WallCount = 4;
}

void TSistem::Step() {
    WallImpulse = 0.0;
    BounceOffWalls();
    MoveParticles();
    CollideParticles();
}

void TSistem::AssignSpeeds(int first, int last, Real /*mass*/) {
    if (last < first) return;
    // Two-dimensional Maxwell speeds (a Rayleigh spread) in random
    // directions, one spread for every particle of the range, grain or
    // molecule. A handful of molecules drawn at random would start hotter or
    // colder from run to run, so all are then scaled by the factor that
    // gives the lightest of them (the molecules) their mean square speed at
    // Temperature.
    Real lightest = Particles[static_cast<std::size_t>(first)]->Mass;
    for (int k = first; k <= last; ++k)
        lightest = std::min(lightest, Particles[static_cast<std::size_t>(k)]->Mass);
    const Extended meanSquare =
        static_cast<Extended>(Temperature) / (kEnergyToTemperature * 0.75L * lightest);
    Extended sum = 0.0L;
    int count = 0;
    for (int k = first; k <= last; ++k) {
        TDelec& p = *Particles[static_cast<std::size_t>(k)];
        // Two numbers of the generator a particle: its speed, then its direction.
        const Extended u = random_->NextReal();
        const Extended speed = Sqrt(-2.0L * Log(1.0L - u));
        const Extended angle = kTwoPi * static_cast<Extended>(random_->NextReal());
        p.VX = static_cast<Real>(speed * Cos(angle));
        p.VY = static_cast<Real>(speed * Sin(angle));
        if (p.Mass != lightest) continue;
        sum += static_cast<Extended>(p.VX) * p.VX + static_cast<Extended>(p.VY) * p.VY;
        ++count;
    }
    const Extended mean = sum / count;
    // Only a generator that gave 0 for every speed leaves nothing to scale.
    if (!(mean > 0.0L)) return;
    const Extended factor = Sqrt(meanSquare / mean);
    for (int k = first; k <= last; ++k) {
        TDelec& p = *Particles[static_cast<std::size_t>(k)];
        p.VX = static_cast<Real>(p.VX * factor);
        p.VY = static_cast<Real>(p.VY * factor);
    }
}

void TSistem::PlaceParticles(int xMin, int yMin, int xMax, int yMax, int first, int last) {
    for (int i = first; i <= last; ++i) {
        TDelec& p = *Particles[static_cast<std::size_t>(i)];
        const int r = p.Radius;
        // Inside the rectangle by as much as the particle keeps from a wall.
        const int rx = p.WallRadiusX;
        const int ry = p.WallRadiusY;
        bool placed = false;
        for (int attempt = 0; attempt < kMaxPlacementAttempts && !placed; ++attempt) {
            const int x = xMin + random_->NextInt(xMax - xMin + 1);
            const int y = yMin + random_->NextInt(yMax - yMin + 1);
            bool free =
                xMin + rx + 1 < x && x < xMax - rx - 1 && yMin + ry + 1 < y && y < yMax - ry - 1;
            for (int j = first; j < i && free; ++j) {
                const TDelec& q = *Particles[static_cast<std::size_t>(j)];
                free = Distance(x, y, q.X, q.Y) >= q.Radius + r + 10;
            }
            if (free) {
                p.X = x;
                p.Y = y;
                placed = true;
            }
        }
        if (!placed) {
            // No free spot found: the centre of the region, overlapping or not.
            p.X = (xMin + xMax) / 2;
            p.Y = (yMin + yMax) / 2;
        }
    }
}

void TSistem::ConstrainToWalls(int index) {
    TDelec& p = *Particles[static_cast<std::size_t>(index)];
    const auto between = [](Real a, Real b, Real w) {
        return (a <= w && w <= b) || (b <= w && w <= a);
    };
    for (int w = 1; w <= WallCount; ++w) {
        const WallSegment& wall = Walls[w];
        // The leading edge is the centre offset by the wall radius of each
        // axis in the direction of travel.
        const Real sx = Sign(p.X - p.PrevX) * p.WallRadiusX;
        if (between(p.PrevX + sx, p.X + sx, wall.X1) && wall.X1 == wall.X2) p.X = wall.X1 - sx;
        const Real sy = Sign(p.Y - p.PrevY) * p.WallRadiusY;
        if (between(p.PrevY + sy, p.Y + sy, wall.Y1) && wall.Y1 == wall.Y2) p.Y = wall.Y1 - sy;
    }
}

void TSistem::BounceOffWalls() {
    // Momentum handed to the wall by reversing v, the component across it:
    // positive when the particle was moving toward the wall line at w.
    const auto knock = [](const TDelec& p, Real v, Real position, int w) {
        return static_cast<Real>(Extended(2.0L) * p.Mass * v * Sign(w - position));
    };
    for (int w = 1; w <= WallCount; ++w) {
        const WallSegment& wall = Walls[w];
        for (auto& particle : Particles) {
            TDelec& p = *particle;
            if (wall.X1 == wall.X2) {
                const Real d = std::fabs(wall.X1 - (p.X + Sign(p.VX)));
                if (d < p.WallRadiusX && IntMin(wall.Y1, wall.Y2) <= p.Y + p.WallRadiusY &&
                    IntMax(wall.Y1, wall.Y2) >= p.Y - p.WallRadiusY) {
                    WallImpulse += knock(p, p.VX, p.X, wall.X1);
                    p.VX = -p.VX;
                }
            }
            if (wall.Y1 == wall.Y2) {
                const Real d = std::fabs(wall.Y1 - (p.Y + Sign(p.VY)));
                if (d < p.WallRadiusY) {
                    WallImpulse += knock(p, p.VY, p.Y, wall.Y1);
                    p.VY = -p.VY;
                }
            }
        }
    }
}

void TSistem::CollideParticles() {
    for (auto& p : Particles) p->CollidedWith.reset();
    const int count = static_cast<int>(Particles.size());
    for (int i = 0; i < count; ++i) {
        const TDelec& a = *Particles[static_cast<std::size_t>(i)];
        for (int j = 0; j < count; ++j) {
            if (i == j || a.CollidedWith.test(static_cast<std::size_t>(j))) continue;
            const TDelec& b = *Particles[static_cast<std::size_t>(j)];
            const Real reach = a.Radius + b.Radius + 5;
            // Most pairs are far apart; only the near ones need the distance's exact rounding.
            if (SurelyFartherThan(a.X, a.Y, b.X, b.Y, reach) ||
                Distance(a.X, a.Y, b.X, b.Y) > reach) {
                continue;
            }
            CollidePair(i, j);
        }
    }
}

void TSistem::CollidePair(int i, int j) {
    TDelec& a = *Particles[static_cast<std::size_t>(i)];
    TDelec& b = *Particles[static_cast<std::size_t>(j)];
    using L = Extended;
    const Real xA = a.X, yA = a.Y, yB = b.Y;
    // Equal x would make the line of centres vertical: tilt it a hair.
    const Real xB = b.X == a.X ? static_cast<Real>(L{a.X} + 0.01L) : b.X;
    const Real mA = a.Mass, mB = b.Mass;
    const Real k = static_cast<Real>((L{yB} - yA) / (L{xB} - xA));
    // x component of the momentum exchanged along the line of centres.
    const Real p = static_cast<Real>(Extended(2.0L) * mA * mB * ((L{a.VX} - b.VX) + L{k} * (L{a.VY} - b.VY)) /
                                     ((L{mA} + mB) * (1.0L + L{k} * k)));
    const Real pk = static_cast<Real>(L{p} * k);
    const Real vxA = static_cast<Real>((L{mA} * a.VX - p) / mA);
    const Real vyA = static_cast<Real>((L{mA} * a.VY - pk) / mA);
    const Real vxB = static_cast<Real>((L{mB} * b.VX + p) / mB);
    const Real vyB = static_cast<Real>((L{mB} * b.VY + pk) / mB);
    // Keep the exchange only if it separates the pair (look-ahead over 0.1).
    const Real xA1 = static_cast<Real>(xA + L{vxA} * 0.1L);
    const Real yA1 = static_cast<Real>(yA + L{vyA} * 0.1L);
    const Real xB1 = static_cast<Real>(xB + L{vxB} * 0.1L);
    const Real yB1 = static_cast<Real>(yB + L{vyB} * 0.1L);
    if (Distance(xA, yA, xB, yB) < Distance(xA1, yA1, xB1, yB1)) {
        b.VX = vxB;
        b.VY = vyB;
        a.VX = vxA;
        a.VY = vyA;
        b.CollidedWith.set(static_cast<std::size_t>(i));
    }
}

Real TSistem::KineticTemperature() const {
    Real sum = 0.0;
    for (const auto& p : Particles) sum = AddKineticShare(sum, p->Mass, p->VX, p->VY);
    return Ratio(sum, static_cast<Real>(Particles.size()));
}

Real TSistem::MeasureTemperature() {
    Temperature = KineticTemperature();
    return Temperature;
}

Real TSistem::TemperatureIfScaled(Real factor) {
    Real sum = 0.0;
    for (const auto& p : Particles) {
        const Extended vx = static_cast<Extended>(p->VX) * factor;
        const Extended vy = static_cast<Extended>(p->VY) * factor;
        sum = static_cast<Real>(sum + p->Mass * (vx * vx + vy * vy) * kEnergyToTemperature * 0.75L);
    }
    return static_cast<Real>(sum / static_cast<Extended>(Particles.size()));
}

Real TSistem::ReducedMeanSpeed() {
    Real sum = 0.0;
    for (const auto& p : Particles) {
        sum = static_cast<Real>(sum + Sqrt(static_cast<Extended>(p->VX) * p->VX +
                                                static_cast<Extended>(p->VY) * p->VY));
    }
    return static_cast<Real>(sum / static_cast<Extended>(Particles.size()) - 1.0L);
}

void TSistem::ScaleVelocities(Real factor) {
    for (auto& p : Particles) {
        p->VX = static_cast<Real>(static_cast<Extended>(p->VX) * factor);
        p->VY = static_cast<Real>(static_cast<Extended>(p->VY) * factor);
    }
    UpdateGauges();
}

void TSistem::RaiseTemperature() {
    const Real s = ReducedMeanSpeed();
    const Real q = static_cast<Real>((static_cast<Extended>(s) + TemperatureStep) / s);
    const Real f = static_cast<Real>(Sqrt(static_cast<Extended>(q)));
    // A prediction equal to the limit is still accepted; a NaN one (a gas
    // nearly at rest, s <= 0) is not.
    if (TemperatureIfScaled(f) <= MaxTemperature) ScaleVelocities(f);
    MeasureTemperature();
}

void TSistem::LowerTemperature() {
    const Real s = ReducedMeanSpeed();
    // A step as large as s would take the root of zero or of a negative
    // number (or, for s <= 0, warm the gas): such a slow gas is not cooled.
    if (s > TemperatureStep) {
        const Real q = static_cast<Real>((static_cast<Extended>(s) - TemperatureStep) / s);
        const Real f = static_cast<Real>(Sqrt(static_cast<Extended>(q)));
        if (TemperatureIfScaled(f) >= MinTemperature) ScaleVelocities(f);
    }
    MeasureTemperature();
}

void TSistem::SetTemperature(Real newTemperature) {
    const Real current = MeasureTemperature();
    ScaleVelocities(
        static_cast<Real>(Sqrt(static_cast<Extended>(newTemperature) / current)));
}

void TSistem::MoveWall(int wallIndex, int newX) {
    Walls[static_cast<std::size_t>(wallIndex)].X1 = newX;
    Walls[static_cast<std::size_t>(wallIndex)].X2 = newX;
    for (auto& particle : Particles) {
        TDelec& p = *particle;
        if (p.X > newX - p.WallRadiusX - 1) {
            p.X = newX - p.WallRadiusX;
            if (Sign(p.VX) == 1.0) p.VX = -p.VX;
        }
    }
}

}  // namespace partivo
