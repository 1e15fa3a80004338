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

// The instruction header by its object name: the parent the graph's buttons
// name in the control table, lined up from its right end.
inline constexpr std::string_view kInstructionHeaderName = "NavodiloLabelP";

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

// A box by what it is: Box& Role() and const Box& Role() const.
#define PARTIVO_BOX(role, member)                        \
    constexpr Box& role() { return member; }             \
    constexpr const Box& role() const { return member; }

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

    // The boxes the layout's code works out from the client area, by what
    // they are: the code names these, and a control's name stays with its
    // member above and its row in the control table. The title bar:
    PARTIVO_BOX(TitleBar, NaslovPanel)
    PARTIVO_BOX(LookButton, Izgled3DGumb)
    PARTIVO_BOX(AboutButton, OProgramuGumb)
    // the navigation bar,
    PARTIVO_BOX(NavigationBar, NavigatorPanel)
    PARTIVO_BOX(BackButton, NazajGumb)
    PARTIVO_BOX(ForwardButton, NaprejGumb)
    PARTIVO_BOX(ExitButton, BitBtn1)
    PARTIVO_BOX(ChapterLabel, Label3)
    PARTIVO_BOX(ChapterList, SekvencaCombo)
    // the description area,
    PARTIVO_BOX(DescriptionPanel, OpisPanel)
    PARTIVO_BOX(DescriptionHeader, OpisLabelP)
    PARTIVO_BOX(DescriptionText, OpisMemo)
    // the display, chapter 1's substance buttons and the lattice panel on it,
    PARTIVO_BOX(DisplayPanel, PrikazPanel)
    PARTIVO_BOX(DisplayPages, PrikazNotebook)
    PARTIVO_BOX(Display, PrikazImage)
    PARTIVO_BOX(SubstancesButton, SnoviGumb)
    PARTIVO_BOX(FluidsButton, TekocineGumb)
    PARTIVO_BOX(SolidsButton, TrdnineGumb)
    PARTIVO_BOX(LiquidsButton, KapljevineGumb)
    PARTIVO_BOX(GasesButton, PliniGumb)
    PARTIVO_BOX(LatticePanel, KMPanel)
    PARTIVO_BOX(LatticeTitle, KMNaslovPanel)
    PARTIVO_BOX(SimpleCubicButton, EKMGumb)
    PARTIVO_BOX(BodyCentredButton, PrCKMGumb)
    PARTIVO_BOX(FaceCentredButton, PlCKMGumb)
    // the instruction area and the legends on its pages.
    PARTIVO_BOX(InstructionPanel, NalogaPanel)
    PARTIVO_BOX(InstructionHeader, NavodiloLabelP)
    PARTIVO_BOX(DescriptionButton, OpisGumb)
    PARTIVO_BOX(InstructionPages, NalogaNotebook)
    PARTIVO_BOX(MoleculeLegend, LegendaMolImage)
    PARTIVO_BOX(NaClLegend, LegendaNaClImage)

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

#undef PARTIVO_BOX

}  // namespace partivo
