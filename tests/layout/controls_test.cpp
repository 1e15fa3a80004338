// The control table and the texts that name keys: every key a tooltip or
// the About box's list names is read back from the text and pressed, and
// must do what the text says, in every view where it does anything.
#include "layout/Controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "text/KeyHelp.h"
#include "text/WindowTexts.h"

namespace partivo {
namespace {

// Every view the pupil can reach: chapter, molecule, lattice.
std::vector<ChapterView> AllViews() {
    std::vector<ChapterView> views;
    for (int c = 1; c <= 9; ++c) {
        for (int m = 1; m <= 4; ++m) {
            for (int L = 0; L <= 3; ++L) views.push_back(DeriveChapterView(c, m, L));
        }
    }
    return views;
}

constexpr FocusKind kFocuses[] = {FocusKind::None,       FocusKind::Button,    FocusKind::Display,
                                  FocusKind::SpinButton, FocusKind::ScrollBar, FocusKind::TextField,
                                  FocusKind::List,       FocusKind::Text};

// The key press a shown name stands for; nullopt when no key of the table has it.
std::optional<KeyPress> PressNamed(std::string_view name) {
    for (int k = static_cast<int>(Key::Left); k <= static_cast<int>(Key::L); ++k) {
        for (const bool alt : {false, true}) {
            const KeyPress press{static_cast<Key>(k), false, alt};
            if (!KeyName(press).empty() && KeyLabel(KeyName(press)) == name) return press;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Split(std::string_view keys) {
    std::vector<std::string> names;
    while (!keys.empty()) {
        const std::size_t comma = keys.find(", ");
        names.emplace_back(keys.substr(0, comma));
        keys = comma == std::string_view::npos ? std::string_view() : keys.substr(comma + 2);
    }
    return names;
}

// The keys a tooltip names: "Back (Alt+\u2190, Page Up)".
std::vector<std::string> KeysInTip(const std::string& tip) {
    const std::size_t open = tip.rfind(" (");
    if (open == std::string::npos || tip.back() != ')') return {};
    return Split(std::string_view(tip).substr(open + 2, tip.size() - open - 3));
}

// The chapter a choice button is shown in: its page's, or its panel's.
int ChapterOfRow(const ControlRow& row) {
    for (const ControlRow* r = &row; r != nullptr; r = FindControl(r->parent)) {
        if (r->page >= 0) return r->page + 1;
        if (r->chapter != 0) return r->chapter;
        if (r->parent.empty()) break;
    }
    return 0;
}

bool Clicks(const CommandTarget& target, const ControlRow& row) {
    return row.kind == ControlKind::Arrow ? target.arrow == row.control
                                          : target.control == row.control && target.arrow.empty();
}

// A fault here: a tooltip that names a key doing something else (a key
// name or a key of the table changed on one side only).
TEST(KeyTexts, TooltipsNameTheKeysThatClickTheirControl) {
    int checked = 0;
    for (const ControlRow& row : ControlTable()) {
        if (row.keys == KeyAction::None) continue;
        const ControlText* text = nullptr;
        for (const ControlText& t : ControlTexts()) {
            if (t.control == row.control) text = &t;
        }
        ASSERT_NE(text, nullptr) << row.control;
        const std::vector<std::string> names = KeysInTip(Shown(*text).tip);
        EXPECT_FALSE(names.empty()) << row.control << ": " << Shown(*text).tip;
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(row.control) + " names " + name);
            const std::optional<KeyPress> press = PressNamed(name);
            ASSERT_TRUE(press.has_value());
            bool clicked = false;
            for (const ChapterView& view : AllViews()) {
                if (row.keys == KeyAction::Choose && view.comboIndex + 1 != ChapterOfRow(row))
                    continue;
                for (const FocusKind focus : kFocuses) {
                    const CommandTarget target = TargetOf(CommandForKey(*press, focus, view), view);
                    if (target.control.empty()) continue;
                    EXPECT_TRUE(Clicks(target, row))
                        << "clicks " << target.control << " " << target.arrow << " in chapter "
                        << view.comboIndex + 1;
                    clicked = clicked || Clicks(target, row);
                }
            }
            EXPECT_TRUE(clicked);
            ++checked;
        }
    }
    EXPECT_GE(checked,
              17);  // Back and Forward two each, +/- and the arrows, B, D, G, 1 to 4, 1 to 3
}

// A fault here: a line of the About box that names keys doing something
// else than the line says.
TEST(KeyTexts, AboutBoxLinesNameTheKeysThatDoWhatTheySay) {
    using A = KeyAction;
    // What each line's keys do, key by key (one action: all of them).
    const std::vector<std::vector<KeyAction>> does = {
        {A::Back},    {A::Forward}, {A::TemperatureUp, A::TemperatureDown},
        {A::Barrier}, {A::Look},    {A::Graph},
        {A::Choose},  {A::Turn},    {},
        {},           {A::Pause},   {A::Step},
        {A::Slower, A::Faster},     {A::Restart}, {A::FullScreen},
        {A::LargeDisplay},          {A::Help},
    };
    const std::vector<KeyHelpLine> lines = KeyHelp();
    ASSERT_EQ(lines.size(), does.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line the page's display points to for its keys is this one.
        if (!does[i].empty()) {
            EXPECT_EQ(KeyHelpLineOf(does[i][0]), static_cast<int>(i) + 1);
        }
        const std::vector<std::string> names = Split(lines[i].keys);
        ASSERT_FALSE(names.empty()) << i;
        for (std::size_t k = 0; k < names.size(); ++k) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + names[k]);
            const std::optional<KeyPress> press = PressNamed(names[k]);
            if (does[i].empty()) {
                // Tab and Esc are the toolkit's, not the table's.
                EXPECT_FALSE(press.has_value());
                continue;
            }
            ASSERT_TRUE(press.has_value());
            const KeyAction want = does[i][does[i].size() == 1 ? 0 : k];
            bool done = false;
            for (const ChapterView& view : AllViews()) {
                for (const FocusKind focus : kFocuses) {
                    // The arrows turn the model "on the display": with the display focused.
                    if (want == A::Turn && focus != FocusKind::Display) continue;
                    const KeyCommand got = CommandForKey(*press, focus, view);
                    if (got.action == A::None) continue;
                    EXPECT_EQ(got.action, want) << "in chapter " << view.comboIndex + 1;
                    if (want == A::Choose) {
                        EXPECT_EQ(got.choice, static_cast<int>(k) + 1);
                    }
                    done = done || got.action == want;
                }
            }
            EXPECT_TRUE(done);
        }
    }
}

// A fault here: a row whose parent comes after it (a front end makes the
// controls in the table's order), or a name given twice.
TEST(ControlTable, EveryControlOnceAndAfterItsParent) {
    std::set<std::string_view> seen;
    for (const ControlRow& row : ControlTable()) {
        EXPECT_TRUE(row.parent.empty() || seen.count(row.parent) == 1)
            << row.control << " before its parent " << row.parent;
        EXPECT_TRUE(seen.insert(row.control).second) << row.control << " twice";
        if (row.page < 0 && row.box != nullptr) {
            // Only the instruction pages' controls move with the screen class.
            EXPECT_EQ(row.at[0], row.at[2]) << row.control;
            EXPECT_EQ(row.at[1], row.at[2]) << row.control;
        }
        if (row.room == Room::Custom) {
            EXPECT_NE(row.rule, nullptr) << row.control;
        }
        if (row.keys == KeyAction::Choose) {
            EXPECT_GE(row.choice, 1) << row.control;
        }
    }
}

// A fault here: a role whose box is no row's, or a row known by two roles:
// the code would reach another control than it names.
TEST(ControlTable, EveryRoleIsTheRoleOfOneRow) {
    std::set<std::string_view> names;
    for (const RoleBox& r : kRoles) {
        const ControlRow& row = RowOf(r.role);
        EXPECT_EQ(row.box, r.box) << r.name;
        EXPECT_EQ(RoleOf(row), r.role) << r.name;
        EXPECT_EQ(RoleName(r.role), r.name);
        EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice";
    }
    std::set<DialogPart> parts;
    for (const ControlRow& row : ControlTable()) {
        if (row.part == DialogPart::None) continue;
        EXPECT_TRUE(InDialog(row)) << row.control;
        EXPECT_TRUE(parts.insert(row.part).second) << row.control;
        EXPECT_EQ(&RowOf(row.part), &row);
    }
    EXPECT_EQ(parts.size(), 5u);
}

// The focus on a part of a control counts as the control's.
TEST(ControlTable, FocusKindFromTheNearestNamedControl) {
    const std::vector<std::string_view> field = {"qt_spinbox_lineedit", "GravitacijaSpin",
                                                 "NalogaNotebook"};
    EXPECT_EQ(FocusKindOfNames(field), FocusKind::TextField);
    const std::vector<std::string_view> arrow = {"Up", "OGMTemSpin"};
    EXPECT_EQ(FocusKindOfNames(arrow), FocusKind::SpinButton);
    const std::vector<std::string_view> display = {"PrikazImage"};
    EXPECT_EQ(FocusKindOfNames(display), FocusKind::Display);
    const std::vector<std::string_view> label = {"LabelS5L3", "NalogaNotebook"};
    EXPECT_EQ(FocusKindOfNames(label), FocusKind::None);
    EXPECT_EQ(FocusKindOfNames({}), FocusKind::None);
}

// The temperature keys press the arrow of the spin on the chapter's page.
TEST(ControlTable, TemperatureKeysPressTheChaptersSpin) {
    const char* const spins[] = {"BrownTemSpin", "OGMTemSpin", "TlakTemSpin", "DifuzijaTemSpin",
                                 "TekocinaTemSpin"};
    for (int c = 3; c <= 7; ++c) {
        const ChapterView view = DeriveChapterView(c, 1, 0);
        EXPECT_EQ(TargetOf(KeyCommand{KeyAction::TemperatureDown}, view),
                  (CommandTarget{spins[c - 3], "Down"}));
    }
    EXPECT_EQ(TargetOf(KeyCommand{KeyAction::TemperatureUp}, DeriveChapterView(2, 1, 0)),
              CommandTarget{});
}

}  // namespace
}  // namespace partivo
