// The page's window: a ChapterScreen over the same World and Layout the
// desktop window applies, recording what the page is to show; its state,
// layout and pictures are what web/Bridge.cpp hands the page.
#pragma once

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Globali.h"
#include "base/Json.h"
#include "drawing/Pomozno.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "text/About.h"
#include "layout/Controls.h"
#include "app/CommandLine.h"
#include "access/Describe.h"
#include "text/Description.h"
#include "layout/Fonts.h"
#include "app/Handlers.h"
#include "input/Keys.h"
#include "layout/Layout.h"
#include "navigation/Navigation.h"
#include "text/Translation.h"
#include "text/WindowTexts.h"
#include "app/World.h"
#include "simulation/Controls.h"
#include "simulation/TekocinaSistem.h"
#include "web/PageJson.h"

namespace partivo {

class WebWindow : private ChapterScreen {
  public:
    // The page's range input changes its value without an input event, so
    // the layout moves no piston here: the volume handler hears only the
    // pupil.
    // Returns what was wrong with the address's actions (empty: nothing).
    // `coarse`: the pointer is a finger (a touch screen), whose targets are larger.
    std::string Start(int width, int height, double devicePixelRatio, bool coarse) {
        if (world_) return {};
        UseData();
        Remember(width, height, devicePixelRatio, coarse);
        layout_ = PageLayout();
        world_ = std::make_unique<World>();
        world_->CreateObjects(layout_, PixelScaleFor(devicePixelRatio),
                              start_.seed.value_or(ClockSeed()));
        std::string problem = EnterStart(*world_, start_);
        exact_ = start_.ExactState() && problem.empty();
        Show();
        return problem;
    }
    // Where the start goes (the page's address), before it.
    void SetStart(const StartState& start) { start_ = start; }
    // The world still shows the address's exact state: nothing moved since.
    bool Exact() const { return exact_; }
    void LeaveExact() { exact_ = false; }
    // Every other entry but the language's waits for the start.
    bool Started() const { return world_ != nullptr; }

    // The data embedded in the script: texts, catalogues, and assets/ with
    // pictures and fonts. Set before anything reads it, once.
    static void UseData() {
        static const bool set = [] {
            SetDataDir("/data");
            return true;
        }();
        (void)set;
    }

    // Another language, before the start or while running: the catalogue,
    // the pictures with words, and the chapter shown again in it (title,
    // description, legends), as the desktop's About box does. Returns what
    // went wrong in reading its catalogue, for the pupil (empty: nothing).
    std::string SetLanguage(const Language& language) {
        UseData();
        const std::string problems = LanguageProblemsText(UseLanguage(language));
        if (!world_) return problems;
        world_->UseLanguagePictures();
        Show();
        return problems;
    }

    // A new page size (a resized window, a turned tablet, a zoom or another
    // screen's pixel ratio): the layout again, the images at their new
    // sizes; experiments and models keep their state.
    void Resize(int width, int height, double devicePixelRatio, bool coarse) {
        if (!world_) return;
        Remember(width, height, devicePixelRatio, coarse);
        layout_ = PageLayout();
        world_->Resize(layout_, PixelScaleFor(devicePixelRatio));
        Show();
    }

    // The large display (the pupil's choice, or the page in full screen):
    // the display fills what the column of controls leaves of the browser's
    // window; on a narrow screen the column stays as it is.
    void SetLarge(bool large) {
        if (large == large_) return;
        large_ = large;
        Resize(width_, height_, ratio_, coarse_);
    }
    bool Large() const { return large_; }

    void Show() {
        partivo::ShowChapter(*this, world_->Chapter(), world_->Molecule(), world_->Lattice());
        ShowGraph();
        dirty_ = true;
        displayWhole_ = true;
    }

    // The graph as the chapter and the "Graph" button say: sized to its
    // place and drawn whole there.
    void ShowGraph() {
        const GraphView v = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown());
        if (!v.shown) return;
        // At the screen's own ratio, also a fractional one: the canvas has its device pixels.
        world_->SizeGraph(v.place.image.width, v.place.image.height, GraphScaleFor(ratio_));
        world_->DrawGraph(ExperimentOfChapter(world_->Chapter()));
        graphDirty_ = true;
    }

    // After steps: what changed of a shown graph is drawn again.
    void UpdateGraph() {
        const ExperimentId experiment = ExperimentOfChapter(world_->Chapter());
        if (!world_->GraphShown() || !world_->GraphChanged(experiment)) return;
        world_->DrawGraph(experiment);
        graphDirty_ = true;
    }
    bool GraphDirty() const { return graphDirty_; }

    World& GetWorld() { return *world_; }
    const WindowLayout& Layout() const { return layout_; }
    bool TimersRunning() const { return timers_; }
    void MarkDirty() { dirty_ = true; }

    // What a screen reader hears of the display, when it is due: at once
    // after the pupil acted, at most once a second while it animates;
    // nothing before then.
    std::optional<std::string> DescriptionJson(bool pupilActed, double seconds) {
        if (!world_ || !descriptionTimer_.Due(seconds, pupilActed)) return std::nullopt;
        const int c = world_->Chapter(), m = world_->Molecule(), L = world_->Lattice();
        Json j;
        return j.Object()
            .Field("name", DisplayName(c, m, L))
            // Paused, a screen reader hears so first.
            .Field("text", (world_->Paused() && world_->View().experiment != ExperimentId::None
                                ? std::string(Translate("Paused.")) + " "
                                : std::string()) +
                               DescribeDisplay(*world_, c, m, L))
            .EndObject()
            .Take();
    }
    void CountSteps(int made) { steps_ += made; }

    // The page's state after the last action, as JSON.
    // Before the start: {"started":false}.
    void Remember(int width, int height, double devicePixelRatio, bool coarse) {
        width_ = width;
        height_ = height;
        ratio_ = devicePixelRatio;
        coarse_ = coarse;
    }
    WindowLayout PageLayout() const {
        if (!large_ || NarrowClient(width_, height_)) return LayoutForPage(width_, height_, coarse_);
        return LargeLayout(width_, height_, PixelScaleFor(ratio_), coarse_);
    }

    std::string StateJson() const {
        if (!world_) return "{\"started\":false}";
        Json j;
        j.Object()
            .Field("started", true)
            .Field("chapter", world_->Chapter())
            .Field("molecule", world_->Molecule())
            .Field("lattice", world_->Lattice())
            .Field("look3d", world_->Metrics().look3D)
            .Field("title", title_)
            // Paused, the page's clock stops: nothing would step.
            .Field("timers", timers_ && !world_->Paused())
            .Field("timersView", timers_)
            .Field("paused", world_->Paused())
            .Field("large", large_)
            .Field("speed", static_cast<int>(world_->CurrentSpeed()))
            .Field("exact", exact_)
            .Field("model", world_->View().model != ModelId::None)
            .Field("tree", tree_)
            .Field("latticePanel", latticePanel_)
            .Field("page", page_)
            .Field("back", back_)
            .Field("forward", forward_)
            .Field("comboIndex", comboIndex_)
            .Field("description", description_)
            .Field("error", error_)
            .Field("show3d", show3D_)
            .Field("barrier", Translate(world_->BarrierCaption()))
            .Field("dirty", dirty_)
            .Field("steps", steps_);
        if (const TSistem* e = CurrentExperiment()) AddExperiment(j.Key("experiment"), *e);
        const ChapterView view =
            world_->View();
        j.Key("pictures")
            .Object()
            .Field("manometer", view.experiment == ExperimentId::Pressure)
            .Field("legendMol", view.legendImage == LegendImage::Molecules)
            .Field("legendNaCl", view.legendImage == LegendImage::NaCl)
            .EndObject();
        {
            AddControls(j.Key("controls"));
            const GraphView v = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown());
            j.Key("graph").Raw(GraphJson(
                v, v.shown ? world_->GraphDescription(ExperimentOfChapter(world_->Chapter())) : ""));
        }
        return j.EndObject().Take();
    }

    // What the chapter switch and the handlers changed of the controls, by
    // their names: {name:{hidden,disabled,pressed,caption}}, only the parts
    // that change.
    void AddControls(Json& j) const {
        const GraphView graph = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown());
        j.Object();
        for (const ControlRow& row : ControlTable()) {
            // Chapter 1's tree and chapter 8's panel, shown by the chapter switch.
            const bool byChapter = row.chapter != 0;
            const bool changes =
                byChapter || row.action == ControlAction::Back ||
                row.action == ControlAction::Forward || row.action == ControlAction::Look ||
                row.action == ControlAction::Molecule || row.action == ControlAction::Barrier ||
                row.action == ControlAction::Graph || row.action == ControlAction::ClearGraph ||
                row.action == ControlAction::Values || row.action == ControlAction::Record ||
                row.action == ControlAction::SaveData || row.action == ControlAction::LargeDisplay;
            if (!changes) continue;
            j.Key(row.control).Object();
            if (byChapter)
                j.Field("hidden", row.chapter != world_->Chapter() || !(tree_ || latticePanel_));
            switch (row.action) {
                case ControlAction::Back:
                    j.Field("disabled", !back_);
                    break;
                case ControlAction::Forward:
                    j.Field("disabled", !forward_);
                    break;
                case ControlAction::Look:
                    j.Field("hidden", !show3D_).Field("pressed", world_->Metrics().look3D);
                    break;
                case ControlAction::Molecule:
                    j.Field("pressed", row.arg == world_->Molecule());
                    break;
                case ControlAction::Barrier:
                    j.Field("caption", Translate(world_->BarrierCaption()));
                    break;
                case ControlAction::Graph:
                    j.Field("hidden", !graph.button).Field("pressed", graph.pressed);
                    break;
                case ControlAction::ClearGraph:
                    j.Field("hidden", !graph.clear);
                    break;
                case ControlAction::Values:
                    j.Field("hidden", !graph.readings).Field("pressed", world_->ValuesShown());
                    break;
                case ControlAction::LargeDisplay:
                    j.Field("pressed", large_);
                    break;
                case ControlAction::Record: {
                    const bool recording = world_->Recording.Recording();
                    j.Field("hidden", !graph.readings)
                        .Field("pressed", recording)
                        .Field("caption", Translate(recording ? row.otherCaption : row.caption));
                    break;
                }
                case ControlAction::SaveData:
                    j.Field("hidden", !graph.readings)
                        .Field("disabled", world_->Recording.Recording() ||
                                               world_->Recording.Rows() == 0);
                    break;
                default:
                    break;
            }
            j.EndObject();
        }
        j.EndObject();
    }

    std::string LayoutJson() const {
        const WindowLayout& l = layout_;
        Json j;
        j.Object()
            .Key("client")
            .Array()
            .Int(l.clientWidth)
            .Int(l.clientHeight)
            .EndArray()
            .Field("screenClass", l.screenClass)
            .Field("narrow", l.narrow)
            // For a finger: the least target and the room between targets (0 for a mouse).
            .Field("target", l.coarse ? kFingerTarget : 0)
            .Field("targetGap", l.coarse ? kFingerGap : 0)
            // A header's first row, where its caption stands when its buttons take two.
            .Field("headerRow", HeaderRowOf(l))
            .Field("scale", world_ ? world_->Metrics().pixelScale : 1)
            .Field("large", l.large)
            .Key("volume")
            .Array()
            .Int(kVolumeMinimum)
            .Int(l.VolumeMaximum)
            .EndArray()
            .Key("gravity")
            .Array()
            .Int(0)
            .Int(kGravityMaximum)
            .Int(static_cast<int>(TTekocinaSistem::kStartGravity))
            .EndArray()
            .Key("about")
            .Raw(AboutJson(BuiltAboutContent()))
            .Key("keys")
            .Raw(KeysJson());
        // Chapter 8's pictures at the size of their buttons, from the
        // artwork of that scale.
        const PictureFit fit = LatticePictureFit(l.SimpleCubicButton(), PixelScaleFor(ratio_));
        j.Key("latticePicture").Array().Number(fit.zoom).Int(fit.scale).EndArray();
        // The window's font, then each control's own, and the fonts that
        // change with the screen class, by control.
        AddFont(j.Key("windowFont"), l.WindowFont);
        j.Key("controlFonts").Object();
        for (const fonts::ControlFont& f : fonts::ControlFonts()) AddFont(j.Key(f.control), f.font);
        j.EndObject().Key("layoutFonts").Object();
        for (const ControlRow& row : ControlTable()) {
            if (row.layoutFont != nullptr) AddFont(j.Key(row.control), l.*row.layoutFont);
        }
        // What each control asks for when the pupil uses it.
        j.EndObject().Key("controls").Object();
        for (const ControlRow& row : ControlTable()) {
            if (row.action == ControlAction::None) continue;
            j.Key(row.control)
                .Object()
                .Field("action", static_cast<int>(row.action))
                .Field("arg", row.arg)
                .EndObject();
        }
        // The chapter list's items as it shows them.
        j.EndObject().Key("chapters").Array();
        for (int c = 1; c <= 9; ++c) j.String(ChapterListItem(c));
        j.EndArray().Key("boxes").Object();
        for (const Placement& p : Placements()) AddBox(j.Key(p.name), l.*p.box);
        // The gravity field's buttons, for a finger only.
        j.EndObject().Key("stepper").Array();
        if (l.GravityLess.width > 0) {
            AddBox(j, l.GravityLess);
            AddBox(j, l.GravityMore);
        }
        // The dialogs' controls keep their places on every screen.
        j.EndArray().Key("dialogBoxes").Object();
        for (const NamedBox& b : DialogPlaces(l.coarse)) AddBox(j.Key(b.name), b.box);
        return j.EndObject().EndObject().Take();
    }

    // Pixels of a picture as RGBA bytes for the canvas (the core keeps
    // 0xFFRRGGBB words: red and blue change places). The display's is its
    // picture brought up to date first: an experiment's is drawn here, once
    // for each frame the page shows, and only what changed is drawn and
    // converted.
    const std::uint8_t* Rgba(Picture picture, int& width, int& height) {
        if (!world_) {
            width = height = 0;
            changed_.clear();
            return nullptr;
        }
        const bool display = picture == Picture::Display;
        // The canvas keeps what it was given: only the rows drawn change.
        std::vector<Rect> drawn;
        if (display) drawn = world_->DrawFrame().rows;
        const Bitmap& b = ImageOf(picture).GetBitmap();
        width = b.Width();
        height = b.Height();
        std::vector<std::uint32_t>& out = display ? displayRgba_ : rgba_;
        const std::size_t n = static_cast<std::size_t>(width) * height;
        // Anything but the experiment's own frames may have changed any pixel.
        const bool whole = !display || displayWhole_ || out.size() != n ||
                           ExperimentOfChapter(world_->Chapter()) == ExperimentId::None;
        out.resize(n);
        changed_.clear();
        if (whole) {
            ToRgba(b.Data(), out.data(), n);
            changed_.push_back({0, 0, width, height});
        } else {
            for (const Rect& r : drawn) {
                for (int y = r.top; y < r.bottom; ++y) {
                    const std::size_t at = static_cast<std::size_t>(y) * width + r.left;
                    ToRgba(b.Data() + at, out.data() + at, static_cast<std::size_t>(r.Width()));
                }
            }
            changed_ = std::move(drawn);
        }
        if (display) {
            dirty_ = false;
            displayWhole_ = false;
        }
        if (picture == Picture::Graph) graphDirty_ = false;
        return reinterpret_cast<const std::uint8_t*>(out.data());
    }
    // The rectangles of the picture Rgba changed, as left, top, right, bottom.
    const std::vector<Rect>& Changed() const { return changed_; }

  private:
    // Red and blue of each 0xFFRRGGBB word change places, two pixels at a time.
    static void ToRgba(const Color* src, std::uint32_t* dst, std::size_t n) {
        std::size_t i = 0;
        for (; i + 1 < n; i += 2) {
            std::uint64_t two = 0;
            std::memcpy(&two, src + i, sizeof two);
            two = (two & 0xFF00FF00FF00FF00u) | ((two >> 16) & 0x000000FF000000FFu) |
                  ((two & 0x000000FF000000FFu) << 16);
            std::memcpy(dst + i, &two, sizeof two);
        }
        if (i < n) {
            const Color c = src[i];
            dst[i] = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
        }
    }

    const TSistem* CurrentExperiment() const {
        if (!world_ || !world_->Created()) return nullptr;
        const ExperimentId id = ExperimentOfChapter(world_->Chapter());
        return id == ExperimentId::None ? nullptr : &world_->Experiment(id);
    }

    // What a test or a screen reader may want to know of the experiment.
    static void AddExperiment(Json& j, const TSistem& e) {
        double sumY = 0, maxY = 0;
        for (const auto& p : e.Particles) {
            sumY += p->Y;
            if (p->Y > maxY) maxY = p->Y;
        }
        const double meanY =
            e.Particles.empty() ? 0 : sumY / static_cast<double>(e.Particles.size());
        j.Object()
            .Field("temperature", e.Temperature)
            .Field("speedLimit", e.SpeedLimit)
            .Field("wallCount", e.WallCount)
            .Field("piston", e.Walls[kRightWall].X1)
            .Field("meanY", meanY)
            .Field("maxY", maxY);
        // The gravity the liquid's model uses, which its field shows.
        if (const auto* liquid = dynamic_cast<const TTekocinaSistem*>(&e)) j.Field("gravity", liquid->Gravity);
        j.EndObject();
    }

    const Image& ImageOf(Picture picture) const {
        switch (picture) {
            case Picture::LegendMol:
                return world_->LegendMol;
            case Picture::LegendNaCl:
                return world_->LegendNaCl;
            case Picture::Manometer:
                return world_->Manometer;
            case Picture::Graph:
                return world_->GraphImage;
            case Picture::Display:
                break;
        }
        return world_->Display;
    }

    // ChapterScreen: the chapter switch records what the page is to show.
    void ShowChapterTitle(const std::string& title) override { title_ = title; }
    void StartTimers() override { timers_ = true; }
    void StopTimers() override { timers_ = false; }
    void ShowSubstanceTree() override {
        tree_ = true;
        world_->DrawSubstanceTree(layout_);
    }
    void HideSubstanceTree() override { tree_ = false; }
    void ShowLatticePanel() override {
        world_->DrawLatticeOverview();
        latticePanel_ = true;
    }
    void HideLatticePanel() override { latticePanel_ = false; }
    void DrawModel(ModelId model) override { world_->DrawModel(model); }
    void SetInstructionPage(int page) override { page_ = page; }
    void SetNavigation(bool backEnabled, bool forwardEnabled) override {
        back_ = backEnabled;
        forward_ = forwardEnabled;
    }
    void SelectChapterItem(int index) override { comboIndex_ = index; }
    bool LoadDescription(const std::string& fileName) override {
        const DescriptionText text = ReadDescription(fileName);
        if (!text.ok) {
            error_ = text.error;
            return false;
        }
        error_.clear();
        description_ = JoinLines(text.lines);
        return true;
    }
    void DrawLegend(LegendImage image, int legend) override {
        world_->DrawLegend(image, legend, ToCanvasFont(layout_.NalogaNotebookFont));
    }
    void Set3DButtonVisible(bool visible) override { show3D_ = visible; }

    WindowLayout layout_ = DesignLayout();
    std::unique_ptr<World> world_;
    std::vector<std::uint32_t> rgba_;
    std::vector<std::uint32_t> displayRgba_;  // kept: a frame converts only what changed
    std::vector<Rect> changed_;
    std::string title_, description_, error_;
    bool timers_ = false, tree_ = false, latticePanel_ = false, back_ = false, forward_ = false,
         show3D_ = false, dirty_ = true, graphDirty_ = false,
         displayWhole_ = true;  // the display drawn by other means than its frames
    int page_ = 0, comboIndex_ = 0;
    double ratio_ = 1.0;  // the screen's device pixel ratio
    DescriptionTimer descriptionTimer_;
    long long steps_ = 0;  // made since the start, for tests of the clock
    StartState start_;
    bool exact_ = false;
    bool large_ = false;
    // The page's size and pointer, as last told (its pixel ratio is ratio_).
    int width_ = 0, height_ = 0;
    bool coarse_ = false;
};

// The one window of the page.
WebWindow& Window();

}  // namespace partivo
