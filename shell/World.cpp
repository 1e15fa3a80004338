/*
 * Builds the images, experiments and models behind the window and passes the window's events on to
 * them. The constructor only loads pictures; CreateObjects must follow before there is anything to
 * step, heat or draw. From then on a timer tick or a button reaches one experiment through its
 * ExperimentId, and a drawing request reaches one model through its ModelId. The experiments and
 * models are all given the same Display and Sheet. The state of a mouse drag lies outside the
 * class, in variables at namespace level.
 */
#include "shell/World.h"

#include "drawing/PalFunc.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "shell/Globali.h"
#include "simulation/Controls.h"

namespace partivo {

// Manometer gets the same 100 by 89 size as the face loaded for it. Display and the two legends
// are not sized until CreateObjects.
World::World()
    : Sheet(LoadAsset("sprites.png", 289, 556)),
      Formulas(LoadAsset("formulas.png", 721, 149)),
      Thermometer(LoadAsset("thermometer.png", 43, 163)),
      ManometerFace(LoadAsset("manometer.png", 100, 89)),
      Manometer(100, 89) {}

// Members are destroyed in reverse order of declaration, so the experiments and models go before
// the images they were given. Keep the images declared first.
World::~World() = default;

// Hands out addresses of members, so they hold only while this World stays alive and in place.
GaugeFaces World::Faces() { return GaugeFaces{&Thermometer, &ManometerFace, &Manometer}; }

void World::CreateObjects(int displayWidth, int displayHeight, int legendMolWidth,
                          int legendMolHeight, int legendNaClWidth, int legendNaClHeight) {
    Display.SetSize(displayWidth, displayHeight);
    LegendMol.SetSize(legendMolWidth, legendMolHeight);
    LegendNaCl.SetSize(legendNaClWidth, legendNaClHeight);

    CopyPalette(Display.GetBitmap(), Sheet.GetBitmap());
    CopyPalette(LegendMol.GetBitmap(), Sheet.GetBitmap());
    CopyPalette(LegendNaCl.GetBitmap(), Sheet.GetBitmap());

    // The experiments draw their random numbers in this order; keep it.
    const GaugeFaces faces = Faces();
    // Created() tests this pointer alone, and it is the first one set, so it vouches for the other
    // objects only once CreateObjects has returned.
    MotionExperiment = std::make_unique<TOGibanjuMolekul>(Display, Sheet, 0, 0, faces);
    PressureExperiment = std::make_unique<TTlakSistem>(Display, Sheet, 0, 0, faces);
    DiffusionExperiment = std::make_unique<TDifuzijaSistem>(Display, Sheet, 0, 0, faces);
    BrownianExperiment = std::make_unique<TBrownSistem>(Display, Sheet, 0, 0, faces);
    AggregationExperiment = std::make_unique<TTekocinaSistem>(Display, Sheet, 0, 0, faces);

    // The last argument does not follow the order of creation: methane has 3, ethane 1, benzene 0
    // and water 2. Keep each number with its class when moving these lines.
    MethaneModel = std::make_unique<TMolekulaMetan>(Display, Sheet, Formulas, 3);
    EthaneModel = std::make_unique<TMolekulaEtan>(Display, Sheet, Formulas, 1);
    BenzeneModel = std::make_unique<TMolekulaBenzen>(Display, Sheet, Formulas, 0);
    WaterModel = std::make_unique<TMolekulaVoda>(Display, Sheet, Formulas, 2);
    SimpleCubicModel = std::make_unique<TStrukturaEKM>(Display, Sheet, Formulas, 4);
    BodyCentredModel = std::make_unique<TStrukturaPrCKM>(Display, Sheet, Formulas, 5);
    FaceCentredModel = std::make_unique<TStrukturaPlCKM>(Display, Sheet, Formulas, 6);
    NaClModel = std::make_unique<TMolekulaNaCl>(Display, Sheet, Formulas, 7);

    ClearImage(Display);
}

// Does nothing and returns false before CreateObjects or in a chapter without an experiment, so a
// timer may already run then.
bool World::Tick(int chapter) {
    if (!Created()) return false;
    switch (ExperimentOfChapter(chapter)) {
        case ExperimentId::Brownian: BrownianExperiment->Step(); return true;
        case ExperimentId::Motion: MotionExperiment->Step(); return true;
        case ExperimentId::Pressure: PressureExperiment->Step(); return true;
        case ExperimentId::Diffusion: DiffusionExperiment->Step(); return true;
        case ExperimentId::Aggregation: AggregationExperiment->Step(); return true;
        case ExperimentId::None: return false;
    }
    return false;
}

// Unlike Tick, this uses the experiment without testing that it exists: call CreateObjects first.
// The same holds for TemperatureDown.
void World::TemperatureUp(ExperimentId experiment) {
    switch (experiment) {
        case ExperimentId::Brownian: BrownianExperiment->RaiseTemperature(); break;
        case ExperimentId::Motion: MotionExperiment->RaiseTemperature(); break;
        case ExperimentId::Pressure: PressureExperiment->RaiseTemperature(); break;
        case ExperimentId::Diffusion: DiffusionExperiment->RaiseTemperature(); break;
        // The aggregation arrows move the speed cap instead of the temperature.
        case ExperimentId::Aggregation: AggregationWarmer(*AggregationExperiment); break;
        case ExperimentId::None: break;
    }
}

void World::TemperatureDown(ExperimentId experiment) {
    switch (experiment) {
        case ExperimentId::Brownian: BrownianExperiment->LowerTemperature(); break;
        case ExperimentId::Motion: MotionExperiment->LowerTemperature(); break;
        case ExperimentId::Pressure: PressureExperiment->LowerTemperature(); break;
        case ExperimentId::Diffusion: DiffusionExperiment->LowerTemperature(); break;
        case ExperimentId::Aggregation: AggregationColder(*AggregationExperiment); break;
        case ExperimentId::None: break;
    }
}

// A position that arrives before the experiment exists is dropped, not remembered.
void World::VolumeChange(int position) {
    if (PressureExperiment) ChangeVolume(*PressureExperiment, position);
}

std::string_view World::BarrierCaption() const {
    // The qualifier is needed because the member hides the free function of the same name. Before
    // CreateObjects the caption is the fixed text.
    return DiffusionExperiment ? partivo::BarrierCaption(*DiffusionExperiment) : "Remove the barrier";
}

std::string_view World::ToggleBarrier() { return partivo::ToggleBarrier(*DiffusionExperiment); }

void World::GravityText(std::string_view text) {
    if (AggregationExperiment) SetGravity(*AggregationExperiment, GravityFromText(text));
}

// SnoviGumb branches to TekocineGumb and TrdnineGumb, and TekocineGumb to KapljevineGumb and
// PliniGumb. For a box at left 10, top 5, 24 wide and 8 high, a line leaves at (22, 13) or arrives
// at (22, 5).
std::array<TreeLine, 4> SubstanceTreeLines(const WindowLayout& l) {
    const auto bottomMiddle = [](const Box& b) { return Point{b.left + b.width / 2, b.top + b.height}; };
    const auto topMiddle = [](const Box& b) { return Point{b.left + b.width / 2, b.top}; };
    return {TreeLine{bottomMiddle(l.SnoviGumb), topMiddle(l.TekocineGumb)},
            TreeLine{bottomMiddle(l.TekocineGumb), topMiddle(l.KapljevineGumb)},
            TreeLine{bottomMiddle(l.TekocineGumb), topMiddle(l.PliniGumb)},
            TreeLine{bottomMiddle(l.SnoviGumb), topMiddle(l.TrdnineGumb)}};
}

void World::DrawSubstanceTree(const WindowLayout& layout) {
    // The background comes first, as it would otherwise cover the lines.
    DrawBackground(Display, Sheet);
    Canvas& canvas = Display.GetCanvas();
    canvas.pen = Pen{kNavy, PenStyle::Solid, 2};
    for (const TreeLine& line : SubstanceTreeLines(layout)) {
        canvas.MoveTo(line.from.x, line.from.y);
        canvas.LineTo(line.to.x, line.to.y);
    }
}

void World::DrawLatticeOverview() { DrawBackground(Display, Sheet); }

void World::DrawModel(ModelId model) {
    // Model gives null for ModelId::None and before CreateObjects; nothing is drawn then.
    if (TMolekula* m = Model(model)) m->Draw();
}

void World::DrawLegend(LegendImage image, int legend, const Font& font) {
    if (image == LegendImage::Molecules) partivo::DrawLegend(LegendMol, legend, Sheet, font);
    if (image == LegendImage::NaCl) partivo::DrawLegend(LegendNaCl, legend, Sheet, font);
}

void World::MouseDown(int x, int y) { DisplayMouseDown(x, y); }

void World::MouseUp() { DisplayMouseUp(); }

bool World::MouseMove(int x, int y) {
    if (!Created()) {
        // The position is still recorded, so that it is up to date when the objects appear.
        DragLastX = x;
        DragLastY = y;
        return false;
    }
    // Taken before the handler runs, from the state it is about to act on: a drag must be active
    // and a model must be there to turn. The distance moved plays no part in the answer.
    const bool turns = DragActive && ModelForDrag(Models()).model != nullptr;
    DisplayMouseMove(Models(), x, y);
    return turns;
}

// The pointer is still owned by this World; callers must not delete it or keep it longer.
TMolekula* World::Model(ModelId model) const {
    switch (model) {
        case ModelId::Water: return WaterModel.get();
        case ModelId::Methane: return MethaneModel.get();
        case ModelId::Ethane: return EthaneModel.get();
        case ModelId::Benzene: return BenzeneModel.get();
        case ModelId::SimpleCubic: return SimpleCubicModel.get();
        case ModelId::BodyCentred: return BodyCentredModel.get();
        case ModelId::FaceCentred: return FaceCentredModel.get();
        case ModelId::NaCl: return NaClModel.get();
        case ModelId::None: return nullptr;
    }
    return nullptr;
}

ModelSet World::Models() const {
    return ModelSet{WaterModel.get(),       MethaneModel.get(),     EthaneModel.get(),
                    BenzeneModel.get(),     SimpleCubicModel.get(), BodyCentredModel.get(),
                    FaceCentredModel.get(), NaClModel.get()};
}

Font ToCanvasFont(const FontStyle& style) {
    Font font;
    font.face = std::string(style.face);
    font.pixelHeight = style.PixelSize();
    // The face "System" comes out bold even where the style does not ask for it.
    font.bold = style.bold || style.face == "System";
    font.italic = style.italic;
    font.color = style.color;
    return font;
}

}  // namespace partivo
