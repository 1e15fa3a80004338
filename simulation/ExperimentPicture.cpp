#include "simulation/ExperimentPicture.h"

#include <utility>

#include "drawing/Pomozno.h"

namespace partivo {

ExperimentPicture::ExperimentPicture(const TSistem& experiment, Image& display,
                                     const Image& sheet)
    : experiment_(experiment), display_(display), sheet_(sheet) {}

void ExperimentPicture::DrawFrame() {
    Take(next_);
    DrawLayers(display_.GetCanvas().ClipRect(), next_);
    ShowNext();
}

BandedRects ExperimentPicture::DrawChanges() {
    Take(next_);
    BandedRects rects = ChangesTo(next_);
    if (RedrawsWhole(next_)) {
        DrawLayers(display_.GetCanvas().ClipRect(), next_);
    } else {
        // The rows of each span anew, exactly as the whole frame would draw
        // them; the rest of its band is the same in both pictures.
        Canvas& canvas = display_.GetCanvas();
        for (const Rect& r : rects.rows) {
            canvas.SetClip(r);
            DrawLayers(r, next_);
        }
        canvas.ClearClip();
    }
    ShowNext();
    return rects;
}

void ExperimentPicture::ShowNext() {
    std::swap(shown_, next_);
    shown_.thermometer.draws = experiment_.Thermometer->DrawCount();
    showing_ = true;
}

std::vector<Rect> ExperimentPicture::Changes() {
    Take(next_);
    return ChangesTo(next_).bands;
}

const std::vector<Rect>& ExperimentPicture::DrawnBoxes() {
    const DisplayMetrics& m = experiment_.Metrics();
    const auto& particles = experiment_.Particles;
    if (!boxesMeasured_ || boxesFor_ != m || drawnBoxes_.size() != particles.size()) {
        drawnBoxes_.clear();
        for (const auto& p : particles) drawnBoxes_.push_back(p->DrawnBox(sheet_, m));
        boxesFor_ = m;
        boxesMeasured_ = true;
    }
    return drawnBoxes_;
}

void ExperimentPicture::Take(Frame& f) {
    const DisplayMetrics& m = experiment_.Metrics();
    f.metrics = m;
    f.width = display_.Width();
    f.height = display_.Height();
    f.walls = experiment_.Walls;
    f.wallCount = experiment_.WallCount;
    const std::vector<Rect>& boxes = DrawnBoxes();
    f.particles.clear();
    for (std::size_t i = 0; i < experiment_.Particles.size(); ++i) {
        const Point c = experiment_.Particles[i]->PixelCentre(m, {0, 0});
        const Rect& box = boxes[i];
        f.particles.push_back(
            {c, {box.left + c.x, box.top + c.y, box.right + c.x, box.bottom + c.y}});
    }
    const TTermometer& t = *experiment_.Thermometer;
    f.thermometer = {{t.Left, t.Top}, t.ColumnFor(t.Value), t.Number, t.Box(), t.DrawCount()};
}

bool ExperimentPicture::RedrawsWhole(const Frame& now) const {
    return !showing_ || shown_.metrics != now.metrics || shown_.width != now.width ||
           shown_.height != now.height || shown_.walls != now.walls ||
           shown_.wallCount != now.wallCount || shown_.particles.size() != now.particles.size();
}

BandedRects ExperimentPicture::ChangesTo(const Frame& now) {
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

void ExperimentPicture::DrawLayers(const Rect& area, const Frame& frame) {
    ClearImage(display_);
    const BallTarget balls{display_.GetCanvas(), sheet_, experiment_.Metrics(), {0, 0}};
    const auto& particles = experiment_.Particles;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Mark& mark = frame.particles[i];
        if (Overlap(mark.box, area)) particles[i]->DrawAt(balls, mark.centre);
    }
    DrawWalls();
    // The thermometer draws itself where the experiment keeps it.
    if (Overlap(frame.thermometer.box, area)) experiment_.Thermometer->Draw();
}

void ExperimentPicture::DrawWalls() {
    Canvas& canvas = display_.GetCanvas();
    const DisplayMetrics& m = experiment_.Metrics();
    canvas.pen.color = kNavy;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.width = 2 * m.pixelScale;
    const Walls& lines = WallLines();
    for (int w = 1; w <= experiment_.WallCount; ++w) {
        canvas.MoveTo(lines[w].X1, lines[w].Y1);
        canvas.LineTo(lines[w].X2, lines[w].Y2);
    }
    const WallSegment* piston = experiment_.Piston();
    if (!piston) return;
    // The piston block: right of the piston face, as tall as the vessel,
    // outlined with the wall pen.
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = kGrey;
    canvas.Rectangle(ImageX(m, piston->X1), ImageY(m, piston->Y1),
                     ImageX(m, piston->X1 + kPistonDepth),
                     ImageY(m, piston->Y2) + m.pixelScale);
}

const ExperimentPicture::Walls& ExperimentPicture::WallLines() {
    // A frame drawn in parts draws the walls in each: worked out once a frame.
    WallPixels& p = wallPixels_;
    const DisplayMetrics& m = experiment_.Metrics();
    const Walls& walls = experiment_.Walls;
    if (p.walls != walls || p.metrics != m) {
        p.walls = walls;
        p.metrics = m;
        for (std::size_t w = 0; w < walls.size(); ++w) {
            const WallSegment& s = walls[w];
            p.lines[w] = {ImageX(m, s.X1), ImageY(m, s.Y1), ImageX(m, s.X2), ImageY(m, s.Y2)};
        }
    }
    return p.lines;
}

}  // namespace partivo
