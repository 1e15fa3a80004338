// The page's window behind a handful of C functions the page's script
// calls. The script only shows what these report (as JSON) and forwards
// input; the window is web/WebWindow.h.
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
#include "layout/Controls.h"
#include "access/Describe.h"
#include "layout/Fonts.h"
#include "text/Description.h"
#include "app/Handlers.h"
#include "input/Keys.h"
#include "layout/Layout.h"
#include "text/About.h"
#include "navigation/Navigation.h"
#include "text/Translation.h"
#include "text/WindowTexts.h"
#include "app/World.h"
#include "simulation/Controls.h"

#include "base/Json.h"
#include "web/PageJson.h"
#include "app/CommandLine.h"
#include "web/WebWindow.h"

namespace partivo {

WebWindow& Window() {
    static WebWindow window;
    return window;
}

namespace {

std::string& Reply() {
    static std::string reply;
    return reply;
}

const char* Answer(std::string text) {
    Reply() = std::move(text);
    return Reply().c_str();
}

}  // namespace
}  // namespace partivo

using namespace partivo;

extern "C" {

// The page's size in CSS pixels, the screen's device pixel ratio, and
// whether the pointer is coarse (1: a finger). Returns what was wrong with
// the address's actions, as JSON ("" nothing).
EMSCRIPTEN_KEEPALIVE const char* pv_start(int width, int height, double ratio, int coarse) {
    Json j;
    return Answer(j.String(Window().Start(width, height, ratio, coarse != 0)).Take());
}

// The page's address, before pv_start: the values of chapter, molecule,
// lattice, seed and do ("" where absent). Returns what was wrong in them, as
// JSON ("" nothing); what could be read is where the start goes.
EMSCRIPTEN_KEEPALIVE const char* pv_address(const char* chapter, const char* molecule,
                                            const char* lattice, const char* seed,
                                            const char* actions) {
    std::string error;
    Window().SetStart(ParseAddress(chapter, molecule, lattice, seed, actions, error));
    Json j;
    return Answer(j.String(error).Take());
}

// The language of the first tag (one a line: "?lang=" or navigator.languages)
// that names one the program speaks, else English; before pv_start or while
// running. Returns the page's texts in it (pv_texts).
EMSCRIPTEN_KEEPALIVE const char* pv_language(const char* tags) {
    return Answer(TextsJson(Window().SetLanguage(ChooseLanguage(LinesOf(tags)))));
}

EMSCRIPTEN_KEEPALIVE const char* pv_texts() { return Answer(TextsJson()); }

// The bytes of a shipped font (0 regular, 1 bold, 2 bold italic) for the
// page's own text, so that it is measured as the desktop's; the size through
// pv_font_size. Asked before anything else: the data folder is set first.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* pv_font(int face);
EMSCRIPTEN_KEEPALIVE int pv_font_size();

EMSCRIPTEN_KEEPALIVE void pv_resize(int width, int height, double ratio, int coarse) {
    Window().Resize(width, height, ratio, coarse != 0);
}

EMSCRIPTEN_KEEPALIVE const char* pv_layout() { return Answer(Window().LayoutJson()); }

EMSCRIPTEN_KEEPALIVE const char* pv_state() { return Answer(Window().StateJson()); }

// One of the window's handlers, by its ControlAction number (pv_numbers);
// returns the new state. A number out of its handler's range changes nothing.
EMSCRIPTEN_KEEPALIVE const char* pv_act(int action, int arg) {
    WebWindow& w = Window();
    if (!w.Started()) return pv_state();
    World& world = w.GetWorld();
    const ExperimentId experiment = ExperimentOfChapter(world.Chapter());
    const bool known = action >= 0 && action < static_cast<int>(Actions().size());
    const ControlAction what = known ? static_cast<ControlAction>(action) : ControlAction::None;
    // Whatever the pupil does, the world is no longer the address's state
    // (a chapter change keeps it: coming back shows it still).
    if (what != ControlAction::Forward && what != ControlAction::Back &&
        what != ControlAction::ChapterItem) {
        w.LeaveExact();
    }
    switch (what) {
        case ControlAction::Forward:
            if (world.StepChapter(+1)) w.Show();
            break;
        case ControlAction::Back:
            if (world.StepChapter(-1)) w.Show();
            break;
        case ControlAction::ChapterItem:
            if (world.PickChapter(arg)) w.Show();
            break;
        case ControlAction::Molecule:
            if (world.PickMolecule(arg)) w.Show();
            break;
        case ControlAction::Lattice:
            if (world.PickLattice(arg)) w.Show();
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
        case ControlAction::Values:
            world.ShowValues(!world.ValuesShown());
            w.MarkDirty();
            break;
        case ControlAction::Record:
            world.ToggleRecording();
            break;
        case ControlAction::ExitConfirmed:
            // A page cannot close itself: "Exit" goes back to the first chapter.
            world.SetChapter(1);
            w.Show();
            break;
        case ControlAction::Pause:
            world.SetPaused(arg != 0);
            break;
        case ControlAction::Step:
            if (world.StepOnce().stepped) {
                w.MarkDirty();
                w.UpdateGraph();
                w.CountSteps(1);
            }
            break;
        case ControlAction::Speed:
            world.SetSpeed(arg);
            break;
        case ControlAction::Restart:
            if (world.Restart(ClockSeed())) w.Show();
            break;
        // `arg` 1: the large display (the pupil's choice, or full screen); 0: not.
        case ControlAction::LargeDisplay:
            w.SetLarge(arg != 0);
            break;
        // The page's own: the gravity field (pv_gravity), the dialogs, full
        // screen and the guide.
        case ControlAction::FullScreen:
        case ControlAction::Help:
        case ControlAction::Gravity:
        case ControlAction::Substance:
        case ControlAction::About:
        case ControlAction::Exit:
        case ControlAction::Description:
        case ControlAction::SaveData:  // pv_csv
        case ControlAction::None:
            break;
    }
    return pv_state();
}

// The recorded readings as CSV, for "Save data...": the page offers it as a
// download (and writes the byte-order mark itself: decoding the text drops it).
EMSCRIPTEN_KEEPALIVE const char* pv_csv() {
    WebWindow& w = Window();
    return Answer(w.Started() ? w.GetWorld().Recording.Csv() : std::string());
}

// The main window's controls, for the page to make its elements from (ElementsJson).
EMSCRIPTEN_KEEPALIVE const char* pv_controls() { return Answer(ElementsJson()); }

// The numbers of pv_act and pv_pixels by name: {"actions","pictures"}.
EMSCRIPTEN_KEEPALIVE const char* pv_numbers() { return Answer(NumbersJson()); }

// The gravity field's text as it stands; returns the gravity the model now
// uses, for the field to show (-1 before the start).
EMSCRIPTEN_KEEPALIVE int pv_gravity(const char* text) {
    if (!Window().Started()) return -1;
    Window().GetWorld().GravityText(text);
    return GravityFromText(text);
}

// Steps of the chapter's experiment; returns how many were made.
EMSCRIPTEN_KEEPALIVE int pv_tick(int steps) {
    WebWindow& w = Window();
    if (!w.Started()) return 0;
    int made = 0;
    // The physics of each step; the picture is drawn once, when the page
    // takes the display's pixels for the frame it shows. Each of `steps` is
    // a tick of the desktop's timers: the clock's speed says how many steps
    // it makes, paused none.
    World& world = w.GetWorld();
    const std::int64_t before = world.StepsMade();
    for (int i = 0; i < steps; ++i) world.TimerTick();
    made = static_cast<int>(world.StepsMade() - before);
    if (made > 0) w.LeaveExact();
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

// What a key does: `key` as the browser names it (KeyboardEvent.key),
// `modifiers` 1 Shift, 2 Alt, 4 Control, `focus` the ids of the focused
// element and of those it lies in, nearest first, one a line. Returns
// {"turn","control","arrow","dragX","dragY"}: the control to click, or the
// turn to make.
EMSCRIPTEN_KEEPALIVE const char* pv_key(const char* key, int modifiers, const char* focus) {
    const KeyPress press{KeyOfName(key), (modifiers & 1) != 0, (modifiers & 2) != 0,
                         (modifiers & 4) != 0};
    WebWindow& w = Window();
    if (!w.Started()) return Answer(CommandJson(KeyCommand{}, CommandTarget{}));
    const std::vector<std::string_view> names = LinesOf(focus);
    const ChapterView view = w.GetWorld().View();
    const KeyCommand command = CommandForKey(press, FocusKindOfNames(names), view);
    return Answer(CommandJson(command, TargetOf(command, view)));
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
    Json j;
    return Answer(j.Object()
                      .Field("header", content->header)
                      .Field("text", content->text.ok ? JoinLines(content->text.lines) : "")
                      .Field("error", content->text.ok ? "" : content->text.error)
                      .EndObject()
                      .Take());
}

static_assert(sizeof(Rect) == 4 * sizeof(std::int32_t), "pv_changed hands out int32 quadruples");

namespace {
// The size of the picture pv_pixels last handed out.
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
    // Read and checked as the core's own faces are; nothing when it cannot be
    // used, and the page keeps the browser's sans-serif.
    std::string problem;
    if (face >= 0 && face < 3) g_fontBytes = ReadFontFile(AssetDir() / "fonts" / kFiles[face], problem);
    return reinterpret_cast<const std::uint8_t*>(g_fontBytes.data());
}
EMSCRIPTEN_KEEPALIVE int pv_font_size() { return static_cast<int>(g_fontBytes.size()); }
EMSCRIPTEN_KEEPALIVE int pv_height() { return g_height; }
// What the last pv_pixels changed: pv_changed_count rectangles of four
// int32 each (left, top, right, bottom) from pv_changed.
EMSCRIPTEN_KEEPALIVE int pv_changed_count() { return static_cast<int>(Window().Changed().size()); }
EMSCRIPTEN_KEEPALIVE const Rect* pv_changed() { return Window().Changed().data(); }

}  // extern "C"
