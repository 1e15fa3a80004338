// The key table: what each key does with the focus on each kind of control
// in each view, which keys the focused control keeps for itself, and that
// the keys shown for an action are the keys that do it.
#include "input/Keys.h"

#include "layout/Controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace partivo {
namespace {

// The helpers fill KeyPress by position: the key, then Shift, Alt and Control. Reordering those
// members would silently change what the tables below press.
constexpr KeyPress Press(Key key) { return KeyPress{key}; }
constexpr KeyPress Shifted(Key key) { return KeyPress{key, true}; }
constexpr KeyPress WithAlt(Key key) { return KeyPress{key, false, true}; }
constexpr KeyPress WithControl(Key key) { return KeyPress{key, false, false, true}; }

// KeyCommand is filled by position too: the action, the choice, then the two drag distances. What
// a helper leaves out keeps its default, and the test compares those fields as well.
constexpr KeyCommand Do(KeyAction action) { return KeyCommand{action}; }
constexpr KeyCommand ChooseOne(int choice) { return KeyCommand{KeyAction::Choose, choice}; }
constexpr KeyCommand TurnBy(int x, int y) { return KeyCommand{KeyAction::Turn, 0, x, y}; }
// The default command stands for a key that does nothing here, either because the view does not
// offer the action or because the control keeps the key.
constexpr KeyCommand kNothing{};

// One key press in one view with one kind of control focused, and the command it must give. The
// name also becomes the test's name, so it may hold only letters and digits.
struct KeyCase {
    std::string name;
    // These three choose the view through DeriveChapterView. The tables vary the molecule only in
    // chapter 2 and the lattice only in chapter 8; elsewhere they stay at 1 and 0.
    int chapter, molecule, lattice;
    KeyPress press;
    FocusKind focus;
    KeyCommand want;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, GivesTheCommand) {
    const KeyCase& c = GetParam();
    const KeyCommand got =
        CommandForKey(c.press, c.focus, DeriveChapterView(c.chapter, c.molecule, c.lattice));
    // All four fields are compared, so a command with the right action but a stray choice or drag
    // still fails. Separate checks also show which field is wrong.
    EXPECT_EQ(got.action, c.want.action);
    EXPECT_EQ(got.choice, c.want.choice);
    EXPECT_EQ(got.dragX, c.want.dragX);
    EXPECT_EQ(got.dragY, c.want.dragY);
}

using F = FocusKind;
using K = Key;
using A = KeyAction;

// Page Up and Page Down lose to a bar, a list or a text that can use them, while Alt with an arrow
// wins over every focus tried here. At chapters 1 and 9 the outward keys give nothing. Each rule
// is tried with several kinds of focus, because the answer depends on the key, the focus and the
// view together.
INSTANTIATE_TEST_SUITE_P(
    Navigation, KeyTable,
    ::testing::Values(
        KeyCase{"PageDownGoesForward", 1, 1, 0, Press(K::PageDown), F::Button, Do(A::Forward)},
        KeyCase{"PageUpGoesBack", 5, 1, 0, Press(K::PageUp), F::None, Do(A::Back)},
        // The buttons are disabled at the ends; so are their keys.
        KeyCase{"NoBackFromChapterOne", 1, 1, 0, Press(K::PageUp), F::Button, kNothing},
        KeyCase{"NoForwardFromChapterNine", 9, 1, 0, Press(K::PageDown), F::Display, kNothing},
        KeyCase{"NoAltForwardFromChapterNine", 9, 1, 0, WithAlt(K::Right), F::None, kNothing},
        KeyCase{"AltRightGoesForward", 2, 1, 0, WithAlt(K::Right), F::Display, Do(A::Forward)},
        // Alt with an arrow navigates wherever the focus is, even where the
        // arrow alone is the control's.
        KeyCase{"AltLeftOnTheVolumeBar", 5, 1, 0, WithAlt(K::Left), F::ScrollBar, Do(A::Back)},
        KeyCase{"AltLeftInTheGravityField", 7, 1, 0, WithAlt(K::Left), F::TextField, Do(A::Back)},
        KeyCase{"AltRightOnTheList", 3, 1, 0, WithAlt(K::Right), F::List, Do(A::Forward)},
        // Page Up and Down move the bar, the list and the text that has the focus.
        KeyCase{"PageUpIsTheBars", 5, 1, 0, Press(K::PageUp), F::ScrollBar, kNothing},
        KeyCase{"PageDownIsTheLists", 5, 1, 0, Press(K::PageDown), F::List, kNothing},
        KeyCase{"PageDownScrollsTheText", 5, 1, 0, Press(K::PageDown), F::Text, kNothing},
        KeyCase{"PageUpInTheGravityField", 7, 1, 0, Press(K::PageUp), F::TextField, kNothing},
        KeyCase{"AltUpIsNothing", 4, 1, 0, WithAlt(K::Up), F::None, kNothing},
        KeyCase{"ControlLeavesItToTheToolkit", 4, 1, 0, WithControl(K::PageDown), F::None,
                kNothing}),
    [](const auto& info) { return info.param.name; });

// Temperature keys work in chapters 3 to 7 and the barrier key in chapter 6. A text field keeps
// whatever could be typed into it, so minus and the digits do nothing else there. Up and Down
// change the temperature only while the spin button has the focus; on another button the same
// arrow gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Experiments, KeyTable,
    ::testing::Values(
        KeyCase{"PlusWarmsTheBrownianGas", 3, 1, 0, Press(K::Plus), F::None, Do(A::TemperatureUp)},
        KeyCase{"MinusCools", 4, 1, 0, Press(K::Minus), F::Button, Do(A::TemperatureDown)},
        // "+" needs Shift on many keyboards.
        KeyCase{"ShiftPlus", 5, 1, 0, Shifted(K::Plus), F::ScrollBar, Do(A::TemperatureUp)},
        KeyCase{"PlusOnTheAggregationSpeedCap", 7, 1, 0, Press(K::Plus), F::Display,
                Do(A::TemperatureUp)},
        KeyCase{"GravityFieldTakesTheMinus", 7, 1, 0, Press(K::Minus), F::TextField, kNothing},
        KeyCase{"GravityFieldTakesTheDigits", 7, 1, 0, Press(K::Digit1), F::TextField, kNothing},
        KeyCase{"NoTemperatureWithoutExperiment", 2, 1, 0, Press(K::Plus), F::None, kNothing},
        KeyCase{"NoTemperatureInTheTree", 1, 1, 0, Press(K::Minus), F::Button, kNothing},
        KeyCase{"SpinArrowUpWarms", 6, 1, 0, Press(K::Up), F::SpinButton, Do(A::TemperatureUp)},
        KeyCase{"SpinArrowDownCools", 3, 1, 0, Press(K::Down), F::SpinButton,
                Do(A::TemperatureDown)},
        KeyCase{"SpinLeftIsNothing", 3, 1, 0, Press(K::Left), F::SpinButton, kNothing},
        KeyCase{"ArrowOnAButtonIsNotTheTemperature", 4, 1, 0, Press(K::Up), F::Button, kNothing},
        KeyCase{"VolumeBarKeepsItsArrows", 5, 1, 0, Press(K::Right), F::ScrollBar, kNothing},
        KeyCase{"BarrierInDiffusion", 6, 1, 0, Press(K::B), F::None, Do(A::Barrier)},
        KeyCase{"NoBarrierInPressure", 5, 1, 0, Press(K::B), F::None, kNothing},
        KeyCase{"NoTurnOverAnExperiment", 4, 1, 0, Press(K::Left), F::Display, kNothing}),
    [](const auto& info) { return info.param.name; });

// A digit is valid only as far as the view has choices: 4 picks a molecule in chapter 2 but
// nothing in chapter 8, which stops at 3. Arrows turn a model only when the display has the focus
// and a model is shown, so the chapter 8 overview, with lattice 0, ignores them. The step is given
// as a mouse drag in pixels, with y growing downward: Up gives a negative dragY. Shift swaps the
// step for the bigger one.
INSTANTIATE_TEST_SUITE_P(
    ModelsAndLook, KeyTable,
    ::testing::Values(
        KeyCase{"FourIsBenzene", 2, 1, 0, Press(K::Digit4), F::None, ChooseOne(4)},
        KeyCase{"OneIsWater", 2, 3, 0, Press(K::Digit1), F::Button, ChooseOne(1)},
        KeyCase{"ThreeIsFaceCentred", 8, 1, 0, Press(K::Digit3), F::Button, ChooseOne(3)},
        KeyCase{"AnotherLatticeFromALattice", 8, 1, 1, Press(K::Digit2), F::Display, ChooseOne(2)},
        KeyCase{"NoFourthLattice", 8, 1, 0, Press(K::Digit4), F::None, kNothing},
        KeyCase{"NoChoiceInNaCl", 9, 1, 0, Press(K::Digit1), F::None, kNothing},
        KeyCase{"NoChoiceInAnExperiment", 5, 1, 0, Press(K::Digit2), F::None, kNothing},
        KeyCase{"RightTurnsTheWater", 2, 1, 0, Press(K::Right), F::Display, TurnBy(kTurnPixels, 0)},
        KeyCase{"LeftTurnsBack", 2, 2, 0, Press(K::Left), F::Display, TurnBy(-kTurnPixels, 0)},
        KeyCase{"UpIsADragUpward", 9, 1, 0, Press(K::Up), F::Display, TurnBy(0, -kTurnPixels)},
        KeyCase{"ShiftDownIsTheBigStep", 8, 1, 2, Shifted(K::Down), F::Display,
                TurnBy(0, kBigTurnPixels)},
        KeyCase{"ShiftRightIsTheBigStep", 2, 4, 0, Shifted(K::Right), F::Display,
                TurnBy(kBigTurnPixels, 0)},
        KeyCase{"ArrowsTurnOnlyWithTheDisplayFocused", 2, 1, 0, Press(K::Right), F::Button,
                kNothing},
        KeyCase{"NoTurnInTheLatticeOverview", 8, 1, 0, Press(K::Right), F::Display, kNothing},
        KeyCase{"LookInAnExperiment", 4, 1, 0, Press(K::D), F::None, Do(A::Look)},
        KeyCase{"LookOverALattice", 8, 1, 2, Press(K::D), F::Display, Do(A::Look)},
        // Where the "3D" button is hidden its key does nothing either.
        KeyCase{"NoLookInTheTree", 1, 1, 0, Press(K::D), F::Button, kNothing},
        KeyCase{"NoLookInTheOverview", 8, 1, 0, Press(K::D), F::None, kNothing},
        KeyCase{"OtherKeysDoNothing", 2, 1, 0, Press(K::Other), F::Display, kNothing},
        KeyCase{"GraphInAnExperiment", 5, 1, 0, Press(K::G), F::Display, Do(A::Graph)},
        KeyCase{"NoGraphOverAModel", 2, 1, 0, Press(K::G), F::Display, kNothing},
        KeyCase{"GravityFieldTakesTheG", 7, 1, 0, Press(K::G), F::TextField, kNothing}),
    [](const auto& info) { return info.param.name; });

// A view in which the action is offered, and the focus its keys need there.
struct Offered {
    KeyAction action;
    int chapter, molecule, lattice;
    // Matters most for the arrows, which mean the temperature on a spin button, a turn on the
    // display and nothing on a plain button.
    FocusKind focus;
};

// What the tooltips and the About box show must be what the table does.
TEST(KeysShown, EachGivesItsAction) {
    // A new action with keys needs a row here and a place in the list of the next test. Each row
    // must name a view where all of the action's keys work, not just one of them: Back and Forward
    // use chapter 5 because chapters 1 and 9 each lack one direction.
    const Offered offered[] = {
        {A::Back, 5, 1, 0, F::Button},
        {A::Forward, 5, 1, 0, F::Button},
        {A::TemperatureUp, 4, 1, 0, F::SpinButton},
        {A::TemperatureDown, 4, 1, 0, F::SpinButton},
        {A::Barrier, 6, 1, 0, F::Button},
        {A::Look, 2, 1, 0, F::Button},
        {A::Choose, 2, 1, 0, F::Button},
        {A::Turn, 2, 1, 0, F::Display},
        {A::Graph, 4, 1, 0, F::Button},
    };
    for (const Offered& o : offered) {
        const auto keys = KeysOf(o.action);
        // Without this check an action with no keys would pass, as the loop below would have
        // nothing to try.
        EXPECT_FALSE(keys.empty()) << static_cast<int>(o.action);
        for (const KeyPress press : keys) {
            const KeyCommand got =
                CommandForKey(press, o.focus, DeriveChapterView(o.chapter, o.molecule, o.lattice));
            // Only the action is compared, since the keys of one action differ in their details:
            // each digit has its own choice and each arrow its own direction.
            EXPECT_EQ(got.action, o.action) << KeyName(press);
        }
    }
    // No action means no keys, so nothing is shown for it.
    EXPECT_TRUE(KeysOf(A::None).empty());
}

TEST(KeysShown, HaveDistinctNames) {
    // The set holds views and not copies, so the text behind each name has to outlive the loop
    // that collects it.
    std::set<std::string_view> names;
    int count = 0;
    for (KeyAction a : {A::Back, A::Forward, A::TemperatureUp, A::TemperatureDown, A::Barrier,
                        A::Look, A::Choose, A::Turn, A::Graph}) {
        for (const KeyPress press : KeysOf(a)) {
            EXPECT_FALSE(KeyName(press).empty());
            names.insert(KeyName(press));
            // Counts every press, repeated or not, so the difference from the size of the set is
            // the number of repeats.
            ++count;
        }
    }
    // The spin's arrows and the turn share Up and Down; nothing else repeats.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(count - 2));
    // The arrow signs are compared as UTF-8 text. A modifier comes first, joined to the key by a
    // plus sign.
    EXPECT_EQ(KeyName(WithAlt(K::Left)), "Alt+\u2190");
    EXPECT_EQ(KeyName(Press(K::Down)), "\u2193");
    EXPECT_EQ(KeyName(Press(K::PageDown)), "Page Down");
}

TEST(ReadingOrder, NamesEachControlOnce) {
    const auto order = ReadingOrder();
    // A set drops repeats, so equal sizes in the next line mean that no name stands twice.
    const std::set<std::string_view> unique(order.begin(), order.end());
    EXPECT_EQ(unique.size(), order.size());
    // The title bar first, the navigation bar last, the display before the pages.
    EXPECT_EQ(order.front(), "Izgled3DGumb");
    EXPECT_EQ(order.back(), "NaprejGumb");
    // Gives the position of a name in the order. A name that is not in it gets the position just
    // past the end.
    const auto at = [&](std::string_view name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    // Only the relative order is fixed here, so controls can be added between these without
    // touching the test.
    EXPECT_LT(at("PrikazImage"), at("VodaGumb"));
    EXPECT_LT(at("NazajGumbKS"), at("OpisMemo"));
    // Together with the line above this sets a chain of three: "NazajGumbKS", then "OpisMemo",
    // then "BitBtn1".
    EXPECT_LT(at("OpisMemo"), at("BitBtn1"));
}

}  // namespace
}  // namespace partivo
