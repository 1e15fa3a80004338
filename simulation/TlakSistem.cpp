#include "simulation/TlakSistem.h"

#include <algorithm>

namespace partivo {

int VolumeMaximum(const DisplayMetrics& m) { return RightWallX(m) - 20; }

void TTlakSistem::Step() {
    TSistem::Step();
    const Extended time = static_cast<Extended>(kGasSubSteps) * TimeStep;
    const Extended wallLength = Extended(2.0L) * (VesselWidth() + VesselHeight());
    stepPressure_[static_cast<std::size_t>(next_)] =
        static_cast<Real>(WallImpulse / (time * wallLength));
    next_ = (next_ + 1) % kPressureWindow;
    const Real reading = ManometerReading();
    if (Manometer->NeedleFor(reading) != Manometer->NeedleFor(Manometer->Value)) {
        Manometer->SetValue(reading);
    } else {
        // Drawn again only when its needle moves, but it reads what was
        // measured at any scale: finer pixels move the needle more often.
        Manometer->Value = reading;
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
    return Pressure();
}

void TTlakSistem::PlaceGauges() {
    TOGibanjuMolekul::PlaceGauges();
    // Its own image, of the display's pixel scale.
    if (Manometer) Manometer->Scale = Metrics().pixelScale;
}

void TTlakSistem::FitVessel(int oldEnd) {
    const int r = RightWallX();
    const bool atTheEnd = PistonX() == oldEnd;
    Walls[kBottomWall].X2 = r;
    Walls[kTopWall].X2 = r;
    // A piston still at the vessel's end stays there; one the volume bar
    // moved stays where it is, within the bar's range. The temperature
    // stays as it is: a new display size is no compression.
    const int most = VolumeMaximum(Metrics());
    if (atTheEnd) {
        MoveWall(kPiston, r);
    } else if (PistonX() > most) {
        MoveWall(kPiston, most);
    }
}

Real TTlakSistem::VesselWidth() const { return PistonX() - Walls[kLeftWall].X1; }

Real TTlakSistem::VesselHeight() const { return Walls[kBottomWall].Y1 - Walls[kTopWall].Y1; }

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
    ReferenceVolume = PistonX();
}

}  // namespace partivo
