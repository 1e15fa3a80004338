// The boxes of every control of the main window, relative to its parent as
// the window toolkit places them (panels' children to the panel, page
// controls to their page, chapter 1's buttons and the lattice panel to the
// display image), and the fonts that change with the screen class. Which
// controls there are, and where they sit by design, is the control table's
// (layout/Controls); how they move with the window is layout/Layout's.
#pragma once

#include <string_view>

#include "layout/FontStyle.h"

namespace partivo {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int Bottom() const { return top + height; }
    friend bool operator==(Box, Box) = default;
};

inline constexpr int kFrame = 3;  // a lowered frame: bevel, border, bevel
inline constexpr int kTitleHeight = 37;
inline constexpr int kNavigatorHeight = 34;
inline constexpr int kNarrowTitleHeight = 64;  // two lines of the title in a narrow column
// The row of the readings' buttons under the description's text.
inline constexpr int kReadingsStripHeight = 30;
inline constexpr int kHeaderHeight = 28;       // " Description:", " Instruction:"
inline constexpr int kSmallHeaderHeight = 22;  // the same on the smallest screens
// Where the pointer is a finger (a touch screen), every control it can hit
// is at least this square, with this much room to its neighbours.
inline constexpr int kFingerTarget = 44;
inline constexpr int kFingerGap = 8;

// The controls the code of the layout, the texts and the front ends
// addresses, by what they are: each role and the member of its box. A
// control's name stays with its box below and its row in the control table
// (layout/Controls); the code says its role (`l.BackButton()`, `RowOf(
// Role::Display)`, a widget or an element found by its role).
#define PARTIVO_ROLES(X)                     \
    /* the title bar */                      \
    X(TitleBar, NaslovPanel)                 \
    X(LookButton, Izgled3DGumb)              \
    X(AboutButton, OProgramuGumb)            \
    /* the navigation bar */                 \
    X(NavigationBar, NavigatorPanel)         \
    X(BackButton, NazajGumb)                 \
    X(ForwardButton, NaprejGumb)             \
    X(ExitButton, BitBtn1)                   \
    X(ChapterLabel, Label3)                  \
    X(ChapterList, SekvencaCombo)            \
    /* the description area */               \
    X(DescriptionPanel, OpisPanel)           \
    X(DescriptionHeader, OpisLabelP)         \
    X(DescriptionText, OpisMemo)             \
    X(FullScreenButton, CelZaslonGumb)       \
    X(LargeDisplayButton, VelikPrikazGumb)   \
    X(HelpButton, PomocGumb)                 \
    X(ValuesButton, VrednostiGumb)           \
    X(RecordButton, SnemajGumb)              \
    X(SaveButton, ShraniGumb)                \
    /* the display and what lies on it */    \
    X(DisplayPanel, PrikazPanel)             \
    X(DisplayPages, PrikazNotebook)          \
    X(Display, PrikazImage)                  \
    X(SubstancesButton, SnoviGumb)           \
    X(FluidsButton, TekocineGumb)            \
    X(SolidsButton, TrdnineGumb)             \
    X(LiquidsButton, KapljevineGumb)         \
    X(GasesButton, PliniGumb)                \
    X(LatticePanel, KMPanel)                 \
    X(LatticeTitle, KMNaslovPanel)           \
    X(SimpleCubicButton, EKMGumb)            \
    X(BodyCentredButton, PrCKMGumb)          \
    X(FaceCentredButton, PlCKMGumb)          \
    /* the instruction area and its header */ \
    X(InstructionPanel, NalogaPanel)         \
    X(InstructionHeader, NavodiloLabelP)     \
    X(GraphButton, GrafGumb)                 \
    X(ClearButton, PocistiGumb)              \
    X(DescriptionButton, OpisGumb)           \
    X(RestartButton, ZnovaGumb)              \
    X(SpeedList, HitrostCombo)               \
    X(StepButton, KorakGumb)                 \
    X(PauseButton, PavzaGumb)                \
    X(InstructionPages, NalogaNotebook)      \
    /* what the pages show and hold */       \
    X(MoleculeLegend, LegendaMolImage)       \
    X(Manometer, TlakTlakImage)              \
    X(VolumeBar, TlakVolumenSB)              \
    X(BarrierButton, DifuzijaStenaGumb)      \
    X(GravityField, GravitacijaSpin)         \
    X(NaClLegend, LegendaNaClImage)

enum class Role {
#define PARTIVO_ROLE(role, member) role,
    PARTIVO_ROLES(PARTIVO_ROLE)
#undef PARTIVO_ROLE
};

struct WindowLayout {
    int clientWidth = 632;
    int clientHeight = 452;
    // The screen class the set-up laid the window out for (the design is the smallest).
    int screenClass = 2;
    bool smallScreen = true;
    // One column (a phone, a portrait tablet): the title, the display, the
    // instruction area, the navigation bar in two rows, the description last.
    bool narrow = false;
    // The large display (full screen, or the pupil's choice): the display
    // takes the room left of a column that holds the instruction area above
    // the description, magnified zoomTimes / zoomPer times (DisplayMetrics).
    bool large = false;
    int zoomTimes = 1;
    int zoomPer = 1;
    // Laid out for a finger: every target at least kFingerTarget square, the
    // bars and headers as tall as their buttons need.
    bool coarse = false;

    // Title bar.
    Box NaslovPanel, Izgled3DGumb, OProgramuGumb;
    // Navigation bar.
    Box NavigatorPanel, BitBtn1, Label3, SekvencaCombo, NazajGumb, NaprejGumb;
    // Description area.
    Box OpisPanel, OpisLabelP, OpisMemo;
    // At the right end of the description's header: the large display, full
    // screen and Help.
    Box VelikPrikazGumb, CelZaslonGumb, PomocGumb;
    // Display area; the image fills the page control, which fills the panel.
    Box PrikazPanel, PrikazNotebook, PrikazImage;
    Box SnoviGumb, TekocineGumb, TrdnineGumb, KapljevineGumb, PliniGumb;
    Box KMPanel, KMNaslovPanel, EKMGumb, PrCKMGumb, PlCKMGumb;
    // Instruction area. The graph's buttons sit at the right end of the
    // instruction header, "Clear" left of "Graph".
    Box NalogaPanel, NavodiloLabelP, NalogaNotebook;
    Box GrafGumb, PocistiGumb;
    // The readings' buttons under the description's text, in chapters 3 to 7.
    Box VrednostiGumb, SnemajGumb, ShraniGumb;
    // The description's fold on a narrow screen (no box elsewhere).
    Box OpisGumb;
    // For a finger: the gravity field's buttons, less and more, under the
    // field on its page (no box for a mouse, which has the field's arrows).
    Box GravityLess, GravityMore;
    // The clock, left of the graph's buttons: Restart, the speed choice,
    // Step and Pause / Play.
    Box ZnovaGumb, HitrostCombo, KorakGumb, PavzaGumb;
    // Pages 0..9 of the instruction page control.
    Box LabelS1L1;
    Box LabelS2L1, VodaGumb, MetanGumb, EtanGumb, BenzenGumb, LegendaMolPanel, LegendaMolImage;
    Box LabelS3L1, BevelS3B1, LabelS3L2, BrownTemSpin;
    Box LabelS4L1, BevelS4B1, LabelS4L2, OGMTemSpin;
    Box LabelS5L1, BevelS5B1, LabelS5L2, TlakTemSpin, LabelS5L3, TlakVolumenSB, TlakTlakImage;
    Box LabelS6L1, BevelS6B1, LabelS6L2, DifuzijaTemSpin, DifuzijaStenaGumb;
    Box LabelS7L1, BevelS7B1, LabelS7L2, GravitacijaSpin, BevelS7B2, LabelS7L3, TekocinaTemSpin;
    Box LabelS8L1;
    Box LabelS9L1, LegendaNaClPanel, LegendaNaClImage;
    Box LabelS10L1, NazajGumbKS;

    // Every box by its control's role: Box& Role() and const Box& Role() const.
#define PARTIVO_BOX(role, member)                        \
    constexpr Box& role() { return member; }             \
    constexpr const Box& role() const { return member; }
    PARTIVO_ROLES(PARTIVO_BOX)
#undef PARTIVO_BOX

    // Fonts the set-up changes.
    FontStyle WindowFont{"MS Sans Serif", 16};
    FontStyle NalogaNotebookFont{"MS Sans Serif", 16};
    FontStyle OpisLabelPFont{"MS Sans Serif", 16};
    FontStyle NavodiloLabelPFont{"MS Sans Serif", 16};

    int VolumeMaximum = 800;  // of the volume scroll bar; its minimum stays 300
    // Whether every instruction page holds its controls (a class chosen for
    // the client area always does; a class forced on too small an area may not).
    bool pagesFit = true;
};

// A role's name ("Display", "BackButton") and its box.
struct RoleBox {
    Role role;
    std::string_view name;
    Box WindowLayout::*box;
};
inline constexpr RoleBox kRoles[] = {
#define PARTIVO_ROLE(role, member) {Role::role, #role, &WindowLayout::member},
    PARTIVO_ROLES(PARTIVO_ROLE)
#undef PARTIVO_ROLE
};

// The heights of the bars and the readings' strip: for a finger, its
// target's height and room round it.
constexpr int TitleHeightOf(const WindowLayout& l) {
    // A narrow column's title beside a finger's buttons, or in a column
    // narrower than 400 pixels (a 400 % zoom), may take a third line.
    if (l.narrow) {
        return l.coarse || l.clientWidth < 400 ? kNarrowTitleHeight * 3 / 2 : kNarrowTitleHeight;
    }
    return l.coarse ? kFingerTarget + kFingerGap : kTitleHeight;
}
// A header's row where its buttons may take more than one (a finger's, a
// narrow column's): its caption stands in the first.
constexpr int HeaderRowOf(const WindowLayout& l) {
    if (l.coarse) return kFingerTarget + kFingerGap;
    return l.screenClass == 2 ? kSmallHeaderHeight : kHeaderHeight;
}
constexpr int HeaderButtonHeightOf(const WindowLayout& l) {
    return l.coarse ? kFingerTarget : HeaderRowOf(l) - 4;
}
constexpr int NavigatorHeightOf(const WindowLayout& l) {
    return l.coarse ? kFingerTarget + kFingerGap : kNavigatorHeight;
}
constexpr int ReadingsStripHeightOf(const WindowLayout& l) {
    return l.coarse ? kFingerTarget + kFingerGap : kReadingsStripHeight;
}

}  // namespace partivo
