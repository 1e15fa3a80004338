/*
 * Holds the English texts of the program in one table, with the places where they appear and, for
 * many places, a function that works out the room there. BuildTexts fills the table on the first
 * call of UiTexts, and lookups and template both read that one copy. Rooms are not stored: RoomAt
 * and RoomIn hand a WindowLayout to the place's function, so they follow the layout code. FitText
 * then lays a text out in such a room and may try smaller letters. MakeTemplate walks the table in
 * order and writes a gettext template, turning places, rooms and notes into comments for
 * translators.
 */
#include "shell/Texts.h"

#include <algorithm>
#include <cstdio>

#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "platform/Font.h"
#include "shell/About.h"
#include "shell/World.h"
#include "shell/Fonts.h"
#include "graphs/GraphTexts.h"
#include "shell/Translation.h"
#include "shell/Readings.h"

namespace partivo {

namespace {

// --- the fonts the controls are drawn in ---------------------------------------
constexpr FontStyle kTitleFont = fonts::kTitle;
constexpr FontStyle k3DFont = fonts::kLook;
constexpr FontStyle kNavigatorFont = fonts::kNavigator;
constexpr FontStyle kComboFont = fonts::kChapterList;
constexpr FontStyle kClassButtonFont = fonts::kClassButton;
constexpr FontStyle kLatticeTitleFont = fonts::kLatticeTitle;
// Three labels use this fixed font through OwnFontLabel: LabelS6L2, LabelS7L2 and LabelS7L3. The
// other page labels follow NalogaNotebookFont, which the layout's set-up changes with the screen
// class.
constexpr FontStyle kOwnLabelFont = fonts::kOwnLabel;
constexpr FontStyle kBarrierFont = fonts::kBarrier;
constexpr FontStyle kDialogHeaderFont = fonts::kSubstanceHeader;
constexpr FontStyle kDialogButtonFont = fonts::kSubstanceClose;
constexpr FontStyle kVersionFont = fonts::kAboutVersion;
constexpr FontStyle kAboutTextFont = fonts::kAboutText;
constexpr FontStyle kAboutButtonFont = fonts::kAboutOk;
constexpr FontStyle kKeysHeadingFont = fonts::kKeysHeading;
constexpr FontStyle kKeysWhatFont = fonts::kKeysWhat;
constexpr FontStyle kLanguageLabelFont = fonts::kLanguageLabel;

// What a control keeps for itself around its text, in pixels over both sides.
constexpr int kPushButtonInset = 2;  // the button's frame
constexpr int kIconSpacing = 4;      // between a button's picture and its text
constexpr int kComboInset = 25;      // the frame and the drop-down arrow
// Counts both sides, like the other insets. Where a text runs from one bevel to another control,
// only half of it applies; see SubstanceHeader.
constexpr int kPanelInset = 2;       // a panel's raised bevel
constexpr int kGap = 2;              // air before the control that ends the room

// The height is carried along but not tested: FitAtSize checks a Line room for width and for a
// single line, and SizeText prints its width alone. The fields after the fit kind keep TextRoom's
// defaults, so such a room does not ask for smaller letters the way Legend does.
TextRoom Line(int width, int height, const FontStyle& font) {
    return {width, height, font, Fit::Line};
}
// Takes the whole box with no inset. Here the height does matter, because LinesFitting turns it
// into the number of lines the text may take.
TextRoom Wrapped(const Box& box, const FontStyle& font) {
    return {box.width, box.height, font, Fit::Wrapped};
}
// The picture costs its own width plus the spacing, and only when there is one. A plain button 88
// wide leaves 88 - 2 = 86 pixels; with a 16-pixel picture the same button would leave 88 - 2 - 20
// = 66.
TextRoom Button(const Box& box, const FontStyle& font, int icon = 0) {
    return Line(box.width - kPushButtonInset - (icon > 0 ? icon + kIconSpacing : 0), box.height,
                font);
}

// --- rooms in the main window ---------------------------------------------------

TextRoom TitleBar(const WindowLayout& l) {
    // The caption runs from the frame to the "3D" button.
    return Line(l.Izgled3DGumb.left - kFrame - kGap, l.NaslovPanel.height - 2 * kFrame, kTitleFont);
}
// Clipped is measured like Line in FitAtSize, one line against the width. The difference is in the
// template, where RoomsText says "cut off beyond" instead of "room", since a longer item in the
// list loses its end.
TextRoom ChapterList(const WindowLayout& l) {
    return {l.SekvencaCombo.width - kComboInset, l.SekvencaCombo.height, kComboFont, Fit::Clipped};
}
// Uses the full face of the button, without the frame that Button() takes off, in the same way as
// MoleculeButton.
TextRoom LookButton(const WindowLayout& l) {
    return Line(l.Izgled3DGumb.width, l.Izgled3DGumb.height, k3DFont);
}
// The last argument is the width of the button's picture. Here it takes 2 + 16 + 4 = 22 pixels off
// the button; the 20-pixel arrows of Back and Forward take off 26.
TextRoom ExitButton(const WindowLayout& l) { return Button(l.BitBtn1, kNavigatorFont, 16); }
TextRoom ChapterLabel(const WindowLayout& l) {
    // Right-aligned; its left end lies under the "Exit" button, so the text
    // has only what is right of that button.
    const int right = l.Label3.left + l.Label3.width;
    // Measured from the right edge of "Exit" to the right edge of the label, not from the label's
    // own left. If the label ended at 160 and the button at 95, the text would have 160 - 95 - 2 =
    // 63 pixels, however wide the label's box is.
    return Line(right - (l.BitBtn1.left + l.BitBtn1.width) - kGap, l.Label3.height, kNavigatorFont);
}
TextRoom BackButton(const WindowLayout& l) { return Button(l.NazajGumb, kNavigatorFont, 20); }
TextRoom ForwardButton(const WindowLayout& l) { return Button(l.NaprejGumb, kNavigatorFont, 20); }
TextRoom DescriptionHeader(const WindowLayout& l) {
    // The font comes from the layout and not from a constant, because the set-up changes it with
    // the screen class. The room can therefore differ in font as well as in width between the
    // three screens, which RoomsText has to spell out.
    return Line(l.OpisLabelP.width - kPanelInset, l.OpisLabelP.height, l.OpisLabelPFont);
}
TextRoom InstructionHeader(const WindowLayout& l) {
    return Line(l.NavodiloLabelP.width - kPanelInset, l.NavodiloLabelP.height,
                l.NavodiloLabelPFont);
}
TextRoom SubstancesButton(const WindowLayout& l) { return Button(l.SnoviGumb, kClassButtonFont); }
// The four class buttons below share one size.
TextRoom ClassButton(const WindowLayout& l) { return Button(l.TekocineGumb, kClassButtonFont); }
TextRoom LatticeTitle(const WindowLayout& l) {
    // Although the panel belongs to the layout, its title font is a constant, so only the width
    // can vary from screen to screen.
    return Line(l.KMNaslovPanel.width - kPanelInset, l.KMNaslovPanel.height, kLatticeTitleFont);
}
TextRoom MoleculeButton(const WindowLayout& l) {
    // Tool buttons draw their text over their whole face.
    return Line(l.VodaGumb.width, l.VodaGumb.height, l.NalogaNotebookFont);
}
// The core draws the legend names, 40 pixels into the legend image.
TextRoom Legend(const Box& image, const FontStyle& font) {
    // The text starts at 40 and one pixel stays free at the right, so an image 150 wide leaves
    // 109. The flag after the fit kind makes FitAtSize measure with MeasureText, which the core
    // draws with, instead of the toolkit's widths. The last value is the smallest letter height
    // FitText may go down to before it gives up.
    return {image.width - 40 - 1, 30, font, Fit::Line, true, kMinLegendPixels};
}
TextRoom MoleculeLegend(const WindowLayout& l) {
    return Legend(l.LegendaMolImage, l.NalogaNotebookFont);
}
TextRoom NaClLegend(const WindowLayout& l) {
    return Legend(l.LegendaNaClImage, l.NalogaNotebookFont);
}
// One button carries two texts in turn, "Remove the barrier" and "Repeat the experiment". Both
// entries use this room, so the button has to be wide enough for the longer translation of the
// two.
TextRoom BarrierButton(const WindowLayout& l) { return Button(l.DifuzijaStenaGumb, kBarrierFont); }
TextRoom LatticeBackButton(const WindowLayout& l) {
    return Button(l.NazajGumbKS, l.NalogaNotebookFont);
}
// "Graph" and "Clear" share one size, in the instruction header's font.
TextRoom GraphButton(const WindowLayout& l) { return Button(l.GrafGumb, l.NavodiloLabelPFont); }

// --- rooms in the dialogs, which keep their size on every screen -------------

TextRoom SubstanceHeader(const WindowLayout&) {
    // From the panel's bevel to the "Close" button at x = 402.
    return Line(402 - kPanelInset / 2 - kGap, 37, kDialogHeaderFont);
}
TextRoom SubstanceClose(const WindowLayout&) {
    return Button(Box{402, 5, 95, 27}, kDialogButtonFont);
}
// The dialog's 536 x 306 text area, less its frame, the text's margin of 4 and the cursor.
constexpr TextRoom kSubstanceText{536 - 2 - 8 - 1, 306 - 2 - 8, fonts::kSubstanceText,
                                  Fit::Wrapped};

// The layout is ignored but stays in the signature, because RoomIn calls the room function of a
// place with one. As the result is the same for all three screens, the template gives a single
// size.
TextRoom AboutVersion(const WindowLayout&) { return Line(169, 25, kVersionFont); }
TextRoom AboutPurpose(const WindowLayout&) { return Wrapped(Box{80, 82, 355, 50}, kAboutTextFont); }
TextRoom AboutSupport(const WindowLayout&) { return Line(135, 17, kAboutTextFont); }
// Without a mail address the caption takes the address's room too, in two lines.
TextRoom AboutSupportAlone(const WindowLayout&) {
    return Wrapped(Box{80, 144, 355, 34}, kAboutTextFont);
}
TextRoom AboutOk(const WindowLayout&) { return Button(Box{189, 410, 88, 27}, kAboutButtonFont); }
// The About box's list of keys: a heading, then per line the keys in bold
// and, beside them, what they do; the language's label under them.
TextRoom AboutKeysHeading(const WindowLayout&) {
    const AboutKeysPlace p = AboutKeysPlacement();
    return Line(p.width, p.headingHeight, kKeysHeadingFont);
}
TextRoom AboutKeysWhat(const WindowLayout&) {
    const AboutKeysPlace p = AboutKeysPlacement();
    // The description gets what the keys' column leaves of the line. Both widths come from
    // AboutKeysPlacement, so a wider column of keys shortens the room for these texts.
    return Line(p.width - p.keysWidth, p.lineHeight, kKeysWhatFont);
}
TextRoom AboutLanguageLabel(const WindowLayout&) {
    // The language label shares the width of the keys' column above it, less the gap before the
    // list beside it.
    return Line(AboutKeysPlacement().keysWidth - kGap, 18, kLanguageLabelFont);
}

// A label of an instruction page, in the page's font or in its own.
template <Box WindowLayout::*box>
TextRoom PageLabel(const WindowLayout& l) {
    // The label is a template argument, not a parameter. Each label thus gets a function of its
    // own that needs nothing but a layout, which is the form a place's room has to have.
    return Wrapped(l.*box, l.NalogaNotebookFont);
}
template <Box WindowLayout::*box>
TextRoom OwnFontLabel(const WindowLayout& l) {
    return Wrapped(l.*box, kOwnLabelFont);
}

// Source paths for the table's second field, which MakeTemplate writes after "#:" to tell a
// translator where a text comes from. They are plain text and nothing checks them, so they have to
// be changed by hand when a text moves.
constexpr std::string_view kGlobali = "base/Globali.h";
constexpr std::string_view kWindow = "shell/qt/Osnokno.cpp";
constexpr std::string_view kArtwork = "tools/assets/gen_assets.py";

constexpr std::string_view kTitleWhere = "Title bar: the chapter's title";
constexpr std::string_view kListWhere = "Chapter list of the navigation bar (an item)";
// The blank counts when a title is measured too: FitAtSize trims blanks at the end of a line but
// leaves those at the start.
constexpr std::string_view kTitleNote = "The leading blank is drawn: keep it.";

// The order of the entries is the order of the template. A msgid may stand in the table once per
// context, because gettext's tools refuse a catalogue that defines the same message twice; a text
// shown in several places is therefore one entry with several places. The recorded data's columns
// must stay last, since they look for entries already added.
std::vector<UiText> BuildTexts() {
    std::vector<UiText> t;
    // Adds one title with two places, the title bar and the chapter list, so a translation has to
    // suit both rooms. The note can be replaced for a chapter with a rule of its own, as chapter 2
    // does.
    const auto chapter = [&](int c, std::string_view note = kTitleNote) {
        t.push_back(
            {ChapterTitles[c],
             kGlobali,
             {{"NaslovPanel", kTitleWhere, TitleBar}, {"SekvencaCombo", kListWhere, ChapterList}},
             note});
    };

    // Title bar and navigation bar.
    chapter(1);
    // The note given here replaces kTitleNote, as this title also needs its trailing blank.
    // TrimEnd drops that blank when the title is measured alone, but it is part of the width once
    // a subtitle follows.
    chapter(
        2,
        "The leading blank is drawn. In the title bar a molecule's subtitle "
        "(\"- Water Molecule\"...) follows directly: keep the trailing blank that separates them.");
    // The subtitle shares the caption's room with chapter 2's title, which is why the place names
    // that title as the text before it. RoomsText then writes "with the text before it". FitText
    // does not add that text, so whoever measures the caption has to join the two first. The loop
    // starts at 1; index 0 gets no entry.
    for (int m = 1; m <= 4; ++m) {
        t.push_back(
            {MoleculeSubtitles[m],
             kGlobali,
             {{"NaslovPanel", "Title bar: follows chapter 2's title, for the molecule on show",
               TitleBar, ChapterTitles[2]}}});
    }
    for (int c = 3; c <= 9; ++c) chapter(c);
    // These stand in place of chapter 8's title instead of following it, so no text before them is
    // given and the whole caption is theirs. They are not chapters, hence no place in the chapter
    // list.
    for (int lattice = 1; lattice <= 3; ++lattice) {
        t.push_back(
            {LatticeSubtitles[lattice],
             kGlobali,
             {{"NaslovPanel", "Title bar: chapter 8's title while a lattice is shown", TitleBar}},
             kTitleNote});
    }
    t.push_back(
        {"3D",
         kWindow,
         {{"Izgled3DGumb", "Title bar: the button that switches between shaded and flat balls",
           LookButton}},
         "Usually kept as it is."});
    // Places without a room function, such as tooltips and window titles, get only their
    // description in the template. RoomIn answers for them with a default TextRoom.
    t.push_back({"About",
                 kWindow,
                 {{"OProgramuGumb", "Title bar: tooltip of the button that opens the About box"},
                  {"OProgramuDialog", "The About box's window title"}}});
    t.push_back({"Exit",
                 kWindow,
                 {{"BitBtn1", "Navigation bar: the button that ends the program", ExitButton}}});
    t.push_back(
        {"Chapter:",
         kWindow,
         {{"Label3",
           "Navigation bar: the label before the chapter list, right-aligned up to the list",
           ChapterLabel}}});
    t.push_back(
        {"Back",
         kWindow,
         {{"NazajGumb", "Navigation bar: to the chapter before, with an arrow", BackButton}}});
    t.push_back(
        {"Forward",
         kWindow,
         {{"NaprejGumb", "Navigation bar: to the next chapter, with an arrow", ForwardButton}}});

    // Panel headers.
    t.push_back(
        {" Description:",
         kWindow,
         {{"OpisLabelP", "Header of the description panel on the right", DescriptionHeader}},
         kTitleNote});
    t.push_back({" Instruction:",
                 kWindow,
                 {{"NavodiloLabelP", "Header of the instruction panel under the display",
                   InstructionHeader}},
                 kTitleNote});

    // Chapter 1: the class tree on the display.
    t.push_back({"SUBSTANCES",
                 kWindow,
                 {{"SnoviGumb", "Chapter 1: the top button of the tree of substance classes",
                   SubstancesButton}},
                 "Capitals, as on the other four class buttons."});
    t.push_back(
        {"SOLIDS",
         kWindow,
         {{"TrdnineGumb", "Chapter 1: class button under \"SUBSTANCES\", right", ClassButton}}});
    t.push_back(
        {"FLUIDS",
         kWindow,
         {{"TekocineGumb", "Chapter 1: class button under \"SUBSTANCES\", left", ClassButton}},
         "Liquids and gases together: substances that flow."});
    t.push_back(
        {"LIQUIDS",
         kWindow,
         {{"KapljevineGumb", "Chapter 1: class button under \"FLUIDS\", left", ClassButton}}});
    t.push_back({"GASES",
                 kWindow,
                 {{"PliniGumb", "Chapter 1: class button under \"FLUIDS\", right", ClassButton}}});
    t.push_back(
        {"Press the buttons above with the mouse to read a detailed description of each class of "
         "substances.",
         kWindow,
         {{"LabelS1L1", "Chapter 1: the instruction", PageLabel<&WindowLayout::LabelS1L1>}}});

    // Chapter 2.
    t.push_back(
        {"Press left mouse button and drag cursor across the displayed molecule.",
         kWindow,
         {{"LabelS2L1", "Chapter 2: the instruction", PageLabel<&WindowLayout::LabelS2L1>}}});
    t.push_back({"Water", kWindow, {{"VodaGumb", "Chapter 2: molecule button", MoleculeButton}}});
    t.push_back(
        {"Methane", kWindow, {{"MetanGumb", "Chapter 2: molecule button", MoleculeButton}}});
    t.push_back({"Ethane", kWindow, {{"EtanGumb", "Chapter 2: molecule button", MoleculeButton}}});
    t.push_back(
        {"Benzene", kWindow, {{"BenzenGumb", "Chapter 2: molecule button", MoleculeButton}}});
    // The index follows the legend: 0 for water, 1 for the hydrocarbons, 2 for the NaCl crystal of
    // chapter 9. A and B are the two names in the same picture.
    t.push_back({LegendNameA[0],
                 kGlobali,
                 {{"LegendaMolImage", "Chapter 2: legend beside the red ball of the water molecule",
                   MoleculeLegend}}});
    t.push_back(
        {LegendNameA[1],
         kGlobali,
         {{"LegendaMolImage", "Chapter 2: legend beside the fuchsia ball of the hydrocarbons",
           MoleculeLegend}}});
    t.push_back(
        {LegendNameB[0],
         kGlobali,
         {{"LegendaMolImage", "Chapter 2: legend beside the small blue ball", MoleculeLegend}}});

    // Chapters 3 to 7.
    t.push_back(
        {"Change temperature to observe the motion of molecules and dust particles.",
         kWindow,
         {{"LabelS3L1", "Chapter 3: the instruction", PageLabel<&WindowLayout::LabelS3L1>}}});
    // One message for five labels on different pages, so a single translation has to fit the
    // tightest of them. The first three are measured in the page's font, the last two in the fixed
    // font of OwnFontLabel. MakeTemplate writes one comment line for each place.
    t.push_back({"Increase/decrease temperature",
                 kWindow,
                 {{"LabelS3L2", "Chapter 3: label beside the temperature arrows",
                   PageLabel<&WindowLayout::LabelS3L2>},
                  {"LabelS4L2", "Chapter 4: label beside the temperature arrows",
                   PageLabel<&WindowLayout::LabelS4L2>},
                  {"LabelS5L2", "Chapter 5: label beside the temperature arrows",
                   PageLabel<&WindowLayout::LabelS5L2>},
                  {"LabelS6L2", "Chapter 6: label beside the temperature arrows",
                   OwnFontLabel<&WindowLayout::LabelS6L2>},
                  {"LabelS7L3", "Chapter 7: label beside the temperature arrows",
                   OwnFontLabel<&WindowLayout::LabelS7L3>}},
                 "Beside a pair of up and down arrows."});
    t.push_back(
        {"Change temperature to observe the motion of molecules.",
         kWindow,
         {{"LabelS4L1", "Chapter 4: the instruction", PageLabel<&WindowLayout::LabelS4L1>}}});
    t.push_back(
        {"Change temperature and volume to observe the simulation.",
         kWindow,
         {{"LabelS5L1", "Chapter 5: the instruction", PageLabel<&WindowLayout::LabelS5L1>}}});
    t.push_back({"Volume:",
                 kWindow,
                 {{"LabelS5L3", "Chapter 5: label above the scroll bar that moves the piston",
                   PageLabel<&WindowLayout::LabelS5L3>}}});
    t.push_back(
        {"Change temperature to observe how fast the gases mix.",
         kWindow,
         {{"LabelS6L1", "Chapter 6: the instruction", PageLabel<&WindowLayout::LabelS6L1>}}});
    t.push_back(
        {"Remove the barrier",
         "simulation/Controls.cpp",
         {{"DifuzijaStenaGumb", "Chapter 6: button while the barrier stands", BarrierButton}}});
    t.push_back({"Repeat the experiment",
                 "simulation/Controls.cpp",
                 {{"DifuzijaStenaGumb", "Chapter 6: the same button once the barrier is gone",
                   BarrierButton}}});
    t.push_back(
        {"Change temperature and gravity acceleration to observe the changes between states of "
         "matter.",
         kWindow,
         {{"LabelS7L1", "Chapter 7: the instruction", PageLabel<&WindowLayout::LabelS7L1>}}});
    t.push_back({"Acceleration due to gravity",
                 kWindow,
                 {{"LabelS7L2", "Chapter 7: label beside the gravity field (0 to 10)",
                   OwnFontLabel<&WindowLayout::LabelS7L2>},
                  {"GravitacijaSpin", "Chapter 7: the gravity field's name for a screen reader"}}});
    t.push_back({"x2",
                 "simulation/Merila.cpp",
                 {{"TermometerImage",
                   "Chapters 3 to 7: drawn under the thermometer when its scale is doubled"},
                  {"TlakTlakImage", "Chapter 5: drawn on the manometer when its scale is doubled"}},
                 "Read as \"times two\"; keep it as short."});

    // The graphs of chapters 3 to 7: two buttons in the window, the rest drawn
    // by the core on the graph's picture, which writes a title too wide for
    // it smaller; and the sentences a screen reader says about it.
    using namespace graph_text;
    // Named apart from the other sources because the texts below are constants from this header;
    // the table takes them by name, so changing the wording there changes the template as well.
    constexpr std::string_view kGraphs = "graphs/GraphTexts.h";
    // For texts the core draws on the graph or a screen reader speaks. No room function is given,
    // since none here derives a room on the graph from the layout; what a translator must know
    // about size is passed as the note.
    const auto drawn = [&](std::string_view msgid, std::string_view where,
                           std::string_view note = {}) {
        t.push_back({msgid, kGraphs, {{"GrafImage", where}}, note});
    };
    t.push_back({kGraphButton,
                 kGraphs,
                 {{"GrafGumb",
                   "Chapters 3 to 7: button at the right end of the instruction header that shows "
                   "and hides the graph",
                   GraphButton}}});
    t.push_back({kClearButton,
                 kGraphs,
                 {{"PocistiGumb",
                   "Chapter 5: button left of \"Graph\" while the graph is shown; it forgets the "
                   "states the gas went through",
                   GraphButton}}});
    // Passed as notes to drawn(), so these figures reach the template as fixed sentences. They do
    // not follow the layout code and have to be corrected by hand if the graphs' sizes change.
    constexpr std::string_view kTitleSize = "Bold 13 to 18 px, about 190 px at the least.";
    constexpr std::string_view kAxisSize = "12 to 16 px, about 120 px at the least.";
    constexpr std::string_view kTrend = "Filled into the sentence of chapter 7's graph, twice.";
    drawn(kTimeAxis, "Graphs of chapters 6 and 7: name of the time axis, in seconds", kAxisSize);
    drawn(kPressureAxis, "Graphs of chapter 5: name of the pressure axis", kAxisSize);
    drawn(kTemperatureAxis, "Graphs of chapters 5 and 7: name of the temperature axis", kAxisSize);
    drawn(kSpeedTitle, "Graph of chapters 3 and 4: its title", kTitleSize);
    drawn(kSpeedAxis, "Graph of chapters 3 and 4: name of the speed axis", kAxisSize);
    drawn(kSpeedShareAxis, "Graph of chapters 3 and 4: name of the axis of the bars' heights",
          kAxisSize);
    drawn(kSpeedMeasured, "Graph of chapters 3 and 4: legend of the bars, the speeds measured",
          kAxisSize);
    drawn(kSpeedExpected,
          "Graph of chapters 3 and 4: legend of the curve, the Maxwell distribution", kAxisSize);
    drawn(kSpeedSentence, "Screen reader: what the graph of chapters 3 and 4 shows now",
          "%s are speeds with their unit, such as \"440 m/s\".");
    drawn(kSpeedEmptySentence, "Screen reader: the graph of chapters 3 and 4 before any step");
    drawn(kVolumeTitle, "Graph of chapter 5: title of the panel of pressure against volume",
          kTitleSize);
    drawn(kVolumeAxis, "Graph of chapter 5: name of the volume axis, in per cent of the vessel",
          kAxisSize);
    drawn(kNowState, "Graph of chapter 5: beside the ring of the gas's state now", kAxisSize);
    drawn(kSameTemperature,
          "Graph of chapter 5: beside the dashed curve of the states at this temperature",
          kAxisSize);
    drawn(kHeatTitle, "Graph of chapter 5: title of the panel of pressure against temperature",
          kTitleSize);
    drawn(kSameVolume, "Graph of chapter 5: beside the dashed line of the states at this volume",
          kAxisSize);
    drawn(kPressureSentence, "Screen reader: what the graph of chapter 5 shows now",
          "%s are, in order: the volume, the pressure with its unit (\"103 kPa\"), the "
          "temperature with its unit (\"300 K\") and how many earlier states there are.");
    drawn(kMixingTitle, "Graph of chapter 6: its title", kTitleSize);
    drawn(kMixingAxis, "Graph of chapter 6: name of the axis of the blue molecules' share",
          kAxisSize);
    drawn(kEvenlyMixed, "Graph of chapter 6: beside the dashed line at 50 %", kAxisSize);
    drawn(kBarrierRemoved, "Graph of chapter 6: beside the line where the barrier was removed",
          kAxisSize);
    drawn(kMixingBarrierSentence, "Screen reader: the graph of chapter 6 while the barrier stands");
    drawn(kMixingSentence, "Screen reader: the graph of chapter 6 once the barrier is gone",
          "%s are the seconds since and the share in per cent.");
    drawn(kAggregationTitle, "Graph of chapter 7: its title", kTitleSize);
    drawn(kBoundAxis, "Graph of chapter 7: name of the right axis, the share of bound molecules",
          kAxisSize);
    // The two trends are the words kRising, kFalling and kSteady, which are messages of their own.
    // A translator sees them apart from this sentence, hence the kTrend note on each of them.
    drawn(kAggregationSentence, "Screen reader: what the graph of chapter 7 shows now",
          "%s are, in order: the temperature with its unit (\"300 K\"), its trend (rising, falling or steady), the share "
          "in per cent and its trend.");
    drawn(kRising, "Screen reader, chapter 7: a temperature or a share going up", kTrend);
    drawn(kFalling, "Screen reader, chapter 7: a temperature or a share going down", kTrend);
    drawn(kSteady, "Screen reader, chapter 7: a temperature or a share staying", kTrend);

    // Chapters 8 and 9.
    t.push_back(
        {"Cubic Crystal Structures",
         kWindow,
         {{"KMNaslovPanel", "Chapter 8: heading above the three lattice buttons", LatticeTitle}}});
    t.push_back(
        {"Press one of the buttons above to examine a cubic crystal structure in detail.",
         kWindow,
         {{"LabelS8L1", "Chapter 8: the instruction", PageLabel<&WindowLayout::LabelS8L1>}}});
    // Two pages of the instruction area show this sentence, page 9 for chapter 9 and page 10 for a
    // lattice of chapter 8. Each label has its own box, so both rooms are listed and the
    // translation has to fit both.
    t.push_back({"Press left mouse button and drag cursor across the displayed crystal structure.",
                 kWindow,
                 {{"LabelS9L1", "Chapter 9: the instruction", PageLabel<&WindowLayout::LabelS9L1>},
                  {"LabelS10L1", "Chapter 8, a lattice shown: the instruction",
                   PageLabel<&WindowLayout::LabelS10L1>}}});
    t.push_back({"Back to the crystal structure",
                 kWindow,
                 {{"NazajGumbKS", "Chapter 8, a lattice shown: back to the three lattices",
                   LatticeBackButton}}});
    t.push_back(
        {LegendNameA[2],
         kGlobali,
         {{"LegendaNaClImage", "Chapter 9: legend beside the large fuchsia ball", NaClLegend}}});
    t.push_back(
        {LegendNameB[2],
         kGlobali,
         {{"LegendaNaClImage", "Chapter 9: legend beside the small red ball", NaClLegend}}});

    // The substance dialog of chapter 1.
    t.push_back(
        {"Substance Classification",
         "shell/qt/Snovid.cpp",
         {{"SnoviDialog", "Window title of the dialog that chapter 1's class buttons open"}}});
    // One entry per caption, all with the same place and room, 399 pixels. The captions begin with
    // a blank, as kTitleNote tells the translator.
    for (std::string_view caption : SubstanceCaptions) {
        t.push_back({caption,
                     kGlobali,
                     {{"SnoviPanel", "Substance dialog: header above the class's description",
                       SubstanceHeader}},
                     kTitleNote});
    }
    t.push_back({"Close",
                 "shell/qt/Snovid.cpp",
                 {{"SnoviOKGumb", "Substance dialog: the button that closes it", SubstanceClose}}});

    // The About box.
    t.push_back({"version %s",
                 "shell/About.cpp",
                 {{"Label2", "About box: the version, under the program's name", AboutVersion}},
                 "%s is the version number."});
    // The line break belongs to the message. FitAtSize wraps the two sentences as separate
    // paragraphs and adds up their lines, and PoString writes them on separate lines of the
    // template.
    t.push_back(
        {"An interactive teaching program about molecules, atoms, crystals and the states of "
         "matter.\nFree software under the GNU GPL, version 3 or later.",
         "shell/qt/Oprog.cpp",
         {{"LabelPurpose", "About box: what the program is, and under which licence", AboutPurpose}},
         "The licence's name, GNU GPL, stays as it is."});
    t.push_back({"Questions and support:",
                 "shell/About.cpp",
                 {{"LabelSupport", "About box: before the support mail address", AboutSupport}}});
    t.push_back({"For questions and help, ask whoever looks after Partivo on this computer.",
                 "shell/About.cpp",
                 {{"LabelSupport",
                   "About box: in place of the support mail address where the build sets none",
                   AboutSupportAlone}}});
    // The & is taken out before measuring, so the 86 pixels of the button have to hold only "OK"
    // in translation. The second place, the error box, has no room given.
    t.push_back(
        {"&OK",
         "shell/qt/Oprog.cpp",
         {{"OKButton", "About box: the button that closes it; & marks the access key", AboutOk},
          {"ShowError", "Error box: its only button"}},
         "Put the & before the letter to press with Alt."});

    // The About box's list of keys and its language choice.
    t.push_back({"Keys", "shell/qt/Oprog.cpp",
                 {{"LabelKeys", "About box: heading of the list of keys", AboutKeysHeading}}});
    // Adds one row of the list of keys. The row's text has the room beside the keys; the places in
    // `more` are further uses of the same words, such as tooltips, and carry no room themselves.
    // Listing them here keeps the wording in one message instead of two.
    const auto keyLine = [&](int line, std::string_view msgid, std::string_view where,
                             std::vector<TextPlace> more = {}) {
        // Rows count from 1, so the first name is empty and unused, and `line` has to lie between
        // 1 and 10. An eleventh row needs a name here before keyLine can be called for it; the
        // index is not checked.
        static const char* const kLines[] = {"",               "LabelKeysWhat1", "LabelKeysWhat2",
                                             "LabelKeysWhat3", "LabelKeysWhat4", "LabelKeysWhat5",
                                             "LabelKeysWhat6", "LabelKeysWhat7", "LabelKeysWhat8",
                                             "LabelKeysWhat9", "LabelKeysWhat10"};
        // The row itself comes first and the extra places after it, which is also the order of
        // their comments in the template.
        std::vector<TextPlace> places = {{kLines[line], where, AboutKeysWhat}};
        places.insert(places.end(), more.begin(), more.end());
        t.push_back({msgid, "shell/Keys.cpp", std::move(places)});
    };
    keyLine(1, "The chapter before", "About box, list of keys: what Alt+Left and Page Up do");
    keyLine(2, "The next chapter", "About box, list of keys: what Alt+Right and Page Down do");
    keyLine(3, "Warmer, colder", "About box, list of keys: what + and \u2212 do");
    // The same words serve as the tooltip of the barrier's button. There the keys are joined to
    // them through "%1$s (%2$s)", which is why the text names no key itself.
    keyLine(4, "Remove or restore the barrier", "About box, list of keys: what B does",
            {{"DifuzijaStenaGumb", "Chapter 6: tooltip of the barrier's button, before its key"}});
    keyLine(5, "Shaded balls or flat circles", "About box, list of keys: what D does",
            {{"Izgled3DGumb", "Title bar: tooltip of the \"3D\" button and what a screen reader "
                              "says of it"}});
    keyLine(6, "Show or hide the graph", "About box, list of keys: what G does",
            {{"GrafGumb", "Chapters 3 to 7: tooltip of the Graph button, before its key"}});
    keyLine(7, "Choose the molecule or the lattice", "About box, list of keys: what 1 to 4 do");
    keyLine(8, "Turn the model on the display; Shift: further",
            "About box, list of keys: what the arrow keys do while the display has the focus");
    keyLine(9, "The next or the previous control", "About box, list of keys: what Tab and Shift+Tab do");
    keyLine(10, "Close a dialog", "About box, list of keys: what Esc does");
    t.push_back({"&Language:", "shell/qt/Oprog.cpp",
                 {{"LabelLanguage", "About box: label before the list of languages", AboutLanguageLabel}},
                 "& marks the access key (Alt and the letter open the list)."});
    // A separate message from "&Language:" above. Texts are matched character by character, so the
    // ampersand and the colon make it another msgid, and a screen reader gets a name without
    // either.
    t.push_back({"Language", "shell/qt/Oprog.cpp",
                 {{"LanguageCombo", "About box: the list of languages, as a screen reader names it"}}});

    // Messages.
    t.push_back(
        {"Do you want to exit?",
         "shell/qt/Asker.cpp",
         {{"AskExit", "The question asked before the program closes (buttons Yes and No)"}}});
    t.push_back({"A page cannot close itself: Partivo goes back to the first chapter.",
                 "shell/WindowTexts.cpp",
                 {{"ExitNote", "Browser page: under the exit question, which cannot close the page"}}});
    t.push_back({"&Yes",
                 "shell/qt/Asker.cpp",
                 {{"AskExit", "Button of the exit question: the program closes"}},
                 "& marks the access key."});
    t.push_back({"&No",
                 "shell/qt/Asker.cpp",
                 {{"AskExit", "Button of the exit question: the program goes on"}},
                 "& marks the access key."});
    t.push_back({"Cannot open file %s",
                 "shell/Description.cpp",
                 {{"ShowError", "Error box when a description text cannot be read"}},
                 "%s is the file's full path."});
    t.push_back({"Some of Partivo's files are missing or damaged. It goes on without them, but what "
                 "they hold is not shown as it should be:",
                 "shell/qt/DataCheck.cpp",
                 {{"ShowError", "Error box at start when pictures, fonts or texts are missing or damaged"}},
                 "A list of the files follows, one a line, each with what is wrong with it (in English)."});
    t.push_back({"Cannot open file %s: it is not a text file",
                 "shell/Description.cpp",
                 {{"ShowError", "Error box when a description's name is a folder, a device or a pipe"}},
                 "%s is the file's full path."});
    t.push_back({"Cannot open file %s: it is larger than 1 MB, far more than a description",
                 "shell/Description.cpp",
                 {{"ShowError", "Error box when a description file is too large to show"}},
                 "%s is the file's full path; a description is a few pages of text."});
    t.push_back({kLanguageProblems,
                 "shell/Translation.cpp",
                 {{"ShowError", "Error box when another language is chosen and its catalogue has "
                                "faults; the faults follow it, in English"}}});

    // Names, descriptions and tooltips for a screen reader and the pointer.
    const auto named = [&](std::string_view msgid, std::string_view control, std::string_view where,
                           std::string_view note = {}) {
        // These texts are spoken, or shown in a tooltip, so no room is given and the template
        // prints only where they are used.
        t.push_back({msgid, kWindow, {{control, where}}, note});
    };
    named("The program, its keys and its language", "OProgramuGumb",
          "Title bar: what a screen reader says of the About button");
    named("Chapter", "SekvencaCombo", "Navigation bar: the chapter list, as a screen reader names it");
    named("Molecule", "MoleculeGroup",
          "Chapter 2: the four molecule buttons together, as a screen reader names them");
    named("Description", "OpisMemo", "The description text, as a screen reader names it");
    named("Legend", "LegendaMolImage", "Chapters 2 and 9: the legend picture, as a screen reader names it");
    named("Manometer", "TlakTlakImage", "Chapter 5: the manometer, as a screen reader names it");
    named("Simple cubic", "EKMGumb", "Chapter 8: the lattice button's name and tooltip");
    named("Body-centred cubic", "PrCKMGumb", "Chapter 8: the lattice button's name and tooltip");
    named("Face-centred cubic", "PlCKMGumb", "Chapter 8: the lattice button's name and tooltip");
    named("Raise temperature", "Up", "Chapters 3 to 7: the upper temperature arrow's name and tooltip");
    named("Lower temperature", "Down", "Chapters 3 to 7: the lower temperature arrow's name and tooltip");
    named("Volume", "TlakVolumenSB", "Chapter 5: the volume bar, as a screen reader names it");
    named("Volume: where the piston stands (arrow keys)", "TlakVolumenSB",
          "Chapter 5: tooltip of the volume bar");
    named("A whole number from 0 to 10", "GravitacijaSpin",
          "Chapter 7: what a screen reader says of the gravity field after its name");

    // The keys, in tooltips and in the About box's list.
    t.push_back({"%1$s (%2$s)", "shell/Keys.cpp",
                 {{"ToolTip", "A control's tooltip: %1$s says what it does, %2$s its keys"}},
                 "Keep both directives."});
    // The context "key" at the end keeps these names apart from the same words used elsewhere; a
    // word like "Tab" could need another translation there. It is written as msgctxt, and
    // FindUiText finds these entries only when it is given the same context.
    for (std::string_view key : {"Page Up", "Page Down", "Tab", "Shift+Tab", "Esc"}) {
        t.push_back({key, "shell/Keys.cpp",
                     {{"LabelKeys1", "A key's name, in tooltips and in the About box's list of keys"}},
                     "Name it as the keyboards in your language label it. In the About box the keys "
                     "of one line share 148 px in bold 12 px.",
                     "key"});
    }

    // What a screen reader says the display shows.
    const auto says = [&](std::string_view msgid, std::string_view where, std::string_view note = {},
                          std::string_view plural = {}, std::string_view context = {}) {
        // The order of the arguments differs from that of the fields: says() takes the plural
        // before the context, as plurals are used more often here, while UiText has the context
        // first. Passing them straight through in the order received would turn a plural into a
        // context.
        t.push_back({msgid, "shell/Describe.cpp", {{"PrikazImage", where}}, note, context, plural});
    };
    // In these sentences a percent sign is written %%, because they are format strings. "%s %% of
    // its scale" with 40 filled in reads "40 % of its scale".
    constexpr std::string_view kGauge = "%s is a whole number, %% the percent sign.";
    says("A tree of the classes of substances: %1$s divide into %2$s and %3$s, and %2$s into %4$s and "
         "%5$s. Each class is a button that opens its description.",
         "Chapter 1: the tree of classes on the display",
         "%1$s to %5$s are the class buttons' captions: SUBSTANCES, FLUIDS, SOLIDS, LIQUIDS, GASES.");
    says("Three buttons for the cubic crystal structures: simple, body-centred and face-centred. "
         "Each shows a model to turn.",
         "Chapter 8: the three lattice buttons on the display");
    says("The thermometer stands at %s %% of its scale.", "Chapters 3 to 7: the thermometer's reading",
         kGauge);
    says("The thermometer is beyond its scale and shows x2.",
         "Chapters 3 to 7: the thermometer above full scale");
    says("The manometer stands at %s %% of its scale.", "Chapter 5: the manometer's reading", kGauge);
    says("The manometer is beyond its scale and shows x2.", "Chapter 5: the manometer above full scale");
    says("The manometer shows x2 and its needle stands at the end: the pressure is more than twice "
         "its scale.",
         "Chapter 5: the manometer above twice its full scale, its needle held at MAX beside a red "
         "arrowhead");
    constexpr std::string_view kReading =
        "%s is a whole number; K (kelvin), m/s, kPa and nm² are SI units, the same in every "
        "language.";
    says("The temperature is %s K.", "Chapters 3 to 7: the temperature in kelvin", kReading);
    says("The molecules' mean speed is %s m/s.", "Chapters 3 and 4: the mean speed", kReading);
    says("The pressure is %s kPa; the vessel's area is %s nm².",
         "Chapter 5: the pressure and the area of the flat vessel", kReading);
    says("%s %% of the blue molecules are on the left.",
         "Chapter 6: the share of the blue molecules in the left half", kGauge);
    says("%s %% of the molecules are bound to a neighbour.",
         "Chapter 7: the share of the molecules bound to a neighbour", kGauge);
    // The singular is the msgid although the experiment has three grains: gettext looks a message
    // up by its singular and picks the form by the number. The empty braces skip the note so that
    // the plural lands in the fourth argument.
    says("%d large dust grain floats among small molecules in a closed vessel.",
         "Chapter 3: the experiment; %d is the number of grains (3)", {},
         "%d large dust grains float among small molecules in a closed vessel.");
    says("The fast molecules knock the heavy grains about, so that the grains wander slowly.",
         "Chapter 3: after the number of grains");
    // Close to the sentences of chapters 5 and 7 but not equal to them. Each singular has to stay
    // distinct, or two entries would share one msgid.
    says("%d molecule moves freely in a closed vessel.",
         "Chapter 4: the experiment; %d is the number of molecules (15)", {},
         "%d molecules move freely in a closed vessel.");
    says("%d molecule moves in a vessel closed by a piston on the right.",
         "Chapter 5: the experiment; %d is the number of molecules (15)", {},
         "%d molecules move in a vessel closed by a piston on the right.");
    says("The piston leaves %s %% of the full volume.", "Chapter 5: where the piston stands", kGauge);
    // A gettext message can choose its plural form by one number only. The two counts are
    // therefore messages of their own, "%d blue molecule" and "%d red molecule", and this sentence
    // joins the finished phrases. With 8 and 8 it reads "Diffusion: 8 blue molecules and 8 red
    // molecules."
    says("Diffusion: %1$s and %2$s.", "Chapter 6: the experiment",
         "%1$s is the blue molecules, %2$s the red ones, e.g. \"8 blue molecules\".");
    says("%d blue molecule", "Chapter 6: the blue gas in \"Diffusion: %1$s and %2$s.\"",
         "%d is the number of blue molecules (8).", "%d blue molecules");
    says("%d red molecule", "Chapter 6: the red gas in \"Diffusion: %1$s and %2$s.\"",
         "%d is the number of red molecules (8).", "%d red molecules");
    says("The barrier stands in the middle: the blue molecules are on the left, the red ones on the "
         "right.",
         "Chapter 6: before the barrier is removed");
    says("The barrier is removed; the two gases have not mixed yet.",
         "Chapter 6: after the removal, every blue molecule still on the left over the last second");
    // The shares named in these descriptions are for translators; nothing in this table chooses
    // between the sentences. If the limits change in shell/Describe.cpp, the descriptions have to
    // be changed here as well.
    says("The barrier is removed; the two gases have begun to mix.",
         "Chapter 6: over the last second, more than 80 % of the blue molecules on the left");
    says("The barrier is removed; the two gases have mixed about halfway.",
         "Chapter 6: over the last second, 63 to 80 % of the blue molecules on the left");
    says("The barrier is removed; the two gases are well mixed.",
         "Chapter 6: over the last second, about half of the blue molecules on the left");
    // The two forms differ in more than number: one molecule "moves", several "attract each
    // other". The plural is the one heard with 17 molecules, while the singular serves as the
    // msgid.
    says("%d molecule moves in a closed vessel.",
         "Chapter 7: the experiment; %d is the number of molecules (17)", {},
         "%d molecules attract each other in a closed vessel.");
    says("They hardly move and keep their places close together, like a solid.",
         "Chapter 7: over the last second, most molecules bound to a neighbour and cold, trembling "
         "in their places");
    says("They stay close together at the bottom of the vessel but slide past each other, like a "
         "liquid.",
         "Chapter 7: most molecules bound to a neighbour, warmer, at the bottom");
    says("They stay close together in one clump but slide past each other, like a liquid.",
         "Chapter 7: most molecules bound to a neighbour, warmer, higher up (little or no gravity)");
    says("They fly about the whole vessel, like a gas.",
         "Chapter 7: fewer than 30 % of the molecules bound to a neighbour");
    says("Some of them stay close together, others fly about.",
         "Chapter 7: between the states, 30 to 70 % of the molecules bound to a neighbour");
    says("Gravity: %s out of 10.", "Chapter 7: the gravity field's value", "%s is 0 to 10.");
    says("Water molecule model: one oxygen atom and two hydrogen atoms.", "Chapter 2: water");
    says("Methane molecule model: one carbon atom in the middle and four hydrogen atoms around it.",
         "Chapter 2: methane");
    says("Ethane molecule model: two carbon atoms in the middle, each with three hydrogen atoms.",
         "Chapter 2: ethane");
    says("Benzene molecule model: a flat ring of six carbon atoms, each with one hydrogen atom "
         "outside it.",
         "Chapter 2: benzene");
    says("Simple cubic crystal structure: eight atoms at the corners of a cube.", "Chapter 8: simple cubic");
    says("Body-centred cubic crystal structure: eight atoms at the corners of a cube and one in its "
         "centre.",
         "Chapter 8: body-centred cubic");
    says("Face-centred cubic crystal structure: eight atoms at the corners of a cube and one in the "
         "middle of each of its six faces.",
         "Chapter 8: face-centred cubic");
    says("Crystal structure of NaCl: 27 ions in a cube of three by three by three, sodium and "
         "chloride ions taking turns.",
         "Chapter 9: the NaCl crystal");
    // The %s of the sentences below takes one of the nine phrases from the loop further down, so
    // each phrase has to work after a comma as well as after "The nearest atom is".
    constexpr std::string_view kNearest = "%s is where it is, e.g. \"at the upper left\".";
    says("The nearest atom is a hydrogen atom, %s.", "Chapter 2: the atom nearest to the pupil",
         kNearest);
    says("The nearest atom is the oxygen atom, %s.", "Chapter 2, water: the atom nearest to the pupil",
         kNearest);
    says("The nearest atom is a carbon atom, %s.", "Chapter 2: the atom nearest to the pupil", kNearest);
    says("The nearest atom is %s.", "Chapter 8: the lattice's atom nearest to the pupil", kNearest);
    says("The nearest ion is a sodium ion, %s.", "Chapter 9: the ion nearest to the pupil", kNearest);
    says("The nearest ion is a chloride ion, %s.", "Chapter 9: the ion nearest to the pupil", kNearest);
    // Nine phrases for a grid of three by three. The two empty arguments skip note and plural, so
    // that "place" arrives as the context; a lookup without that context does not find them.
    for (std::string_view place : {"at the upper left", "above the middle", "at the upper right",
                                   "left of the middle", "in the middle", "right of the middle",
                                   "at the lower left", "below the middle", "at the lower right"}) {
        says(place, "Chapters 2, 8 and 9: where the nearest atom is, seen from the pupil", {}, {},
             "place");
    }
    says("The balls are drawn as flat circles.", "Chapters 2 to 9: after the rest, in the flat look");
    // The %s takes a legend name, which is a message of its own in this table, so the colour and
    // the substance are translated separately.
    for (std::string_view ball : {"Blue ball: %s.", "Red ball: %s.", "Fuchsia ball: %s."}) {
        t.push_back({ball, "shell/Describe.cpp",
                     {{"LegendaMolImage", "Chapters 2 and 9: a ball of the legend for a screen reader"}},
                     "%s is the legend's name for it: Oxygen, Hydrogen, Carbon, Chloride, Sodium."});
    }

    // Texts in the pictures, drawn by the artwork generator.
    t.push_back(
        {"Molecules \u00b7 Atoms \u00b7 Crystals",
         kArtwork,
         {{"splash.png",
           "Splash picture at start: under the program's name, bold 15 px, about 400 px"}}});
    t.push_back({"An interactive look at the particles of matter",
                 kArtwork,
                 {{"splash.png", "Splash picture at start: the last line, 10 px, about 400 px"}}});
    // For the pictures the letter size and the width are typed into the description, not computed
    // by a room function. They have to be kept in step with the artwork generator by hand.
    t.push_back({"PRESSURE",
                 kArtwork,
                 {{"manometer.png",
                   "Chapter 5: on the manometer's face under the dial, bold 11 px, 90 px"}}});
    t.push_back(
        {"MIN",
         kArtwork,
         {{"manometer.png", "Chapter 5: the manometer's dial, left end, bold 9 px, 25 px"}}});
    t.push_back(
        {"MAX",
         kArtwork,
         {{"manometer.png", "Chapter 5: the manometer's dial, right end, bold 9 px, 25 px"}}});
    t.push_back(
        {"WATER",
         kArtwork,
         {{"formulas.png", "Chapter 2: caption under the formula of water, bold 10 px, 55 px"}}});
    t.push_back(
        {"METHANE",
         kArtwork,
         {{"formulas.png", "Chapter 2: caption under the formula of methane, bold 10 px, 63 px"}}});
    t.push_back(
        {"ETHANE",
         kArtwork,
         {{"formulas.png", "Chapter 2: caption under the formula of ethane, bold 10 px, 82 px"}}});
    t.push_back(
        {"BENZENE",
         kArtwork,
         {{"formulas.png", "Chapter 2: caption under the formula of benzene, bold 10 px, 78 px"}}});
    t.push_back(
        {"SIMPLE CUBIC",
         kArtwork,
         {{"formulas.png", "Chapter 8: caption under the simple cubic cell, bold 9 px, 146 px"}}});
    t.push_back({"BODY CENTRED CUBIC",
                 kArtwork,
                 {{"formulas.png",
                   "Chapter 8: caption under the body-centred cubic cell, bold 9 px, 146 px"}}});
    t.push_back({"FACE CENTRED CUBIC",
                 kArtwork,
                 {{"formulas.png",
                   "Chapter 8: caption under the face-centred cubic cell, bold 9 px, 149 px"}}});
    // Not the same message as "SIMPLE CUBIC" above, since the line break is part of the msgid.
    // PoString writes it as an empty string followed by "SIMPLE\n" and "CUBIC" on lines of their
    // own, so that a translator sees the break.
    t.push_back(
        {"SIMPLE\nCUBIC",
         kArtwork,
         {{"lattice-simple.png", "Chapter 8: lattice button, two lines, bold 10 px, 80 px each"}}});
    t.push_back(
        {"BODY CENTRED\nCUBIC",
         kArtwork,
         {{"lattice-body.png", "Chapter 8: lattice button, two lines, bold 10 px, 86 px each"}}});
    t.push_back(
        {"FACE CENTRED\nCUBIC",
         kArtwork,
         {{"lattice-face.png", "Chapter 8: lattice button, two lines, bold 10 px, 90 px each"}}});

    // Texts outside the program: the menu entry and the software centre's
    // page, translated into packaging/'s files when the package is built.
    constexpr std::string_view kLauncher = "packaging/org.partivo.Partivo.desktop.in";
    constexpr std::string_view kMetainfo = "packaging/org.partivo.Partivo.metainfo.xml.in";
    // In the entries below, the first field of a place names a file of the package instead of a
    // control, as with the pictures above. No layout applies to them, so none has a room.
    constexpr std::string_view kMenu = "org.partivo.Partivo.desktop";
    constexpr std::string_view kCentre = "org.partivo.Partivo.metainfo.xml";
    t.push_back({"Partivo", kLauncher, {{kMenu, "Menu entry: the program's name"}},
                 "A name: usually kept as it is."});
    t.push_back({"Molecules, atoms and crystals",
                 kLauncher,
                 {{kMenu, "Menu entry: what the program is about, beside or under its name in some "
                          "menus"}}});
    t.push_back({"Explore molecules, atoms, crystals and the states of matter",
                 kLauncher,
                 {{kMenu, "Menu entry: its tooltip"}}});
    // One message holding the entire list, so a language can have more or fewer words than
    // English. Split into single words it would force the same number on every language.
    t.push_back({"molecule;atom;crystal;gas;pressure;diffusion;Brownian motion;states of "
                 "matter;chemistry;physics;",
                 kLauncher,
                 {{kMenu, "Menu entry: the words a menu's search finds the program by"}},
                 "Words or phrases, each followed by a semicolon (the last one too); as many as "
                 "help a pupil or teacher of the language find it, not only the English ones."});
    t.push_back({"See how molecules, atoms and crystals make up matter",
                 kMetainfo,
                 {{kCentre, "Software centre: the line under the program's name"}}});
    // Keeps each paragraph of the description a message of its own, so a change to one leaves the
    // translations of the others valid.
    const auto paragraph = [&](std::string_view text, std::string_view which) {
        t.push_back({text, kMetainfo,
                     {{kCentre, which}},
                     "Line breaks are up to the software centre."});
    };
    paragraph("Partivo is an interactive teaching program about molecules, atoms, crystals and "
              "the states of matter, made for science lessons with pupils aged 11 to 15. Nine "
              "short chapters lead from sorting substances into solids, liquids and gases to the "
              "crystal of table salt.",
              "Software centre: the description, first paragraph");
    paragraph("Pupils turn ball models of water, methane, ethane and benzene with the mouse, and "
              "watch animated experiments: Brownian motion, molecules that move faster as the gas "
              "gets warmer, a manometer that shows the pressure rising as a piston squeezes the "
              "gas, two gases mixing once the barrier between them is lifted, and a gas that "
              "condenses into a liquid and freezes into a solid as it cools. They heat and cool "
              "the gases, push the piston and turn up gravity, and read a short explanation "
              "beside every chapter. The last two chapters show the simple, body-centred and "
              "face-centred cubic lattices and the crystal of sodium chloride.",
              "Software centre: the description, second paragraph");
    paragraph("Partivo needs no network, keeps no settings and stores nothing about its users. A "
              "teacher's guide comes with it: what each chapter teaches, questions for the class, "
              "and how to make pictures for worksheets.",
              "Software centre: the description, last paragraph");
    for (std::string_view word : {"molecule", "atom", "crystal", "states of matter", "gas pressure",
                                  "diffusion", "Brownian motion", "kinetic theory"}) {
        t.push_back({word, kMetainfo,
                     {{kCentre, "Software centre: a word its search finds the program by"}}});
    }
    // The source named here is the CMake file, unlike the paragraphs above, because the captions
    // come from there and not from the metainfo template.
    for (std::string_view caption :
         {"Chapter 1: substances sorted into solids, liquids and gases",
          "Chapter 2: a methane molecule, turned with the mouse",
          "Chapter 5: a gas in a vessel with a piston, a thermometer and a manometer"}) {
        t.push_back({caption, "packaging/Metainfo.cmake",
                     {{kCentre, "Software centre: the caption of a screenshot (where the package "
                                "names a web site)"}}});
    }
    // The recorded data's columns: the header of the file "Save data..."
    // writes, each name followed by its unit in brackets.
    {
        using namespace data_text;
        // A name the window shows already gets one place more.
        const auto column = [&](std::string_view msgid, std::string_view where) {
            // Looks through the entries added so far. When the name is already there without a
            // context, the column becomes one more place of that entry, which keeps its source and
            // note; a second entry with the same msgid would break the catalogue. A column called
            // "Volume", for instance, would join the volume bar's entry. Entries with a context
            // are passed over, since gettext treats them as other messages.
            for (UiText& u : t) {
                if (u.msgid == msgid && u.context.empty()) {
                    u.places.push_back({"SaveDataFile", where});
                    return;
                }
            }
            // Reached when no entry has this name yet. The column then gets an entry with a source
            // and a note of its own.
            t.push_back({msgid,
                         "shell/Readings.h",
                         {{"SaveDataFile", where}},
                         "A column's name in a spreadsheet; its unit follows in brackets."});
        };
        column(kTime, "Recorded data: the column of the time, in seconds");
        column(kTemperature, "Recorded data: the column of the temperature, in kelvin");
        column(kPressure, "Recorded data, chapter 5: the column of the pressure, in kPa");
        column(kVolume, "Recorded data, chapter 5: the column of the volume, in per cent of the vessel");
        column(kMeanSpeed, "Recorded data, chapters 3 and 4: the column of the molecules' mean speed, in m/s");
        column(kBlueLeft, "Recorded data, chapter 6: the column of the blue molecules' share on the left");
        column(kBound, "Recorded data, chapter 7: the column of the share of bound molecules");
    }

    return t;
}

// The class is only an index into kRoomScreens, 0 to 2 and not checked. LayoutForScreen gets the
// size alone and chooses the screen class itself, so the three sizes have to be ones that lead to
// the three classes.
WindowLayout RoomLayout(int screenClass) {
    const ScreenSize s = kRoomScreens[static_cast<std::size_t>(screenClass)];
    return LayoutForScreen(s.width, s.height);
}

// The face itself is not printed; only "System" shows, as "bold", because it stands for the bold
// face even where the bold flag is off. Sizes come out in pixels: a font of 12 points at 96 dots
// per inch is written as "16 px".
std::string FontName(const FontStyle& style) {
    std::string name;
    if (style.bold || style.face == "System") name += "bold ";
    if (style.italic) name += "italic ";
    return name + std::to_string(style.PixelSize()) + " px";
}

// A wrapped room prints its height and the lines that fit, such as "527 x 49 px (2 lines)". Other
// rooms print the width alone, since the height does not decide whether their text fits.
std::string SizeText(const TextRoom& r) {
    std::string size = std::to_string(r.width);
    if (r.fit == Fit::Wrapped) {
        const int lines = LinesFitting(r.font, r.height);
        size += " x " + std::to_string(r.height) + " px (" + std::to_string(lines) +
                (lines == 1 ? " line)" : " lines)");
    } else {
        size += " px";
    }
    return size;
}

// "room 527 x 49 px (2 lines) at 1024x768, ...; 19 px font", one size when all are alike.
std::string RoomsText(const TextPlace& place) {
    // Meant for a place that has a room function; MakeTemplate tests for that first. All three
    // rooms are fetched at once, because the wording depends on whether they agree.
    const TextRoom rooms[3] = {RoomAt(place, 0), RoomAt(place, 1), RoomAt(place, 2)};
    // Compares what would be printed, not the rooms themselves: `part` turns a room into text,
    // either its size or its font. Two single-line rooms that differ only in height therefore
    // count as the same and are written once.
    const auto same = [&](auto part) {
        return part(rooms[0]) == part(rooms[1]) && part(rooms[1]) == part(rooms[2]);
    };
    const auto font = [](const TextRoom& r) { return FontName(r.font) + " font"; };
    // Asking the first room is enough, as the room functions above give the same kind of fit for
    // whatever layout they get.
    std::string text = rooms[0].fit == Fit::Clipped ? "cut off beyond " : "room ";
    if (!place.after.empty()) text += "with the text before it ";
    const bool oneFont = same(font);
    // The shortest form, for rooms alike on all screens. The About box's OK button, 88 - 2 pixels
    // wide everywhere, gives "room 86 px, " followed by its font.
    if (same(SizeText) && oneFont) return text + SizeText(rooms[0]) + ", " + font(rooms[0]);
    // Same size but different letters: the size is written once, then the font for each screen.
    // This happens when the box stays as it is and only the font follows the screen class.
    if (same(SizeText)) {
        text += SizeText(rooms[0]) + ", in ";
        for (int c = 0; c < 3; ++c) {
            const ScreenSize s = kRoomScreens[static_cast<std::size_t>(c)];
            text += (c == 0 ? "" : ", ") + FontName(rooms[c].font) + " at " +
                    std::to_string(s.width) + "x" + std::to_string(s.height);
        }
        return text;
    }
    // The sizes differ, so each is written with its screen. A font that also differs goes beside
    // each size; a common one is added once at the end, after a semicolon.
    for (int c = 0; c < 3; ++c) {
        const ScreenSize s = kRoomScreens[static_cast<std::size_t>(c)];
        text += (c == 0 ? "" : ", ") + SizeText(rooms[c]) + " at " + std::to_string(s.width) + "x" +
                std::to_string(s.height);
        if (!oneFont) text += " in " + font(rooms[c]);
    }
    return oneFont ? text + "; " + font(rooms[0]) : text;
}

// Escapes the four characters listed and copies the rest. Working byte by byte does not split a
// letter such as the middle dot, because in UTF-8 the bytes of a longer character are never equal
// to an ASCII one; the template's header declares that charset.
std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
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
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// A string as PO writes it: split after each line break.
std::string PoString(std::string_view keyword, std::string_view s) {
    // `find` returns the first break, so the second test means the only break is at the very end,
    // and one line is enough. An empty string takes this way too and gives the keyword followed by
    // "".
    if (s.find('\n') == std::string_view::npos || s.find('\n') == s.size() - 1) {
        return std::string(keyword) + " " + Quoted(s) + "\n";
    }
    // PO joins strings that follow each other, so starting with an empty one changes nothing in
    // the message and lets its lines stand below one another.
    std::string out = std::string(keyword) + " \"\"\n";
    while (!s.empty()) {
        const std::size_t end = s.find('\n');
        // The break stays with the line it ends. At least one character is taken in each round, so
        // the loop comes to an end, and a text ending in a break leaves no empty string behind it.
        const std::size_t take = end == std::string_view::npos ? s.size() : end + 1;
        out += Quoted(s.substr(0, take)) + "\n";
        s.remove_prefix(take);
    }
    return out;
}

}  // namespace

// Built on the first call and kept until the program ends; C++ makes sure this happens once even
// if several threads call together. The vector does not change afterwards, so references and
// pointers to its entries stay valid.
const std::vector<UiText>& UiTexts() {
    static const std::vector<UiText> texts = BuildTexts();
    return texts;
}

// Returns a pointer into the table, owned by the table, or null when nothing matches. Both text
// and context must be equal in every character: "Description" does not find " Description:", and
// "Tab" needs the context "key". The search goes through the entries one after another.
const UiText* FindUiText(std::string_view msgid, std::string_view context) {
    for (const UiText& t : UiTexts()) {
        if (t.msgid == msgid && t.context == context) return &t;
    }
    return nullptr;
}

TextRoom RoomAt(const TextPlace& place, int screenClass) {
    // The three layouts are worked out once, on the first call, as each place asks for them again
    // and again. Class 0 is the largest screen and 2 the smallest; other values are not caught and
    // would read outside the array.
    static const std::array<WindowLayout, 3> layouts = {RoomLayout(0), RoomLayout(1),
                                                        RoomLayout(2)};
    return RoomIn(place, layouts[static_cast<std::size_t>(screenClass)]);
}

TextRoom RoomIn(const TextPlace& place, const WindowLayout& layout) {
    // A place without a room function gets a default TextRoom instead of a call through null.
    // MakeTemplate relies on this when it asks such a place for its minPixels.
    return place.room == nullptr ? TextRoom{} : place.room(layout);
}

// The substance dialog's text area after its deductions: 536 - 2 - 8 - 1 = 525 wide and 306 - 2 -
// 8 = 296 high. It is offered separately because descriptions are not entries of this table and so
// have no place to ask.
TextRoom SubstanceDescriptionRoom() { return kSubstanceText; }

int LinesFitting(const FontStyle& font, int height) {
    const TextMetrics m = MeasureText(ToCanvasFont(font), "V");
    // The last line needs only its own height, not the gap after it.
    return m.lineSpacing > 0 ? (height - m.height) / m.lineSpacing + 1 : 0;
}

namespace {

// "&Yes" is drawn "Yes"; "&&" is one "&".
std::string WithoutAccessKeys(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the ampersand and lets the next character be copied untested, so the second one of
        // "&&" is kept as a sign. An ampersand at the very end has nothing to mark and is copied
        // as it is.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::string_view TrimEnd(std::string_view s) {
    // Strips blanks only, not tabs or line breaks. A text of nothing but blanks gives an empty
    // view, which FitAtSize uses to tell that a line has no word yet. The result points into the
    // argument and lives no longer than it.
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

}  // namespace

namespace {

// Lays the text out at one letter height and reports the widest line, the number of lines and
// whether that suits the room. The height given replaces the one of the room's font, so FitText
// can try one after another without changing the room.
TextFit FitAtSize(const TextRoom& room, std::string_view text, int pixels) {
    TextFit fit;
    // A free room sets no limit, so nothing is measured and the result keeps its default values.
    if (room.fit == Fit::Free) return fit;
    Font font = ToCanvasFont(room.font);
    font.pixelHeight = pixels;
    fit.pixels = pixels;
    const std::string drawn = WithoutAccessKeys(text);
    // Each text is measured by whoever draws it, since the core and the toolkit can give different
    // widths for the same words. Blanks at the end are left out, as they show nothing and may hang
    // over the edge.
    const auto width = [&](std::string_view s) {
        return room.drawnByCore ? MeasureText(font, TrimEnd(s)).width
                                : ToolkitTextWidth(font, TrimEnd(s));
    };
    const auto addLine = [&](std::string_view line) {
        fit.width = std::max(fit.width, width(line));
        ++fit.lines;
    };
    // A view into `drawn`, which therefore has to stay alive and unchanged until the loop is done.
    std::string_view rest = drawn;
    while (true) {
        const std::size_t end = rest.find('\n');
        // Without a further break `end` is npos, and substr then takes all that is left. An empty
        // text still counts as one line of width 0.
        const std::string_view paragraph = rest.substr(0, end);
        if (room.fit != Fit::Wrapped) {
            // A paragraph is one line in a room that does not wrap, whatever its width. A text
            // with a line break thus ends up with two lines and is turned down below.
            addLine(paragraph);
        } else {
            // Greedy, word by word, as the label lays its text out.
            std::string line;
            std::size_t start = 0;
            // The "<=" lets the loop run once more after a blank at the end, and once for an empty
            // paragraph. An empty word is then added, so blanks are kept and the paragraph still
            // makes a line.
            while (start <= paragraph.size()) {
                std::size_t blank = paragraph.find(' ', start);
                if (blank == std::string_view::npos) blank = paragraph.size();
                const std::string_view word = paragraph.substr(start, blank - start);
                std::string candidate = line;
                // The blank that was split off goes back before every word but the first. A
                // leading blank survives too: the first word of " Description:" is empty, and the
                // second brings the blank with it.
                if (start > 0) candidate += ' ';
                candidate += word;
                // Breaks only when the line already holds something visible. A word wider than the
                // room therefore stays alone on its line and makes the text too wide, instead of
                // producing empty lines. With a room of 100, words of 60, 30 and 40 and blanks of
                // 4, the second word still fits (94), the third does not (138): two lines, the
                // widest 94.
                if (!TrimEnd(line).empty() && width(candidate) > room.width) {
                    addLine(line);
                    // The new line starts with the word itself; the blank at the break is dropped.
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                start = blank + 1;
            }
            // The loop adds a line only when the next word overflows, so the last one is still
            // open here.
            addLine(line);
        }
        // Has to come before the prefix is removed, because npos is no position to cut at. A text
        // ending in a break goes round once more and gets an empty last line.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    fit.fits = fit.width <= room.width;
    if (room.fit == Fit::Wrapped) {
        FontStyle sized = room.font;
        sized.size = pixels;
        // `pixels` is already in pixels. Left marked as points, the size would be converted once
        // more, 12 becoming 16, and too few lines would seem to fit.
        sized.points = false;
        // Worked out anew for each letter height, as smaller letters allow more lines in the same
        // box.
        fit.linesAllowed = LinesFitting(sized, room.height);
        fit.fits = fit.fits && fit.lines <= fit.linesAllowed;
    } else {
        fit.fits = fit.fits && fit.lines == 1;
    }
    return fit;
}

}  // namespace

// Tries the font's own size first and then, where the room sets a smallest size, one pixel less at
// a time until the text fits. From 16 down to a minimum of 12 it tries 15, 14, 13 and 12. If none
// fits, the result is that of the smallest size tried, with `fits` false; a room whose minPixels
// is 0 gets the first measurement alone.
TextFit FitText(const TextRoom& room, std::string_view text) {
    const int nominal = room.font.PixelSize();
    TextFit fit = FitAtSize(room, text, nominal);
    for (int pixels = nominal - 1; !fit.fits && pixels >= room.minPixels && room.minPixels > 0;
         --pixels) {
        fit = FitAtSize(room, text, pixels);
    }
    return fit;
}

std::string MakeTemplate() {
    // The message with the empty msgid is gettext's header, and its msgstr holds the fields about
    // the file. INTEGER and EXPRESSION are filled in for each language, since the number of plural
    // forms depends on it. The three screens named in the comment have to agree with kRoomScreens,
    // whose sizes RoomsText prints.
    std::string out =
        "# The English texts of Partivo, for translators.\n"
        "# Made by partivo-pot from shell/Texts.cpp: run scripts/update-po after changing a text.\n"
        "# Each text's comments say where it is shown and how much room it has there,\n"
        "# at 1024 x 768, 800 x 600 and 640 x 480 (the smallest screen of each size class).\n"
        "#\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: Partivo\\n\"\n"
        "\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n";
    for (const UiText& t : UiTexts()) {
        out += "\n";
        for (const TextPlace& place : t.places) {
            // "#." marks a comment for the translator, which gettext's tools carry over into each
            // language's catalogue. Every place gets a line of its own, with its room when it has
            // one.
            std::string line = "#. " + std::string(place.where);
            if (place.room != nullptr) line += "; " + RoomsText(place);
            // Asking one screen class is enough: the rooms that set a smallest size here come from
            // Legend, which uses the same constant for all layouts.
            if (const int smallest = RoomAt(place, 0).minPixels; smallest > 0) {
                line +=
                    "; a longer text is drawn smaller, down to " + std::to_string(smallest) + " px";
            }
            out += line + ".\n";
        }
        if (!t.note.empty()) out += "#. " + std::string(t.note) + "\n";
        out += "#: " + std::string(t.source) + "\n";
        // The flag lets msgfmt check that a translation has the same directives as the English
        // text. It goes by any percent sign, so a sign meant as such has to be written %% in the
        // msgid.
        if (t.msgid.find('%') != std::string_view::npos) out += "#, c-format\n";
        // PO wants msgctxt before msgid. It is written only when there is a context, as an empty
        // msgctxt is not the same to gettext as none.
        if (!t.context.empty()) out += PoString("msgctxt", t.context);
        out += PoString("msgid", t.msgid);
        if (t.plural.empty()) {
            out += "msgstr \"\"\n";
        } else {
            out += PoString("msgid_plural", t.plural);
            // Two empty forms, the usual start in a template; a language with more or fewer forms
            // gets its own number of them in its catalogue.
            out += "msgstr[0] \"\"\nmsgstr[1] \"\"\n";
        }
    }
    return out;
}

}  // namespace partivo
