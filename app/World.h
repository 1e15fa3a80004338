// Everything the main window owns besides its controls: where the pupil is
// (the chapter, the molecule, the lattice view, a drag on the display), the
// images the experiments and models draw on and cut their sprites from, the
// generator the experiments draw their random numbers from, the five
// experiments and the eight models, and what the window's handlers do to them.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Metrics.h"
#include "models/Mol3D.h"
#include "platform/BandRegion.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "layout/Layout.h"
#include "navigation/Navigation.h"
#include "graphs/Graphs.h"
#include "app/Recorder.h"
#include "base/Speed.h"
#include "simulation/ExperimentPicture.h"
#include "simulation/Merila.h"
#include "simulation/Sistemi.h"

namespace partivo {

// Pixels of the display image per layout pixel on a screen of this device
// pixel ratio: the whole ratio at or above it, so that the image is drawn at
// the screen's pixels (or a little finer, shown a little smaller) with the
// artwork of that scale; up to the largest the artwork is drawn at.
inline constexpr int kMaxPixelScale = kMaxArtworkScale;
int PixelScaleFor(double devicePixelRatio);
// Pixels of the display image per layout pixel for a layout on a screen of
// that scale: the layout's zoom times the screen's.
int ImageScaleFor(const WindowLayout& layout, int deviceScale);
// The graph is drawn by code alone, at any scale: the screen's own ratio,
// from 1 up to the largest artwork's.
double GraphScaleFor(double devicePixelRatio);

class World {
  public:
    // Loads the sprite sheet, the formula strip and the gauge faces (those
    // with words in the current language), and gives the pressure gauge its
    // image. Nothing is created yet.
    World();
    World(const World&) = delete;
    // The pictures with words in them (the formula strip, the manometer's
    // face) in the current language. A model shows its new picture when it is
    // drawn next; the manometer is drawn again at once.
    void UseLanguagePictures();
    World& operator=(const World&) = delete;
    ~World();

    // The set-up: the display and legend images get the layout's sizes (in
    // ImageScaleFor(layout, deviceScale) pixels for each of the layout's,
    // with the artwork of that scale; the pixel scale of Metrics) and the sprite sheet's palette; the generator is seeded with
    // `seed` and the experiments (in the order motion, pressure, diffusion,
    // Brownian, aggregation) and the models are built for the layout's
    // display; the display is left white. Call once.
    void CreateObjects(const WindowLayout& layout, int deviceScale, std::uint32_t seed);
    bool Created() const { return MotionExperiment != nullptr; }

    const DisplayMetrics& Metrics() const { return metrics_; }
    // Every experiment and model draws from now on for `metrics`; they keep
    // their state. The images keep their sizes: a caller that changes the
    // display's size resizes Display as well (Resize does both).
    void SetMetrics(const DisplayMetrics& metrics);
    // The window was laid out again (resized, maximised, another screen): the
    // display image takes its new size, the experiments and models the new
    // metrics (keeping their state; the piston keeps within the volume bar's
    // new range), and the view on show is drawn again at once (RedrawView),
    // so nothing is shown blank. After the set-up.
    // Another pixel scale (a screen of another device pixel ratio, another
    // zoom) takes the artwork of that scale and draws the legends and gauges anew.
    void Resize(const WindowLayout& layout, int deviceScale = 1);
    // Draws the display and the legend of the view on show as the chapter
    // switch left them; an experiment's picture as it stands, without a step.
    void RedrawView(const WindowLayout& layout);
    // The "3D" button: shaded sprites or flat circles everywhere.
    void SetLook3D(bool look3D);

    // --- where the pupil is ------------------------------------------------
    // The chapter 1..9 on show, the molecule 1..4 of chapter 2 (1 water,
    // 2 methane, 3 ethane, 4 benzene) and the view 0..3 of chapter 8 (0 the
    // overview, 1 simple, 2 body-centred, 3 face-centred cubic); they start
    // at 1, 1 and 0. The molecule and the lattice keep their values while the
    // chapter changes, so chapters 2 and 8 reopen on the last choice.
    int Chapter() const { return chapter_; }
    int Molecule() const { return molecule_; }
    int Lattice() const { return lattice_; }
    // What the chapter switch shows for them.
    ChapterView View() const { return DeriveChapterView(chapter_, molecule_, lattice_); }

    // The navigation handlers. Each refuses a number outside its range:
    // it returns false and changes nothing. After one that returns true the
    // front end shows the chapter again (ShowChapter).
    // "Forward" (+1) and "Back" (-1): false at the ends, where the buttons
    // are disabled.
    bool StepChapter(int delta);
    // The chapter list's item 0..8 (chapter index + 1).
    bool PickChapter(int index);
    // Chapter 1..9, for a front end that goes to a chapter by its number.
    bool SetChapter(int chapter);
    bool PickMolecule(int molecule);  // 1..4
    bool PickLattice(int lattice);    // 0..3

    // A button is held on the display image, and where the mouse was last
    // seen over it, in its pixels.
    bool Dragging() const { return dragging_; }
    Point LastMouse() const { return lastMouse_; }

    // The handlers of the window's input. Before the set-up they do nothing
    // (a mouse move still records where the mouse is).

    // One tick of any of the three timers: a step of the chapter's experiment,
    // its physics and its picture. Returns whether a step was made (none in
    // a chapter without an experiment).
    bool Tick();

    // A front end that shows fewer frames than the timers tick splits the
    // tick: Advance on every tick, DrawFrame once per frame it shows. The
    // frame it shows is the very picture Tick would have drawn.

    // What a tick changed besides the display's picture.
    struct TickChanges {
        bool stepped = false;    // a step was made
        bool manometer = false;  // the manometer's image was redrawn
    };
    // The physics of one tick, without the picture.
    TickChanges Advance();
    // Brings the display to the picture of the chapter's experiment as it
    // stands, drawing only where it differs from what the display shows.
    // Returns the bands of the display image that changed and the rows of
    // each that were drawn (none when nothing changed or the chapter has no
    // experiment).
    BandedRects DrawFrame();
    // The bands DrawFrame would return now.
    std::vector<Rect> FrameChanges();

    // --- time ----------------------------------------------------------------
    // The clock of the experiments: running or paused, and how many steps a
    // timer tick makes. Tick and Advance above make one step whatever the
    // clock says (the renderer's "steps", a link's actions); the windows'
    // timers go through TimerTick. Paused or slowed, a step is the same step:
    // only how many are made a second changes.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // "Pause" / "Play"; returns whether the clock is paused now.
    bool TogglePause();
    Speed CurrentSpeed() const { return speed_; }
    // 0..3 (Speed's order); false and no change outside.
    bool SetSpeed(int speed);
    // One tick of the windows' timers: while running, the steps the speed
    // gives for it (at 1x one, at 2x two, at 1/2x one every second tick);
    // while paused none. Physics only, as Advance.
    TickChanges TimerTick();
    // "Step": pauses the clock and makes one step of the chapter's
    // experiment (physics only; the frame shows it). False where there is none.
    TickChanges StepOnce();
    // The display keeps the picture it holds until the next step (or until
    // something else is drawn on it): DrawFrame draws nothing till then. A
    // link's state is shown as the renderer drew it, also when its list ends
    // with a control whose effect shows at the next step.
    void HoldFrame() { held_ = ChapterExperiment(); }
    // Steps of the experiments made since the set-up, by any of the above.
    std::int64_t StepsMade() const { return stepsMade_; }
    // "Restart": the chapter's experiment as it is built from a generator
    // seeded with `seed` (its graph starts again with it), or the model on
    // show in its first view; nothing in chapter 1 and chapter 8's overview.
    // The clock keeps its state. Returns whether anything was restarted; the
    // front end then shows the chapter again (the controls take the
    // experiment's values) and draws the display.
    bool Restart(std::uint32_t seed);

    void TemperatureUp(ExperimentId experiment);
    void TemperatureDown(ExperimentId experiment);
    // The volume scroll bar's position is the piston's x in design units.
    void VolumeChange(int position);
    std::string_view BarrierCaption() const;
    // Removes or restores the diffusion barrier; returns the button's new caption.
    std::string_view ToggleBarrier();
    // The gravity field's text as it stands.
    void GravityText(std::string_view text);
    void MouseDown(int x, int y);
    void MouseUp();
    // During a drag turns the model the view shows by the travel since the
    // last move (right and up are positive), in pixels of the display on the
    // screen (a magnified display's travel counts as its layout pixels).
    // Returns whether it turned.
    bool MouseMove(int x, int y);
    // Turns the model the view shows as a drag of (dragX, dragY) pixels would
    // (screen y: down positive), the arrow keys' turn. Returns whether it turned.
    bool Turn(int dragX, int dragY);

    // The chapter switch's drawing, after the set-up.

    // Chapter 1: the background and the navy lines between the class buttons.
    void DrawSubstanceTree(const WindowLayout& layout);
    // Chapter 8's overview: the background behind the lattice panel.
    void DrawLatticeOverview();
    void DrawModel(ModelId model);
    void DrawLegend(LegendImage image, int legend, const Font& font);

    // The graphs: one for each experiment, recording after each of its steps
    // whether it is shown or not. The "Graph" button shows them (on every
    // experiment page at once); they start hidden.
    bool GraphShown() const { return graphShown_; }
    // Returns whether the graph is shown now.
    bool ToggleGraph();
    ExperimentGraph& Graph(ExperimentId experiment) const;
    // Sizes GraphImage for a place of `width` x `height` layout pixels,
    // `scale` image pixels to each (GraphScaleFor).
    void SizeGraph(int width, int height, double scale = 1.0);
    double GraphScale() const { return graphScale_; }
    // Draws the experiment's graph on GraphImage, at the size and scale it
    // has; of the graph drawn there before only what changed. Returns the
    // parts of the image drawn, which do not overlap (none: nothing).
    std::vector<Rect> DrawGraph(ExperimentId experiment);
    // Whether the experiment's graph has changed since it was last drawn (a
    // window draws it while it is shown, only then: a few times a second).
    bool GraphChanged(ExperimentId experiment) const;
    // What the graph shows now, in a sentence.
    std::string GraphDescription(ExperimentId experiment) const;
    // Chapter 5's "Clear": forgets the earlier states of the gas.
    void ClearGraph();

    // Record / Stop and "Save data...": the readings of the chapter's
    // experiment, a row per tenth of a second of its steps.
    Recorder Recording;
    // Starts recording the chapter's experiment afresh, or stops; returns
    // whether it records now. Nothing in a chapter without an experiment.
    bool ToggleRecording();
    // "Values": the gauges show their readings in numbers too.
    bool ValuesShown() const { return valuesShown_; }
    void ShowValues(bool shown);

    // The experiment, its picture on the display and the model of an id
    // other than None, after the set-up.
    TSistem& Experiment(ExperimentId experiment) const;
    ExperimentPicture& Picture(ExperimentId experiment) const;
    TMolekula& Model(ModelId model) const;
    // Radians a model turns per pixel of mouse travel.
    static Real TurnFactor(ModelId model);

    // The images (the window's hidden image controls and the visible ones
    // the core draws on).
    Image Display;        // the display (Role::Display)
    Image Sheet;          // KrogleImage, the ball sprites
    Image Formulas;       // FormuleImage
    Image Thermometer;    // TermometerImage
    Image ManometerFace;  // TlakomerImage
    Image Manometer;      // the pressure page's gauge (Role::Manometer)
    Image LegendMol;      // chapter 2's legend (Role::MoleculeLegend)
    Image LegendNaCl;     // chapter 9's legend (Role::NaClLegend)
    Image GraphImage;     // GrafImage; its owner sizes it to the graph's place

    std::unique_ptr<TOGibanjuMolekul> MotionExperiment;
    std::unique_ptr<TTlakSistem> PressureExperiment;
    std::unique_ptr<TDifuzijaSistem> DiffusionExperiment;
    std::unique_ptr<TBrownSistem> BrownianExperiment;
    std::unique_ptr<TTekocinaSistem> AggregationExperiment;

  private:
    GaugeFaces Faces();
    // Builds the experiment (and its graph) from the generator as it stands.
    void BuildExperiment(ExperimentId experiment);
    // One step of the chapter's experiment, physics only.
    TickChanges StepPhysics(TSistem& experiment);
    // The sprite sheet, formula strip and gauge faces drawn at this scale,
    // and the pressure gauge's image of that scale.
    void LoadArtwork(int scale);
    // The formula strip and the manometer's face of this scale in the current language.
    void LoadWordedPictures(int scale);
    // The display and legend images for the layout at the metrics' scale.
    void SizeImages(const WindowLayout& layout);
    // Turn in layout pixels of the display.
    bool TurnBy(Real dragX, Real dragY);
    // The experiment of the chapter on show, or null.
    TSistem* ChapterExperiment() const;
    // A handler acted on `experiment`, which may have drawn its gauges on the
    // display: unless its own picture is shown there, that picture is spoilt.
    void ActedOn(const TSistem& experiment);
    // The numbers "Values" shows on the experiment's gauges, for its state
    // now (none while Values is off). Returns whether the manometer's
    // image was drawn again.
    bool UpdateNumbers(ExperimentId experiment);
    // What follows a step of the experiment: its graph and the recording
    // take their readings, the gauges their numbers. Returns whether the
    // manometer's image was drawn again.
    bool Stepped(ExperimentId experiment);

    int chapter_ = 1;
    int molecule_ = 1;
    int lattice_ = 0;
    bool dragging_ = false;
    Point lastMouse_{0, 0};
    bool paused_ = false;
    Speed speed_ = Speed::Normal;
    int quarters_ = 0;  // of a step, carried to the next timer tick
    std::int64_t stepsMade_ = 0;
    const TSistem* held_ = nullptr;  // the experiment whose picture HoldFrame keeps

    DisplayMetrics metrics_;
    // Seeded by CreateObjects; the experiments draw from it, also after.
    Random random_;
    // The experiment whose last picture the display shows, or null when
    // something else was drawn on it since.
    const TSistem* shown_ = nullptr;
    std::array<TSistem*, kExperimentCount> experiments_{};        // by ExperimentId
    std::array<std::unique_ptr<ExperimentPicture>, kExperimentCount> pictures_;  // by ExperimentId
    std::array<std::unique_ptr<TMolekula>, kModelCount> models_;  // by ModelId
    std::array<std::unique_ptr<ExperimentGraph>, kExperimentCount> graphs_;  // by ExperimentId
    PressureGraph* pressureGraph_ = nullptr;
    bool graphShown_ = false;
    bool valuesShown_ = false;
    ExperimentId drawnGraph_ = ExperimentId::None;
    std::int64_t drawnRevision_ = -1;
    int drawnWidth_ = 0, drawnHeight_ = 0;
    double graphScale_ = 1.0, drawnScale_ = 1.0;
};

// The four lines of chapter 1's tree, each from the middle of one button's
// lower edge to the middle of another's upper edge.
struct TreeLine {
    Point from;
    Point to;
    friend bool operator==(TreeLine, TreeLine) = default;
};
std::array<TreeLine, 4> SubstanceTreeLines(const WindowLayout& layout);

}  // namespace partivo
