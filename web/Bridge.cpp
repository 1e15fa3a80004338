// The page's window: the same World, Layout and chapter switch the desktop
// window applies, behind a handful of C functions the page's script calls.
// The script only shows what this file reports (as JSON) and forwards input.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Globali.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/FontFace.h"
#include "platform/Random.h"
#include "shell/Describe.h"
#include "shell/Fonts.h"
#include "shell/Description.h"
#include "shell/Handlers.h"
#include "shell/Keys.h"
#include "shell/Layout.h"
#include "shell/About.h"
#include "shell/Navigation.h"
#include "shell/Translation.h"
#include "shell/WindowTexts.h"
#include "shell/World.h"
#include "simulation/Controls.h"

namespace partivo {
namespace {

// A JSON string literal.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string BoxJson(const Box& b) {
    return "[" + std::to_string(b.left) + "," + std::to_string(b.top) + "," +
           std::to_string(b.width) + "," + std::to_string(b.height) + "]";
}

std::string LinkJson(const std::optional<AboutLink>& link) {
    if (!link) return "null";
    return "{\"text\":" + Quote(link->text) + ",\"target\":" + Quote(link->target) + "}";
}

// What the About box shows, as the desktop's dialog shows it.
std::string AboutJson(const AboutContent& a) {
    return "{\"version\":" + Quote(FormatMessage(Translate("version %s"), {a.versionNumber})) +
           ",\"supportCaption\":" + Quote(Translate(a.supportCaption)) +
           ",\"mail\":" + LinkJson(a.supportMail) + ",\"web\":" + LinkJson(a.webSite) + "}";
}

// The About box's list of keys, as the desktop shows it.
std::string KeysJson() {
    std::string s = "[";
    for (const KeyHelpLine& line : KeyHelp()) {
        s += (s.size() > 1 ? ",[" : "[") + Quote(line.keys) + "," + Quote(line.what) + "]";
    }
    return s + "]";
}

// A key command for the page to apply through its controls.
std::string CommandJson(const KeyCommand& c) {
    static constexpr std::string_view kNames[] = {"none",      "back",    "forward", "temperatureUp",
                                                  "temperatureDown", "barrier", "look",    "choose",
                                                  "turn", "graph"};
    return "{\"action\":" + Quote(kNames[static_cast<int>(c.action)]) +
           ",\"choice\":" + std::to_string(c.choice) + ",\"dragX\":" + std::to_string(c.dragX) +
           ",\"dragY\":" + std::to_string(c.dragY) + "}";
}

std::string FontJson(const FontStyle& f) {
    char color[8];
    std::snprintf(color, sizeof color, "#%06x", static_cast<unsigned>(f.color & 0xFFFFFFu));
    return "{\"face\":" + Quote(f.face) + ",\"px\":" + std::to_string(f.PixelSize()) +
           ",\"bold\":" + (f.bold || f.face == "System" ? "true" : "false") +
           ",\"italic\":" + (f.italic ? "true" : "false") +
           ",\"underline\":" + (f.underline ? "true" : "false") + ",\"color\":\"" + color + "\"}";
}

// Every text of the page in the current language, by the controls' names:
// {"language","languages":[[code,name]...],"controls":{name:{caption,name,
// description,tip}},"pictures":{name:file},"error"}; a part a control lacks
// is left out. `error`: what went wrong in the change of language, for the
// page's error box (empty: nothing).
std::string TextsJson(const std::string& error = {}) {
    std::string s = "{\"language\":" + Quote(Tr().Language()) + ",\"error\":" + Quote(error) +
                    ",\"languages\":[";
    for (const Language& l : kLanguages) {
        s += (l == kLanguages.front() ? "[" : ",[") + Quote(l.code) + "," + Quote(l.name) + "]";
    }
    s += "],\"controls\":{";
    bool first = true;
    for (const ControlText& c : ControlTexts()) {
        const ShownTexts shown = Shown(c);
        std::string parts;
        const auto part = [&](std::string_view key, const std::string& text) {
            if (text.empty()) return;
            parts += (parts.empty() ? "" : ",") + Quote(key) + ":" + Quote(text);
        };
        part("caption", WithoutAccessKey(shown.caption));
        part("name", shown.name);
        part("description", shown.description);
        part("tip", shown.tip);
        s += (first ? "" : ",") + Quote(c.control) + ":{" + parts + "}";
        first = false;
    }
    // The lattice buttons' pictures have words on them; the page's folder
    // has them in every language (web/CMakeLists.txt).
    const std::string& code = Tr().Language();
    const auto picture = [&](std::string_view name) {
        const Language* language = FindLanguage(code);
        const bool own = language != nullptr && *language != kEnglish && *language != kPseudo;
        return Quote(own ? code + "/" + std::string(name) : std::string(name));
    };
    s += "},\"pictures\":{\"EKMGumb\":" + picture("lattice-simple.png") +
         ",\"PrCKMGumb\":" + picture("lattice-body.png") +
         ",\"PlCKMGumb\":" + picture("lattice-face.png") + "}";
    return s + "}";
}

// The images the page shows, by number.
enum class Picture { Display = 0, LegendMol = 1, LegendNaCl = 2, Manometer = 3, Graph = 4 };

std::string GraphJson(const GraphView& v, const std::string& description) {
    const char* host = v.place.host == GraphHost::Description ? "description" : "page";
    return "{\"button\":" + std::string(v.button ? "true" : "false") +
           ",\"pressed\":" + std::string(v.pressed ? "true" : "false") +
           ",\"clear\":" + std::string(v.clear ? "true" : "false") +
           ",\"shown\":" + std::string(v.shown ? "true" : "false") + ",\"host\":\"" + host +
           "\",\"page\":" + std::to_string(v.page) + ",\"box\":" + BoxJson(v.place.image) +
           ",\"memo\":" + BoxJson(v.place.memo) + ",\"description\":" + Quote(description) + "}";
}

class WebWindow : private ChapterScreen {
  public:
    // The page's range input changes its value without an input event, so
    // the layout moves no piston here: the volume handler hears only the
    // pupil.
    void Start(int width, int height, double devicePixelRatio) {
        if (world_) return;
        UseData();
        layout_ = LayoutForScreen(width, height);
        world_ = std::make_unique<World>();
        world_->CreateObjects(layout_, PixelScaleFor(devicePixelRatio), ClockSeed());
        Show();
    }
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
    void Resize(int width, int height, double devicePixelRatio) {
        if (!world_) return;
        layout_ = LayoutForScreen(width, height);
        world_->Resize(layout_, PixelScaleFor(devicePixelRatio));
        Show();
    }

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
        Image& image = world_->GraphImage;
        if (image.Width() != v.place.image.width || image.Height() != v.place.image.height) {
            image.SetSize(v.place.image.width, v.place.image.height);
        }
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
        return "{\"name\":" + Quote(DisplayName(c, m, L)) +
               ",\"text\":" + Quote(DescribeDisplay(*world_, c, m, L)) + "}";
    }
    void CountSteps(int made) { steps_ += made; }

    // The page's state after the last action, as JSON.
    // Before the start: {"started":false}.
    std::string StateJson() const {
        if (!world_) return "{\"started\":false}";
        std::string s = "{\"started\":true";
        s += ",\"chapter\":" + std::to_string(world_->Chapter());
        s += ",\"molecule\":" + std::to_string(world_->Molecule());
        s += ",\"lattice\":" + std::to_string(world_->Lattice());
        s += ",\"look3d\":" + std::string(world_->Metrics().look3D ? "true" : "false");
        s += ",\"title\":" + Quote(title_);
        s += ",\"timers\":" + std::string(timers_ ? "true" : "false");
        s += ",\"tree\":" + std::string(tree_ ? "true" : "false");
        s += ",\"latticePanel\":" + std::string(latticePanel_ ? "true" : "false");
        s += ",\"page\":" + std::to_string(page_);
        s += ",\"back\":" + std::string(back_ ? "true" : "false");
        s += ",\"forward\":" + std::string(forward_ ? "true" : "false");
        s += ",\"comboIndex\":" + std::to_string(comboIndex_);
        s += ",\"description\":" + Quote(description_);
        s += ",\"error\":" + Quote(error_);
        s += ",\"show3d\":" + std::string(show3D_ ? "true" : "false");
        s += ",\"barrier\":" + Quote(Translate(world_->BarrierCaption()));
        s += ",\"dirty\":" + std::string(dirty_ ? "true" : "false");
        s += ",\"steps\":" + std::to_string(steps_);
        if (const TSistem* e = CurrentExperiment()) s += ",\"experiment\":" + ExperimentJson(*e);
        const GraphView v = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown());
        s += ",\"graph\":" +
             GraphJson(v, v.shown ? world_->GraphDescription(ExperimentOfChapter(world_->Chapter())) : "");
        return s + "}";
    }

    std::string LayoutJson() const {
        const WindowLayout& l = layout_;
        std::string s = "{\"client\":[" + std::to_string(l.clientWidth) + "," +
                        std::to_string(l.clientHeight) + "]";
        s += ",\"screenClass\":" + std::to_string(l.screenClass);
        s += ",\"scale\":" + std::to_string(world_ ? world_->Metrics().pixelScale : 1);
        s += ",\"volume\":[" + std::to_string(kVolumeMinimum) + "," +
             std::to_string(l.VolumeMaximum) + "]";
        s += ",\"about\":" + AboutJson(BuiltAboutContent());
        s += ",\"keys\":" + KeysJson();
        // The fonts of the screen class, then each control's own.
        s += ",\"fonts\":{\"window\":" + FontJson(l.WindowFont) +
             ",\"pages\":" + FontJson(l.NalogaNotebookFont) +
             ",\"headers\":" + FontJson(l.OpisLabelPFont) + "}";
        s += ",\"controlFonts\":{";
        for (const fonts::ControlFont& f : fonts::ControlFonts()) {
            s += (s.back() == '{' ? "" : ",") + Quote(f.control) + ":" + FontJson(f.font);
        }
        s += "},\"chapters\":[";
        for (int c = 1; c <= 9; ++c) s += (c > 1 ? "," : "") + Quote(Translate(ChapterTitles[c]));
        s += "],\"boxes\":{";
        bool first = true;
        for (const auto& [name, box] : Boxes()) {
            s += (first ? "" : ",") + Quote(name) + ":" + BoxJson(l.*box);
            first = false;
        }
        return s + "}}";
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
    static std::string ExperimentJson(const TSistem& e) {
        double sumY = 0, maxY = 0;
        for (const auto& p : e.Particles) {
            sumY += p->Y;
            if (p->Y > maxY) maxY = p->Y;
        }
        const double meanY =
            e.Particles.empty() ? 0 : sumY / static_cast<double>(e.Particles.size());
        return "{\"temperature\":" + std::to_string(e.Temperature) +
               ",\"speedLimit\":" + std::to_string(e.SpeedLimit) +
               ",\"wallCount\":" + std::to_string(e.WallCount) +
               ",\"piston\":" + std::to_string(e.Walls[kRightWall].X1) +
               ",\"meanY\":" + std::to_string(meanY) + ",\"maxY\":" + std::to_string(maxY) + "}";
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

    static const std::vector<std::pair<std::string, Box WindowLayout::*>>& Boxes() {
        using L = WindowLayout;
        static const std::vector<std::pair<std::string, Box L::*>> boxes = {
#define PARTIVO_BOX(name) {#name, &L::name}
            PARTIVO_BOX(NaslovPanel),      PARTIVO_BOX(Izgled3DGumb),
            PARTIVO_BOX(OProgramuGumb),    PARTIVO_BOX(NavigatorPanel),
            PARTIVO_BOX(BitBtn1),          PARTIVO_BOX(Label3),
            PARTIVO_BOX(SekvencaCombo),    PARTIVO_BOX(NazajGumb),
            PARTIVO_BOX(NaprejGumb),       PARTIVO_BOX(OpisPanel),
            PARTIVO_BOX(OpisLabelP),       PARTIVO_BOX(OpisMemo),
            PARTIVO_BOX(PrikazPanel),      PARTIVO_BOX(PrikazNotebook),
            PARTIVO_BOX(PrikazImage),      PARTIVO_BOX(SnoviGumb),
            PARTIVO_BOX(TekocineGumb),     PARTIVO_BOX(TrdnineGumb),
            PARTIVO_BOX(KapljevineGumb),   PARTIVO_BOX(PliniGumb),
            PARTIVO_BOX(KMPanel),          PARTIVO_BOX(KMNaslovPanel),
            PARTIVO_BOX(EKMGumb),          PARTIVO_BOX(PrCKMGumb),
            PARTIVO_BOX(PlCKMGumb),        PARTIVO_BOX(NalogaPanel),
            PARTIVO_BOX(NavodiloLabelP),   PARTIVO_BOX(NalogaNotebook),
            PARTIVO_BOX(LabelS1L1),        PARTIVO_BOX(LabelS2L1),
            PARTIVO_BOX(VodaGumb),         PARTIVO_BOX(MetanGumb),
            PARTIVO_BOX(EtanGumb),         PARTIVO_BOX(BenzenGumb),
            PARTIVO_BOX(LegendaMolPanel),  PARTIVO_BOX(LegendaMolImage),
            PARTIVO_BOX(LabelS3L1),        PARTIVO_BOX(BevelS3B1),
            PARTIVO_BOX(LabelS3L2),        PARTIVO_BOX(BrownTemSpin),
            PARTIVO_BOX(LabelS4L1),        PARTIVO_BOX(BevelS4B1),
            PARTIVO_BOX(LabelS4L2),        PARTIVO_BOX(OGMTemSpin),
            PARTIVO_BOX(LabelS5L1),        PARTIVO_BOX(BevelS5B1),
            PARTIVO_BOX(LabelS5L2),        PARTIVO_BOX(TlakTemSpin),
            PARTIVO_BOX(LabelS5L3),        PARTIVO_BOX(TlakVolumenSB),
            PARTIVO_BOX(TlakTlakImage),    PARTIVO_BOX(LabelS6L1),
            PARTIVO_BOX(BevelS6B1),        PARTIVO_BOX(LabelS6L2),
            PARTIVO_BOX(DifuzijaTemSpin),  PARTIVO_BOX(DifuzijaStenaGumb),
            PARTIVO_BOX(LabelS7L1),        PARTIVO_BOX(BevelS7B1),
            PARTIVO_BOX(LabelS7L2),        PARTIVO_BOX(GravitacijaSpin),
            PARTIVO_BOX(BevelS7B2),        PARTIVO_BOX(LabelS7L3),
            PARTIVO_BOX(TekocinaTemSpin),  PARTIVO_BOX(LabelS8L1),
            PARTIVO_BOX(LabelS9L1),        PARTIVO_BOX(LegendaNaClPanel),
            PARTIVO_BOX(LegendaNaClImage), PARTIVO_BOX(LabelS10L1),
            PARTIVO_BOX(NazajGumbKS),      PARTIVO_BOX(GrafGumb),
            PARTIVO_BOX(PocistiGumb),
#undef PARTIVO_BOX
        };
        return boxes;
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
    DescriptionTimer descriptionTimer_;
    long long steps_ = 0;  // made since the start, for tests of the clock
};

WebWindow& Window() {
    static WebWindow window;
    return window;
}

std::string& Reply() {
    static std::string reply;
    return reply;
}

const char* Answer(std::string text) {
    Reply() = std::move(text);
    return Reply().c_str();
}

// Actions of pv_act, one per handler of the window.
enum Action : int {
    kForward = 1,
    kBack = 2,
    kChapterItem = 3,  // arg: item index
    kMolecule = 4,     // arg: 1..4
    kLattice = 5,      // arg: 0..3
    kLook = 6,         // arg: 1 pressed
    kTemperatureUp = 7,
    kTemperatureDown = 8,
    kVolume = 9,  // arg: piston position
    kBarrier = 10,
    kExitConfirmed = 11,
    kGraph = 12,       // the "Graph" button
    kClearGraph = 13,  // chapter 5's "Clear"
};

}  // namespace
}  // namespace partivo

using namespace partivo;

extern "C" {

// The page's size in CSS pixels and the screen's device pixel ratio.
EMSCRIPTEN_KEEPALIVE void pv_start(int width, int height, double ratio) {
    Window().Start(width, height, ratio);
}

// The language of the first tag (one a line: "?lang=" or navigator.languages)
// that names one the program speaks, else English; before pv_start or while
// running. Returns the page's texts in it (pv_texts).
EMSCRIPTEN_KEEPALIVE const char* pv_language(const char* tags) {
    std::vector<std::string_view> list;
    for (std::string_view rest = tags; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        list.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return Answer(TextsJson(Window().SetLanguage(ChooseLanguage(list))));
}

EMSCRIPTEN_KEEPALIVE const char* pv_texts() { return Answer(TextsJson()); }

// The bytes of a shipped font (0 regular, 1 bold, 2 bold italic) for the
// page's own text, so that it is measured as the desktop's; their count
// through pv_font_size.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_font(int face);

EMSCRIPTEN_KEEPALIVE void pv_resize(int width, int height, double ratio) {
    Window().Resize(width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE const char* pv_layout() { return Answer(Window().LayoutJson()); }

EMSCRIPTEN_KEEPALIVE const char* pv_state() { return Answer(Window().StateJson()); }

// One of the window's handlers; returns the new state. A number out of its
// handler's range changes nothing.
EMSCRIPTEN_KEEPALIVE const char* pv_act(int action, int arg) {
    WebWindow& w = Window();
    if (!w.Started()) return pv_state();
    World& world = w.GetWorld();
    const ExperimentId experiment = ExperimentOfChapter(world.Chapter());
    switch (action) {
        case kForward:
            if (world.StepChapter(+1)) w.Show();
            break;
        case kBack:
            if (world.StepChapter(-1)) w.Show();
            break;
        case kChapterItem:
            if (world.PickChapter(arg)) w.Show();
            break;
        case kMolecule:
            if (world.PickMolecule(arg)) w.Show();
            break;
        case kLattice:
            if (world.PickLattice(arg)) w.Show();
            break;
        case kLook:
            world.SetLook3D(arg != 0);
            w.Show();
            break;
        case kTemperatureUp:
            world.TemperatureUp(experiment);
            w.MarkDirty();
            break;
        case kTemperatureDown:
            world.TemperatureDown(experiment);
            w.MarkDirty();
            break;
        case kVolume:
            world.VolumeChange(arg);
            w.MarkDirty();
            break;
        case kBarrier:
            world.ToggleBarrier();
            break;
        case kGraph:
            world.ToggleGraph();
            w.ShowGraph();
            break;
        case kClearGraph:
            world.ClearGraph();
            w.UpdateGraph();
            break;
        case kExitConfirmed:
            // A page cannot close itself: "Exit" goes back to the first chapter.
            world.SetChapter(1);
            w.Show();
            break;
        default:
            break;
    }
    return pv_state();
}

// The gravity field's text as it stands.
EMSCRIPTEN_KEEPALIVE void pv_gravity(const char* text) {
    if (Window().Started()) Window().GetWorld().GravityText(text);
}

// Steps of the chapter's experiment; returns how many were made.
EMSCRIPTEN_KEEPALIVE int pv_tick(int steps) {
    WebWindow& w = Window();
    if (!w.Started()) return 0;
    int made = 0;
    // The physics of each step; the picture is drawn once, when the page
    // takes the display's pixels for the frame it shows.
    for (int i = 0; i < steps; ++i) made += w.GetWorld().Advance().stepped ? 1 : 0;
    if (made > 0) {
        w.MarkDirty();
        w.UpdateGraph();
    }
    w.CountSteps(made);
    return made;
}

// 1 when the graph was drawn since its pixels were last taken.
EMSCRIPTEN_KEEPALIVE int pv_graph_dirty() { return Window().GraphDirty() ? 1 : 0; }

// kind 0 press, 1 move, 2 release, at display pixels; returns 1 when the
// display was redrawn.
EMSCRIPTEN_KEEPALIVE int pv_mouse(int kind, int x, int y) {
    WebWindow& w = Window();
    if (!w.Started()) return 0;
    World& world = w.GetWorld();
    if (kind == 0) world.MouseDown(x, y);
    if (kind == 2) world.MouseUp();
    if (kind == 1 && world.MouseMove(x, y)) {
        w.MarkDirty();
        return 1;
    }
    return 0;
}

// What a key does: `key` is a Key, `modifiers` 1 Shift, 2 Alt, 4 Control,
// `focus` the FocusKind of what has the focus (shell/Keys.h numbers both).
// Returns {"action","choice","dragX","dragY"} for the page to apply.
EMSCRIPTEN_KEEPALIVE const char* pv_key(int key, int modifiers, int focus) {
    const KeyPress press{static_cast<Key>(key), (modifiers & 1) != 0, (modifiers & 2) != 0,
                         (modifiers & 4) != 0};
    WebWindow& w = Window();
    if (!w.Started()) return Answer(CommandJson(KeyCommand{}));
    const KeyCommand command =
        CommandForKey(press, static_cast<FocusKind>(focus), w.GetWorld().View());
    return Answer(CommandJson(command));
}

// The arrow keys' turn of the model on show, as a drag of so many pixels;
// returns 1 when it turned.
EMSCRIPTEN_KEEPALIVE int pv_turn(int dragX, int dragY) {
    WebWindow& w = Window();
    if (!w.Started() || !w.GetWorld().Turn(dragX, dragY)) return 0;
    w.MarkDirty();
    return 1;
}

// The display's name and description, {"name","text"}, or a null pointer
// when not due yet (the clock asks on every tick: no text to make and
// read then); `seconds` is any clock that does not go back.
EMSCRIPTEN_KEEPALIVE const char* pv_describe(int pupilActed, double seconds) {
    std::optional<std::string> json = Window().DescriptionJson(pupilActed != 0, seconds);
    return json ? Answer(std::move(*json)) : nullptr;
}

// The substance dialog of class k (0..4): {"header","text","error"}; null
// for another k.
EMSCRIPTEN_KEEPALIVE const char* pv_substance(int k) {
    const std::optional<SubstanceDialogText> content = SubstanceDialogFor(k);
    if (!content) return Answer("null");
    return Answer("{\"header\":" + Quote(content->header) +
                  ",\"text\":" + Quote(content->text.ok ? JoinLines(content->text.lines) : "") +
                  ",\"error\":" + Quote(content->text.ok ? "" : content->text.error) + "}");
}

static_assert(sizeof(Rect) == 4 * sizeof(std::int32_t), "pv_changed hands out int32 quadruples");

namespace {
// The size of the picture pv_pixels last handed out.
int g_width = 0;
int g_height = 0;
// The byte count of the font pv_font last handed out.
int g_fontSize = 0;
}  // namespace

// A picture's RGBA pixels; its size through pv_width and pv_height.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_pixels(int picture) {
    return Window().Rgba(static_cast<Picture>(picture), g_width, g_height);
}
EMSCRIPTEN_KEEPALIVE int pv_width() { return g_width; }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_font(int face) {
    static constexpr const char* kFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                             "LiberationSans-BoldItalic.ttf"};
    static std::string bytes;
    bytes.clear();
    // Read and checked as the core's own faces are; nothing when it cannot be
    // used, and the page keeps the browser's sans-serif.
    std::string problem;
    if (face >= 0 && face < 3) bytes = ReadFontFile(AssetDir() / "fonts" / kFiles[face], problem);
    g_fontSize = static_cast<int>(bytes.size());
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}
EMSCRIPTEN_KEEPALIVE int pv_font_size() { return g_fontSize; }
EMSCRIPTEN_KEEPALIVE int pv_height() { return g_height; }
// What the last pv_pixels changed: pv_changed_count rectangles of four
// int32 each (left, top, right, bottom) from pv_changed.
EMSCRIPTEN_KEEPALIVE int pv_changed_count() { return static_cast<int>(Window().Changed().size()); }
EMSCRIPTEN_KEEPALIVE const Rect* pv_changed() { return Window().Changed().data(); }

}  // extern "C"
