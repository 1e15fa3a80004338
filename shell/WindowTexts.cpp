/*
 * Keeps the English wording of the window's controls in one table and turns a row of it into what
 * the user gets to see. ControlTexts hands out the table untranslated; Shown takes one row,
 * translates the fields that are filled in and adds the key presses to the tip. Because
 * translation happens in Shown and not in the table, a change of language needs Shown to be called
 * again for each control, while the table stays as it is. WithoutAccessKey works apart from both,
 * on a finished caption whose ampersand marks should not be displayed.
 */
#include "shell/WindowTexts.h"

#include "i18n/Catalogue.h"
#include "graphs/GraphTexts.h"

namespace partivo {

namespace {

// Wordings used more than once are named here, so that the rows sharing one also share a single
// source text for translation. Changing a letter changes the text that is looked up, so the
// catalogues have to follow.
constexpr std::string_view kLook = "Shaded balls or flat circles";
constexpr std::string_view kRaise = "Raise temperature";
constexpr std::string_view kLower = "Lower temperature";
constexpr std::string_view kTemperature = "Increase/decrease temperature";
constexpr std::string_view kDragCrystal =
    "Press left mouse button and drag cursor across the displayed crystal structure.";

}  // namespace

// The rows hold source texts, not display texts: pass a row through Shown before putting it on a
// control.
std::span<const ControlText> ControlTexts() {
    using enum KeyAction;
    // Static because the function returns a span, which only points at the rows: an ordinary local
    // array would be gone by the time the caller read it. Fields are filled by position, so {}
    // marks one that is left out before a later one.
    static constexpr ControlText kTexts[] = {
        // Title bar and navigation bar.
        {"Izgled3DGumb", "3D", {}, kLook, kLook, Look},
        {"OProgramuGumb", {}, "About", "The program, its keys and its language", "About"},
        {"BitBtn1", "Exit"},
        {"Label3", "Chapter:"},
        {"SekvencaCombo", {}, "Chapter"},
        {"NazajGumb", "Back", {}, {}, "Back", Back},
        {"NaprejGumb", "Forward", {}, {}, "Forward", Forward},
        // The panels' headers and the description.
        {"OpisLabelP", " Description:"},
        {"OpisMemo", {}, "Description"},
        {"NavodiloLabelP", " Instruction:"},
        {"GrafGumb", graph_text::kGraphButton, {}, {}, "Show or hide the graph", Graph},
        {"PocistiGumb", graph_text::kClearButton},
        // On the display: chapter 1's classes, chapter 8's lattices.
        {"SnoviGumb", "SUBSTANCES"},
        {"TekocineGumb", "FLUIDS"},
        {"TrdnineGumb", "SOLIDS"},
        {"KapljevineGumb", "LIQUIDS"},
        {"PliniGumb", "GASES"},
        {"KMNaslovPanel", "Cubic Crystal Structures"},
        {"EKMGumb", {}, "Simple cubic", {}, "Simple cubic", Choose, 0},
        {"PrCKMGumb", {}, "Body-centred cubic", {}, "Body-centred cubic", Choose, 1},
        {"PlCKMGumb", {}, "Face-centred cubic", {}, "Face-centred cubic", Choose, 2},
        // The instruction pages.
        {"LabelS1L1",
         "Press the buttons above with the mouse to read a detailed description of each class of "
         "substances."},
        {"LabelS2L1", "Press left mouse button and drag cursor across the displayed molecule."},
        {"MoleculeGroup", {}, "Molecule"},
        {"VodaGumb", "Water", {}, {}, "Water", Choose, 0},
        {"MetanGumb", "Methane", {}, {}, "Methane", Choose, 1},
        {"EtanGumb", "Ethane", {}, {}, "Ethane", Choose, 2},
        {"BenzenGumb", "Benzene", {}, {}, "Benzene", Choose, 3},
        {"LegendaMolImage", {}, "Legend"},
        {"LabelS3L1", "Change temperature to observe the motion of molecules and dust particles."},
        {"LabelS3L2", kTemperature},
        {"LabelS4L1", "Change temperature to observe the motion of molecules."},
        {"LabelS4L2", kTemperature},
        {"LabelS5L1", "Change temperature and volume to observe the simulation."},
        {"LabelS5L2", kTemperature},
        {"LabelS5L3", "Volume:"},
        {"TlakVolumenSB", {}, "Volume", {}, "Volume: where the piston stands (arrow keys)"},
        {"TlakTlakImage", {}, "Manometer"},
        {"LabelS6L1",
         "Change temperature to observe how fast the gases mix."},
        {"LabelS6L2", kTemperature},
        // Its caption says what a press does now (World::BarrierCaption).
        {"DifuzijaStenaGumb", {}, {}, {}, "Remove or restore the barrier", Barrier},
        {"LabelS7L1",
         "Change temperature and gravity acceleration to observe the changes between states of "
         "matter."},
        {"LabelS7L2", "Acceleration due to gravity"},
        {"GravitacijaSpin", {}, "Acceleration due to gravity", "A whole number from 0 to 10"},
        {"LabelS7L3", kTemperature},
        {"Up", {}, kRaise, {}, kRaise, TemperatureUp},
        {"Down", {}, kLower, {}, kLower, TemperatureDown},
        {"LabelS8L1", "Press one of the buttons above to examine a cubic crystal structure in detail."},
        {"LabelS9L1", kDragCrystal},
        {"LegendaNaClImage", {}, "Legend"},
        {"LabelS10L1", kDragCrystal},
        {"NazajGumbKS", "Back to the crystal structure"},
        // The substance dialog.
        {"SnoviDialog", {}, "Substance Classification"},
        {"SnoviOKGumb", "Close"},
        // The About box.
        {"OProgramuDialog", {}, "About"},
        {"LabelPurpose",
         "An interactive teaching program about molecules, atoms, crystals and the states of "
         "matter.\nFree software under the GNU GPL, version 3 or later."},
        {"LabelKeys", "Keys"},
        {"LabelLanguage", "&Language:"},
        {"LanguageCombo", {}, "Language"},
        {"OKButton", "&OK"},
        // The question before the program ends; a page cannot close itself
        // and says what it does instead.
        {"ExitText", "Do you want to exit?"},
        {"ExitNote", "A page cannot close itself: Partivo goes back to the first chapter."},
        {"ExitYes", "&Yes"},
        {"ExitNo", "&No"},
    };
    return kTexts;
}

// Fields left empty in the row stay empty in the result and are never looked up. The result owns
// its strings, so it outlives the row and keeps its wording if the language changes later.
ShownTexts Shown(const ControlText& text) {
    ShownTexts shown;
    if (!text.caption.empty()) shown.caption = std::string(Translate(text.caption));
    if (!text.name.empty()) shown.name = std::string(Translate(text.name));
    if (!text.description.empty()) shown.description = std::string(Translate(text.description));
    if (!text.tip.empty()) {
        std::span<const KeyPress> keys = KeysOf(text.keys);
        // Several controls can share one action and differ only in which of its keys they answer
        // to. EtanGumb has choice 2, so subspan(2, 1) leaves just the third key press for its tip.
        // The choice must be below the number of keys, as subspan does not check it; a negative
        // choice keeps them all.
        if (text.choice >= 0) keys = keys.subspan(static_cast<std::size_t>(text.choice), 1);
        // WithKeys receives the untranslated tip, unlike the branch without keys, which translates
        // it here.
        shown.tip = keys.empty() ? std::string(Translate(text.tip)) : WithKeys(text.tip, keys);
    }
    return shown;
}

// Drops each marking ampersand and keeps the letter after it: "&OK" becomes "OK", and a doubled
// "&&" becomes a single "&". Going byte by byte does not harm UTF-8, where no multi-byte character
// contains the byte of an ampersand.
std::string WithoutAccessKey(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after the ampersand is copied without being examined, which is what lets
        // "&&" yield one. The bounds test keeps an ampersand at the very end as it is and prevents
        // a read past the text.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace partivo
