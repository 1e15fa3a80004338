// The control table. A row names its control once; the layout, the texts,
// the translators' template, the fonts, the reading order, the keys and
// both front ends take what they need of the control from here.
//
// The file is long because it is the one place: some eighty rows of a dozen
// fields, and beside them only the few functions that read the rows.
#include "layout/Controls.h"

#include <algorithm>
#include <vector>

#include "base/Assert.h"
#include "layout/AboutPlace.h"
#include "layout/Fonts.h"
#include "simulation/Controls.h"
#include "graphs/GraphTexts.h"

namespace partivo {

namespace {

using L = WindowLayout;
using enum ControlKind;

// Takes a corner and a size, not two corners: B(572, 6, 25, 25) covers x from 572 up to 597, so
// the next button in the title bar, at 600, starts 3 further right. It is constexpr, like the
// helpers below, so that the whole table can be a constant with no work at start-up.
constexpr Box B(int left, int top, int width, int height) { return {left, top, width, height}; }

// The same place at every screen class.
constexpr std::array<Spot, 3> Same(Box b) { return {{{b}, {b}, {b}}}; }
// Another place on the largest screens (class 0) than by design.
constexpr std::array<Spot, 3> Large(Box large, Box design) {
    // The index in the array is the screen class, so the first argument goes to class 0 and the
    // second is repeated for classes 1 and 2. For LabelS2L1 this gives a top of 26 on class 0 and
    // of 6 on the other two. Swapping the arguments still compiles, as both are boxes.
    return {{{large}, {design}, {design}}};
}
// For rows where all three classes differ, given in class order. The frame of chapter 5's
// temperature group, BevelS5B1, has its top at 75, 62 and 42 for classes 0, 1 and 2, and keeps the
// size 201 by 55 on the last two.
constexpr std::array<Spot, 3> Classes(Box c0, Box c1, Box c2) { return {{{c0}, {c1}, {c2}}}; }
// Makes one Spot, not the array of three, because a control may be centred at one class and not at
// another. A row that uses it therefore writes its three spots out: DifuzijaStenaGumb is centred
// on class 0 and has a plain box on classes 1 and 2.
constexpr Spot Centred(Box b) { return {b, true}; }

// Goes with the captions " Instruction:" and " Description:", which both begin with a blank. The
// blank is part of the drawn text, so a translation that trims it would move the heading towards
// the panel's edge.
constexpr std::string_view kTitleNote = "The leading blank is drawn: keep it.";
// Used twice in the row of Izgled3DGumb, as its description and as its tooltip. That row has one
// note for translators, tipWhere, which speaks for both uses, so the two have to stay the same
// text.
constexpr std::string_view kLook = "Shaded balls or flat circles";
// Both the name and the tooltip of the "Up" row. That row stands for the upper arrow of each
// temperature spin, so one wording serves chapters 3 to 7, and kLower does the same for "Down".
constexpr std::string_view kRaise = "Raise temperature";
constexpr std::string_view kLower = "Lower temperature";
// The label beside the temperature arrows in five rows, one for each of chapters 3 to 7. A longer
// wording has to wrap into the tightest of their boxes, which is LabelS7L3 with 129 by 43 on
// screen classes 1 and 2; the others are at least 145 wide.
constexpr std::string_view kTemperature = "Increase/decrease temperature";
// The instruction of two pages: chapter 9's page 8, and page 9, which chapter 8 uses while a
// lattice is shown. Both boxes are 355 by 61, so a text that wraps into one also wraps into the
// other when their fonts are the same.
constexpr std::string_view kDragCrystal =
    "Press left mouse button and drag cursor across the displayed crystal structure.";
// Shared by the rows of the four molecule buttons, whose captions are single names such as
// "Water". A translator sees those words without the window around them, so the note has to say
// where they stand.
constexpr std::string_view kMoleculeButton = "Chapter 2: molecule button";
// Each lattice row gives the same words as its name and as its tooltip, but has a place note for
// the name alone. This note therefore mentions both uses, so that a translator knows the text is
// also shown as a tooltip.
constexpr std::string_view kLatticeButton = "Chapter 8: the lattice button's name and tooltip";

// The About box's list of keys and its language choice.
TextRoom AboutKeysHeading(const WindowLayout&) {
    // The room is asked for when the rule runs, not stored in the table, so the heading follows
    // the placement of the key list when that changes. The window's layout is an unnamed
    // parameter: this box does not depend on it, but a row's rule is called with it.
    const AboutKeysPlace p = AboutKeysPlacement();
    // The heading may use the whole width of the list, not just the column of the keys, and has to
    // fit on one line there. The font is the one LabelKeys has in its own row; if one of them
    // changes alone, the text is measured in a different font from the one the row names.
    return {p.width, p.headingHeight, fonts::kKeysHeading, Fit::Line};
}
TextRoom AboutLanguageLabel(const WindowLayout&) {
    // Taken off the width of the key column so that the label ends a little before that column
    // does. A column 100 wide, for example, would leave the label 98.
    constexpr int kGap = 2;
    // The label takes its width from the key column, which ties it to the list of keys above it,
    // while its height is fixed at 18. As with the heading, the font repeats the one in the row of
    // LabelLanguage and has to change together with it.
    return {AboutKeysPlacement().keysWidth - kGap, 18, fonts::kLanguageLabel, Fit::Line};
}

// Makes the control's name and the pointer to its box from one word, so the two cannot disagree,
// and a name that is no member of WindowLayout fails to compile. Rows without a box there, such as
// "Up" or the dialogs, write .control themselves. Designated initialisers must follow the order of
// the members, so the macro has to stand first in its row.
#define PARTIVO_ROW(name) .control = #name, .box = &L::name

// clang-format off
constexpr ControlRow kRows[] = {
    // --- the title bar -----------------------------------------------------
    {PARTIVO_ROW(NaslovPanel), .kind = Panel, .at = Same(B(0, 0, 632, kTitleHeight)),
     .font = fonts::kTitle, .room = Room::ToFirstChild, .element = "header.panel.framed"},
    {PARTIVO_ROW(Izgled3DGumb), .parent = "NaslovPanel", .kind = Toggle,
     .at = Same(B(572, 6, 25, 25)), .font = fonts::kLook,
     .caption = "3D", .description = kLook, .tip = kLook, .keys = KeyAction::Look,
     .captionWhere = "Title bar: the button that switches between shaded and flat balls",
     .room = Room::Line, .note = "Usually kept as it is.",
     .tipWhere = "Title bar: tooltip of the \"3D\" button and what a screen reader says of it",
     .tabStop = true, .action = ControlAction::Look},
    {PARTIVO_ROW(OProgramuGumb), .parent = "NaslovPanel", .kind = Button,
     .at = Same(B(600, 6, 25, 25)),
     .name = "About", .description = "The program, its keys and its language", .tip = "About",
     .descriptionWhere = "Title bar: what a screen reader says of the About button",
     .tipWhere = "Title bar: tooltip of the button that opens the About box",
     .picture = "about.png", .tabStop = true, .action = ControlAction::About},
    // --- the display and what stands on it ---------------------------------
    {PARTIVO_ROW(PrikazPanel), .kind = Panel, .at = Same(B(0, kTitleHeight, 385, 227)),
     .element = "section.panel.framed"},
    {PARTIVO_ROW(PrikazNotebook), .parent = "PrikazPanel", .kind = Pages},
    // The image fills the display's one page; chapter 1's buttons and
    // chapter 8's panel lie on it.
    {PARTIVO_ROW(PrikazImage), .parent = "PrikazNotebook", .kind = Display, .tabStop = true},
    {PARTIVO_ROW(SnoviGumb), .parent = "PrikazImage", .chapter = 1, .kind = Button,
     .at = Same(B(78, 12, 147, 43)), .font = fonts::kClassButton, .caption = "SUBSTANCES",
     .captionWhere = "Chapter 1: the top button of the tree of substance classes",
     .room = Room::Button, .note = "Capitals, as on the other four class buttons.",
     .tabStop = true, .action = ControlAction::Substance, .arg = 0},
    {PARTIVO_ROW(TekocineGumb), .parent = "PrikazImage", .chapter = 1, .kind = Button,
     .at = Same(B(6, 84, 139, 37)), .font = fonts::kClassButton, .caption = "FLUIDS",
     .captionWhere = "Chapter 1: class button under \"SUBSTANCES\", left", .room = Room::Button,
     .note = "Liquids and gases together: substances that flow.",
     .tabStop = true, .action = ControlAction::Substance, .arg = 2},
    {PARTIVO_ROW(TrdnineGumb), .parent = "PrikazImage", .chapter = 1, .kind = Button,
     .at = Same(B(162, 84, 139, 37)), .font = fonts::kClassButton, .caption = "SOLIDS",
     .captionWhere = "Chapter 1: class button under \"SUBSTANCES\", right", .room = Room::Button,
     .tabStop = true, .action = ControlAction::Substance, .arg = 1},
    {PARTIVO_ROW(KapljevineGumb), .parent = "PrikazImage", .chapter = 1, .kind = Button,
     .at = Same(B(12, 150, 139, 37)), .font = fonts::kClassButton, .caption = "LIQUIDS",
     .captionWhere = "Chapter 1: class button under \"FLUIDS\", left", .room = Room::Button,
     .tabStop = true, .action = ControlAction::Substance, .arg = 3},
    {PARTIVO_ROW(PliniGumb), .parent = "PrikazImage", .chapter = 1, .kind = Button,
     .at = Same(B(198, 150, 139, 37)), .font = fonts::kClassButton, .caption = "GASES",
     .captionWhere = "Chapter 1: class button under \"FLUIDS\", right", .room = Room::Button,
     .tabStop = true, .action = ControlAction::Substance, .arg = 4},
    {PARTIVO_ROW(KMPanel), .parent = "PrikazImage", .chapter = 8, .kind = Panel,
     .at = Same(B(0, 0, 370, 200)), .element = "div.panel.raised"},
    {PARTIVO_ROW(KMNaslovPanel), .parent = "KMPanel", .kind = Panel,
     .at = Same(B(5, 5, 360, 25)), .font = fonts::kLatticeTitle,
     .caption = "Cubic Crystal Structures",
     .captionWhere = "Chapter 8: heading above the three lattice buttons", .room = Room::Header},
    {PARTIVO_ROW(EKMGumb), .parent = "KMPanel", .kind = Button,
     .name = "Simple cubic", .tip = "Simple cubic", .keys = KeyAction::Choose, .choice = 1,
     .nameWhere = kLatticeButton, .picture = "lattice-simple.png", .pictureWords = true,
     .tabStop = true, .action = ControlAction::Lattice, .arg = 1},
    {PARTIVO_ROW(PrCKMGumb), .parent = "KMPanel", .kind = Button,
     .name = "Body-centred cubic", .tip = "Body-centred cubic", .keys = KeyAction::Choose,
     .choice = 2, .nameWhere = kLatticeButton,
     .picture = "lattice-body.png", .pictureWords = true,
     .tabStop = true, .action = ControlAction::Lattice, .arg = 2},
    {PARTIVO_ROW(PlCKMGumb), .parent = "KMPanel", .kind = Button,
     .name = "Face-centred cubic", .tip = "Face-centred cubic", .keys = KeyAction::Choose,
     .choice = 3, .nameWhere = kLatticeButton,
     .picture = "lattice-face.png", .pictureWords = true,
     .tabStop = true, .action = ControlAction::Lattice, .arg = 3},

    // --- the instruction area ----------------------------------------------
    {PARTIVO_ROW(NalogaPanel), .kind = Panel, .at = Same(B(0, 264, 385, 181)),
     .element = "section.panel.framed"},
    {PARTIVO_ROW(NavodiloLabelP), .parent = "NalogaPanel", .kind = Panel,
     .layoutFont = &L::NavodiloLabelPFont, .caption = " Instruction:",
     .captionWhere = "Header of the instruction panel under the display", .room = Room::Header,
     .note = kTitleNote, .element = "div.panel.header"},
    // The graph's buttons at the right end of the instruction header, "Clear" left of "Graph".
    {PARTIVO_ROW(GrafGumb), .parent = "NavodiloLabelP", .kind = Toggle,
     .caption = graph_text::kGraphButton, .tip = "Show or hide the graph", .keys = KeyAction::Graph,
     .captionWhere = "Chapters 3 to 7: button at the right end of the instruction header that "
                     "shows and hides the graph",
     .room = Room::Button,
     .tipWhere = "Chapters 3 to 7: tooltip of the Graph button, before its key",
     .tabStop = true, .action = ControlAction::Graph},
    {PARTIVO_ROW(PocistiGumb), .parent = "NavodiloLabelP", .kind = Button,
     .caption = graph_text::kClearButton,
     .captionWhere = "Chapter 5: button left of \"Graph\" while the graph is shown; it forgets "
                     "the states the gas went through",
     .room = Room::Button, .tabStop = true, .action = ControlAction::ClearGraph},
    // A narrow screen's column keeps the description folded under its navigation bar.
    {PARTIVO_ROW(OpisGumb), .parent = "NavodiloLabelP", .kind = Toggle,
     .caption = "Description", .description = "Shows or hides the chapter's description",
     .captionWhere = "Phones and portrait tablets: button in the instruction header that "
                     "unfolds the description below the navigation bar",
     .room = Room::Free, .note = "Keep it short: it shares the header with \"Graph\" and \"Clear\".",
     .descriptionWhere = "What a screen reader says of the description's button",
     .tabStop = true, .action = ControlAction::Description},
    // The clock, left of the graph's buttons (placed leftwards in this
    // order): pictures the toolkit draws on the desktop, signs on the page.
    {PARTIVO_ROW(ZnovaGumb), .parent = "NavodiloLabelP", .kind = Button, .name = "Restart",
     .tip = "Restart", .keys = KeyAction::Restart,
     .nameWhere = "Chapters 2 to 9: name and tooltip of the button that starts the experiment "
                  "again, or turns the model back to its first view",
     .sign = "\u21bb", .tabStop = true, .action = ControlAction::Restart},
    {PARTIVO_ROW(HitrostCombo), .parent = "NavodiloLabelP", .kind = List, .name = "Speed",
     .tip = "Speed",
     .nameWhere = "Chapters 3 to 7: name and tooltip of the list of speeds (a quarter to twice "
                  "the steps a second)",
     .tabStop = true, .action = ControlAction::Speed},
    {PARTIVO_ROW(KorakGumb), .parent = "NavodiloLabelP", .kind = Button, .name = "Step",
     .tip = "Step", .keys = KeyAction::Step,
     .nameWhere = "Chapters 3 to 7: name and tooltip of the button that makes one step of the "
                  "paused experiment",
     .sign = "\u25b6|", .tabStop = true, .action = ControlAction::Step},
    {PARTIVO_ROW(PavzaGumb), .parent = "NavodiloLabelP", .kind = Toggle, .name = "Pause",
     .tip = "Pause", .keys = KeyAction::Pause,
     .nameWhere = "Chapters 3 to 7: name and tooltip of the button that stops the experiment's "
                  "time",
     .sign = "||", .tabStop = true, .action = ControlAction::Pause},
    {PARTIVO_ROW(NalogaNotebook), .parent = "NalogaPanel", .kind = Pages,
     .layoutFont = &L::NalogaNotebookFont},

    {PARTIVO_ROW(LabelS1L1), .parent = "NalogaNotebook", .page = 0, .give = Give::PageText,
     .kind = Label, .at = Same(B(6, 24, 361, 49)),
     .caption = "Press the buttons above with the mouse to read a detailed description of each "
                "class of substances.",
     .captionWhere = "Chapter 1: the instruction", .room = Room::Wrapped},

    {PARTIVO_ROW(LabelS2L1), .parent = "NalogaNotebook", .page = 1, .give = Give::PageText,
     .kind = Label, .at = Large(B(6, 26, 355, 61), B(6, 6, 355, 61)),
     .caption = "Press left mouse button and drag cursor across the displayed molecule.",
     .captionWhere = "Chapter 2: the instruction", .room = Room::Wrapped},
    {.control = "MoleculeGroup", .parent = "NalogaNotebook", .page = 1, .kind = Group,
     .name = "Molecule",
     .nameWhere = "Chapter 2: the four molecule buttons together, as a screen reader names them"},
    // The four molecule buttons meet edge to edge: each a pixel further right
    // or down than designed (102), where they would share a pixel.
    {PARTIVO_ROW(VodaGumb), .parent = "NalogaNotebook", .page = 1, .kind = Choice,
     .at = Large(B(6, 143, 97, 25), B(6, 78, 97, 25)),
     .caption = "Water", .tip = "Water", .keys = KeyAction::Choose, .choice = 1,
     .captionWhere = kMoleculeButton, .room = Room::Line,
     .tabStop = true, .action = ControlAction::Molecule, .arg = 1},
    {PARTIVO_ROW(MetanGumb), .parent = "NalogaNotebook", .page = 1, .kind = Choice,
     .at = Large(B(6, 168, 97, 25), B(6, 103, 97, 25)),
     .caption = "Methane", .tip = "Methane", .keys = KeyAction::Choose, .choice = 2,
     .captionWhere = kMoleculeButton, .room = Room::Line,
     .tabStop = true, .action = ControlAction::Molecule, .arg = 2},
    {PARTIVO_ROW(EtanGumb), .parent = "NalogaNotebook", .page = 1, .kind = Choice,
     .at = Large(B(103, 143, 97, 25), B(103, 78, 97, 25)),
     .caption = "Ethane", .tip = "Ethane", .keys = KeyAction::Choose, .choice = 3,
     .captionWhere = kMoleculeButton, .room = Room::Line,
     .tabStop = true, .action = ControlAction::Molecule, .arg = 3},
    {PARTIVO_ROW(BenzenGumb), .parent = "NalogaNotebook", .page = 1, .kind = Choice,
     .at = Large(B(103, 168, 97, 25), B(103, 103, 97, 25)),
     .caption = "Benzene", .tip = "Benzene", .keys = KeyAction::Choose, .choice = 4,
     .captionWhere = kMoleculeButton, .room = Room::Line,
     .tabStop = true, .action = ControlAction::Molecule, .arg = 4},
    {PARTIVO_ROW(LegendaMolPanel), .parent = "NalogaNotebook", .page = 1, .kind = Panel,
     .at = Large(B(267, 131, 136, 73), B(202, 66, 136, 73)), .element = "div.panel.sunken"},
    {PARTIVO_ROW(LegendaMolImage), .parent = "LegendaMolPanel", .kind = Picture,
     .at = Same(B(4, 4, 128, 65)), .name = "Legend",
     .nameWhere = "Chapters 2 and 9: the legend picture, as a screen reader names it"},

    {PARTIVO_ROW(LabelS3L1), .parent = "NalogaNotebook", .page = 2, .give = Give::PageText,
     .kind = Label, .at = Large(B(6, 26, 337, 49), B(6, 6, 337, 49)),
     .caption = "Change temperature to observe the motion of molecules and dust particles.",
     .captionWhere = "Chapter 3: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(BevelS3B1), .parent = "NalogaNotebook", .page = 2, .give = Give::Frame,
     .kind = Bevel, .at = Large(B(112, 125, 235, 79), B(22, 60, 235, 79))},
    {PARTIVO_ROW(LabelS3L2), .parent = "NalogaNotebook", .page = 2, .give = Give::Label,
     .kind = Label, .at = Large(B(122, 143, 161, 55), B(32, 78, 161, 55)),
     .caption = kTemperature, .captionWhere = "Chapter 3: label beside the temperature arrows",
     .room = Room::Wrapped, .note = "Beside a pair of up and down arrows."},
    {PARTIVO_ROW(BrownTemSpin), .parent = "NalogaNotebook", .page = 2, .kind = Spin,
     .at = Large(B(286, 131, 50, 67), B(196, 66, 50, 67)), .tabStop = true},

    {PARTIVO_ROW(LabelS4L1), .parent = "NalogaNotebook", .page = 3, .give = Give::PageText,
     .kind = Label, .at = Large(B(6, 26, 337, 49), B(6, 6, 337, 49)),
     .caption = "Change temperature to observe the motion of molecules.",
     .captionWhere = "Chapter 4: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(BevelS4B1), .parent = "NalogaNotebook", .page = 3, .give = Give::Frame,
     .kind = Bevel, .at = Large(B(112, 125, 235, 79), B(22, 60, 235, 79))},
    {PARTIVO_ROW(LabelS4L2), .parent = "NalogaNotebook", .page = 3, .give = Give::Label,
     .kind = Label, .at = Large(B(122, 143, 161, 55), B(32, 78, 161, 55)),
     .caption = kTemperature, .captionWhere = "Chapter 4: label beside the temperature arrows",
     .room = Room::Wrapped},
    {PARTIVO_ROW(OGMTemSpin), .parent = "NalogaNotebook", .page = 3, .kind = Spin,
     .at = Large(B(286, 131, 50, 67), B(196, 66, 50, 67)), .tabStop = true},

    // Page 4 on the largest screens: page 3's temperature group, up and to the left of it.
    {PARTIVO_ROW(LabelS5L1), .parent = "NalogaNotebook", .page = 4, .give = Give::PageText,
     .kind = Label, .at = Large(B(0, 20, 361, 49), B(0, 0, 361, 49)),
     .caption = "Change temperature and volume to observe the simulation.",
     .captionWhere = "Chapter 5: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(BevelS5B1), .parent = "NalogaNotebook", .page = 4, .give = Give::Frame,
     .kind = Bevel, .at = Classes(B(12, 75, 235, 79), B(8, 62, 201, 55), B(8, 42, 201, 55))},
    {PARTIVO_ROW(LabelS5L2), .parent = "NalogaNotebook", .page = 4, .give = Give::Label,
     .kind = Label, .at = Classes(B(22, 93, 161, 55), B(14, 68, 155, 43), B(14, 48, 155, 43)),
     .caption = kTemperature, .captionWhere = "Chapter 5: label beside the temperature arrows",
     .room = Room::Wrapped},
    {PARTIVO_ROW(TlakTemSpin), .parent = "NalogaNotebook", .page = 4, .kind = Spin,
     .at = Classes(B(186, 81, 50, 67), B(168, 68, 25, 43), B(168, 48, 25, 43)), .tabStop = true},
    {PARTIVO_ROW(LabelS5L3), .parent = "NalogaNotebook", .page = 4, .give = Give::Label,
     .kind = Label, .at = Classes(B(12, 200, 97, 25), B(12, 140, 97, 25), B(12, 100, 97, 25)),
     .caption = "Volume:",
     .captionWhere = "Chapter 5: label above the scroll bar that moves the piston",
     .room = Room::Wrapped, .labels = "TlakVolumenSB"},
    {PARTIVO_ROW(TlakVolumenSB), .parent = "NalogaNotebook", .page = 4, .give = Give::Narrows,
     .kind = ScrollBar,
     .at = Classes(B(12, 224, 500, 19), B(12, 160, 211, 19), B(12, 120, 211, 19)),
     .name = "Volume", .tip = "Volume: where the piston stands (arrow keys)",
     .nameWhere = "Chapter 5: the volume bar, as a screen reader names it",
     .tipWhere = "Chapter 5: tooltip of the volume bar",
     .tabStop = true, .action = ControlAction::Volume},
    {PARTIVO_ROW(TlakTlakImage), .parent = "NalogaNotebook", .page = 4, .kind = Picture,
     .at = Classes(B(334, 98, 100, 89), B(274, 48, 100, 89), B(234, 48, 100, 89)),
     .name = "Manometer", .nameWhere = "Chapter 5: the manometer, as a screen reader names it"},

    // Page 5 on the largest screens: page 3's group a little higher.
    {PARTIVO_ROW(LabelS6L1), .parent = "NalogaNotebook", .page = 5, .give = Give::PageText,
     .kind = Label, .at = Same(B(6, 18, 361, 49)),
     .caption = "Change temperature to observe how fast the gases mix.",
     .captionWhere = "Chapter 6: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(BevelS6B1), .parent = "NalogaNotebook", .page = 5, .give = Give::Frame,
     .kind = Bevel, .at = Large(B(112, 105, 235, 79), B(170, 84, 166, 55))},
    {PARTIVO_ROW(LabelS6L2), .parent = "NalogaNotebook", .page = 5, .give = Give::Label,
     .kind = Label, .at = Large(B(122, 123, 161, 55), B(176, 90, 145, 43)),
     .font = fonts::kOwnLabel, .caption = kTemperature,
     .captionWhere = "Chapter 6: label beside the temperature arrows", .room = Room::Wrapped},
    {PARTIVO_ROW(DifuzijaTemSpin), .parent = "NalogaNotebook", .page = 5, .kind = Spin,
     .at = Large(B(286, 111, 50, 67), B(308, 90, 25, 43)), .tabStop = true},
    // Its caption says what a press does now (World::BarrierCaption).
    {PARTIVO_ROW(DifuzijaStenaGumb), .parent = "NalogaNotebook", .page = 5,
     .give = Give::NarrowsCentred, .kind = Button,
     .at = {{Centred(B(0, 230, 500, 40)), {B(3, 96, 163, 31)}, {B(3, 96, 163, 31)}}},
     .font = fonts::kBarrier, .caption = kRemoveBarrier,
     .tip = "Remove or restore the barrier", .keys = KeyAction::Barrier,
     .captionWhere = "Chapter 6: button while the barrier stands", .room = Room::Button,
     .tipWhere = "Chapter 6: tooltip of the barrier's button, before its key",
     .otherCaption = kRepeatExperiment,
     .otherWhere = "Chapter 6: the same button once the barrier is gone",
     .tabStop = true, .action = ControlAction::Barrier},

    {PARTIVO_ROW(LabelS7L1), .parent = "NalogaNotebook", .page = 6, .give = Give::PageText,
     .kind = Label, .at = Large(B(6, 26, 343, 67), B(6, 6, 343, 67)),
     .caption = "Change temperature and gravity acceleration to observe the changes between "
                "states of matter.",
     .captionWhere = "Chapter 7: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(BevelS7B1), .parent = "NalogaNotebook", .page = 6, .give = Give::Frame,
     .kind = Bevel, .at = Large(B(6, 154, 200, 80), B(6, 84, 163, 56))},
    {PARTIVO_ROW(LabelS7L2), .parent = "NalogaNotebook", .page = 6, .give = Give::Label,
     .kind = Label, .at = Large(B(12, 170, 109, 60), B(12, 90, 109, 49)),
     .font = fonts::kOwnLabel, .caption = "Acceleration due to gravity",
     .captionWhere = "Chapter 7: label beside the gravity field (0 to 10)", .room = Room::Wrapped,
     .labels = "GravitacijaSpin"},
    {PARTIVO_ROW(GravitacijaSpin), .parent = "NalogaNotebook", .page = 6, .kind = NumberField,
     .at = Large(B(140, 176, 43, 30), B(120, 96, 43, 30)),
     .name = "Acceleration due to gravity", .description = "A whole number from 0 to 10",
     .nameWhere = "Chapter 7: the gravity field's name for a screen reader",
     .descriptionWhere = "Chapter 7: what a screen reader says of the gravity field after its name",
     .tabStop = true, .action = ControlAction::Gravity},
    {PARTIVO_ROW(BevelS7B2), .parent = "NalogaNotebook", .page = 6, .give = Give::Frame,
     .kind = Bevel, .at = Large(B(242, 154, 200, 80), B(172, 84, 165, 56))},
    {PARTIVO_ROW(LabelS7L3), .parent = "NalogaNotebook", .page = 6, .give = Give::Label,
     .kind = Label, .at = Large(B(246, 170, 129, 60), B(176, 90, 129, 43)),
     .font = fonts::kOwnLabel, .caption = kTemperature,
     .captionWhere = "Chapter 7: label beside the temperature arrows", .room = Room::Wrapped},
    {PARTIVO_ROW(TekocinaTemSpin), .parent = "NalogaNotebook", .page = 6, .kind = Spin,
     .at = Large(B(398, 170, 25, 50), B(308, 90, 25, 43)), .tabStop = true},
    // The arrows of every temperature spin.
    {.control = "Up", .kind = Arrow, .name = kRaise, .tip = kRaise,
     .keys = KeyAction::TemperatureUp,
     .nameWhere = "Chapters 3 to 7: the upper temperature arrow's name and tooltip",
     .action = ControlAction::TemperatureUp},
    {.control = "Down", .kind = Arrow, .name = kLower, .tip = kLower,
     .keys = KeyAction::TemperatureDown,
     .nameWhere = "Chapters 3 to 7: the lower temperature arrow's name and tooltip",
     .action = ControlAction::TemperatureDown},

    {PARTIVO_ROW(LabelS8L1), .parent = "NalogaNotebook", .page = 7, .give = Give::PageText,
     .kind = Label, .at = Large(B(12, 46, 351, 67), B(12, 18, 351, 67)),
     .caption = "Press one of the buttons above to examine a cubic crystal structure in detail.",
     .captionWhere = "Chapter 8: the instruction", .room = Room::Wrapped},

    {PARTIVO_ROW(LabelS9L1), .parent = "NalogaNotebook", .page = 8, .give = Give::PageText,
     .kind = Label, .at = Large(B(6, 46, 355, 61), B(6, 6, 355, 61)), .caption = kDragCrystal,
     .captionWhere = "Chapter 9: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(LegendaNaClPanel), .parent = "NalogaNotebook", .page = 8, .kind = Panel,
     .at = {{Centred(B(132, 150, 121, 73)), Centred(B(132, 66, 121, 73)),
             Centred(B(132, 66, 121, 73))}}, .element = "div.panel.sunken"},
    {PARTIVO_ROW(LegendaNaClImage), .parent = "LegendaNaClPanel", .kind = Picture,
     .at = Same(B(4, 4, 113, 65)), .name = "Legend"},

    {PARTIVO_ROW(LabelS10L1), .parent = "NalogaNotebook", .page = 9, .give = Give::PageText,
     .kind = Label, .at = Large(B(6, 26, 355, 61), B(6, 6, 355, 61)), .caption = kDragCrystal,
     .captionWhere = "Chapter 8, a lattice shown: the instruction", .room = Room::Wrapped},
    {PARTIVO_ROW(NazajGumbKS), .parent = "NalogaNotebook", .page = 9,
     .give = Give::NarrowsCentred, .kind = Button,
     .at = {{Centred(B(54, 150, 500, 40)), Centred(B(54, 96, 253, 39)),
             Centred(B(54, 96, 253, 39))}},
     .caption = "Back to the crystal structure",
     .captionWhere = "Chapter 8, a lattice shown: back to the three lattices",
     .room = Room::Button, .tabStop = true, .action = ControlAction::Lattice, .arg = 0},

    // --- the description area -----------------------------------------------
    {PARTIVO_ROW(OpisPanel), .kind = Panel, .at = Same(B(385, kTitleHeight, 247, 381)),
     .element = "section.panel.framed"},
    {PARTIVO_ROW(OpisLabelP), .parent = "OpisPanel", .kind = Panel,
     .layoutFont = &L::OpisLabelPFont, .caption = " Description:",
     .captionWhere = "Header of the description panel on the right", .room = Room::Header,
     .note = kTitleNote, .element = "div.panel.header"},
    // Full screen and Help at the right end of its header (placed leftwards).
    {PARTIVO_ROW(PomocGumb), .parent = "OpisLabelP", .kind = Button, .name = "Help", .tip = "Help",
     .keys = KeyAction::Help,
     .nameWhere = "Description header: name and tooltip of the button that opens the teacher's "
                  "guide",
     .sign = "?", .tabStop = true, .action = ControlAction::Help},
    {PARTIVO_ROW(CelZaslonGumb), .parent = "OpisLabelP", .kind = Toggle, .name = "Full screen",
     .tip = "Full screen", .keys = KeyAction::FullScreen,
     .nameWhere = "Description header: name and tooltip of the button that fills the screen, and "
                  "goes back",
     .sign = "\u2922", .tabStop = true, .action = ControlAction::FullScreen},
    {PARTIVO_ROW(VelikPrikazGumb), .parent = "OpisLabelP", .kind = Toggle,
     .name = "Large display", .tip = "Large display", .keys = KeyAction::LargeDisplay,
     .nameWhere = "Description header: name and tooltip of the button that makes the display "
                  "and the models fill the room the controls leave, in the window too",
     .sign = "\u25a3", .tabStop = true, .action = ControlAction::LargeDisplay},
    {PARTIVO_ROW(OpisMemo), .parent = "OpisPanel", .kind = Text, .name = "Description",
     .nameWhere = "The description text, as a screen reader names it", .tabStop = true},
    // The readings' buttons in a strip under the description's text: the
    // instruction header and the title bar have no room left for them. Shown
    // only in the experiments (chapters 3 to 7).
    {PARTIVO_ROW(VrednostiGumb), .parent = "OpisPanel", .kind = Toggle,
     .at = Same(B(5, 350, 66, 25)), .font = fonts::kOwnLabel, .caption = "Values",
     .tip = "Show or hide the gauges' numbers", .keys = KeyAction::Values,
     .captionWhere = "Chapters 3 to 7: button under the description that shows the gauges' readings in numbers",
     .room = Room::Button, .note = "Short: the button is narrow.",
     .tipWhere = "Chapters 3 to 7: tooltip of the Values button, before its key",
     .tabStop = true, .action = ControlAction::Values},
    {PARTIVO_ROW(SnemajGumb), .parent = "OpisPanel", .kind = Toggle,
     .at = Same(B(75, 350, 66, 25)), .font = fonts::kOwnLabel, .caption = "Record",
     .tip = "Record the readings for a spreadsheet",
     .captionWhere = "Chapters 3 to 7: button under the description that starts recording "
                     "the readings; while it records it says \"Stop\"",
     .room = Room::Button, .note = "Short: the button is narrow.",
     .tipWhere = "Chapters 3 to 7: tooltip of the Record button",
     .otherCaption = "Stop", .otherWhere = "Chapters 3 to 7: the Record button while it records",
     .tabStop = true, .action = ControlAction::Record},
    {PARTIVO_ROW(ShraniGumb), .parent = "OpisPanel", .kind = Button,
     .at = Same(B(145, 350, 84, 25)), .font = fonts::kOwnLabel,
     .caption = "Save data\u2026",
     .tip = "Save the recorded readings as a CSV file",
     .captionWhere =
         "Chapters 3 to 7: button under the description that saves the recorded readings to a file",
     .room = Room::Button, .note = "Short: the button is narrow. The dots say a dialog follows.",
     .tipWhere = "Chapters 3 to 7: tooltip of the Save data button",
     .tabStop = true, .action = ControlAction::SaveData},

    // --- the navigation bar -------------------------------------------------
    {PARTIVO_ROW(NavigatorPanel), .kind = Panel,
     .at = Same(B(0, 452 - kNavigatorHeight, 632, kNavigatorHeight)), .font = fonts::kNavigator,
     .element = "nav.panel.framed"},
    {PARTIVO_ROW(BitBtn1), .parent = "NavigatorPanel", .kind = Button,
     .at = Same(B(6, 4, 89, 25)), .caption = "Exit",
     .captionWhere = "Navigation bar: the button that ends the program", .room = Room::Button,
     .icon = 16, .sign = "\u2715", .tabStop = true, .action = ControlAction::Exit},
    // Right-aligned up to x = 163 as designed (84, 79 wide), but starting
    // right of the Exit button instead of under it.
    {PARTIVO_ROW(Label3), .parent = "NavigatorPanel", .kind = Label,
     .at = Same(B(97, 8, 66, 19)), .caption = "Chapter:",
     .captionWhere =
         "Navigation bar: the label before the chapter list, right-aligned up to the list",
     .room = Room::AfterSibling, .labels = "SekvencaCombo"},
    {PARTIVO_ROW(SekvencaCombo), .parent = "NavigatorPanel", .kind = List,
     .at = Same(B(174, 7, 251, 19)), .font = fonts::kChapterList, .name = "Chapter",
     .room = Room::Clipped,
     .nameWhere = "Navigation bar: the chapter list, as a screen reader names it",
     .tabStop = true, .action = ControlAction::ChapterItem},
    {PARTIVO_ROW(NazajGumb), .parent = "NavigatorPanel", .kind = Button,
     .at = Same(B(424, 4, 97, 25)), .caption = "Back", .tip = "Back", .keys = KeyAction::Back,
     .captionWhere = "Navigation bar: to the chapter before, with an arrow", .room = Room::Button,
     .icon = 20, .picture = "arrow-back.png", .tabStop = true, .action = ControlAction::Back},
    {PARTIVO_ROW(NaprejGumb), .parent = "NavigatorPanel", .kind = Button,
     .at = Same(B(529, 4, 95, 25)), .caption = "Forward", .tip = "Forward",
     .keys = KeyAction::Forward,
     .captionWhere = "Navigation bar: to the next chapter, with an arrow", .room = Room::Button,
     .icon = 20, .picture = "arrow-forward.png", .pictureRight = true, .tabStop = true,
     .action = ControlAction::Forward},

    // --- the substance dialog, which keeps its size on every screen -----------
    {.control = "SnoviDialog", .kind = Dialog, .at = Same(B(0, 0, 536, 343)),
     .font = fonts::kSubstanceDialog, .name = "Substance Classification",
     .nameWhere = "Window title of the dialog that chapter 1's class buttons open"},
    {.control = "SnoviPanel", .part = DialogPart::SubstanceHeader,
     .parent = "SnoviDialog", .kind = Panel,
     .at = Same(B(0, 0, 536, 37)), .font = fonts::kSubstanceHeader},
    {.control = "SnoviOKGumb", .part = DialogPart::SubstanceClose,
     .parent = "SnoviPanel", .kind = Button,
     .at = Same(B(402, 5, 95, 27)), .font = fonts::kSubstanceClose, .caption = "Close",
     .captionWhere = "Substance dialog: the button that closes it", .room = Room::Button},
    {.control = "SnoviMemo", .part = DialogPart::SubstanceText,
     .parent = "SnoviDialog", .kind = Text,
     .at = Same(B(0, 37, 536, 343 - 37)), .font = fonts::kSubstanceText},

    // --- the About box ----------------------------------------------------------
    {.control = "OProgramuDialog", .kind = Dialog, .at = Same(B(0, 0, kAboutWidth, kAboutHeight)),
     .font = fonts::kAboutDialog, .name = "About",
     .nameWhere = "The About box's window title"},
    {.control = "Label1", .parent = "OProgramuDialog", .kind = Label,
     .at = Same(B(80, 0, 299, 65)), .font = fonts::kAboutName},
    {.control = "Label2", .part = DialogPart::AboutVersion,
     .parent = "OProgramuDialog", .kind = Label,
     .at = Same(B(80, 50, 169, 25)), .font = fonts::kAboutVersion},
    {.control = "LabelPurpose", .parent = "OProgramuDialog", .kind = Label,
     .at = Same(B(80, 82, 355, 50)), .font = fonts::kAboutText,
     .caption = "An interactive teaching program about molecules, atoms, crystals and the "
                "states of matter.\nFree software under the GNU GPL, version 3 or later.",
     .captionWhere = "About box: what the program is, and under which licence",
     .room = Room::Wrapped, .note = "The licence's name, GNU GPL, stays as it is."},
    {.control = "LabelSupport", .part = DialogPart::AboutSupport,
     .parent = "OProgramuDialog", .kind = Label,
     .font = fonts::kAboutText},
    {.control = "Label12", .parent = "OProgramuDialog", .kind = Label, .font = fonts::kAboutMail},
    {.control = "Label13", .parent = "OProgramuDialog", .kind = Label, .font = fonts::kAboutWeb},
    {.control = "LabelKeys", .parent = "OProgramuDialog", .kind = Label,
     .font = fonts::kKeysHeading, .caption = "Keys",
     .captionWhere = "About box: heading of the list of keys", .room = Room::Custom,
     .rule = AboutKeysHeading},
    // The numbered ones: LabelKeys1, LabelKeys2 ... and LabelKeysWhat1 ...
    {.control = "LabelKeys#", .parent = "OProgramuDialog", .kind = Label, .font = fonts::kKeys},
    {.control = "LabelKeysWhat#", .parent = "OProgramuDialog", .kind = Label,
     .font = fonts::kKeysWhat},
    {.control = "LabelLanguage", .parent = "OProgramuDialog", .kind = Label,
     .font = fonts::kLanguageLabel, .caption = "&Language:",
     .captionWhere = "About box: label before the list of languages", .room = Room::Custom,
     .rule = AboutLanguageLabel,
     .note = "& marks the access key (Alt and the letter open the list)."},
    {.control = "LanguageCombo", .parent = "OProgramuDialog", .kind = List,
     .font = fonts::kLanguageList, .name = "Language",
     .nameWhere = "About box: the list of languages, as a screen reader names it"},
    {.control = "OKButton", .parent = "OProgramuDialog", .kind = Button,
     .at = Same(B((kAboutWidth - 88) / 2, 410, 88, 27)), .font = fonts::kAboutOk, .caption = "&OK",
     .captionWhere = "About box: the button that closes it; & marks the access key",
     .room = Room::Button, .note = "Put the & before the letter to press with Alt."},

    // --- the question before the program ends; a page cannot close itself
    // and says what it does instead.
    {.control = "ExitText", .kind = Message, .caption = "Do you want to exit?",
     .captionWhere = "The question asked before the program closes (buttons Yes and No)"},
    {.control = "ExitNote", .kind = Message,
     .caption = "A page cannot close itself: Partivo goes back to the first chapter.",
     .captionWhere = "Browser page: under the exit question, which cannot close the page"},
    {.control = "ExitYes", .kind = Message, .caption = "&Yes",
     .captionWhere = "Button of the exit question: the program closes",
     .note = "& marks the access key.", .action = ControlAction::ExitConfirmed},
    {.control = "ExitNo", .kind = Message, .caption = "&No",
     .captionWhere = "Button of the exit question: the program goes on",
     .note = "& marks the access key."},
};
// clang-format on

#undef PARTIVO_ROW

}  // namespace

// The rows are constants that live as long as the program, so the span, and pointers into it, can
// be kept. The order of the rows carries meaning: the reading order and the placements are taken
// from it, and a key goes to the first row that fits. In it a parent stands before its children.
std::span<const ControlRow> ControlTable() { return kRows; }

// Compares whole names, with upper and lower case distinct, one row after another, and returns the
// first that matches. The numbered labels of the About box are in the table under "LabelKeys#" and
// "LabelKeysWhat#", so a search for "LabelKeys1" finds nothing.
const ControlRow* FindControl(std::string_view name) {
    // By reference, since the address of the row is handed out: a copy made by the loop would be
    // gone after the return.
    for (const ControlRow& row : kRows) {
        if (row.control == name) return &row;
    }
    // An unknown name is an ordinary answer here, not an error. The walks up the parents use it to
    // end their loops, and FocusKindOfNames uses it to go on to the next name. An empty name also
    // ends here, as no row has one.
    return nullptr;
}

// Finds the row through the box that both tables point to: kRoles links a role to a member of
// WindowLayout, and a row with that same member is the role's control. No names are compared, so a
// role and its control may be called differently.
const ControlRow& RowOf(Role role) {
    // Filled at the first call and kept, so that later calls are a single look into an array
    // instead of a search through both tables. The language makes sure that the filling happens
    // once, even when two threads call at the same time.
    static const auto rows = [] {
        // The braces set all entries to null, which is how a role without a row is recognised
        // below. The array has as many places as kRoles has entries, so the numbers of the roles
        // have to run from 0 without going past that size.
        std::array<const ControlRow*, std::size(kRoles)> byRole{};
        for (const RoleBox& r : kRoles) {
            for (const ControlRow& row : kRows) {
                // Pointers to members are equal when they name the same member, so this is an
                // exact test. The entry goes to the place given by r.role, not by the position in
                // kRoles. The loop runs on after a match, so a box used by two rows would end up
                // with the later one.
                if (row.box == r.box) byRole[static_cast<std::size_t>(r.role)] = &row;
            }
        }
        // The array is the result of a function called on the spot, which lets the static be const
        // although it is filled in loops. It holds pointers into kRows, which stay valid because
        // the rows are never moved.
        return byRole;
    }();
    // The role is used as an index without a check of its range, so it has to be one of the listed
    // values, not a number cast to a Role.
    const ControlRow* row = rows[static_cast<std::size_t>(role)];
    // A null means that kRoles has a role whose box no row of the table uses, for example after a
    // row was removed or renamed. That is a mistake in the tables, not something a caller could
    // handle, so it is asserted and not returned.
    PARTIVO_ASSERT(row != nullptr);
    return *row;
}

// The controls of the dialogs have no box in the window's layout, so they are found by the part
// written in their rows. The table is searched on each call. AboutVersion, for example, leads to
// the row "Label2", whose name alone would not tell the two apart from other labels.
const ControlRow& RowOf(DialogPart part) {
    const ControlRow* found = nullptr;
    for (const ControlRow& row : kRows) {
        // The search does not stop at a match, so the last row with the part counts. In the table
        // each part named by a row is used once, and first and last are then the same.
        if (row.part == part) found = &row;
    }
    // None needs its own test, because a search for it could still end with a row in hand: it says
    // that a row plays no part, so it cannot single one out.
    PARTIVO_ASSERT(found != nullptr && part != DialogPart::None);
    return *found;
}

// The way back from RowOf(Role), through the same shared box. For a row that RowOf returned for a
// role, this gives that role again, as long as a box stands once in kRoles.
std::optional<Role> RoleOf(const ControlRow& row) {
    // Rows written without PARTIVO_ROW, such as MoleculeGroup, the arrows, the dialogs and the
    // exit question, have no box in the window's layout, so there is nothing to look for in
    // kRoles.
    if (row.box == nullptr) return std::nullopt;
    for (const RoleBox& r : kRoles) {
        if (r.box == row.box) return r.role;
    }
    // A row may have a box and still no role. Callers have to expect an empty result for both
    // reasons and cannot tell them apart from it.
    return std::nullopt;
}

// Takes the role's number as the position in kRoles, so the entries have to stand there in the
// order of the enumeration. RowOf(Role) does not need this, as it reads the role from each entry;
// an entry out of order would give wrong names here while the rows were still found correctly.
std::string_view RoleName(Role role) { return kRoles[static_cast<std::size_t>(role)].name; }

// A control without a font of its own takes that of the nearest ancestor which has one, so a font
// set on a panel reaches all that stands on it. MetanGumb, for example, names none; its parent
// NalogaNotebook has a layoutFont, so the button gets layout.NalogaNotebookFont.
FontStyle FontOf(const ControlRow& row, const WindowLayout& layout) {
    // Starts at the row itself, so its own font wins over an inherited one. The loop also ends
    // when a parent's name is not in the table, and the result is then the window's font. The
    // parents must not form a ring, or it would go round without end.
    for (const ControlRow* r = &row; r != nullptr; r = FindControl(r->parent)) {
        // A fixed font goes before one from the layout when a row has both. The fixed one is the
        // same for each layout, while layoutFont is a pointer to a member and is read from the
        // layout passed in, so its value may differ from one layout to the next.
        if (r->font) return *r->font;
        if (r->layoutFont != nullptr) return layout.*r->layoutFont;
        // An empty parent marks the top of a tree. Leaving here saves a search through the whole
        // table for an empty name, which would find nothing and end the loop anyway.
        if (r->parent.empty()) break;
    }
    // Reached by top rows without a font and by what inherits from them: VrednostiGumb has its
    // own, but OpisMemo goes up to OpisPanel, finds none there either, and is drawn in the
    // window's font.
    return layout.WindowFont;
}

// Looks at the kind alone, not at tabStop, so a result other than None does not mean that the Tab
// key reaches the control. An arrow, for instance, is no tab stop in the table but still has a
// kind of focus.
FocusKind FocusKindOf(const ControlRow& row) {
    switch (row.kind) {
        // The three kinds differ in what they show after a press, staying down or being one of a
        // set, but count as one for the focus.
        case Button:
        case Toggle:
        case Choice:
            return FocusKind::Button;
        case Display:
            return FocusKind::Display;
        // The arrows are parts of a spin, so the focus is treated alike whether it is reported for
        // the spin or for one of its arrows.
        case Spin:
        case Arrow:
            return FocusKind::SpinButton;
        case ScrollBar:
            return FocusKind::ScrollBar;
        case NumberField:
            return FocusKind::TextField;
        case List:
            return FocusKind::List;
        case Text:
            return FocusKind::Text;
        // Takes in what has no focus of its own: panels, pages, pictures, labels, bevels, groups,
        // dialogs and messages. It also takes in a kind added later, and because of the default a
        // compiler does not point out that it is missing here; a new kind that takes the focus
        // needs its own case.
        default:
            return FocusKind::None;
    }
}

// The text is the enumerator with a small first letter. Controls that do the same thing with
// another argument share it: the five class buttons of chapter 1 all have "substance" and differ
// in .arg, from 0 to 4. The switch has no default, so that a compiler can warn when a new action
// has no name.
std::string_view ActionName(ControlAction action) {
    switch (action) {
        case ControlAction::None:
            return "none";
        case ControlAction::Forward:
            return "forward";
        case ControlAction::Back:
            return "back";
        case ControlAction::ChapterItem:
            return "chapterItem";
        case ControlAction::Molecule:
            return "molecule";
        case ControlAction::Lattice:
            return "lattice";
        case ControlAction::Look:
            return "look";
        case ControlAction::TemperatureUp:
            return "temperatureUp";
        case ControlAction::TemperatureDown:
            return "temperatureDown";
        case ControlAction::Volume:
            return "volume";
        case ControlAction::Gravity:
            return "gravity";
        case ControlAction::Barrier:
            return "barrier";
        case ControlAction::Graph:
            return "graph";
        case ControlAction::ClearGraph:
            return "clearGraph";
        case ControlAction::Substance:
            return "substance";
        case ControlAction::About:
            return "about";
        case ControlAction::Exit:
            return "exit";
        case ControlAction::ExitConfirmed:
            return "exitConfirmed";
        case ControlAction::Description:
            return "description";
        case ControlAction::Values:
            return "values";
        case ControlAction::Record:
            return "record";
        case ControlAction::SaveData:
            return "saveData";
        case ControlAction::Pause:
            return "pause";
        case ControlAction::Step:
            return "step";
        case ControlAction::Speed:
            return "speed";
        case ControlAction::Restart:
            return "restart";
        case ControlAction::FullScreen:
            return "fullScreen";
        case ControlAction::Help:
            return "help";
        case ControlAction::LargeDisplay:
            return "largeDisplay";
    }
    // Reached by a value that is none of the enumerators above. The empty text can be told from
    // ControlAction::None, which has the name "none".
    return {};
}

// Lists the actions by hand, since the language gives no way to walk through an enumeration. It
// holds the same 29 values as the switch in ActionName, in the same order, so calling ActionName
// for each of them gives a name that is not empty.
std::span<const ControlAction> Actions() {
    using enum ControlAction;
    // Static, because the span returned points into it and has to outlive the call. The size is
    // counted from the list, so an action left out causes no compile error: a new one has to be
    // added here as well as in ActionName. None is in the list too, and a caller that wants real
    // actions has to pass over it.
    static constexpr ControlAction kAll[] = {
        None,          Forward,         Back,   ChapterItem,  Molecule, Lattice, Look,
        TemperatureUp, TemperatureDown, Volume, Gravity,      Barrier,  Graph,   ClearGraph,
        Substance,     About,           Exit,   ExitConfirmed, Description, Values, Record,
        SaveData,      Pause,           Step,   Speed,         Restart,     FullScreen, Help,
        LargeDisplay};
    return kAll;
}

// The cases can be written without ControlKind:: because of the using enum near the top. As in
// ActionName there is no default, so a compiler can warn about a kind without a name, which
// FocusKindOf does not allow.
std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case Panel:
            return "panel";
        case Pages:
            return "pages";
        case Display:
            return "display";
        case Picture:
            return "picture";
        case Button:
            return "button";
        case Toggle:
            return "toggle";
        case Choice:
            return "choice";
        case Label:
            return "label";
        case List:
            return "list";
        case Text:
            return "text";
        case Bevel:
            return "bevel";
        case Spin:
            return "spin";
        case Arrow:
            return "arrow";
        case ScrollBar:
            return "scrollBar";
        case NumberField:
            return "numberField";
        case Group:
            return "group";
        case Dialog:
            return "dialog";
        case Message:
            return "message";
    }
    // For a number that is no kind of the enumeration; all 18 kinds above return before this.
    return {};
}

// Follows the parents upwards until a dialog is met. SnoviOKGumb stands on SnoviPanel and that on
// SnoviDialog, so the third row looked at gives true. A dialog's own row counts as being in it.
// The texts of the exit question have no parent and are not dialogs, so for them the answer is
// false.
bool InDialog(const ControlRow& row) {
    for (const ControlRow* r = &row; r != nullptr; r = FindControl(r->parent)) {
        // Has to come before the test for an empty parent: the dialogs are themselves at the top
        // of their trees, so with the two lines exchanged the loop would leave at the dialog
        // without having looked at its kind.
        if (r->kind == Dialog) return true;
        if (r->parent.empty()) break;
    }
    return false;
}

// For a place in the window that is described by several names. The names are tried in the order
// given, and the first one that is in the table decides.
FocusKind FocusKindOfNames(std::span<const std::string_view> names) {
    for (std::string_view name : names) {
        // Returns even when the row's kind gives FocusKind::None; later names are then not looked
        // at. With "LabelKeys1" and "OKButton" the first is not in the table and is passed over,
        // so the result is Button. With "Label1" first, which is in the table, it would be None.
        if (const ControlRow* row = FindControl(name)) return FocusKindOf(*row);
    }
    // Also the answer for an empty list, so a caller cannot tell "no known name" from a known
    // control without focus.
    return FocusKind::None;
}

namespace {

// Whether the view shows the control: its instruction page on show, and the
// chapter its panel belongs to (chapter 8's lattice buttons).
bool ShownIn(const ControlRow& row, const ChapterView& view) {
    // The row and all its ancestors have to agree with the view, because the page or chapter is
    // often written on a parent only. EKMGumb has neither, but stands on KMPanel with chapter 8,
    // so it is shown only while comboIndex is 7.
    for (const ControlRow* r = &row; r != nullptr; r = FindControl(r->parent)) {
        // Pages count from 0, and a negative number means that the row is bound to no page. The
        // page is not simply the chapter less one: page 9 belongs to chapter 8 while a lattice is
        // shown, which is why page and chapter are tested separately.
        if (r->page >= 0 && r->page != view.page) return false;
        // Chapters count from 1 in the table, with 0 for no particular chapter, while comboIndex
        // counts from 0; hence the one added. SnoviGumb with chapter 1 fits comboIndex 0. Without
        // the addition each chapter's controls would answer in the chapter after it.
        if (r->chapter != 0 && r->chapter != view.comboIndex + 1) return false;
        if (r->parent.empty()) break;
    }
    // Nothing on the way up objected. This speaks for pages and chapters alone: a button that is
    // hidden for another reason, such as "Clear" while the graph is closed, still counts as shown.
    return true;
}

}  // namespace

// Turns a key command into the control it works on, and for a temperature key also into the arrow
// of that control. The result is empty when the view has no such control. It only looks things up;
// pressing the control is left to the caller.
CommandTarget TargetOf(const KeyCommand& command, const ChapterView& view) {
    const bool up = command.action == KeyAction::TemperatureUp;
    // The temperature keys are handled first because their target is made of two rows. The rows
    // "Up" and "Down" do carry these keys, but they stand for the arrows of all spins; the search
    // further down would return the arrow's name without saying whose it is.
    if (up || command.action == KeyAction::TemperatureDown) {
        for (const ControlRow& row : kRows) {
            // The spin is chosen by its page. With page 4 on show, TemperatureUp gives TlakTemSpin
            // and "Up"; with page 2 the same key gives BrownTemSpin. Each of pages 2 to 6 has one
            // spin in the table, so the first that is shown is also the only one.
            if (row.kind == Spin && ShownIn(row, view)) return {row.control, up ? "Up" : "Down"};
        }
        // On pages 0, 1, 7, 8 and 9 there is no temperature to change, so the key has no target
        // there.
        return {};
    }
    // None has to be stopped before the search, where it would be compared with rows that have no
    // key and could pick one of them. Turn belongs to no row of the table, so it has no control to
    // name either.
    if (command.action == KeyAction::None || command.action == KeyAction::Turn) return {};
    for (const ControlRow& row : kRows) {
        if (row.keys != command.action) continue;
        // One key action serves seven buttons, the four molecules and the three lattices, and both
        // sets count their choices from 1. The number alone is therefore not enough: choice 2 is
        // MetanGumb on page 1 but PrCKMGumb in chapter 8. Choice 4 exists for the molecules alone,
        // so in chapter 8 it finds nothing.
        if (command.action == KeyAction::Choose &&
            (row.choice != command.choice || !ShownIn(row, view))) {
            continue;
        }
        // For actions other than Choose the first row with the key is taken without asking whether
        // the view shows it: Pause gives PavzaGumb even in chapter 1. The caller has to find out
        // whether the control can be used at the moment. The second name stays empty, as no arrow
        // is meant.
        return {row.control, {}};
    }
    // No row carries the action, or, for Choose, none of the shown buttons has the number.
    return {};
}

// The part of the table that the window's layout needs: the rows with a box, in table order, so a
// parent's placement comes before those of its children. It is built at the first call and not
// changed afterwards, which keeps the span valid until the program ends.
std::span<const Placement> Placements() {
    static const std::vector<Placement> placements = [] {
        std::vector<Placement> all;
        for (const ControlRow& r : kRows) {
            // Without a box there is no member of WindowLayout to write a place into, so such rows
            // are left out. That drops MoleculeGroup, which only gives a name to buttons placed on
            // their own, as well as the arrows, the dialogs with their contents, and the exit
            // question.
            if (r.box != nullptr)
                all.push_back({r.control, r.box, r.parent, r.page, r.give, r.chapter, r.kind});
        }
        return all;
    }();
    // The names and parents in the entries are views of the string literals in the table, so they
    // stay valid as long as the span does.
    return placements;
}

// The order of the tab stops is the order of the rows, so moving a row in the table also moves its
// control for the keyboard and for a screen reader. It begins with Izgled3DGumb, OProgramuGumb and
// PrikazImage, as the title bar's rows come first.
std::span<const std::string_view> ReadingOrder() {
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> names;
        for (const ControlRow& row : ControlTable()) {
            // The list covers all pages and chapters at once and does not ask what is on show, so
            // a caller has to pass over what is hidden. The arrows are not in it, as their spin is
            // the stop, and neither are the controls of the two dialogs, whose rows do not set
            // tabStop.
            if (row.tabStop) names.push_back(row.control);
        }
        return names;
    }();
    // The vector is static for the same reason as the one in Placements: a span does not own what
    // it points to, and a local list would be gone after the return.
    return order;
}

}  // namespace partivo
