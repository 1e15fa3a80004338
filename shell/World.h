// Everything the main window owns besides its controls: the images the
// experiments and models draw on and cut their sprites from, the five
// experiments and the eight models, and what the window's handlers do to them.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "models/Mol3D.h"
#include "models/Rotation.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "shell/Layout.h"
#include "shell/Navigation.h"
#include "simulation/Merila.h"
#include "simulation/Sistemi.h"

namespace partivo {

class World {
public:
    // Loads the sprite sheet, the formula strip and the gauge faces, and gives
    // the pressure gauge its image. Nothing is created yet.
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The set-up's drawing bitmaps, palettes, experiments (in the order
    // motion, pressure, diffusion, Brownian, aggregation) and models, then a
    // white display. Call once; the sizes are those of the display image and
    // the two legend images.
    void CreateObjects(int displayWidth, int displayHeight, int legendMolWidth, int legendMolHeight,
                       int legendNaClWidth, int legendNaClHeight);
    bool Created() const { return MotionExperiment != nullptr; }

    // One tick of any of the three timers: a step of the chapter's experiment.
    // Returns whether a step was made.
    bool Tick(int chapter);

    void TemperatureUp(ExperimentId experiment);
    void TemperatureDown(ExperimentId experiment);
    // The volume scroll bar's position is the piston's x in design units.
    void VolumeChange(int position);
    std::string_view BarrierCaption() const;
    // Removes or restores the diffusion barrier; returns the button's new caption.
    std::string_view ToggleBarrier();
    // The gravity field's text as it stands.
    void GravityText(std::string_view text);

    // Chapter 1: the background and the navy lines between the class buttons.
    void DrawSubstanceTree(const WindowLayout& layout);
    // Chapter 8's overview: the background behind the lattice panel.
    void DrawLatticeOverview();
    void DrawModel(ModelId model);
    void DrawLegend(LegendImage image, int legend, const Font& font);

    void MouseDown(int x, int y);
    void MouseUp();
    // Returns whether the display was redrawn (a model turned).
    bool MouseMove(int x, int y);

    TMolekula* Model(ModelId model) const;
    ModelSet Models() const;

    // The images (the window's hidden image controls and the visible ones
    // the core draws on).
    Image Display;        // PrikazImage
    Image Sheet;          // KrogleImage, the ball sprites
    Image Formulas;       // FormuleImage
    Image Thermometer;    // TermometerImage
    Image ManometerFace;  // TlakomerImage
    Image Manometer;      // TlakTlakImage, the pressure page's gauge
    Image LegendMol;      // LegendaMolImage
    Image LegendNaCl;     // LegendaNaClImage

    std::unique_ptr<TOGibanjuMolekul> MotionExperiment;
    std::unique_ptr<TTlakSistem> PressureExperiment;
    std::unique_ptr<TDifuzijaSistem> DiffusionExperiment;
    std::unique_ptr<TBrownSistem> BrownianExperiment;
    std::unique_ptr<TTekocinaSistem> AggregationExperiment;

    std::unique_ptr<TMolekulaVoda> WaterModel;
    std::unique_ptr<TMolekulaMetan> MethaneModel;
    std::unique_ptr<TMolekulaEtan> EthaneModel;
    std::unique_ptr<TMolekulaBenzen> BenzeneModel;
    std::unique_ptr<TStrukturaEKM> SimpleCubicModel;
    std::unique_ptr<TStrukturaPrCKM> BodyCentredModel;
    std::unique_ptr<TStrukturaPlCKM> FaceCentredModel;
    std::unique_ptr<TMolekulaNaCl> NaClModel;

private:
    GaugeFaces Faces();
};

// The four lines of chapter 1's tree, each from the middle of one button's
// lower edge to the middle of another's upper edge.
struct TreeLine {
    Point from;
    Point to;
    friend bool operator==(TreeLine, TreeLine) = default;
};
std::array<TreeLine, 4> SubstanceTreeLines(const WindowLayout& layout);

// The core font for a window font.
Font ToCanvasFont(const FontStyle& style);

}  // namespace partivo
