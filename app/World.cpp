/*
 * Owns the images, experiments, graphs and models, and passes changes of place, time, size and
 * controls on to them. CreateObjects runs once, before anything is stepped or drawn. Tick,
 * Advance, TimerTick and StepOnce step the open chapter's experiment, and Stepped then brings the
 * graph, recording and gauge numbers up to date. Apart from Tick, these leave the experiment's
 * picture to DrawFrame or RedrawView. shown_ names the experiment whose picture Display holds, and
 * changes alone are drawn only while it matches; while held_ names the open experiment, DrawFrame
 * draws nothing.
 */
#include "app/World.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/Translation.h"

#include "base/Assert.h"
#include "base/Globali.h"
#include "drawing/PalFunc.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "simulation/Controls.h"

namespace partivo {
namespace {

using ModelMaker = std::unique_ptr<TMolekula> (*)(Image&, const Image&, const Image&,
                                                  const DisplayMetrics&);

// Gives every model class a maker with the one signature ModelMaker, so that a table can hold them
// and Restart can build a single model again by its id.
template <class T>
std::unique_ptr<TMolekula> Make(Image& display, const Image& sheet, const Image& formulas,
                                const DisplayMetrics& metrics) {
    return TMolekula::Create<T>(display, sheet, formulas, metrics);
}

struct ModelKind {
    ModelId id;
    ModelMaker make;
};

// In the order the set-up creates them.
constexpr ModelKind kModelKinds[] = {
    {ModelId::Methane, Make<TMolekulaMetan>},      {ModelId::Ethane, Make<TMolekulaEtan>},
    {ModelId::Benzene, Make<TMolekulaBenzen>},     {ModelId::Water, Make<TMolekulaVoda>},
    {ModelId::SimpleCubic, Make<TStrukturaEKM>},   {ModelId::BodyCentred, Make<TStrukturaPrCKM>},
    {ModelId::FaceCentred, Make<TStrukturaPlCKM>}, {ModelId::NaCl, Make<TMolekulaNaCl>},
};

}  // namespace

// The smallest whole scale that covers the ratio, up to kMaxPixelScale. The 0.01 forgives
// rounding: 1.005 stays 1, while 1.25 goes up to 2. A ratio below 1 or NaN gives 1.
int PixelScaleFor(double devicePixelRatio) {
    int scale = 1;
    while (scale < kMaxPixelScale && devicePixelRatio > scale + 0.01) ++scale;
    return scale;
}

// Keeps fractions, unlike PixelScaleFor: 1.25 stays 1.25. The finite test comes first because
// clamp would let NaN through; infinity gives 1 as well, not the maximum.
double GraphScaleFor(double devicePixelRatio) {
    return std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 1.0, 1.0 * kMaxPixelScale)
                                           : 1.0;
}

World::World() { LoadArtwork(1); }

World::~World() = default;

void World::LoadArtwork(int scale) {
    Sheet.Assign(LoadAsset(ScaledName("sprites.png", scale), kSpriteSheetWidth * scale,
                           kSpriteSheetHeight * scale));
    Thermometer.Assign(LoadAsset(ScaledName("thermometer.png", scale), kThermometerWidth * scale,
                                 kThermometerHeight * scale));
    // Only sized here, with no file behind it. Once the pressure experiment exists, its manometer
    // must be drawn again after this, as Resize does.
    Manometer.SetSize(kManometerWidth * scale, kManometerHeight * scale);
    LoadWordedPictures(scale);
}

// The pictures with words in them, in the current language where it has its
// own (every shipped language has them at every scale), else in English.
void World::LoadWordedPictures(int scale) {
    Formulas.Assign(LoadAsset(AssetFor(ScaledName("formulas.png", scale)),
                              kFormulaStripWidth * scale, kFormulaStripHeight * scale));
    ManometerFace.Assign(LoadAsset(AssetFor(ScaledName("manometer.png", scale)),
                                   kManometerWidth * scale, kManometerHeight * scale));
}

void World::UseLanguagePictures() {
    LoadWordedPictures(metrics_.pixelScale);
    // The worded face has just been replaced, so the finished manometer picture has to be drawn
    // again from it.
    if (Created()) PressureExperiment->Manometer->Draw();
    // The thermometer's "x2" is in the language too.
    shown_ = nullptr;
}

// Reads the scale and the display's size from metrics_, so the new metrics must be in place before
// this is called.
void World::SizeImages(const WindowLayout& layout) {
    const int k = metrics_.pixelScale;
    Display.SetSize(metrics_.ImageWidth(), metrics_.ImageHeight());
    LegendMol.SetSize(k * layout.MoleculeLegend().width, k * layout.MoleculeLegend().height);
    LegendNaCl.SetSize(k * layout.NaClLegend().width, k * layout.NaClLegend().height);
}

// These are addresses of the World's own images. LoadArtwork changes the images in place, so the
// addresses stay valid when the scale changes.
GaugeFaces World::Faces() { return GaugeFaces{&Thermometer, &ManometerFace, &Manometer}; }

// The product must be a whole number: a device scale of 2 at zoom 3/2 gives 3, but 1 at 3/2 would
// be cut to 1, and the assertion stops it because 1 * 2 differs from 1 * 3.
int ImageScaleFor(const WindowLayout& layout, int deviceScale) {
    const int scale = deviceScale * layout.zoomTimes / layout.zoomPer;
    PARTIVO_ASSERT(deviceScale >= 1 && scale * layout.zoomPer == deviceScale * layout.zoomTimes &&
                   scale >= 1 && scale <= kMaxPixelScale);
    return scale;
}

void World::CreateObjects(const WindowLayout& layout, int deviceScale, std::uint32_t seed) {
    PARTIVO_ASSERT(!Created());
    const int pixelScale = ImageScaleFor(layout, deviceScale);
    // The look may have been chosen before the set-up, and DisplayMetricsOf knows only the layout,
    // so it is carried over by hand.
    const bool look3D = metrics_.look3D;
    metrics_ = DisplayMetricsOf(layout);
    metrics_.look3D = look3D;
    metrics_.pixelScale = pixelScale;
    // The constructor has already loaded scale 1.
    if (pixelScale != 1) LoadArtwork(pixelScale);

    SizeImages(layout);

    CopyPalette(Display.GetBitmap(), Sheet.GetBitmap());
    CopyPalette(LegendMol.GetBitmap(), Sheet.GetBitmap());
    CopyPalette(LegendNaCl.GetBitmap(), Sheet.GetBitmap());

    // The experiments draw their random numbers in this order; keep it.
    random_.SetSeed(seed);
    for (ExperimentId id : {ExperimentId::Motion, ExperimentId::Pressure, ExperimentId::Diffusion,
                            ExperimentId::Brownian, ExperimentId::Aggregation}) {
        BuildExperiment(id);
    }

    for (const ModelKind& kind : kModelKinds) {
        models_[static_cast<std::size_t>(Index(kind.id))] =
            kind.make(Display, Sheet, Formulas, metrics_);
    }

    // Display holds no view after this; RedrawView draws the first one.
    ClearImage(Display);
    shown_ = nullptr;
}

// Builds an experiment together with its picture and graph, at set-up and again at Restart.
// Filling the slot destroys the experiment that was in it, so the entries in experiments_,
// pictures_ and graphs_ are all replaced with it, and a pointer a caller kept to the old one is no
// longer valid.
void World::BuildExperiment(ExperimentId id) {
    const GaugeFaces faces = Faces();
    // The type of the slot passed in decides which class is created.
    const auto make = [&]<class T>(std::unique_ptr<T>& slot) -> T& {
        slot = TSistem::Create<T>(Display, metrics_, faces, random_);
        const auto i = static_cast<std::size_t>(Index(id));
        experiments_[i] = slot.get();
        pictures_[i] = std::make_unique<ExperimentPicture>(*slot, Display, Sheet);
        return *slot;
    };
    std::unique_ptr<ExperimentGraph>& graph = graphs_[static_cast<std::size_t>(Index(id))];
    switch (id) {
        case ExperimentId::Motion:
            graph = std::make_unique<SpeedGraph>(make(MotionExperiment));
            break;
        case ExperimentId::Pressure: {
            auto pressureGraph = std::make_unique<PressureGraph>(make(PressureExperiment));
            // A second, typed pointer for ClearGraph; graphs_ keeps the ownership. It is taken
            // before the move, which empties pressureGraph.
            pressureGraph_ = pressureGraph.get();
            graph = std::move(pressureGraph);
            break;
        }
        case ExperimentId::Diffusion:
            graph = std::make_unique<MixingGraph>(make(DiffusionExperiment));
            break;
        case ExperimentId::Brownian:
            graph = std::make_unique<SpeedGraph>(make(BrownianExperiment));
            break;
        case ExperimentId::Aggregation:
            graph = std::make_unique<AggregationGraph>(make(AggregationExperiment));
            break;
        case ExperimentId::None:
            PARTIVO_ASSERT(false);
    }
    // The new graph has the same id as the one last drawn, so without this DrawGraph could add its
    // changes to the old curve instead of drawing it whole.
    if (drawnGraph_ == id) drawnGraph_ = ExperimentId::None;
}

// Before the set-up this only stores the metrics, and of those CreateObjects keeps just the 3D
// look. Afterwards it passes them to every experiment and model, and the next frame is drawn
// whole.
void World::SetMetrics(const DisplayMetrics& metrics) {
    metrics_ = metrics;
    shown_ = nullptr;
    drawnGraph_ = ExperimentId::None;  // another screen class, other fonts: drawn whole
    if (!Created()) return;
    for (TSistem* experiment : experiments_) experiment->SetMetrics(metrics_);
    for (const auto& model : models_) model->SetMetrics(metrics_);
}

// Changes sizes only: no experiment or model is rebuilt and no random number is seeded, so a
// running experiment goes on where it was.
void World::Resize(const WindowLayout& layout, int deviceScale) {
    PARTIVO_ASSERT(Created());
    const int pixelScale = ImageScaleFor(layout, deviceScale);
    DisplayMetrics metrics = DisplayMetricsOf(layout);
    metrics.look3D = metrics_.look3D;
    metrics.pixelScale = pixelScale;
    const bool rescaled = pixelScale != metrics_.pixelScale;
    // Takes the new scale as an argument because metrics_ still holds the old one here.
    if (rescaled) LoadArtwork(pixelScale);
    SetMetrics(metrics);
    SizeImages(layout);
    if (rescaled) {
        for (Image* image : {&Display, &LegendMol, &LegendNaCl}) {
            CopyPalette(image->GetBitmap(), Sheet.GetBitmap());
        }
        // LoadArtwork has given the manometer's image a new size, so its picture must be made
        // again.
        PressureExperiment->Manometer->Draw();
    }
    RedrawView(layout);
}

// Draws the open view whole, and its legend if it has one. Only an experiment sets shown_; the
// other three kinds of view clear it in their own drawing methods.
void World::RedrawView(const WindowLayout& layout) {
    held_ = nullptr;
    PARTIVO_ASSERT(Created());
    const ChapterView view = View();
    switch (view.display) {
        case DisplayContent::SubstanceTree:
            DrawSubstanceTree(layout);
            break;
        case DisplayContent::LatticeOverview:
            DrawLatticeOverview();
            break;
        case DisplayContent::Model:
            DrawModel(view.model);
            break;
        case DisplayContent::Experiment:
            Picture(view.experiment).DrawFrame();
            shown_ = &Experiment(view.experiment);
            break;
    }
    if (view.legendImage != LegendImage::None) {
        DrawLegend(view.legendImage, view.legend, ToCanvasFont(layout.NalogaNotebookFont));
    }
}

void World::SetLook3D(bool look3D) {
    DisplayMetrics metrics = metrics_;
    metrics.look3D = look3D;
    SetMetrics(metrics);
}

TSistem& World::Experiment(ExperimentId experiment) const {
    PARTIVO_ASSERT(Created() && experiment != ExperimentId::None);
    return *experiments_[static_cast<std::size_t>(Index(experiment))];
}

ExperimentPicture& World::Picture(ExperimentId experiment) const {
    PARTIVO_ASSERT(Created() && experiment != ExperimentId::None);
    return *pictures_[static_cast<std::size_t>(Index(experiment))];
}

TMolekula& World::Model(ModelId model) const {
    PARTIVO_ASSERT(Created() && model != ModelId::None);
    return *models_[static_cast<std::size_t>(Index(model))];
}

Real World::TurnFactor(ModelId model) {
    // Water and NaCl turn faster per pixel than the other six.
    return model == ModelId::Water || model == ModelId::NaCl ? 0.05 : 0.02;
}

// --- where the pupil is --------------------------------------------------------

bool World::StepChapter(int delta) {
    // Past an end, refused before the sum could overflow.
    if (delta < 1 - chapter_ || delta > 9 - chapter_) return false;
    // The sum lies in 1 to 9 here: from chapter 3, only deltas from -2 to 6 get this far.
    return SetChapter(chapter_ + delta);
}

// The index counts from 0, so 0 opens chapter 1 and 8 opens chapter 9. The range is tested before
// 1 is added.
bool World::PickChapter(int index) { return index >= 0 && index <= 8 && SetChapter(index + 1); }

// Changes the place without drawing it. Choosing the chapter already open succeeds too, and leaves
// held_ as it is.
bool World::SetChapter(int chapter) {
    if (!ValidChapter(chapter)) return false;
    if (chapter != chapter_) held_ = nullptr;
    chapter_ = chapter;
    return true;
}

// Stores the choice only: the chapter stays as it is and nothing is drawn. A wrong number keeps
// the old molecule.
bool World::PickMolecule(int molecule) {
    if (!ValidMolecule(molecule)) return false;
    molecule_ = molecule;
    return true;
}

bool World::PickLattice(int lattice) {
    if (!ValidLattice(lattice)) return false;
    lattice_ = lattice;
    return true;
}

// Null before the set-up and in a chapter without an experiment; the stepping and frame methods
// test this one result for both cases.
TSistem* World::ChapterExperiment() const {
    const ExperimentId experiment = ExperimentOfChapter(chapter_);
    if (!Created() || experiment == ExperimentId::None) return nullptr;
    return &Experiment(experiment);
}

// Steps and draws the whole frame in one call, whatever the pause and the speed say.
bool World::Tick() {
    TSistem* experiment = ChapterExperiment();
    if (!experiment) return false;
    // The step, what follows it, and then its picture, so that the picture
    // shows the gauges' numbers of this step.
    experiment->Step();
    Stepped(ExperimentOfChapter(chapter_));
    Picture(ExperimentOfChapter(chapter_)).DrawFrame();
    ++stepsMade_;
    held_ = nullptr;
    shown_ = experiment;
    return true;
}

// The graph records first, because ReadingsOf takes the shares of Diffusion and Aggregation from
// their graphs. The readings for a row are worked out only when one is due.
bool World::Stepped(ExperimentId id) {
    Graph(id).Record();
    if (Recording.RowDue(id)) Recording.Add(ReadingsOf(*this, id));
    return UpdateNumbers(id);
}

// One step without drawing; it heeds neither pause nor speed.
World::TickChanges World::Advance() {
    TSistem* experiment = ChapterExperiment();
    if (!experiment) return {};
    return StepPhysics(*experiment);
}

// `experiment` must be the open chapter's, since Stepped is given the id of that chapter. The
// second part of the result tells whether the manometer has to be shown again: its number changed
// or its needle moved.
World::TickChanges World::StepPhysics(TSistem& experiment) {
    ++stepsMade_;
    held_ = nullptr;
    const TTlakomer& manometer = *PressureExperiment->Manometer;
    // Needles are compared rather than values, so a change of pressure that leaves the needle the
    // same does not count.
    const TTlakomer::Needle before = manometer.NeedleFor(manometer.Value);
    experiment.Step();
    const bool numbers = Stepped(ExperimentOfChapter(chapter_));
    return {true, numbers || manometer.NeedleFor(manometer.Value) != before};
}

// Returns true only when the manometer was drawn with a new number; a new thermometer text alone
// returns false.
bool World::UpdateNumbers(ExperimentId experiment) {
    TSistem& e = Experiment(experiment);
    if (!valuesShown_) {
        e.Thermometer->Number.clear();
        return false;
    }
    const Readings r = ReadingsOf(*this, experiment);
    e.Thermometer->Number = ReadingText(r.kelvin, "K");
    // Only the pressure experiment fills this reading; the others end here.
    if (!r.kilopascals) return false;
    TTlakomer& m = *PressureExperiment->Manometer;
    std::string number = ReadingText(*r.kilopascals, "kPa");
    // The texts are compared, so going from 101.2 to 101.4 keeps "101 kPa" and draws nothing.
    if (number == m.Number) return false;
    m.Number = std::move(number);
    m.Draw();
    return true;
}

void World::ShowValues(bool shown) {
    valuesShown_ = shown;
    if (!Created()) return;
    // Each experiment has a thermometer of its own, so all are updated, not just the one on view.
    // Adding 1 skips None.
    for (int i = 0; i < kExperimentCount; ++i) UpdateNumbers(static_cast<ExperimentId>(i + 1));
    if (!shown) {
        // UpdateNumbers returns early when values are hidden and clears only the thermometer, so
        // the manometer's number is cleared here.
        PressureExperiment->Manometer->Number.clear();
    }
    PressureExperiment->Manometer->Draw();
}

// Returns whether it is recording now. Stopping works in any chapter; starting needs one with an
// experiment, and discards the earlier rows.
bool World::ToggleRecording() {
    if (Recording.Recording()) {
        Recording.Stop();
        return false;
    }
    const ExperimentId id = ExperimentOfChapter(chapter_);
    if (!Created() || id == ExperimentId::None) return false;
    Recording.Start(id);
    return true;
}

// --- time ------------------------------------------------------------------------

bool World::TogglePause() {
    paused_ = !paused_;
    return paused_;
}

// The range is tested before the cast; a wrong number leaves the speed unchanged.
bool World::SetSpeed(int speed) {
    if (speed < 0 || speed >= kSpeedCount) return false;
    speed_ = static_cast<Speed>(speed);
    return true;
}

// Counts time in quarters of a step and carries the rest over. At 6 quarters per tick, the first
// tick makes one step and keeps 2, and the next has 8 and makes two. A pause adds nothing and
// keeps the rest.
World::TickChanges World::TimerTick() {
    TSistem* experiment = ChapterExperiment();
    if (paused_ || !experiment) return {};
    quarters_ += QuartersPerTick(speed_);
    TickChanges changes;
    for (; quarters_ >= 4; quarters_ -= 4) {
        const TickChanges step = StepPhysics(*experiment);
        changes.stepped = true;
        // One step that changed the gauge is enough, even if a later step in the same tick did
        // not.
        changes.manometer = changes.manometer || step.manometer;
    }
    return changes;
}

// Pauses even in a chapter without an experiment, where no step follows.
World::TickChanges World::StepOnce() {
    paused_ = true;
    TSistem* experiment = ChapterExperiment();
    if (!experiment) return {};
    return StepPhysics(*experiment);
}

// Rebuilds only the experiment or model on view and leaves the others as they are. It draws
// nothing, and returns false for a view that has neither.
bool World::Restart(std::uint32_t seed) {
    if (!Created()) return false;
    const ChapterView view = View();
    if (view.experiment != ExperimentId::None) {
        // Seeded just before a single experiment is built. At set-up all five share one sequence,
        // so Pressure restarted with the same seed draws from its beginning, not from where Motion
        // left off.
        random_.SetSeed(seed);
        BuildExperiment(view.experiment);
        UpdateNumbers(view.experiment);  // the gauges' numbers, when "Values" shows them
        // Drops the part of a step TimerTick had saved, so that the new run does not depend on
        // earlier ticks.
        quarters_ = 0;
        held_ = nullptr;
        // Both pointers may still hold the address of the destroyed experiment, and a new one at
        // that address would pass for already drawn.
        shown_ = nullptr;
        return true;
    }
    if (view.model != ModelId::None) {
        for (const ModelKind& kind : kModelKinds) {
            if (kind.id == view.model) {
                models_[static_cast<std::size_t>(Index(kind.id))] =
                    kind.make(Display, Sheet, Formulas, metrics_);
            }
        }
        shown_ = nullptr;
        return true;
    }
    return false;
}

// Draws what changed since the last frame and returns those areas. The result is empty when the
// chapter has no experiment or its picture is held.
BandedRects World::DrawFrame() {
    TSistem* experiment = ChapterExperiment();
    if (!experiment) return {};
    if (held_ == experiment) return {};
    ExperimentPicture& picture = Picture(ExperimentOfChapter(chapter_));
    // Display holds something else, so changes against the last frame would land on the wrong
    // picture; the frame is forgotten first.
    if (shown_ != experiment) picture.ForgetFrame();
    shown_ = experiment;
    return picture.DrawChanges();
}

// The areas DrawFrame would have to renew, found without drawing and without setting shown_. If
// Display holds another picture, that is the whole image.
std::vector<Rect> World::FrameChanges() {
    TSistem* experiment = ChapterExperiment();
    if (!experiment) return {};
    if (held_ == experiment) return {};
    if (shown_ != experiment) return {Rect{0, 0, Display.Width(), Display.Height()}};
    return Picture(ExperimentOfChapter(chapter_)).Changes();
}

// The controls call this before they change an experiment. If it is the one on Display, its
// changes are drawn as usual; otherwise the next frame is drawn whole.
void World::ActedOn(const TSistem& experiment) {
    if (shown_ != &experiment) shown_ = nullptr;
}

bool World::ToggleGraph() {
    graphShown_ = !graphShown_;
    return graphShown_;
}

ExperimentGraph& World::Graph(ExperimentId experiment) const {
    PARTIVO_ASSERT(Created() && experiment != ExperimentId::None);
    return *graphs_[static_cast<std::size_t>(Index(experiment))];
}

// Sizes are multiplied by the scale and rounded: 101 at 1.5 is 151.5, which gives 152 pixels. An
// image that already has the right size is left alone, and so keeps its drawing.
void World::SizeGraph(int width, int height, double scale) {
    PARTIVO_ASSERT(width >= 0 && height >= 0 && scale >= 1.0 && scale <= kMaxPixelScale);
    graphScale_ = scale;
    const auto pixels = [scale](int n) { return static_cast<int>(std::lround(n * scale)); };
    if (GraphImage.Width() != pixels(width) || GraphImage.Height() != pixels(height)) {
        GraphImage.SetSize(pixels(width), pixels(height));
    }
}

std::vector<Rect> World::DrawGraph(ExperimentId experiment) {
    if (!Created() || experiment == ExperimentId::None || GraphImage.Width() <= 0) return {};
    // Another graph, or an image of another size or scale, is drawn whole.
    const bool whole = experiment != drawnGraph_ || GraphImage.Width() != drawnWidth_ ||
                       GraphImage.Height() != drawnHeight_ || graphScale_ != drawnScale_;
    std::vector<Rect> drawn =
        Graph(experiment).Draw(GraphImage, metrics_.screenClass, whole, graphScale_);
    drawnGraph_ = experiment;
    // Noted after drawing, so GraphChanged stays false until the graph gets a new revision.
    drawnRevision_ = Graph(experiment).Revision();
    drawnWidth_ = GraphImage.Width();
    drawnHeight_ = GraphImage.Height();
    drawnScale_ = graphScale_;
    return drawn;
}

// A new size or scale alone is not reported here; DrawGraph finds that by itself.
bool World::GraphChanged(ExperimentId experiment) const {
    if (!Created() || experiment == ExperimentId::None) return false;
    return experiment != drawnGraph_ || Graph(experiment).Revision() != drawnRevision_;
}

std::string World::GraphDescription(ExperimentId experiment) const {
    if (!Created() || experiment == ExperimentId::None) return {};
    return Graph(experiment).Describe();
}

// Only the pressure graph can be cleared this way; before the set-up the pointer is null and
// nothing happens.
void World::ClearGraph() {
    if (pressureGraph_) pressureGraph_->Clear();
}

void World::TemperatureUp(ExperimentId experiment) {
    if (!Created()) return;
    // The aggregation arrows move the speed cap instead of the temperature.
    if (experiment == ExperimentId::Aggregation) {
        ActedOn(*AggregationExperiment);
        AggregationWarmer(*AggregationExperiment);
    } else {
        TSistem& e = Experiment(experiment);
        ActedOn(e);
        e.RaiseTemperature();
    }
    // Brings the gauge's number up to date at once, as no step may follow while paused.
    UpdateNumbers(experiment);
}

void World::TemperatureDown(ExperimentId experiment) {
    if (!Created()) return;
    if (experiment == ExperimentId::Aggregation) {
        ActedOn(*AggregationExperiment);
        AggregationColder(*AggregationExperiment);
    } else {
        TSistem& e = Experiment(experiment);
        ActedOn(e);
        e.LowerTemperature();
    }
    UpdateNumbers(experiment);
}

// Acts on the pressure experiment whatever chapter is open.
void World::VolumeChange(int position) {
    if (!Created()) return;
    ActedOn(*PressureExperiment);
    ChangeVolume(*PressureExperiment, position);
    UpdateNumbers(ExperimentId::Pressure);
}

std::string_view World::BarrierCaption() const {
    // The prefix is needed: inside the class, the method's own name hides the free function.
    return Created() ? partivo::BarrierCaption(*DiffusionExperiment) : kRemoveBarrier;
}

// Returns the caption to show after the change.
std::string_view World::ToggleBarrier() {
    if (!Created()) return kRemoveBarrier;
    ActedOn(*DiffusionExperiment);
    const std::string_view caption = partivo::ToggleBarrier(*DiffusionExperiment);
    UpdateNumbers(ExperimentId::Diffusion);
    return caption;
}

void World::GravityText(std::string_view text) {
    if (!Created()) return;
    SetGravity(*AggregationExperiment, GravityFromText(text));
}

void World::MouseDown(int x, int y) {
    dragging_ = true;
    lastMouse_ = {x, y};
}

void World::MouseUp() { dragging_ = false; }

// Returns whether the model turned and needs drawing. At a zoom of 3/2, 30 pixels on the screen
// count as 20.
bool World::MouseMove(int x, int y) {
    // The travel on the screen, in the display's layout pixels: a magnified
    // display turns its model as far for a drag across it.
    const Real per = static_cast<Real>(metrics_.zoomPer) / metrics_.zoomTimes;
    const bool turned =
        dragging_ && TurnBy((x - lastMouse_.x) * per, (y - lastMouse_.y) * per);
    // Also without a button, so that the next drag starts where the mouse really is.
    lastMouse_ = {x, y};
    return turned;
}

// Needs no MouseDown, and takes the distances as they are, without allowing for the zoom.
bool World::Turn(int dragX, int dragY) { return TurnBy(dragX, dragY); }

// Turns the model on view, and returns false where there is none. A drag of 10 to the right turns
// water by 0.5 and methane by 0.2. Drawing is left to the caller.
bool World::TurnBy(Real dragX, Real dragY) {
    if (!Created()) return false;
    const ModelId shown = ModelOfView(chapter_, molecule_, lattice_);
    if (shown == ModelId::None) return false;
    const Real k = TurnFactor(shown);
    // Right and up are the positive turns; screen y grows downward.
    // 0 - y, not -y: no turn stays +0, as it was in whole pixels.
    Model(shown).Rotate(dragX * k, (0.0 - dragY) * k);
    shown_ = nullptr;
    return true;
}

// Each line runs from the bottom middle of a button to the top middle of one under it in the tree.
// The points are in layout pixels; the drawing multiplies them by the view's scale.
std::array<TreeLine, 4> SubstanceTreeLines(const WindowLayout& l) {
    const auto bottomMiddle = [](const Box& b) { return Point{b.left + b.width / 2, b.top + b.height}; };
    const auto topMiddle = [](const Box& b) { return Point{b.left + b.width / 2, b.top}; };
    return {TreeLine{bottomMiddle(l.SubstancesButton()), topMiddle(l.FluidsButton())},
            TreeLine{bottomMiddle(l.FluidsButton()), topMiddle(l.LiquidsButton())},
            TreeLine{bottomMiddle(l.FluidsButton()), topMiddle(l.GasesButton())},
            TreeLine{bottomMiddle(l.SubstancesButton()), topMiddle(l.SolidsButton())}};
}

void World::DrawSubstanceTree(const WindowLayout& layout) {
    held_ = nullptr;
    shown_ = nullptr;
    DrawBackground(Display, Sheet, metrics_.pixelScale);
    // The lines join the buttons, which are not magnified with the display.
    const int k = metrics_.ViewScale();
    Canvas& canvas = Display.GetCanvas();
    canvas.pen = Pen{kNavy, PenStyle::Solid, 2 * k};
    for (const TreeLine& line : SubstanceTreeLines(layout)) {
        canvas.MoveTo(k * line.from.x, k * line.from.y);
        canvas.LineTo(k * line.to.x, k * line.to.y);
    }
}

void World::DrawLatticeOverview() {
    held_ = nullptr;
    shown_ = nullptr;
    DrawBackground(Display, Sheet, metrics_.pixelScale);
}

void World::DrawModel(ModelId model) {
    held_ = nullptr;
    shown_ = nullptr;
    Model(model).Draw();
}

// Draws into the legend's own image, so Display and shown_ stay as they are. An image of None
// draws nothing, but the legend number must be valid even then.
void World::DrawLegend(LegendImage image, int legend, const Font& font) {
    PARTIVO_ASSERT(legend >= 0 && legend < static_cast<int>(LegendNameA.size()));
    if (image == LegendImage::Molecules) {
        partivo::DrawLegend(LegendMol, legend, Sheet, font, metrics_.look3D, metrics_.pixelScale);
    }
    if (image == LegendImage::NaCl) {
        partivo::DrawLegend(LegendNaCl, legend, Sheet, font, metrics_.look3D, metrics_.pixelScale);
    }
}

}  // namespace partivo
