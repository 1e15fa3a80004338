// Every English text the program shows, with where and in how much room:
// the controls' texts from the control table (layout/Controls), and the texts
// the core draws or says and the windows' messages from the list below.
#include "text/Texts.h"

#include <algorithm>

#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "layout/AboutPlace.h"
#include "text/KeyHelp.h"
#include "layout/Controls.h"
#include "layout/Fonts.h"
#include "base/Speed.h"
#include "graphs/GraphTexts.h"
#include "text/Translation.h"
#include "text/DataTexts.h"

namespace partivo {

namespace {

// What a control keeps for itself around its text, in pixels over both sides.
constexpr int kPushButtonInset = 2;  // the button's frame
constexpr int kIconSpacing = 4;      // between a button's picture and its text
constexpr int kComboInset = 25;      // the frame and the drop-down arrow
constexpr int kPanelInset = 2;       // a panel's raised bevel
constexpr int kGap = 2;              // air before the control that ends the room

// A room for a single line. The fields after the fit keep their defaults, so a text that the core
// draws or that may shrink needs them set, as Legend does.
TextRoom Line(int width, int height, const FontStyle& font) {
    return {width, height, font, Fit::Line};
}

// The object name of the control of this role: where a text is shown.
std::string_view NameOf(Role role) { return RowOf(role).control; }

// A control's box in this layout; a dialog's control keeps its place.
Box BoxIn(const ControlRow& row, const WindowLayout& l) {
    // The box of a main window control is a member of the layout, reached through a pointer to
    // member. Without one, the row's own third place is used, which does not depend on the layout.
    return row.box != nullptr ? l.*row.box : row.at[2].box;
}

// Turns the row's rule into the pixels its text may take in this layout. Each rule starts from the
// control's box and takes off what the control needs for itself, so a change to the layout changes
// the rooms without a change here.
TextRoom RowRoom(const ControlRow& row, const WindowLayout& l) {
    const Box b = BoxIn(row, l);
    const FontStyle font = FontOf(row, l);
    switch (row.room) {
        case Room::Free:
            return {};
        case Room::Line:
            return Line(b.width, b.height, font);
        case Room::Button:
            // A button 100 wide with a 16-pixel picture leaves 100 - 2 - (16 + 4) = 78 for the
            // text, and 98 without a picture.
            return Line(b.width - kPushButtonInset - (row.icon > 0 ? row.icon + kIconSpacing : 0),
                        b.height, font);
        case Room::Wrapped:
            return {b.width, b.height, font, Fit::Wrapped};
        case Room::Header:
            return Line(b.width - kPanelInset, b.height, font);
        case Room::Clipped:
            // Clipped and not Line: a longer text is cut off at the arrow, and the template words
            // the room as a limit instead of a size.
            return {b.width - kComboInset, b.height, font, Fit::Clipped};
        case Room::ToFirstChild: {
            // The caption runs from the frame to the first control on the panel.
            int end = b.width;
            // Looks for the leftmost control on this panel. With controls at 120 and 200 on a
            // panel 300 wide, the caption ends before 120; with none, it has the whole width. The
            // controls' places are compared with the panel's width, so they must be counted from
            // the panel's left edge.
            for (const ControlRow& child : ControlTable()) {
                if (child.parent == row.control && child.box != nullptr) {
                    end = std::min(end, (l.*child.box).left);
                }
            }
            // The frame is taken off once across, as the right end is already a control's edge,
            // but twice down, for the top and the bottom.
            return Line(end - kFrame - kGap, b.height - 2 * kFrame, font);
        }
        case Room::AfterSibling: {
            // Right-aligned: the text has what is right of the control before it.
            int start = 0;
            for (const ControlRow& sibling : ControlTable()) {
                // Controls without a place in the layout cannot limit the text, and the row itself
                // is left out because it stands in the same table.
                if (sibling.parent != row.parent || sibling.box == nullptr || &sibling == &row) continue;
                const Box& s = l.*sibling.box;
                // Only controls that begin further left count, and of those the one that reaches
                // furthest right. For a text at 200, 100 wide, after a control at 50 that is 80
                // wide, start is 130 and the room 200 + 100 - 130 - 2 = 168.
                if (s.left < b.left) start = std::max(start, s.left + s.width);
            }
            return Line(b.left + b.width - start - kGap, b.height, font);
        }
        case Room::Custom:
            // A row with the Custom rule must bring its own function; it is called without a
            // check.
            return row.rule(l);
    }
    return {};
}

// The core draws the legend names, 40 pixels into the legend image.
TextRoom Legend(const Box& image, const FontStyle& font) {
    // An image 200 wide leaves 200 - 40 - 1 = 159. The last two values say that the core draws the
    // text, so it is measured the core's way, and how small FitText may make it before giving up.
    return {image.width - 40 - 1, 30, font, Fit::Line, true, kMinLegendPixels};
}
// Has the signature a TextPlace expects, as do the functions below: the layout comes in, the room
// goes out, and it is worked out anew for each screen.
TextRoom MoleculeLegend(const WindowLayout& l) {
    return Legend(l.MoleculeLegend(), l.NalogaNotebookFont);
}
TextRoom NaClLegend(const WindowLayout& l) { return Legend(l.NaClLegend(), l.NalogaNotebookFont); }

// --- rooms in the dialogs, which keep their size on every screen -------------

TextRoom SubstanceHeader(const WindowLayout&) {
    // From the panel's bevel to the "Close" button.
    const ControlRow& panel = RowOf(DialogPart::SubstanceHeader);
    // Only the left side of the bevel is taken off, hence half the inset: with the button at 400
    // the room is 400 - 1 - 2 = 397.
    return Line(RowOf(DialogPart::SubstanceClose).at[2].box.left - kPanelInset / 2 - kGap, panel.at[2].box.height,
                *panel.font);
}
// The layout parameter is there for the signature alone; the size comes from the dialog's row.
TextRoom AboutVersion(const WindowLayout&) {
    const ControlRow& label = RowOf(DialogPart::AboutVersion);
    return Line(label.at[2].box.width, label.at[2].box.height, *label.font);
}
TextRoom AboutSupport(const WindowLayout&) { return Line(135, 17, fonts::kAboutText); }
// Without a mail address the caption takes the address's room too, in two lines.
TextRoom AboutSupportAlone(const WindowLayout&) {
    // Twice the 17 pixels of the one-line caption above, and wrapped, so a translation may run on
    // into the second line.
    return {355, 34, fonts::kAboutText, Fit::Wrapped};
}
// What the keys of a line of the About box's list do, beside them, in the
// first column and in the second.
TextRoom AboutKeysWhat(const WindowLayout&) {
    // The first line stands for its whole column, since the room does not depend on which of the
    // column's lines is asked for.
    const AboutKeyLinePlace p = AboutKeyLine(0);
    return Line(p.whatWidth, AboutKeysPlacement().lineHeight, fonts::kKeysWhat);
}
TextRoom AboutKeysWhatSecond(const WindowLayout&) {
    // Lines are counted from 0, so this index is the first line of the second column.
    const AboutKeyLinePlace p = AboutKeyLine(kAboutFirstColumnLines);
    return Line(p.whatWidth, AboutKeysPlacement().lineHeight, fonts::kKeysWhat);
}

constexpr std::string_view kGlobali = "base/Globali.h";
constexpr std::string_view kControls = "layout/Controls.cpp";
constexpr std::string_view kArtwork = "tools/assets/gen_assets.py";

constexpr std::string_view kTitleWhere = "Title bar: the chapter's title";
constexpr std::string_view kListWhere = "Chapter list of the navigation bar (an item)";
constexpr std::string_view kTitleNote = "The leading blank is drawn: keep it.";

// The list, one entry per English text (and context): a text shown in
// several places is one entry with all of them.
class TextList {
  public:
    // Adds a text, or just another place when the same English is already there under the same
    // context. The first call decides the entry's position, source and plural; a later one can
    // only add its place and supply a note that was still empty. The order of the calls in
    // BuildTexts therefore shows in the template.
    void Add(std::string_view msgid, std::string_view source, TextPlace place,
             std::string_view note = {}, std::string_view context = {},
             std::string_view plural = {}) {
        for (UiText& t : texts_) {
            // "x2" is added for the thermometer and again for the manometer, and ends up as one
            // entry with two places and the first call's note. The same word with another context
            // would get an entry of its own.
            if (t.msgid == msgid && t.context == context) {
                t.places.push_back(place);
                if (t.note.empty()) t.note = note;
                return;
            }
        }
        texts_.push_back({msgid, source, {place}, note, context, plural});
    }

    // A control's texts from its row, each with where it is shown.
    void AddControl(const ControlRow& row) {
        // Names, descriptions and tooltips are passed without room, as they are not drawn inside
        // the control.
        const auto add = [&](std::string_view msgid, std::string_view where, bool room,
                             std::string_view note = {}) {
            // A text without a "where" is left out as well, so a new caption in the control table
            // reaches the translators only once its place is described.
            if (msgid.empty() || where.empty()) return;
            TextPlace place{row.control, where};
            // Keeps a pointer into the control table instead of a finished size, so that RoomIn
            // can work the room out for whatever layout it is given.
            if (room && row.room != Room::Free) place.row = &row;
            Add(msgid, kControls, place, note);
        };
        // The row's note goes with its main caption alone; the other texts of the row are added
        // without one.
        add(row.caption, row.captionWhere, true, row.note);
        add(row.otherCaption, row.otherWhere, true);
        add(row.name, row.nameWhere, false);
        add(row.description, row.descriptionWhere, false);
        add(row.tip, row.tipWhere, false);
    }

    // Empties the list, so it has to be the last call on it.
    std::vector<UiText> Take() { return std::move(texts_); }

  private:
    std::vector<UiText> texts_;
};

// Collects the texts in the order the template lists them: title bar, main window, what the core
// draws, dialogs, messages, keys, screen reader sentences, pictures, packaging and data columns.
// Because Add keeps the first source and note of a repeated text, moving a block can change an
// entry's comments as well as its position.
std::vector<UiText> BuildTexts() {
    TextList t;
    const ControlRow& title = RowOf(Role::TitleBar);
    const ControlRow& list = RowOf(Role::ChapterList);
    // Each chapter title is shown twice, in the title bar and in the chapter list, and becomes one
    // entry with both places. The note goes with the first call. The rows are given instead of
    // room functions, so the rooms follow the two controls' own rules.
    const auto chapter = [&](int c, std::string_view note = kTitleNote) {
        t.Add(ChapterTitles[c], kGlobali, {title.control, kTitleWhere, nullptr, {}, &title}, note);
        t.Add(ChapterTitles[c], kGlobali, {list.control, kListWhere, nullptr, {}, &list});
    };

    // The title bar's captions.
    chapter(1);
    // This longer note has to be given here: once an entry has a note, Add does not replace it.
    chapter(
        2,
        "The leading blank is drawn. In the title bar a molecule's subtitle "
        "(\"- Water Molecule\"...) follows directly: keep the trailing blank that separates them.");
    // Entry 0 of the array is not read. The chapter title is passed as the text before this one,
    // since both share the title bar's room: a longer title leaves less for the subtitle, and the
    // template says so beside the size.
    for (int m = 1; m <= 4; ++m) {
        t.Add(MoleculeSubtitles[m], kGlobali,
              {title.control, "Title bar: follows chapter 2's title, for the molecule on show",
               nullptr, ChapterTitles[2], &title});
    }
    // Chapter 8 is included, although its title gives way to the subtitles below while a lattice
    // is shown.
    for (int c = 3; c <= 9; ++c) chapter(c);
    for (int lattice = 1; lattice <= 3; ++lattice) {
        // These stand in place of the chapter title instead of after it, so no text before them is
        // named and the whole title bar is theirs.
        t.Add(LatticeSubtitles[lattice], kGlobali,
              {title.control, "Title bar: chapter 8's title while a lattice is shown", nullptr, {},
               &title},
              kTitleNote);
    }

    // Every control of the main window, in the order of the window.
    for (const ControlRow& row : ControlTable()) {
        // The first of three passes over the control table. Dialog controls and messages are held
        // back for the passes further down, so that each group stays together in the template.
        if (row.kind != ControlKind::Message && !InDialog(row)) t.AddControl(row);
    }

    // Drawn by the core into the legends and the gauges.
    t.Add(LegendNameA[0], kGlobali,
          {NameOf(Role::MoleculeLegend), "Chapter 2: legend beside the red ball of the water molecule",
           MoleculeLegend});
    // MoleculeLegend without brackets is the function itself; it is called once for each screen
    // class when the room is needed.
    t.Add(LegendNameA[1], kGlobali,
          {NameOf(Role::MoleculeLegend), "Chapter 2: legend beside the fuchsia ball of the hydrocarbons",
           MoleculeLegend});
    t.Add(LegendNameB[0], kGlobali,
          {NameOf(Role::MoleculeLegend), "Chapter 2: legend beside the small blue ball", MoleculeLegend});
    t.Add(LegendNameA[2], kGlobali,
          {NameOf(Role::NaClLegend), "Chapter 9: legend beside the large fuchsia ball", NaClLegend});
    t.Add(LegendNameB[2], kGlobali,
          {NameOf(Role::NaClLegend), "Chapter 9: legend beside the small red ball", NaClLegend});
    // Placed by name only, with neither a row nor a room function, so the template gives no size
    // and the note has to ask for a short text.
    t.Add("x2", "simulation/Merila.cpp",
          {"TermometerImage", "Chapters 3 to 7: drawn under the thermometer when its scale is doubled"},
          "Read as \"times two\"; keep it as short.");
    t.Add("x2", "simulation/Merila.cpp",
          {NameOf(Role::Manometer), "Chapter 5: drawn on the manometer when its scale is doubled"});

    // The graphs of chapters 3 to 7, drawn by the core on the graph's picture,
    // which writes a title too wide for it smaller; and the sentences a screen
    // reader says about it.
    using namespace graph_text;
    // The source named for the translators is the header that holds these constants. Using the
    // constants here, and not copies of the sentences, keeps the list and the graphs from drifting
    // apart.
    constexpr std::string_view kGraphs = "graphs/GraphTexts.h";
    const auto drawn = [&](std::string_view msgid, std::string_view where,
                           std::string_view note = {}) {
        // No room is given, because the graph fits its texts itself. For the drawn ones the size
        // is told in the note instead, by the two constants below.
        t.Add(msgid, kGraphs, {"GrafImage", where}, note);
    };
    // Written by hand, not worked out from the layout: a change to how the graph sizes its texts
    // has to be repeated in these two.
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
    // The note tells what each directive stands for, as a translator sees the sentence without the
    // values that go into it.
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
    // Four directives without numbers: the values are filled in by position, so the note lists
    // them in exactly that order.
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
    // The two trends filled in here are the separate entries that follow, so a translation of
    // those has to read well inside this sentence.
    drawn(kAggregationSentence, "Screen reader: what the graph of chapter 7 shows now",
          "%s are, in order: the temperature with its unit (\"300 K\"), its trend (rising, falling or steady), the share "
          "in per cent and its trend.");
    drawn(kRising, "Screen reader, chapter 7: a temperature or a share going up", kTrend);
    drawn(kFalling, "Screen reader, chapter 7: a temperature or a share going down", kTrend);
    drawn(kSteady, "Screen reader, chapter 7: a temperature or a share staying", kTrend);


    // The dialogs: their controls, the substance classes' headers, what the
    // About box shows of the build.
    for (const ControlRow& row : ControlTable()) {
        // The second pass, now for the controls that stand in a dialog.
        if (InDialog(row)) t.AddControl(row);
    }
    for (std::string_view caption : SubstanceCaptions) {
        t.Add(caption, kGlobali,
              {RowOf(DialogPart::SubstanceHeader).control, "Substance dialog: header above the class's description",
               SubstanceHeader},
              kTitleNote);
    }
    t.Add("version %s", "text/About.cpp",
          {RowOf(DialogPart::AboutVersion).control, "About box: the version, under the program's name", AboutVersion},
          "%s is the version number.");
    // The same literal as in MakeAboutContent. The English text is the key to its translation, so
    // a change of one character there has to be made here too.
    t.Add("Questions and support:", "text/About.cpp",
          {RowOf(DialogPart::AboutSupport).control, "About box: before the support mail address", AboutSupport});
    t.Add("For questions and help, ask whoever looks after Partivo on this computer.",
          "text/About.cpp",
          {RowOf(DialogPart::AboutSupport).control,
           "About box: in place of the support mail address where the build sets none",
           AboutSupportAlone});
    // The ampersand marks the access key. It belongs to the msgid, while WithoutAccessKeys drops
    // it when a text is measured.
    t.Add("&OK", kControls, {"ShowError", "Error box: its only button"});

    // The About box's list of keys: what each line's keys do.
    for (const KeyHelpText& line : KeyHelpTexts()) {
        // A line that borrows a control's tooltip has the same English as that control, which is
        // already in the list. It then adds this place to the existing entry, and the tooltip is
        // translated once for both. The column decides which of the two rooms applies.
        t.Add(line.what, "text/KeyHelp.cpp",
              {line.label, line.where,
               line.line < kAboutFirstColumnLines ? AboutKeysWhat : AboutKeysWhatSecond});
    }

    // Messages.
    for (const ControlRow& row : ControlTable()) {
        // The last pass over the table, for the rows the first one held back as messages.
        if (row.kind == ControlKind::Message) t.AddControl(row);
    }
    // This and the two other "Cannot open file" texts below repeat the literals in
    // ReadDescriptionFile, which looks up its translations by them. They have to stay the same to
    // the letter.
    t.Add("Cannot open file %s", "text/Description.cpp",
          {"ShowError", "Error box when a description text cannot be read"},
          "%s is the file's full path.");
    t.Add("Some of Partivo's files are missing or damaged. It goes on without them, but what "
          "they hold is not shown as it should be:",
          "desktop/DataCheck.cpp",
          {"ShowError", "Error box at start when pictures, fonts or texts are missing or damaged"},
          "A list of the files follows, one a line, each with what is wrong with it (in English).");
    t.Add("Cannot open file %s: it is not a text file", "text/Description.cpp",
          {"ShowError", "Error box when a description's name is a folder, a device or a pipe"},
          "%s is the file's full path.");
    // The 1 MB is written out in the sentence and does not follow kMaxDescriptionBytes: change
    // that limit and this text, its twin in Description.cpp and the translations have to change as
    // well.
    t.Add("Cannot open file %s: it is larger than 1 MB, far more than a description",
          "text/Description.cpp",
          {"ShowError", "Error box when a description file is too large to show"},
          "%s is the file's full path; a description is a few pages of text.");
    t.Add("Cannot save file %s", "desktop/Osnokno.cpp",
          {"ShowError", "Error box when the recorded readings cannot be written to the file chosen"},
          "%s is the file's full path.");
    // A shared constant, so this message cannot differ from the one shown.
    t.Add(kLanguageProblems, "text/Translation.cpp",
          {"ShowError", "Error box when another language is chosen and its catalogue has faults; "
                        "the faults follow it, in English"});

    // The keys, in tooltips and in the About box's list.
    // The clock: the Pause button's name while paused, the speed list's
    // items, what a screen reader hears first while paused, and why the page
    // starts paused under reduced motion.
    t.Add("Play", kControls,
          {NameOf(Role::PauseButton), "Chapters 3 to 7: name and tooltip of the Pause button while the experiment "
                        "is paused"});
    // The cast needs the speeds to be numbered from 0 without gaps, up to kSpeedCount - 1.
    for (int speed = 0; speed < kSpeedCount; ++speed) {
        t.Add(SpeedLabel(static_cast<Speed>(speed)), "base/Speed.cpp",
              {NameOf(Role::SpeedList), "Chapters 3 to 7: an item of the speed list, steps a second against "
                               "the usual"},
              "Usually kept as it is.");
    }
    // Kept as a sentence of its own, with its full stop, because other sentences about the display
    // follow it.
    t.Add("Paused.", kControls,
          {NameOf(Role::Display), "Chapters 3 to 7: what a screen reader hears first of the display while "
                          "the experiment is paused"});
    t.Add("Paused: the system asks for less motion. Play starts the experiment.", kControls,
          {"PavzaRazlog", "The page, chapters 3 to 7: on the display when the browser asks for "
                          "reduced motion, until Play"});
    // The numbers let a translation put the keys before the tooltip's text; without them the order
    // would be fixed.
    t.Add("%1$s (%2$s)", "input/Keys.cpp",
          {"ToolTip", "A control's tooltip: %1$s says what it does, %2$s its keys"},
          "Keep both directives.");
    // Names of keys that are words. The context "key" makes them entries of their own, so that
    // "Space" or "Tab" can be translated differently where the same word means something else. A
    // lookup with FindUiText has to pass that context too.
    for (std::string_view key : {"Page Up", "Page Down", "Tab", "Shift+Tab", "Esc", "Space"}) {
        t.Add(key, "input/Keys.cpp",
              {"LabelKeys1", "A key's name, in tooltips and in the About box's list of keys"},
              "Name it as the keyboards in your language label it. In the About box the keys "
              "of one line share 110 px in bold 12 px (Space, with P: 84 px).",
              "key");
    }

    // What a screen reader says the display shows.
    const auto says = [&](std::string_view msgid, std::string_view where, std::string_view note = {},
                          std::string_view plural = {}, std::string_view context = {}) {
        // Note the order: `says` takes the plural before the context, while Add takes the context
        // before the plural. Both are plain strings, so the compiler would not notice them
        // swapped.
        t.Add(msgid, "access/Describe.cpp", {NameOf(Role::Display), where}, note, context, plural);
    };
    constexpr std::string_view kGauge = "%s is a whole number, %% the percent sign.";
    // %2$s appears twice, which works only with numbered directives: one value serves both places.
    says("A tree of the classes of substances: %1$s divide into %2$s and %3$s, and %2$s into %4$s and "
         "%5$s. Each class is a button that opens its description.",
         "Chapter 1: the tree of classes on the display",
         "%1$s to %5$s are the class buttons' captions: SUBSTANCES, FLUIDS, SOLIDS, LIQUIDS, GASES.");
    says("Three buttons for the cubic crystal structures: simple, body-centred and face-centred. "
         "Each shows a model to turn.",
         "Chapter 8: the three lattice buttons on the display");
    // The sentence is filled in as a format, so its own percent sign is written double; a
    // translation has to keep it double.
    says("The thermometer stands at %s %% of its scale.", "Chapters 3 to 7: the thermometer's reading",
         kGauge);
    says("The thermometer is beyond its scale and shows x2.",
         "Chapters 3 to 7: the thermometer above full scale");
    says("The manometer stands at %s %% of its scale.", "Chapter 5: the manometer's reading", kGauge);
    says("The manometer is beyond its scale and shows x2.", "Chapter 5: the manometer above full scale");
    // The third of the manometer's sentences: within its scale, beyond it, and beyond twice the
    // scale, where the needle can show no more.
    says("The manometer shows x2 and its needle stands at the end: the pressure is more than twice "
         "its scale.",
         "Chapter 5: the manometer above twice its full scale, its needle held at MAX beside a red "
         "arrowhead");
    constexpr std::string_view kReading =
        "%s is a whole number; K (kelvin), m/s, kPa and nm² are SI units, the same in every "
        "language.";
    // The unit is part of the sentence and not a value filled in, so each translation repeats it.
    says("The temperature is %s K.", "Chapters 3 to 7: the temperature in kelvin", kReading);
    says("The molecules' mean speed is %s m/s.", "Chapters 3 and 4: the mean speed", kReading);
    says("The pressure is %s kPa; the vessel's area is %s nm².",
         "Chapter 5: the pressure and the area of the flat vessel", kReading);
    says("%s %% of the blue molecules are on the left.",
         "Chapter 6: the share of the blue molecules in the left half", kGauge);
    says("%s %% of the molecules are bound to a neighbour.",
         "Chapter 7: the share of the molecules bound to a neighbour", kGauge);
    // A text with a plural: the first string is for one, the last for several, and the empty
    // braces between them stand for the note. The template then asks for more than one form. The
    // singular is listed even though the chapter shows three grains, as PO entries are built on
    // it.
    says("%d large dust grain floats among small molecules in a closed vessel.",
         "Chapter 3: the experiment; %d is the number of grains (3)", {},
         "%d large dust grains float among small molecules in a closed vessel.");
    says("The fast molecules knock the heavy grains about, so that the grains wander slowly.",
         "Chapter 3: after the number of grains");
    says("%d molecule moves freely in a closed vessel.",
         "Chapter 4: the experiment; %d is the number of molecules (15)", {},
         "%d molecules move freely in a closed vessel.");
    says("%d molecule moves in a vessel closed by a piston on the right.",
         "Chapter 5: the experiment; %d is the number of molecules (15)", {},
         "%d molecules move in a vessel closed by a piston on the right.");
    says("The piston leaves %s %% of the full volume.", "Chapter 5: where the piston stands", kGauge);
    // Two counts cannot share one plural entry, since each may need a form of its own. The gases
    // are therefore entries apart, and their finished phrases are put in here: "Diffusion: 8 blue
    // molecules and 8 red molecules."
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
    // The shares named in this group describe for translators when each sentence is spoken. They
    // are plain text that nothing here compares with the rule, so a changed limit has to be
    // written here by hand.
    says("The barrier is removed; the two gases have begun to mix.",
         "Chapter 6: over the last second, more than 80 % of the blue molecules on the left");
    says("The barrier is removed; the two gases have mixed about halfway.",
         "Chapter 6: over the last second, 63 to 80 % of the blue molecules on the left");
    says("The barrier is removed; the two gases are well mixed.",
         "Chapter 6: over the last second, about half of the blue molecules on the left");
    // Singular and plural differ in more than the number: a single molecule has no other to
    // attract, so it just moves.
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
    // Covers what lies between the gas, below 30 %, and the sentences for molecules that are
    // mostly bound.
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
    // The place put in at the end is one of the nine phrases below, so a translation of the
    // sentence has to leave room for a phrase that already has its preposition.
    constexpr std::string_view kNearest = "%s is where it is, e.g. \"at the upper left\".";
    says("The nearest atom is a hydrogen atom, %s.", "Chapter 2: the atom nearest to the pupil",
         kNearest);
    says("The nearest atom is the oxygen atom, %s.", "Chapter 2, water: the atom nearest to the pupil",
         kNearest);
    says("The nearest atom is a carbon atom, %s.", "Chapter 2: the atom nearest to the pupil", kNearest);
    says("The nearest atom is %s.", "Chapter 8: the lattice's atom nearest to the pupil", kNearest);
    says("The nearest ion is a sodium ion, %s.", "Chapter 9: the ion nearest to the pupil", kNearest);
    says("The nearest ion is a chloride ion, %s.", "Chapter 9: the ion nearest to the pupil", kNearest);
    for (std::string_view place : {"at the upper left", "above the middle", "at the upper right",
                                   "left of the middle", "in the middle", "right of the middle",
                                   "at the lower left", "below the middle", "at the lower right"}) {
        // The two empty arguments are the note and the plural. The context "place" keeps a phrase
        // such as "in the middle" apart from the same words used in another role.
        says(place, "Chapters 2, 8 and 9: where the nearest atom is, seen from the pupil", {}, {},
             "place");
    }
    says("The balls are drawn as flat circles.", "Chapters 2 to 9: after the rest, in the flat look");
    for (std::string_view ball : {"Blue ball: %s.", "Red ball: %s.", "Fuchsia ball: %s."}) {
        // The name put in is itself a translated legend text, so the sentence is kept to a frame
        // around it that needs no agreement with the word.
        t.Add(ball, "access/Describe.cpp",
              {NameOf(Role::MoleculeLegend), "Chapters 2 and 9: a ball of the legend for a screen reader"},
              "%s is the legend's name for it: Oxygen, Hydrogen, Carbon, Chloride, Sodium.");
    }

    // Texts in the pictures, drawn by the artwork generator.
    t.Add("Molecules \u00b7 Atoms \u00b7 Crystals", kArtwork, {"splash.png",
           "Splash picture at start: under the program's name, bold 15 px, about 400 px"});
    // Texts in pictures have no control and no layout to take a room from. The font and the width
    // are therefore part of the description, and have to be changed by hand when the picture's
    // are.
    t.Add("An interactive look at the particles of matter", kArtwork, {"splash.png", "Splash picture at start: the last line, 10 px, about 400 px"});
    t.Add("PRESSURE", kArtwork, {"manometer.png",
                   "Chapter 5: on the manometer's face under the dial, bold 11 px, 90 px"});
    t.Add("MIN", kArtwork, {"manometer.png", "Chapter 5: the manometer's dial, left end, bold 9 px, 25 px"});
    t.Add("MAX", kArtwork, {"manometer.png", "Chapter 5: the manometer's dial, right end, bold 9 px, 25 px"});
    t.Add("WATER", kArtwork, {"formulas.png", "Chapter 2: caption under the formula of water, bold 10 px, 55 px"});
    t.Add("METHANE", kArtwork, {"formulas.png", "Chapter 2: caption under the formula of methane, bold 10 px, 63 px"});
    t.Add("ETHANE", kArtwork, {"formulas.png", "Chapter 2: caption under the formula of ethane, bold 10 px, 82 px"});
    t.Add("BENZENE", kArtwork, {"formulas.png", "Chapter 2: caption under the formula of benzene, bold 10 px, 78 px"});
    t.Add("SIMPLE CUBIC", kArtwork, {"formulas.png", "Chapter 8: caption under the simple cubic cell, bold 9 px, 146 px"});
    t.Add("BODY CENTRED CUBIC", kArtwork, {"formulas.png",
                   "Chapter 8: caption under the body-centred cubic cell, bold 9 px, 146 px"});
    t.Add("FACE CENTRED CUBIC", kArtwork, {"formulas.png",
                   "Chapter 8: caption under the face-centred cubic cell, bold 9 px, 149 px"});
    // Not merged with "SIMPLE CUBIC" above: texts are compared exactly, and a line break differs
    // from a blank. The width given holds for each of the two lines.
    t.Add("SIMPLE\nCUBIC", kArtwork, {"lattice-simple.png", "Chapter 8: lattice button, two lines, bold 10 px, 80 px each"});
    t.Add("BODY CENTRED\nCUBIC", kArtwork, {"lattice-body.png", "Chapter 8: lattice button, two lines, bold 10 px, 86 px each"});
    t.Add("FACE CENTRED\nCUBIC", kArtwork, {"lattice-face.png", "Chapter 8: lattice button, two lines, bold 10 px, 90 px each"});

    // Texts outside the program: the menu entry and the software centre's
    // page, translated into packaging/'s files when the package is built.
    constexpr std::string_view kLauncher = "packaging/org.partivo.Partivo.desktop.in";
    // The sources are the templates with the ending .in; the places below name the finished files,
    // without it.
    constexpr std::string_view kMetainfo = "packaging/org.partivo.Partivo.metainfo.xml.in";
    constexpr std::string_view kMenu = "org.partivo.Partivo.desktop";
    constexpr std::string_view kCentre = "org.partivo.Partivo.metainfo.xml";
    t.Add("Partivo", kLauncher, {kMenu, "Menu entry: the program's name"},
                 "A name: usually kept as it is.");
    t.Add("Molecules, atoms and crystals",
                 kLauncher,
                 {kMenu, "Menu entry: what the program is about, beside or under its name in some "
                          "menus"});
    t.Add("Explore molecules, atoms, crystals and the states of matter",
                 kLauncher,
                 {kMenu, "Menu entry: its tooltip"});
    // One entry for the whole list, so a translation may hold more or fewer words than the
    // English. In a desktop entry the semicolon ends each item, so the last one needs it as well.
    t.Add("molecule;atom;crystal;gas;pressure;diffusion;Brownian motion;states of "
                 "matter;chemistry;physics;",
                 kLauncher,
                 {kMenu, "Menu entry: the words a menu's search finds the program by"},
                 "Words or phrases, each followed by a semicolon (the last one too); as many as "
                 "help a pupil or teacher of the language find it, not only the English ones.");
    t.Add("See how molecules, atoms and crystals make up matter",
                 kMetainfo,
                 {kCentre, "Software centre: the line under the program's name"});
    // Adds one paragraph of the description. The pieces of each literal join into a single string
    // without line breaks, so the blank at the end of a piece is needed to keep two words apart.
    const auto paragraph = [&](std::string_view text, std::string_view which) {
        t.Add(text, kMetainfo,
                     {kCentre, which},
                     "Line breaks are up to the software centre.");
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
        // Here each search word is an entry by itself, unlike the menu's list above, which is
        // translated as one string.
        t.Add(word, kMetainfo,
                     {kCentre, "Software centre: a word its search finds the program by"});
    }
    for (std::string_view caption :
         {"Chapter 1: substances sorted into solids, liquids and gases",
          "Chapter 2: a methane molecule, turned with the mouse",
          "Chapter 5: a gas in a vessel with a piston, a thermometer and a manometer"}) {
        // The source is the build script that holds the captions, so these copies have to follow a
        // change made there.
        t.Add(caption, "packaging/Metainfo.cmake",
                     {kCentre, "Software centre: the caption of a screenshot (where the package "
                                "names a web site)"});
    }
    // The recorded data's columns: the header of the file the recording
    // writes, each name followed by its unit in brackets.
    {
        using namespace data_text;
        // The block keeps the column names to itself; the graphs' names are still in scope here,
        // so a name used in both would be ambiguous. If a control already shows the same word
        // without a context, the column joins that entry as a further place.
        const auto column = [&](std::string_view msgid, std::string_view where) {
            t.Add(msgid, "text/DataTexts.h", {"SaveDataFile", where},
                  "A column's name in a spreadsheet; its unit follows in brackets.");
        };
        column(kTime, "Recorded data: the column of the time, in seconds");
        column(kTemperature, "Recorded data: the column of the temperature, in kelvin");
        column(kPressure, "Recorded data, chapter 5: the column of the pressure, in kPa");
        // The unit is given to the translators in the description and left out of the msgid, so
        // that a change of unit leaves the translations valid.
        column(kVolume, "Recorded data, chapter 5: the column of the volume, in per cent of the vessel");
        column(kMeanSpeed, "Recorded data, chapters 3 and 4: the column of the molecules' mean speed, in m/s");
        column(kBlueLeft, "Recorded data, chapter 6: the column of the blue molecules' share on the left");
        column(kBound, "Recorded data, chapter 7: the column of the share of bound molecules");
    }

    return t.Take();
}

// Lays the window out for the smallest screen of a class, where a text has the least room.
WindowLayout RoomLayout(int screenClass) {
    const ScreenSize s = kRoomScreens[static_cast<std::size_t>(screenClass)];
    return LayoutForScreen(s.width, s.height);
}

}  // namespace

// The list is built at the first call and not changed afterwards, so references to it and the
// pointers FindUiText returns stay valid.
const std::vector<UiText>& UiTexts() {
    static const std::vector<UiText> texts = BuildTexts();
    return texts;
}

// Both the text and the context have to match exactly: "Tab" without its context "key" finds
// nothing unless such an entry exists too. The result is null when there is none, so check it
// before use.
const UiText* FindUiText(std::string_view msgid, std::string_view context) {
    for (const UiText& t : UiTexts()) {
        if (t.msgid == msgid && t.context == context) return &t;
    }
    return nullptr;
}

TextRoom RoomAt(const TextPlace& place, int screenClass) {
    // The three layouts are worked out once and kept, since the template asks for the rooms of
    // each place several times over.
    static const std::array<WindowLayout, 3> layouts = {RoomLayout(0), RoomLayout(1),
                                                        RoomLayout(2)};
    // The class must be 0, 1 or 2; the array is read without a check.
    return RoomIn(place, layouts[static_cast<std::size_t>(screenClass)]);
}

TextRoom RoomIn(const TextPlace& place, const WindowLayout& layout) {
    // A row goes before a room function when a place has both. With neither, the empty room means
    // that no size is known, not that the text has no space.
    if (place.row != nullptr) return RowRoom(*place.row, layout);
    return place.room == nullptr ? TextRoom{} : place.room(layout);
}

TextRoom SubstanceDescriptionRoom() {
    // The dialog's text area, less its frame, the text's margin of 4 and the cursor.
    const ControlRow& memo = RowOf(DialogPart::SubstanceText);
    const Box& b = memo.at[2].box;
    // Across, the frame takes 1 and the margin 4 on each side and the cursor 1 more; down, there
    // is no cursor to allow for. A box of 300 x 200 leaves 289 x 190.
    return {b.width - 2 - 8 - 1, b.height - 2 - 8, *memo.font, Fit::Wrapped};
}


}  // namespace partivo
