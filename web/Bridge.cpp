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
#include "platform/Random.h"
#include "shell/Controls.h"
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
    return "{\"version\":" + Quote(FormatMessage(Translate("ver.  %s"), {a.versionNumber})) +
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

// A key command for the page to apply: the control to click (and which
// arrow of a spin), or a turn of the model on show.
std::string CommandJson(const KeyCommand& c, const CommandTarget& target) {
    return "{\"turn\":" + std::string(c.action == KeyAction::Turn ? "true" : "false") +
           ",\"control\":" + Quote(target.control) + ",\"arrow\":" + Quote(target.arrow) +
           ",\"dragX\":" + std::to_string(c.dragX) + ",\"dragY\":" + std::to_string(c.dragY) +
           "}";
}

// The key as a browser's KeyboardEvent.key names it.
Key KeyOfName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down}, {"PageUp", Key::PageUp},    {"PageDown", Key::PageDown},
        {"+", Key::Plus},         {"=", Key::Plus},           {"-", Key::Minus},
        {"\u2212", Key::Minus},   {"1", Key::Digit1},         {"2", Key::Digit2},
        {"3", Key::Digit3},       {"4", Key::Digit4},         {"b", Key::B},
        {"B", Key::B},            {"d", Key::D},              {"D", Key::D},
        {"g", Key::G},            {"G", Key::G},
    };
    for (const auto& [keyName, key] : kKeys) {
        if (keyName == name) return key;
    }
    return Key::Other;
}

std::string FontJson(const FontStyle& f) {
    char color[8];
    std::snprintf(color, sizeof color, "#%06x", static_cast<unsigned>(f.color & 0xFFFFFFu));
    return "{\"face\":" + Quote(f.face) + ",\"px\":" + std::to_string(f.PixelSize()) +
           ",\"bold\":" + (f.Bold() ? "true" : "false") +
           ",\"italic\":" + (f.italic ? "true" : "false") +
           ",\"underline\":" + (f.underline ? "true" : "false") + ",\"color\":\"" + color + "\"}";
}

// Every text of the page in the current language, by the controls' names:
// {"language","languages":[[code,name]...],"controls":{name:{caption,name,
// description,tip}},"pictures":{name:file}}; a part a control lacks is left out.
std::string TextsJson() {
    std::string s = "{\"language\":" + Quote(Tr().Language()) + ",\"languages\":[";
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
constexpr std::pair<std::string_view, Picture> kPictureNames[] = {
    {"display", Picture::Display},     {"legendMol", Picture::LegendMol},
    {"legendNaCl", Picture::LegendNaCl}, {"manometer", Picture::Manometer},
    {"graph", Picture::Graph},
};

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
    void Start(int width, int height, double devicePixelRatio) {
        UseData();
        RandomizeFromClock();
        LayoutInProgress = true;
        layout_ = LayoutForScreen(width, height);
        world_ = std::make_unique<World>();
        world_->CreateObjects(layout_, PixelScaleFor(devicePixelRatio));
        LayoutInProgress = false;
        Show();
    }

    // The data embedded in the script: texts, catalogues, and assets/ with
    // pictures and fonts. Set before anything reads it, once.
    static void UseData() {
        static const bool set = [] {
            InitGlobals();
            SetDataDir("/data");
            return true;
        }();
        (void)set;
    }

    // Another language, before the start or while running: the catalogue,
    // the pictures with words, and the chapter shown again in it (title,
    // description, legends), as the desktop's About box does.
    void SetLanguage(const Language& language) {
        UseData();
        UseLanguage(language);
        if (!world_) return;
        world_->UseLanguagePictures();
        Show();
    }

    // A new page size (a resized window, a turned tablet, a zoom or another
    // screen's pixel ratio): the layout again, the images at their new
    // sizes; experiments and models keep their state.
    void Resize(int width, int height, double devicePixelRatio) {
        LayoutInProgress = true;
        layout_ = LayoutForScreen(width, height);
        world_->Resize(layout_, PixelScaleFor(devicePixelRatio));
        LayoutInProgress = false;
        Show();
    }

    void Show() {
        partivo::ShowChapter(*this, CurrentChapter, SelectedMolecule, SelectedLattice);
        ShowGraph();
        dirty_ = true;
        displayWhole_ = true;
    }

    // The graph as the chapter and the "Graph" button say: sized to its
    // place and drawn whole there.
    void ShowGraph() {
        const GraphView v = GraphViewFor(layout_, CurrentChapter, world_->GraphShown());
        if (!v.shown) return;
        Image& image = world_->GraphImage;
        if (image.Width() != v.place.image.width || image.Height() != v.place.image.height) {
            image.SetSize(v.place.image.width, v.place.image.height);
        }
        world_->DrawGraph(ExperimentOfChapter(CurrentChapter));
        graphDirty_ = true;
    }

    // After steps: what changed of a shown graph is drawn again.
    void UpdateGraph() {
        const ExperimentId experiment = ExperimentOfChapter(CurrentChapter);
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
        const int c = CurrentChapter, m = SelectedMolecule, L = SelectedLattice;
        return "{\"name\":" + Quote(DisplayName(c, m, L)) +
               ",\"text\":" + Quote(DescribeDisplay(*world_, c, m, L)) + "}";
    }
    void CountSteps(int made) { steps_ += made; }

    // The page's state after the last action, as JSON.
    std::string StateJson() const {
        std::string s = "{";
        s += "\"chapter\":" + std::to_string(CurrentChapter);
        s += ",\"molecule\":" + std::to_string(SelectedMolecule);
        s += ",\"lattice\":" + std::to_string(SelectedLattice);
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
        s += ",\"barrier\":" + Quote(world_ ? Translate(world_->BarrierCaption()) : "");
        s += ",\"dirty\":" + std::string(dirty_ ? "true" : "false");
        s += ",\"steps\":" + std::to_string(steps_);
        if (const TSistem* e = CurrentExperiment()) s += ",\"experiment\":" + ExperimentJson(*e);
        const ChapterView view = DeriveChapterView(CurrentChapter, SelectedMolecule, SelectedLattice);
        s += ",\"pictures\":{\"manometer\":" +
             std::string(view.experiment == ExperimentId::Pressure ? "true" : "false") +
             ",\"legendMol\":" + (view.legendImage == LegendImage::Molecules ? "true" : "false") +
             ",\"legendNaCl\":" + (view.legendImage == LegendImage::NaCl ? "true" : "false") + "}";
        if (world_) s += ",\"controls\":" + ControlsJson();
        if (world_) {
            const GraphView v = GraphViewFor(layout_, CurrentChapter, world_->GraphShown());
            s += ",\"graph\":" +
                 GraphJson(v, v.shown ? world_->GraphDescription(ExperimentOfChapter(CurrentChapter)) : "");
        }
        return s + "}";
    }

    // What the chapter switch and the handlers changed of the controls, by
    // their names: {name:{hidden,disabled,pressed,caption}}, only the parts
    // that change.
    std::string ControlsJson() const {
        const GraphView graph = GraphViewFor(layout_, CurrentChapter, world_->GraphShown());
        const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
        std::string s = "{";
        for (const ControlRow& row : ControlTable()) {
            std::string parts;
            const auto part = [&](std::string_view key, const std::string& value) {
                parts += (parts.empty() ? "" : ",") + Quote(key) + ":" + value;
            };
            // Chapter 1's tree and chapter 8's panel, shown by the chapter switch.
            if (row.chapter != 0) part("hidden", flag(row.chapter != CurrentChapter || !(tree_ || latticePanel_)));
            switch (row.action) {
                case ControlAction::Back: part("disabled", flag(!back_)); break;
                case ControlAction::Forward: part("disabled", flag(!forward_)); break;
                case ControlAction::Look:
                    part("hidden", flag(!show3D_));
                    part("pressed", flag(world_->Metrics().look3D));
                    break;
                case ControlAction::Molecule: part("pressed", flag(row.arg == SelectedMolecule)); break;
                case ControlAction::Barrier: part("caption", Quote(Translate(world_->BarrierCaption()))); break;
                case ControlAction::Graph:
                    part("hidden", flag(!graph.button));
                    part("pressed", flag(graph.pressed));
                    break;
                case ControlAction::ClearGraph: part("hidden", flag(!graph.clear)); break;
                default: break;
            }
            if (!parts.empty()) s += (s.size() > 1 ? "," : "") + Quote(row.control) + ":{" + parts + "}";
        }
        return s + "}";
    }

    std::string LayoutJson() const {
        const WindowLayout& l = layout_;
        std::string s = "{\"client\":[" + std::to_string(l.clientWidth) + "," +
                        std::to_string(l.clientHeight) + "]";
        s += ",\"screenClass\":" + std::to_string(l.screenClass);
        s += ",\"scale\":" + std::to_string(world_->Metrics().pixelScale);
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
        // The fonts that change with the screen class, by control.
        s += "},\"layoutFonts\":{";
        for (const ControlRow& row : ControlTable()) {
            if (row.layoutFont == nullptr) continue;
            s += (s.back() == '{' ? "" : ",") + Quote(row.control) + ":" + FontJson(l.*row.layoutFont);
        }
        // What each control asks for when the pupil uses it.
        s += "},\"controls\":{";
        for (const ControlRow& row : ControlTable()) {
            if (row.action == ControlAction::None) continue;
            s += (s.back() == '{' ? "" : ",") + Quote(row.control) + ":{\"action\":" +
                 std::to_string(static_cast<int>(row.action)) + ",\"arg\":" + std::to_string(row.arg) + "}";
        }
        // The chapter list's items as it shows them.
        s += "},\"chapters\":[";
        for (int c = 1; c <= 9; ++c) s += (c > 1 ? "," : "") + Quote(ChapterListItem(c));
        s += "],\"boxes\":{";
        bool first = true;
        for (const Placement& p : Placements()) {
            s += (first ? "" : ",") + Quote(p.name) + ":" + BoxJson(l.*p.box);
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
        const bool display = picture == Picture::Display;
        // The canvas keeps what it was given: only the rows drawn change.
        std::vector<Rect> drawn;
        if (display) drawn = world_->DrawFrame(CurrentChapter).rows;
        const Bitmap& b = ImageOf(picture).GetBitmap();
        width = b.Width();
        height = b.Height();
        std::vector<std::uint32_t>& out = display ? displayRgba_ : rgba_;
        const std::size_t n = static_cast<std::size_t>(width) * height;
        // Anything but the experiment's own frames may have changed any pixel.
        const bool whole = !display || displayWhole_ || out.size() != n ||
                           ExperimentOfChapter(CurrentChapter) == ExperimentId::None;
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
        const ExperimentId id = ExperimentOfChapter(CurrentChapter);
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
               ",\"piston\":" + std::to_string(e.Walls[2].X1) +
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

// The page's numbers, by name, as pv_act and pv_pixels take them: the
// page has no copy of its own.
std::string NumbersJson() {
    std::string s = "{\"actions\":{";
    for (const ControlAction a : Actions()) {
        s += (s.back() == '{' ? "" : ",") + Quote(ActionName(a)) + ":" +
             std::to_string(static_cast<int>(a));
    }
    s += "},\"pictures\":{";
    for (const auto& [name, picture] : kPictureNames) {
        s += (s.back() == '{' ? "" : ",") + Quote(name) + ":" +
             std::to_string(static_cast<int>(picture));
    }
    return s + "}}";
}

// One a line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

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
    Window().SetLanguage(ChooseLanguage(LinesOf(tags)));
    return Answer(TextsJson());
}

EMSCRIPTEN_KEEPALIVE const char* pv_texts() { return Answer(TextsJson()); }

// The bytes of a shipped font (0 regular, 1 bold, 2 bold italic) for the
// page's own text, so that it is measured as the desktop's; the size through
// pv_font_size. Asked before anything else: the data folder is set first.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_font(int face);
EMSCRIPTEN_KEEPALIVE int pv_font_size();

EMSCRIPTEN_KEEPALIVE void pv_resize(int width, int height, double ratio) {
    Window().Resize(width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE const char* pv_layout() { return Answer(Window().LayoutJson()); }

EMSCRIPTEN_KEEPALIVE const char* pv_state() { return Answer(Window().StateJson()); }

// One of the window's handlers, by its ControlAction number (pv_numbers);
// returns the new state.
EMSCRIPTEN_KEEPALIVE const char* pv_act(int action, int arg) {
    WebWindow& w = Window();
    World& world = w.GetWorld();
    const ExperimentId experiment = ExperimentOfChapter(CurrentChapter);
    const bool known = action >= 0 && action < static_cast<int>(Actions().size());
    switch (known ? static_cast<ControlAction>(action) : ControlAction::None) {
        case ControlAction::Forward:
            if (StepChapter(+1)) w.Show();
            break;
        case ControlAction::Back:
            if (StepChapter(-1)) w.Show();
            break;
        case ControlAction::ChapterItem:
            if (PickChapter(arg)) w.Show();
            break;
        case ControlAction::Molecule:
            PickMolecule(arg);
            w.Show();
            break;
        case ControlAction::Lattice:
            PickLattice(arg);
            w.Show();
            break;
        case ControlAction::Look:
            world.SetLook3D(arg != 0);
            w.Show();
            break;
        case ControlAction::TemperatureUp:
            world.TemperatureUp(experiment);
            w.MarkDirty();
            break;
        case ControlAction::TemperatureDown:
            world.TemperatureDown(experiment);
            w.MarkDirty();
            break;
        case ControlAction::Volume:
            world.VolumeChange(arg);
            w.MarkDirty();
            break;
        case ControlAction::Barrier:
            world.ToggleBarrier();
            break;
        case ControlAction::Graph:
            world.ToggleGraph();
            w.ShowGraph();
            break;
        case ControlAction::ClearGraph:
            world.ClearGraph();
            w.UpdateGraph();
            break;
        case ControlAction::ExitConfirmed:
            // A page cannot close itself: "Exit" goes back to the first chapter.
            CurrentChapter = 1;
            w.Show();
            break;
        // The page's own: the gravity field (pv_gravity), the dialogs.
        case ControlAction::Gravity:
        case ControlAction::Substance:
        case ControlAction::About:
        case ControlAction::Exit:
        case ControlAction::None:
            break;
    }
    return pv_state();
}

// The numbers of pv_act and pv_pixels by name: {"actions","pictures"}.
EMSCRIPTEN_KEEPALIVE const char* pv_numbers() { return Answer(NumbersJson()); }

// The gravity field's text as it stands.
EMSCRIPTEN_KEEPALIVE void pv_gravity(const char* text) { Window().GetWorld().GravityText(text); }

// Steps of the chapter's experiment; returns how many were made.
EMSCRIPTEN_KEEPALIVE int pv_tick(int steps) {
    WebWindow& w = Window();
    int made = 0;
    // The physics of each step; the picture is drawn once, when the page
    // takes the display's pixels for the frame it shows.
    for (int i = 0; i < steps; ++i) made += w.GetWorld().Advance(CurrentChapter).stepped ? 1 : 0;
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
    World& world = w.GetWorld();
    if (kind == 0) world.MouseDown(x, y);
    if (kind == 2) world.MouseUp();
    if (kind == 1 && world.MouseMove(x, y)) {
        w.MarkDirty();
        return 1;
    }
    return 0;
}

// What a key does: `key` as the browser names it (KeyboardEvent.key),
// `modifiers` 1 Shift, 2 Alt, 4 Control, `focus` the ids of the focused
// element and of those it lies in, nearest first, one a line. Returns
// {"turn","control","arrow","dragX","dragY"}: the control to click, or the
// turn to make.
EMSCRIPTEN_KEEPALIVE const char* pv_key(const char* key, int modifiers, const char* focus) {
    const KeyPress press{KeyOfName(key), (modifiers & 1) != 0, (modifiers & 2) != 0,
                         (modifiers & 4) != 0};
    const std::vector<std::string_view> names = LinesOf(focus);
    const ChapterView view = DeriveChapterView(CurrentChapter, SelectedMolecule, SelectedLattice);
    const KeyCommand command = CommandForKey(press, FocusKindOfNames(names), view);
    return Answer(CommandJson(command, TargetOf(command, view)));
}

// The arrow keys' turn of the model on show, as a drag of so many pixels;
// returns 1 when it turned.
EMSCRIPTEN_KEEPALIVE int pv_turn(int dragX, int dragY) {
    WebWindow& w = Window();
    if (!w.GetWorld().Turn(dragX, dragY)) return 0;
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

// The substance dialog of class k: {"header","text","error"}.
EMSCRIPTEN_KEEPALIVE const char* pv_substance(int k) {
    const SubstanceDialogText content = SubstanceDialogFor(k);
    return Answer("{\"header\":" + Quote(content.header) +
                  ",\"text\":" + Quote(content.text.ok ? JoinLines(content.text.lines) : "") +
                  ",\"error\":" + Quote(content.text.ok ? "" : content.text.error) + "}");
}

static_assert(sizeof(Rect) == 4 * sizeof(std::int32_t), "pv_changed hands out int32 quadruples");

namespace {
int g_width = 0;
int g_height = 0;
}  // namespace

// A picture's RGBA pixels; its size through pv_width and pv_height.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_pixels(int picture) {
    if (picture < 0 || picture >= static_cast<int>(std::size(kPictureNames))) picture = 0;
    return Window().Rgba(static_cast<Picture>(picture), g_width, g_height);
}
EMSCRIPTEN_KEEPALIVE int pv_width() { return g_width; }

namespace {
std::string g_fontBytes;
}  // namespace

EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_font(int face) {
    static constexpr const char* kFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                             "LiberationSans-BoldItalic.ttf"};
    WebWindow::UseData();
    g_fontBytes.clear();
    if (face >= 0 && face < 3) {
        g_fontBytes = ReadWholeFile(AssetDir() / "fonts" / kFiles[face], 1 << 20).bytes;
    }
    return reinterpret_cast<const std::uint8_t*>(g_fontBytes.data());
}
EMSCRIPTEN_KEEPALIVE int pv_font_size() { return static_cast<int>(g_fontBytes.size()); }
EMSCRIPTEN_KEEPALIVE int pv_height() { return g_height; }
// What the last pv_pixels changed: pv_changed_count rectangles of four
// int32 each (left, top, right, bottom) from pv_changed.
EMSCRIPTEN_KEEPALIVE int pv_changed_count() { return static_cast<int>(Window().Changed().size()); }
EMSCRIPTEN_KEEPALIVE const Rect* pv_changed() { return Window().Changed().data(); }

}  // extern "C"
