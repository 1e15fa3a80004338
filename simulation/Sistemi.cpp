#include "simulation/Sistemi.h"

#include <algorithm>
#include <cmath>

#include "base/DoubleDouble.h"
#include "base/ExtendedMath.h"
#include "drawing/Pomozno.h"
#include "platform/Random.h"
#include "simulation/TDFun.h"

namespace partivo {
namespace {

// 1 / (6.022e23 * 1.38e-23): kinetic energy per particle to temperature.
constexpr Extended kEnergyToTemperature = 0.12033173051468288L;
constexpr Extended kTwoPi = 2.0L * kPi;

// Every gas experiment starts at this temperature.
constexpr Real kStartTemperature = 1500.0;
constexpr Real kMoleculeMass = 20.0;
constexpr Real kGrainMass = 200.0;
constexpr BallStyle kFuchsiaMolecule{9, 3};
// Motion sub-steps per Step of the gas experiments. Fixed, so that the
// molecules keep their pace on the screen whatever walls stand.
constexpr int kGasSubSteps = 4;

// The thermometer's face, 43 x 163 pixels, centred in the strip right of the vessel.
Point ThermometerPlace(const DisplayMetrics& m) {
    const int xt = RightWallX(m) + UnscaleX(m, 43) / 2;
    const int yt = (620 - UnscaleY(m, 163)) / 2;
    return {ImageX(m, xt), ImageY(m, yt)};
}

}  // namespace

std::optional<Real> QuickAddGravity(Real f, Real g) {
    using namespace double_double;
    const DoubleDouble sum = TwoSum(f, g);  // exact
    // A double: no rounding at all.
    if (sum.lo == 0.0) return sum.hi;
    // The exact sum is a multiple of the smaller term's ulp below 2^(e+1),
    // e the exponent of the rounded sum: with that ulp at most 11 places
    // below e's, the sum has 64 bits at most, its Extended rounding changes
    // nothing, and the double's rounding is the only one. The gravity added
    // to a molecule's force is mostly so near its size.
    const auto exponent = [](double v) {
        return static_cast<int>((__builtin_bit_cast(std::uint64_t, v) >> 52) & 0x7FF);
    };
    const int smaller = exponent(__builtin_fabs(f) < __builtin_fabs(g) ? f : g);
    const int e = exponent(sum.hi);
    if (smaller != 0 && e != 0x7FF && smaller >= e - 11) return sum.hi;
    return Settled(sum, 2.0 * kExtendedUnit * Magnitude(sum));
}

Real AddGravity(Real f, Real g) {
    if constexpr (kExtendedInSoftware) {
        if (const auto s = QuickAddGravity(f, g)) return *s;
    }
    return static_cast<Real>(f + Extended{g});
}

std::optional<Real> QuickMolecularForce(Real r) {
    using namespace double_double;
    constexpr Extended kTenth = 0.1L;
    constexpr double kTenthHigh = static_cast<double>(kTenth);
    constexpr DoubleDouble kTenthParts{kTenthHigh, static_cast<double>(kTenth - kTenthHigh)};
    const double d = r < 50.0 ? 50.0 : r;
    // 0.1 / d^2 - 300000 / d^5 = (0.1 d^3 - 300000) / d^5, one division.
    const DoubleDouble d2 = TwoProduct(d, d);
    const DoubleDouble d3 = d2 * d;
    const DoubleDouble attraction = kTenthParts * d3;
    const DoubleDouble d5 = d3 * d2;
    const double inverse = 1.0 / d5.hi;
    const DoubleDouble force =
        Divide(attraction - DoubleDouble{300000.0, 0.0}, d5, inverse) * 10000000.0;
    // The attraction carries 2 Extended roundings (d^2, the quotient), the
    // repulsion 5 (d^2 counts twice in d^4), their difference and the
    // product one each of the force: within 2, 5 and 2 units of the terms'
    // and the force's sizes (half a unit more each, for the products of the
    // errors and this estimate's own). Near the distance where the terms
    // cancel this bound is half as wide as their sum's 8 units.
    const double attractionSize = 10000000.0 * Magnitude(attraction) * inverse;
    const double repulsionSize = 10000000.0 * 300000.0 * inverse;
    return Settled(force, kExtendedUnit * (2.5 * attractionSize + 5.5 * repulsionSize +
                                           2.5 * Magnitude(force)));
}

Real KineticEnergyPerTemperature() {
    return static_cast<Real>(Extended(1.0L) / (Extended(1.5L) * kEnergyToTemperature));
}

Real MolecularForce(Real r) {
    if constexpr (kExtendedInSoftware) {
        if (const auto f = QuickMolecularForce(r)) return *f;
    }
    Extended d = r;
    if (d < 50.0L) d = 50.0L;
    const Extended d2 = d * d;
    return static_cast<Real>(10000000.0L * (0.1L / d2 - 300000.0L / (d2 * d2 * d)));
}

std::optional<Real> QuickRatio(Real a, Real b) {
    using namespace double_double;
    const DoubleDouble q = Quotient(a, b);
    return Settled(q, 2.0 * kExtendedUnit * Magnitude(q));  // one rounding
}

Real Ratio(Real a, Real b) {
    if constexpr (kExtendedInSoftware) {
        if (const auto q = QuickRatio(a, b)) return *q;
    }
    return static_cast<Real>(Extended{a} / b);
}

std::optional<Real> QuickAddProduct(Real x, Real v, Real t) {
    using namespace double_double;
    const DoubleDouble step = TwoProduct(v, t);  // exact
    const DoubleDouble sum = DoubleDouble{x, 0.0} + step;
    // One rounding in the product, one in the sum.
    return Settled(sum, 2.0 * kExtendedUnit * (Magnitude(step) + Magnitude(sum)));
}

Real AddProduct(Real x, Real v, Real t) {
    if constexpr (kExtendedInSoftware) {
        if (const auto sum = QuickAddProduct(x, v, t)) return *sum;
    }
    return static_cast<Real>(x + Extended{v} * t);
}

std::optional<Real> QuickAddKineticShare(Real sum, Real m, Real vx, Real vy) {
    using namespace double_double;
    constexpr Extended kFactor = kEnergyToTemperature;
    constexpr double kFactorHigh = static_cast<double>(kFactor);
    constexpr DoubleDouble kFactorParts{kFactorHigh, static_cast<double>(kFactor - kFactorHigh)};
    const DoubleDouble share = (TwoProduct(vx, vx) + TwoProduct(vy, vy)) * m * kFactorParts * 0.75;
    const DoubleDouble total = DoubleDouble{sum, 0.0} + share;
    // Six roundings of positive terms in the share, one in the sum.
    return Settled(total, 8.0 * kExtendedUnit * (Magnitude(share) + Magnitude(total)));
}

Real AddKineticShare(Real sum, Real m, Real vx, Real vy) {
    if constexpr (kExtendedInSoftware) {
        if (const auto s = QuickAddKineticShare(sum, m, vx, vy)) return *s;
    }
    const Extended v2 = static_cast<Extended>(vx) * vx + static_cast<Extended>(vy) * vy;
    return static_cast<Real>(sum + m * v2 * kEnergyToTemperature * 0.75L);
}

std::optional<Real> QuickForceOverDistance(Real d) {
    const auto force = QuickMolecularForce(d);
    if (!force) return std::nullopt;
    return QuickRatio(*force, d);
}

Real ForceOverDistance(Real d) {
    if constexpr (kExtendedInSoftware) {
        if (const auto k = QuickForceOverDistance(d)) return *k;
    }
    return static_cast<Real>(MolecularForce(d) / Extended{d});
}

std::optional<Real> QuickAddPull(Real f, Real to, Real from, Real k, int w) {
    using namespace double_double;
    DoubleDouble pull = TwoSum(to, -from) * k;
    if (w != 1) pull = pull * static_cast<double>(w);
    const DoubleDouble sum = DoubleDouble{f, 0.0} + pull;
    // The difference and the product round once each, the weight once
    // more unless it is 1, and the sum once: within 2 (or 3) units of the
    // pull's size and one of the sum's, half a unit more for good measure.
    const double pullUnits = w == 1 ? 2.5 : 3.5;
    return Settled(sum, kExtendedUnit * (pullUnits * Magnitude(pull) + 1.5 * Magnitude(sum)));
}

Real AddPull(Real f, Real to, Real from, Real k, int w) {
    if constexpr (kExtendedInSoftware) {
        if (const auto sum = QuickAddPull(f, to, from, k, w)) return *sum;
    }
    return static_cast<Real>(f + (Extended{to} - from) * k * w);
}

bool SurelyFartherThan(Real x1, Real y1, Real x2, Real y2, Real limit) {
    // The square of the distance in doubles is within 5 units of 2^-53 of
    // the exact one, and Distance's root within a few 2^-64 of its root: a
    // square clear of limit^2 by 2^-40 of it leaves no doubt. (NaN: false.)
    const double dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy > limit * limit * (1.0 + 0x1p-40);
}

int RightWallX(const DisplayMetrics& m) { return 1000 - UnscaleX(m, 70); }

// --- TSistem -----------------------------------------------------------------

TSistem::TSistem(Key, Image& display, const Image& sheet, const DisplayMetrics& metrics,
                 const GaugeFaces& faces, Random& random)
    : Sheet(&sheet), Display(&display), Faces(faces), random_(&random), metrics_(metrics) {}

void TSistem::Build(const TemperatureLimits& limits) {
    MinTemperature = limits.minimum;
    MaxTemperature = limits.maximum;
    TemperatureStep = limits.step;
    BuildVessel();
    CreateParticles();
    MeasureDrawnBoxes();
    CreateGauges();
    UpdateGauges();
}

void TSistem::MeasureDrawnBoxes() {
    drawnBoxes_.clear();
    for (const auto& p : Particles) drawnBoxes_.push_back(p->DrawnBox(*Sheet, metrics_));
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
    MeasureDrawnBoxes();
    if (!resized) return;
    // The particles are drawn in another size: their radii follow, and the
    // vessel's right end keeps the thermometer's strip free.
    const int oldEnd = Walls[3].X2;
    for (auto& p : Particles) p->FitTo(metrics_);
    FitVessel(oldEnd);
    KeepOffWalls();
}

void TSistem::FitVessel(int) {
    const int r = RightWallX();
    Walls[3].X2 = r;
    Walls[4].X2 = r;
    MoveWall(2, r);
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

BallTarget TSistem::Balls() const {
    return BallTarget{Display->GetCanvas(), *Sheet, metrics_, {OriginX, OriginY}};
}

void TSistem::AppendParticles(int count, Real x, Real y, Real mass, BallStyle style) {
    for (int i = 0; i < count; ++i) {
        Particles.push_back(std::make_unique<TDelec>(metrics_, x, y, 1.0, 0.0, mass, style));
    }
}

void TSistem::BuildStandardVessel() {
    const int r = RightWallX();
    Walls[1] = {20, 20, 20, 600};
    Walls[2] = {r, 20, r, 600};
    Walls[3] = {20, 600, r, 600};
    Walls[4] = {20, 20, r, 20};
    WallCount = 4;
}

void TSistem::Step() {
    Advance();
    DrawFrame();
}

void TSistem::Advance() {
    WallImpulse = 0.0;
    BounceOffWalls();
    MoveParticles();
    CollideParticles();
}

void TSistem::DrawFrame() {
    TakePicture(next_);
    DrawLayers(Display->GetCanvas().ClipRect(), next_);
    ShowNext();
}

BandedRects TSistem::DrawChanges() {
    TakePicture(next_);
    BandedRects rects = ChangesTo(next_);
    if (RedrawsWhole(next_)) {
        DrawLayers(Display->GetCanvas().ClipRect(), next_);
    } else {
        // The rows of each span anew, exactly as the whole frame would draw
        // them; the rest of its band is the same in both pictures.
        Canvas& canvas = Display->GetCanvas();
        for (const Rect& r : rects.rows) {
            canvas.SetClip(r);
            DrawLayers(r, next_);
        }
        canvas.ClearClip();
    }
    ShowNext();
    return rects;
}

void TSistem::ShowNext() {
    std::swap(shown_, next_);
    shown_.thermometer.draws = Thermometer->DrawCount();
    showing_ = true;
}

std::vector<Rect> TSistem::Changes() {
    TakePicture(next_);
    return ChangesTo(next_).bands;
}

void TSistem::TakePicture(Picture& p) const {
    p.metrics = metrics_;
    p.width = Display->Width();
    p.height = Display->Height();
    p.walls = Walls;
    p.wallCount = WallCount;
    const Point origin{OriginX, OriginY};
    p.particles.clear();
    for (std::size_t i = 0; i < Particles.size(); ++i) {
        const Point c = Particles[i]->PixelCentre(metrics_, origin);
        const Rect& box = drawnBoxes_[i];
        p.particles.push_back(
            {c, {box.left + c.x, box.top + c.y, box.right + c.x, box.bottom + c.y}});
    }
    const TTermometer& t = *Thermometer;
    p.thermometer = {{t.Left, t.Top}, t.ColumnFor(t.Value), t.Number, t.Box(), t.DrawCount()};
}

bool TSistem::RedrawsWhole(const Picture& now) const {
    return !showing_ || shown_.metrics != now.metrics || shown_.width != now.width ||
           shown_.height != now.height || shown_.walls != now.walls ||
           shown_.wallCount != now.wallCount || shown_.particles.size() != now.particles.size();
}

BandedRects TSistem::ChangesTo(const Picture& now) {
    const Rect whole{0, 0, now.width, now.height};
    if (RedrawsWhole(now)) return whole.Empty() ? BandedRects{} : BandedRects{{whole}, {whole}};
    // Where a part moved, its old and its new place; everything else on the
    // display is the same in both pictures.
    changed_.Reset(now.width, now.height);
    for (std::size_t i = 0; i < now.particles.size(); ++i) {
        if (shown_.particles[i] == now.particles[i]) continue;
        changed_.Add(shown_.particles[i].box);
        changed_.Add(now.particles[i].box);
    }
    // Also when it was drawn over the picture since (a handler's new reading).
    if (shown_.thermometer != now.thermometer) {
        changed_.Add(shown_.thermometer.box);
        changed_.Add(now.thermometer.box);
    }
    return changed_.Banded();
}

void TSistem::DrawLayers(const Rect& area, const Picture& picture) {
    ClearImage(*Display);
    const BallTarget balls = Balls();
    for (std::size_t i = 0; i < Particles.size(); ++i) {
        const Mark& mark = picture.particles[i];
        if (Overlap(mark.box, area)) Particles[i]->DrawAt(balls, mark.centre);
    }
    DrawWalls();
    if (Overlap(picture.thermometer.box, area)) Thermometer->Draw();
}

void TSistem::DrawWalls() {
    Canvas& canvas = Display->GetCanvas();
    canvas.pen.color = kNavy;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.width = 2 * metrics_.pixelScale;
    const std::array<WallSegment, 6>& lines = WallLines();
    for (int w = 1; w <= WallCount; ++w) {
        canvas.MoveTo(lines[w].X1, lines[w].Y1);
        canvas.LineTo(lines[w].X2, lines[w].Y2);
    }
}

const std::array<WallSegment, 6>& TSistem::WallLines() {
    // A frame drawn in parts draws the walls in each: worked out once a frame.
    WallPixels& p = wallPixels_;
    const Point origin{OriginX, OriginY};
    if (p.walls != Walls || p.metrics != metrics_ || p.origin != origin) {
        p.walls = Walls;
        p.metrics = metrics_;
        p.origin = origin;
        for (std::size_t w = 0; w < Walls.size(); ++w) {
            const WallSegment& s = Walls[w];
            p.lines[w] = {ImageX(metrics_, s.X1) + OriginX, ImageY(metrics_, s.Y1) + OriginY,
                          ImageX(metrics_, s.X2) + OriginX, ImageY(metrics_, s.Y2) + OriginY};
        }
    }
    return p.lines;
}

void TSistem::AssignSpeeds(int first, int last, Real mass) {
    const Real vmax = static_cast<Real>(Extended(2.0L) * MostProbableSpeed(mass, Temperature));
    const Real scale = static_cast<Real>((Extended{Temperature} * 0.005L * 10.0L) / vmax);
    SpeedBins bins{};
    MaxwellHistogram(last - first + 1, bins, mass, Temperature);
    int k = first;
    for (int b = 1; b <= 1000; ++b) {
        for (int n = 0; n < bins[b]; ++n) {
            // vmax cancels: the speed is b * Temperature * 0.005 * 10 * 0.001.
            const Real speed = static_cast<Real>((Extended{vmax} * 0.001L * b) * scale);
            TDelec& p = *Particles[static_cast<std::size_t>(k)];
            // Each component gets its own random angle.
            const Extended r1 = random_->NextReal();
            p.VX = static_cast<Real>(speed * Cos(kTwoPi * r1));
            const Extended r2 = random_->NextReal();
            p.VY = static_cast<Real>(speed * Sin(kTwoPi * r2));
            if (++k > last) return;
        }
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

// --- TOGibanjuMolekul -----------------------------------------------------------

void TOGibanjuMolekul::BuildVessel() {
    TimeStep = 0.1;
    BuildStandardVessel();
}

void TOGibanjuMolekul::CreateParticles() {
    AppendParticles(15, 60.0, 200.0, kMoleculeMass, kFuchsiaMolecule);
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
            p.PrevX = p.X;
            p.PrevY = p.Y;
            p.X = AddProduct(p.X, p.VX, TimeStep);
            p.Y = AddProduct(p.Y, p.VY, TimeStep);
            ConstrainToWalls(i);
        }
    }
}

Real TOGibanjuMolekul::GaugeReading() {
    return static_cast<Real>((static_cast<Extended>(MeasureTemperature()) - MinTemperature) /
                             MaxTemperature);
}

void TOGibanjuMolekul::UpdateGauges() { Thermometer->SetValue(GaugeReading()); }

// --- TTlakSistem ----------------------------------------------------------------

void TTlakSistem::DrawWalls() {
    TSistem::DrawWalls();
    // The piston block: 20 units right of the piston face, as tall as the vessel.
    Canvas& canvas = Display->GetCanvas();
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = kGrey;
    const WallSegment& piston = Walls[2];
    const DisplayMetrics& m = Metrics();
    canvas.Rectangle(ImageX(m, piston.X1), ImageY(m, piston.Y1), ImageX(m, piston.X1 + 20),
                     ImageY(m, piston.Y2) + m.pixelScale);
}

void TTlakSistem::Advance() {
    TSistem::Advance();
    const Extended time = static_cast<Extended>(kGasSubSteps) * TimeStep;
    const Extended wallLength = Extended(2.0L) * (VesselWidth() + VesselHeight());
    stepPressure_[static_cast<std::size_t>(next_)] =
        static_cast<Real>(WallImpulse / (time * wallLength));
    next_ = (next_ + 1) % kPressureWindow;
    const Real reading = ManometerReading();
    if (Manometer->NeedleFor(reading) != Manometer->NeedleFor(Manometer->Value)) {
        Manometer->SetValue(reading);
    }
}

int TTlakSistem::PressureWeight(int age) {
    // Triangle weights 1, 2, .. 50, 50, .. 2, 1 from the newest step to the
    // oldest: a single fast knock enters and leaves the average gradually,
    // so the needle moves smoothly.
    constexpr int half = kPressureWindow / 2;
    return age < half ? age + 1 : kPressureWindow - age;
}

Real TTlakSistem::Pressure() const {
    const Extended startReading =
        (static_cast<Extended>(kStartTemperature) - MinTemperature) / MaxTemperature;
    return static_cast<Real>(ForcePerLength() / startPressure_ * startReading);
}

Real TTlakSistem::ForcePerLength() const {
    Extended sum = 0.0L;
    Extended weights = 0.0L;
    for (int age = 0; age < kPressureWindow; ++age) {
        const int i = (next_ - 1 - age + 2 * kPressureWindow) % kPressureWindow;
        const int w = PressureWeight(age);
        sum += static_cast<Extended>(w) * stepPressure_[static_cast<std::size_t>(i)];
        weights += w;
    }
    return static_cast<Real>(sum / weights);
}

Real TTlakSistem::ManometerReading() const {
    // 2.0 is the end of the "x2" range.
    return std::min(Pressure(), 2.0);
}

void TTlakSistem::PlaceGauges() {
    TOGibanjuMolekul::PlaceGauges();
    // Its own image, of the display's pixel scale.
    if (Manometer) Manometer->Scale = Metrics().pixelScale;
}

void TTlakSistem::FitVessel(int oldEnd) {
    const int r = RightWallX();
    const bool atTheEnd = Walls[2].X1 == oldEnd;
    Walls[3].X2 = r;
    Walls[4].X2 = r;
    // A piston still at the vessel's end stays there; one the volume bar
    // moved stays where it is, within the bar's range. The temperature
    // stays as it is: a new display size is no compression.
    if (atTheEnd) {
        MoveWall(2, r);
    } else if (Walls[2].X1 > r - 20) {
        MoveWall(2, r - 20);
    }
}

Real TTlakSistem::VesselWidth() const { return Walls[2].X1 - Walls[1].X1; }

Real TTlakSistem::VesselHeight() const { return Walls[3].Y1 - Walls[4].Y1; }

Real TTlakSistem::VesselArea() const { return VesselWidth() * VesselHeight(); }

Real TTlakSistem::FullArea() const {
    return static_cast<Real>(RightWallX() - Walls[1].X1) * VesselHeight();
}

Real TTlakSistem::IdealPressure() const {
    Extended energy = 0.0L;
    for (const auto& p : Particles) {
        energy +=
            Extended(0.5L) * p->Mass *
            (static_cast<Extended>(p->VX) * p->VX + static_cast<Extended>(p->VY) * p->VY);
    }
    return static_cast<Real>(energy / (static_cast<Extended>(VesselWidth()) * VesselHeight()));
}

void TTlakSistem::UpdateGauges() {
    Thermometer->SetValue(GaugeReading());
    Manometer->SetValue(ManometerReading());
}

void TTlakSistem::CreateGauges() {
    TOGibanjuMolekul::CreateGauges();
    Manometer = std::make_unique<TTlakomer>(*Faces.Manometer, 0, 0, *Faces.ManometerFace);
    Manometer->Scale = Metrics().pixelScale;
    StoreReference();
    // The gauge's scale: an ideal gas in the starting vessel at 1500. Until
    // the first second of knocks is in, it shows that of the gas as it is.
    const Real ideal = IdealPressure();
    startPressure_ = static_cast<Real>(ideal * (kStartTemperature / ReferenceTemperature));
    stepPressure_.fill(ideal);
}

void TTlakSistem::StoreReference() {
    ReferenceTemperature = MeasureTemperature();
    ReferenceVolume = Walls[2].X1;
}

// --- TDifuzijaSistem ------------------------------------------------------------

void TDifuzijaSistem::BuildVessel() {
    TOGibanjuMolekul::BuildVessel();
    const int h = RightWallX() / 2;
    Walls[5] = {h + 10, 20, h + 10, 600};
    WallCount = 5;
}

void TDifuzijaSistem::CreateParticles() {
    AppendParticles(8, 60.0, 200.0, kMoleculeMass, BallStyle{9, 1});
    AppendParticles(8, 60.0, 200.0, kMoleculeMass, BallStyle{9, 2});
    Temperature = kStartTemperature;
    AssignSpeeds(0, static_cast<int>(Particles.size()) - 1, kMaxwellMass);
    PlaceBothGases();
}

void TDifuzijaSistem::PlaceBothGases() {
    const int r = RightWallX();
    const int h = r / 2;
    PlaceParticles(30, 30, h - 20, 600, 0, 7);
    PlaceParticles(h + 20, 30, r - 20, 600, 8, static_cast<int>(Particles.size()) - 1);
}

void TDifuzijaSistem::Restart() {
    Temperature = kStartTemperature;
    WallCount = 5;
    AssignSpeeds(0, static_cast<int>(Particles.size()) - 1, kMaxwellMass);
    PlaceBothGases();
    UpdateGauges();
}

// --- TBrownSistem ---------------------------------------------------------------

void TBrownSistem::CreateParticles() {
    AppendParticles(13, 60.0, 200.0, kMoleculeMass, kFuchsiaMolecule);
    AppendParticles(1, 60.0, 100.0, kGrainMass, BallStyle{1, 4});
    AppendParticles(1, 60.0, 100.0, kGrainMass, BallStyle{2, 5});
    AppendParticles(1, 60.0, 100.0, kGrainMass, BallStyle{2, 4});
    Temperature = kStartTemperature;
    const int last = static_cast<int>(Particles.size()) - 1;
    AssignSpeeds(0, last, kMaxwellMass);
    // The grains start at a tenth of the molecules' speeds; the molecules keep theirs.
    for (int i = 13; i <= last; ++i) {
        TDelec& p = *Particles[static_cast<std::size_t>(i)];
        p.VX = static_cast<Real>(Extended{p.VX} * 0.1L);
        p.VY = static_cast<Real>(Extended{p.VY} * 0.1L);
    }
    PlaceParticles(30, 30, RightWallX() - 20, 600, 0, last);
}

// --- TTekocinaSistem ------------------------------------------------------------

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
