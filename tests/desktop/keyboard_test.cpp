// The window by keyboard alone: Tab in reading order with a mark that can be
// seen, the keys doing through the controls what a click does, dialogs that
// close with Escape and Enter, and nothing that quits by accident; and the
// window switched to another language while it runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QFileInfo>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "desktop/FakeAsker.h"
#include "desktop/OpenWindow.h"
#include "i18n/Catalogue.h"
#include "text/Translation.h"
#include "desktop/Oprog.h"
#include "desktop/Osnokno.h"
#include "desktop/Snovid.h"

namespace partivo {
namespace {

// The main window at 1024 x 768 with the program's own texts, active.
class Keyboard : public ::testing::Test {
  protected:
    // Brings the window to the state the tests start from: English, set up, in chapter 1 and
    // active. The language is chosen before the window is made, so the English texts compared
    // below do not depend on what was in use before.
    void Open() {
        UseLanguage(kEnglish);
        OpenWindow(window_, QRect(0, 0, 1024, 768), asker_);
        // A failed ASSERT inside OpenWindow returns from OpenWindow only. This check keeps the
        // lines below from using a window that never came up.
        if (HasFatalFailure()) return;
        window_->activateWindow();
        // Qt reports a focus widget only for the active window. Without this wait
        // QApplication::focusWidget() could still be null and the keys would go to the window
        // itself.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kPatienceMs));
    }
    // The window goes first, so it no longer exists when the language changes. The language
    // belongs to the whole process, so a test that stopped halfway through German would otherwise
    // hand it on to the next one.
    void TearDown() override {
        window_.reset();
        UseLanguage(kEnglish);
    }
    // Sets the world directly, not through the controls, so a test of one key does not depend on
    // others to reach its view. ShowChapter comes last, when the world already holds chapter,
    // molecule and lattice. Lattice 0 in chapter 8 is the overview.
    void View(int c, int m = 1, int L = 0) {
        ASSERT_TRUE(window_->GetWorld().SetChapter(c));
        ASSERT_TRUE(window_->GetWorld().PickMolecule(m));
        ASSERT_TRUE(window_->GetWorld().PickLattice(L));
        window_->ShowChapter();
    }
    // ASSERT cannot be used in a function that returns a value, so a name that is not found is
    // reported with EXPECT and null is returned.
    QWidget* Find(const char* name) {
        auto* w = window_->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // "TlakTemSpin/Up" for a spin button's arrow.
    static std::string NameOf(const QWidget* w) {
        if (w == nullptr) return "nothing";
        // The arrows of a spin button are widgets of their own, called Up and Down in every spin
        // button the lists name, so the parent's name is needed to tell them apart. A widget
        // without a parent falls through, as qobject_cast of null gives null.
        if (qobject_cast<const TSpinButton*>(w->parentWidget())) {
            return w->parentWidget()->objectName().toStdString() + "/" +
                   w->objectName().toStdString();
        }
        return w->objectName().toStdString();
    }
    QWidget* Focus() { return QApplication::focusWidget(); }
    // A key to whatever has the focus, as the keyboard sends it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus is looked up afresh for each key, because the key before may have moved it.
        // With no focus at all the window gets the key.
        QTest::keyClick(Focus() ? Focus() : window_.get(), key, modifiers);
    }

    // Declared before window_ because members are destroyed in reverse order: the window is given
    // a reference to the asker, which must outlive it.
    FakeAsker asker_;
    std::unique_ptr<TGlavnoOkno> window_;
};

// One view of the window and the stops that Tab should make in it, by the names NameOf gives. Each
// list holds only what can be reached in that view, so a control that becomes hidden or disabled
// there has to leave the list too.
struct TabCase {
    std::string name;
    int chapter, molecule, lattice;
    std::vector<std::string> order;  // from the first control on show to the last
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
    // otherwise it would print the struct's raw bytes.
    friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one Keyboard already has.
class TabOrder : public Keyboard, public ::testing::WithParamInterface<TabCase> {};

// Tab walks the title bar, the display and what stands on it, the page, the
// description and the navigation bar, and round again; Shift+Tab the other
// way. Hidden and disabled controls are left out.
TEST_P(TabOrder, FollowsTheReadingOrder) {
    const TabCase& c = GetParam();
    Open();
    View(c.chapter, c.molecule, c.lattice);
    const std::size_t n = c.order.size();
    // Starting on entry 0 makes the count simple: Tab number i must land on entry i, and the last
    // Tab must come back to the start. With 13 stops, Tab 13 expects 13 % 13 = 0.
    Find(c.order.front().c_str())->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= n; ++i) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(NameOf(Focus()), c.order[i % n]) << "Tab " << i;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab. With 13 stops,
        // press 1 expects entry (13 - 1) % 13 = 12. Press 13 gives 13 - 0 = 13, which the outer
        // remainder turns into 0; without it the index would lie one past the end.
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(NameOf(Focus()), c.order[(n - i % n) % n]) << "Shift+Tab " << i;
    }
}

// The lists differ by what each view offers: Back is missing in chapter 1 and Forward in chapter
// 9, where there is no page to go to. A TSpinButton makes two stops, Up and then Down, while the
// QSpinBox GravitacijaSpin makes one.
INSTANTIATE_TEST_SUITE_P(
    Views, TabOrder,
    ::testing::Values(
        TabCase{
            "Classification",
            1,
            1,
            0,
            {"OProgramuGumb", "PrikazImage", "SnoviGumb", "TekocineGumb", "TrdnineGumb",
             "KapljevineGumb", "PliniGumb", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo", "BitBtn1", "SekvencaCombo", "NaprejGumb"}},
        // The molecule buttons are one stop, on the one pressed; arrows move in the group.
        TabCase{"Molecules",
                2,
                1,
                0,
                {"Izgled3DGumb", "OProgramuGumb", "PrikazImage", "ZnovaGumb", "VodaGumb", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo", "BitBtn1",
                 "SekvencaCombo", "NazajGumb", "NaprejGumb"}},
        TabCase{"Pressure",
                5,
                1,
                0,
                {"Izgled3DGumb", "OProgramuGumb", "PrikazImage", "GrafGumb", "ZnovaGumb", "HitrostCombo", "KorakGumb", "PavzaGumb", "TlakTemSpin/Up",
                 "TlakTemSpin/Down", "TlakVolumenSB", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo", "VrednostiGumb", "SnemajGumb",
                 "BitBtn1", "SekvencaCombo", "NazajGumb", "NaprejGumb"}},
        TabCase{"Diffusion",
                6,
                1,
                0,
                {"Izgled3DGumb", "OProgramuGumb", "PrikazImage", "GrafGumb", "ZnovaGumb", "HitrostCombo", "KorakGumb", "PavzaGumb", "DifuzijaTemSpin/Up",
                 "DifuzijaTemSpin/Down", "DifuzijaStenaGumb", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo", "VrednostiGumb",
                 "SnemajGumb", "BitBtn1", "SekvencaCombo", "NazajGumb", "NaprejGumb"}},
        TabCase{"Aggregation",
                7,
                1,
                0,
                {"Izgled3DGumb", "OProgramuGumb", "PrikazImage", "GrafGumb", "ZnovaGumb", "HitrostCombo", "KorakGumb", "PavzaGumb", "GravitacijaSpin",
                 "TekocinaTemSpin/Up", "TekocinaTemSpin/Down", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo", "VrednostiGumb",
                 "SnemajGumb", "BitBtn1", "SekvencaCombo", "NazajGumb", "NaprejGumb"}},
        TabCase{"LatticeOverview",
                8,
                1,
                0,
                {"OProgramuGumb", "PrikazImage", "EKMGumb", "PrCKMGumb", "PlCKMGumb", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo",
                 "BitBtn1", "SekvencaCombo", "NazajGumb", "NaprejGumb"}},
        TabCase{"Lattice",
                8,
                1,
                2,
                {"Izgled3DGumb", "OProgramuGumb", "PrikazImage", "ZnovaGumb", "NazajGumbKS", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo",
                 "BitBtn1", "SekvencaCombo", "NazajGumb", "NaprejGumb"}},
        TabCase{"NaCl",
                9,
                1,
                0,
                {"Izgled3DGumb", "OProgramuGumb", "PrikazImage", "ZnovaGumb", "PomocGumb", "CelZaslonGumb", "VelikPrikazGumb", "OpisMemo", "BitBtn1",
                 "SekvencaCombo", "NazajGumb"}}),
    [](const auto& info) { return info.param.name; });

// Each window's control that takes the focus is in the reading order, so
// a new one cannot be left out of it.
TEST_F(Keyboard, EveryFocusableControlIsInTheReadingOrder) {
    // No view is chosen, because findChildren also returns hidden controls: those of the other
    // chapters are checked from chapter 1.
    Open();
    std::vector<std::string> order;
    for (std::string_view name : ReadingOrder()) order.emplace_back(name);
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        // findChildren walks the whole object tree, also into separate windows owned by this one,
        // and comparing window() leaves those out. A widget with a focus proxy hands its focus on,
        // so only the proxy's target has to be in the order.
        if (w->window() != window_.get() || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            continue;
        // The reading order names a spin button once, as a whole, so its arrows are looked up
        // under their parent's name and not as "/Up" and "/Down".
        const QWidget* named =
            qobject_cast<TSpinButton*>(w->parentWidget()) ? w->parentWidget() : w;
        // The text area's and the list's own parts take the focus with them.
        if (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_NE(std::find(order.begin(), order.end(), named->objectName().toStdString()),
                  order.end())
            << named->objectName().toStdString();
    }
}

TEST_F(Keyboard, TheDisplayShowsThatItHasTheFocus) {
    Open();
    View(4);
    QWidget* display = window_->Control<TImageView>("PrikazImage");
    // One pixel in from the corner, where the focus frame is drawn. grab() paints the widget anew
    // on every call, so the colour follows the focus of that moment.
    const auto corner = [&] { return display->grab().toImage().pixelColor(1, 1); };
    // The focus is put on another control first; otherwise the display might hold it already and
    // both samples would show the frame.
    window_->Control<QPushButton>("BitBtn1")->setFocus();
    const QColor without = corner();
    display->setFocus();
    const QColor with = corner();
    EXPECT_NE(with, without);
    // The sum of the three channels must stay under 330, an average below 110 out of 255. A mark
    // that merely differs in a light shade would pass the line above but not this one.
    EXPECT_LT(with.red() + with.green() + with.blue(), 3 * 110) << "a dark frame";
}

TEST_F(Keyboard, AFocusedButtonIsMarked) {
    Open();
    QWidget* exit = window_->Control<QPushButton>("BitBtn1");
    // Halfway down the left edge and one pixel in, clear of the corners. The height is read at
    // each call, so the sample stays in the middle if the button's size changes.
    const auto edge = [&] { return exit->grab().toImage().pixelColor(1, exit->height() / 2); };
    window_->Control<TImageView>("PrikazImage")->setFocus();
    const QColor without = edge();
    exit->setFocus();
    const QColor with = edge();
    EXPECT_NE(with, without);
    EXPECT_LT(with.red() + with.green() + with.blue(), 3 * 110);
}

// Compares whole texts, so the wording and the key in brackets are both fixed. The minus here is
// the character U+2212 and not the hyphen on the keyboard. Controls of other chapters are read
// from chapter 1, so their tooltips must be there before their page is shown.
TEST_F(Keyboard, TooltipsShowTheKeys) {
    Open();
    EXPECT_EQ(window_->Control<QPushButton>("NazajGumb")->toolTip(), QString::fromUtf8("Back (Alt+\u2190, Page Up)"));
    EXPECT_EQ(window_->Control<QPushButton>("NaprejGumb")->toolTip(), QString::fromUtf8("Forward (Alt+\u2192, Page Down)"));
    EXPECT_EQ(window_->Control<TSpinButton>("OGMTemSpin")->UpButton()->toolTip(),
              QString::fromUtf8("Raise temperature (+, \u2191)"));
    EXPECT_EQ(window_->Control<TSpinButton>("OGMTemSpin")->DownButton()->toolTip(),
              QString::fromUtf8("Lower temperature (\u2212, \u2193)"));
    EXPECT_EQ(window_->Control<QToolButton>("MetanGumb")->toolTip(), "Methane (2)");
    EXPECT_EQ(window_->Control<QPushButton>("PlCKMGumb")->toolTip(), "Face-centred cubic (3)");
    EXPECT_EQ(window_->Control<QPushButton>("DifuzijaStenaGumb")->toolTip(), "Remove or restore the barrier (B)");
    EXPECT_EQ(window_->Control<QToolButton>("Izgled3DGumb")->toolTip(), "Shaded balls or flat circles (D)");
}

TEST_F(Keyboard, PageKeysAndAltArrowsTurnThePages) {
    Open();
    window_->Control<QPushButton>("NaprejGumb")->setFocus();
    // The chapters run 1, 2, 3 and then back to 2 and 1. The two backward keys are checked
    // together, so reaching 1 needs both of them to work.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(window_->GetWorld().Chapter(), 2);
    Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window_->GetWorld().Chapter(), 3);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window_->GetWorld().Chapter(), 1);
    Key(Qt::Key_PageUp);  // Back is disabled in chapter 1
    EXPECT_EQ(window_->GetWorld().Chapter(), 1);
}

TEST_F(Keyboard, TheFocusedVolumeBarKeepsItsKeysButNotAltArrows) {
    Open();
    View(5);
    QScrollBar* bar = window_->Control<QScrollBar>("TlakVolumenSB");
    bar->setFocus();
    const int full = bar->value();  // the set-up leaves the piston at the full volume
    ASSERT_EQ(full, bar->maximum());
    // The steps add up from the full volume: Page Down takes 20 and Left another 10, which gives
    // full - 30. Right and Page Up then give back 10 and 20.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), full - 20) << "the bar's large step";
    EXPECT_EQ(window_->GetWorld().Chapter(), 5);
    Key(Qt::Key_Left);
    EXPECT_EQ(bar->value(), full - 30) << "Left moves the piston left";
    // The wall in the experiment must follow, not just the bar: its X1 equals the bar's value.
    EXPECT_EQ(window_->GetWorld().PressureExperiment->Walls[2].X1, full - 30);
    Key(Qt::Key_Right);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), full);
    // Left alone moved the piston, but with Alt held it has to pass the bar by and turn back from
    // chapter 5 to 4.
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window_->GetWorld().Chapter(), 4);
}

TEST_F(Keyboard, PlusMinusAndTheSpinsArrowsChangeTheTemperature) {
    Open();
    View(4);
    // A reference, so every read of e.Temperature is the current one. The values t0 to t3 are
    // copies taken just before a key, and only the direction of each change is tested, not its
    // size.
    const TSistem& e = window_->GetWorld().Experiment(ExperimentId::Motion);
    window_->Control<TImageView>("PrikazImage")->setFocus();
    const Real t0 = e.Temperature;
    Key(Qt::Key_Plus);
    const Real t1 = e.Temperature;
    EXPECT_GT(t1, t0);
    Key(Qt::Key_Minus);
    EXPECT_LT(e.Temperature, t1);
    window_->Control<TSpinButton>("OGMTemSpin")->UpButton()->setFocus();
    const Real t2 = e.Temperature;
    Key(Qt::Key_Up);
    EXPECT_GT(e.Temperature, t2);
    // The focus goes to the other arrow for the Down key, so both arrows of the spin button are
    // tried.
    window_->Control<TSpinButton>("OGMTemSpin")->DownButton()->setFocus();
    const Real t3 = e.Temperature;
    Key(Qt::Key_Down);
    EXPECT_LT(e.Temperature, t3);
}

TEST_F(Keyboard, DigitsChooseTheMoleculeAndTheLattice) {
    Open();
    View(2);
    window_->Control<TImageView>("PrikazImage")->setFocus();
    // The same digits mean different things by chapter: a molecule in chapter 2, a lattice in
    // chapter 8. The button and the title are checked as well as the world, so a key that changed
    // only the model would fail.
    Key(Qt::Key_4);
    EXPECT_EQ(window_->GetWorld().Molecule(), 4);
    EXPECT_TRUE(window_->Control<QToolButton>("BenzenGumb")->isChecked());
    EXPECT_TRUE(window_->Control<TPanel>("NaslovPanel")->Caption().endsWith("Benzene Molecule"));
    View(8);
    Key(Qt::Key_3);
    EXPECT_EQ(window_->GetWorld().Lattice(), 3);
    // The index counts the pages of the notebook, not the lattices: lattice 3 stands on page 9.
    EXPECT_EQ(window_->Control<QStackedWidget>("NalogaNotebook")->currentIndex(), 9);
    // Pressed while lattice 3 is on show, so the digits must also work inside a lattice and not
    // just from the overview.
    Key(Qt::Key_1);
    EXPECT_EQ(window_->GetWorld().Lattice(), 1);
}

TEST_F(Keyboard, LetterKeysToggleTheLookAndTheBarrier) {
    Open();
    View(6);
    window_->Control<TImageView>("PrikazImage")->setFocus();
    // The shaded look is on at the start, so the first D turns it off. The button and the metrics
    // are separate places and both have to change.
    Key(Qt::Key_D);
    EXPECT_FALSE(window_->Control<QToolButton>("Izgled3DGumb")->isChecked());
    EXPECT_FALSE(window_->GetWorld().Metrics().look3D);
    Key(Qt::Key_B);
    EXPECT_EQ(window_->Control<QPushButton>("DifuzijaStenaGumb")->text(), "Repeat the experiment");
    // With the barrier taken out four walls remain. One key does both jobs, and the button's text
    // tells which of them comes next.
    EXPECT_EQ(window_->GetWorld().DiffusionExperiment->WallCount, 4);
    Key(Qt::Key_B);
    EXPECT_EQ(window_->Control<QPushButton>("DifuzijaStenaGumb")->text(), "Remove the barrier");
    Key(Qt::Key_D);
    EXPECT_TRUE(window_->GetWorld().Metrics().look3D);
}

TEST_F(Keyboard, GShowsAndHidesTheGraph) {
    Open();
    View(4);
    window_->Control<TImageView>("PrikazImage")->setFocus();
    // The starting state is read and not assumed, so the test holds whether or not the graph is
    // shown at first. After one G the button and the world must agree on the opposite.
    const bool before = window_->Control<QPushButton>("GrafGumb")->isChecked();
    Key(Qt::Key_G);
    EXPECT_NE(window_->Control<QPushButton>("GrafGumb")->isChecked(), before);
    EXPECT_EQ(window_->GetWorld().GraphShown(), !before);
    Key(Qt::Key_G);
    EXPECT_EQ(window_->Control<QPushButton>("GrafGumb")->isChecked(), before);
    EXPECT_EQ(window_->Control<QPushButton>("GrafGumb")->toolTip(), "Show or hide the graph (G)");
}

TEST_F(Keyboard, ArrowsTurnTheModelOnTheFocusedDisplayAndItsDescriptionFollows) {
    Open();
    View(9);
    const TMolekula& nacl = window_->GetWorld().Model(ModelId::NaCl);
    window_->Control<TImageView>("PrikazImage")->setFocus();
    // Copied before the turn, because nacl refers to the live model. A changed X of one atom is
    // enough to show that the model was turned.
    const Real x0 = nacl.Atom(0).X;
    const QString before = window_->Control<TImageView>("PrikazImage")->accessibleDescription();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    const Real x1 = nacl.Atom(0).X;
    EXPECT_NE(x1, x0);
    // The description is compared after seven turns in all, one sideways and six upwards. Nothing
    // is asked of it in between, so a single step may leave the wording as it was.
    for (int i = 0; i < 6; ++i) Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_NE(window_->Control<TImageView>("PrikazImage")->accessibleDescription(), before);
    EXPECT_EQ(window_->GetWorld().Chapter(), 9);
}

TEST_F(Keyboard, TheGravityFieldTakesWhatIsTyped) {
    Open();
    View(7);
    QSpinBox* field = window_->Control<QSpinBox>("GravitacijaSpin");
    field->setFocus();
    // With the old number selected, the typed 5 replaces it; otherwise the digit would be added to
    // what stands there and the value would not be 5.
    field->selectAll();
    const Real speedCap = window_->GetWorld().AggregationExperiment->SpeedLimit;
    Key(Qt::Key_5);
    EXPECT_EQ(field->value(), 5);
    EXPECT_EQ(window_->GetWorld().AggregationExperiment->Gravity, 5.0);
    Key(Qt::Key_Minus);  // typed into the field, not the temperature
    // An unchanged SpeedLimit stands for a temperature that was left alone: the field must keep
    // the minus to itself, although the same key lowers the temperature when the display has the
    // focus.
    EXPECT_EQ(window_->GetWorld().AggregationExperiment->SpeedLimit, speedCap);
    EXPECT_EQ(window_->GetWorld().Chapter(), 7);
}

// Keys a pupil may hit by mistake, on the display and on the text: none of
// them asks to quit or closes the window. Alt+F4 asks, and No keeps it.
TEST_F(Keyboard, NothingQuitsByAccident) {
    Open();
    View(3);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},    {Qt::Key_Q, Qt::ControlModifier},
        {Qt::Key_W, Qt::ControlModifier},    {Qt::Key_F10, Qt::NoModifier},
        {Qt::Key_Q, Qt::NoModifier},         {Qt::Key_X, Qt::AltModifier}};
    // The casts are needed because a braced list in a range-for must have one element type. The
    // two places matter since a text area handles keys such as Return and Delete differently from
    // the display.
    for (QWidget* focus :
         {static_cast<QWidget*>(window_->Control<TImageView>("PrikazImage")), static_cast<QWidget*>(window_->Control<QPlainTextEdit>("OpisMemo"))}) {
        focus->setFocus();
        for (const auto& [key, modifiers] : keys) Key(key, modifiers);
    }
    EXPECT_EQ(asker_.exitQuestions, 0);
    EXPECT_TRUE(window_->isVisible());
    // FakeAsker answers No unless told otherwise, so one question is counted and the window stays.
    // The count was 0 after the twenty key presses above, so this 1 comes from Alt+F4.
    Key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(asker_.exitQuestions, 1);
    EXPECT_TRUE(window_->isVisible());
}

// A dialog shown, then a key sent to it once it is up.
void ShowAndPress(QDialog* dialog, Qt::Key key) {
    // Shown with show() and not exec(), which would block until the dialog closed and leave no
    // chance to send the key.
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kPatienceMs));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kPatienceMs));
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the focused control only if that lies in this dialog. Otherwise the dialog
    // itself gets it, and never the main window behind.
    QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, key);
}

TEST_F(Keyboard, DialogsCloseWithEscapeAndTakeEnterAsTheirDefaultButton) {
    Open();
    for (QDialog* dialog : {static_cast<QDialog*>(window_->SubstanceDialog()),
                            static_cast<QDialog*>(window_->AboutDialog())}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        ShowAndPress(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // The same dialog is shown a second time. Rejected is also the result a new dialog starts
        // with, so isVisible() has to prove the Escape case, while Accepted can come only from the
        // default button.
        ShowAndPress(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    EXPECT_EQ(window_->GetWorld().Chapter(), 1);
}

// The real exit question: Escape says No, Enter its default Yes.
TEST_F(Keyboard, TheExitQuestionAnswersEscapeWithNoAndEnterWithYes) {
    Open();
    // The real asker this time, not the fixture's FakeAsker, which would return a prepared answer
    // without showing a box.
    TDesktopAsker asker;
    for (const auto& [key, answer] :
         {std::pair{Qt::Key_Escape, false}, std::pair{Qt::Key_Return, true}}) {
        // AskExit returns only when the box is answered, so the key has to be arranged beforehand;
        // the timer fires in the box's own event loop. The capture key = key makes a copy, since
        // C++17 does not let a lambda capture a structured binding.
        QTimer::singleShot(0, [key = key] {
            // The timer may fire before the box is up, so it waits for an active modal widget
            // before it sends the key.
            if (WaitUntil([] { return QApplication::activeModalWidget() != nullptr; })) {
                QTest::keyClick(QApplication::activeModalWidget(), key);
            }
        });
        EXPECT_EQ(asker.AskExit(window_.get()), answer);
    }
}

// --- the language, switched while the program runs ----------------------------

TEST_F(Keyboard, TheAboutBoxSwitchesTheLanguageAtOnce) {
    Open();
    View(2);
    // The pixels are copied out, Width times Height of them, because the comparison further down
    // needs the old picture after the legend has been redrawn.
    const std::vector<Color> englishLegend(
        window_->GetWorld().LegendMol.GetBitmap().Data(),
        window_->GetWorld().LegendMol.GetBitmap().Data() +
            window_->GetWorld().LegendMol.Width() * window_->GetWorld().LegendMol.Height());
    TOProgramuDialog* about = window_->AboutDialog();
    const int german = about->LanguageCombo->findText(QStringLiteral("Deutsch"));
    // findText gives -1 when the entry is missing, and going on with that would clear the
    // selection instead of choosing a language.
    ASSERT_GE(german, 0);
    about->LanguageCombo->setCurrentIndex(german);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it by hand.
    emit about->LanguageCombo->activated(german);

    EXPECT_EQ(Tr().Language(), "de");
    EXPECT_EQ(window_->Control<QPushButton>("BitBtn1")->text(), "Ende");
    EXPECT_EQ(window_->Control<TPanel>("NaslovPanel")->Caption(),
              QString::fromUtf8(" Moleküle und Atome - Wassermolekül"));
    EXPECT_EQ(window_->Control<QComboBox>("SekvencaCombo")->itemText(0), QString::fromUtf8(" Einteilung der Stoffe"));
    // The combo counts from 0, so index 1 is chapter 2. Its items have new texts by now, and the
    // selection must come through that change.
    EXPECT_EQ(window_->Control<QComboBox>("SekvencaCombo")->currentIndex(), 1) << "the chapter stays";
    EXPECT_EQ(window_->Control<QPushButton>("NazajGumb")->toolTip(), QString::fromUtf8("Zurück (Alt+\u2190, Bild auf)"));
    EXPECT_EQ(window_->Control<TSpinButton>("OGMTemSpin")->UpButton()->accessibleName(),
              QString::fromUtf8("Temperatur erhöhen"));
    EXPECT_TRUE(window_->Control<TImageView>("PrikazImage")->accessibleDescription().startsWith(
        QString::fromUtf8("Modell des Wassermoleküls")))
        << window_->Control<TImageView>("PrikazImage")->accessibleDescription().toStdString();
    EXPECT_EQ(about->windowTitle(), QString::fromUtf8("Über das Programm"));
    EXPECT_EQ(about->LabelKeys->text(), "Tasten");
    EXPECT_EQ(window_->SubstanceDialog()->SnoviOKGumb->text(), QString::fromUtf8("Schließen"));
    const Bitmap& legend = window_->GetWorld().LegendMol.GetBitmap();
    // Comparing vectors covers size and pixels, so a legend that only became wider for longer
    // names counts as different too.
    EXPECT_NE(std::vector<Color>(legend.Data(), legend.Data() + legend.Width() * legend.Height()),
              englishLegend)
        << "the legend is drawn again with the German names";

    // Looked up while the program is in German: each language is listed under its own name, so the
    // way back can be found from any of them.
    const int english = about->LanguageCombo->findText(QStringLiteral("English"));
    about->LanguageCombo->setCurrentIndex(english);
    emit about->LanguageCombo->activated(english);
    EXPECT_EQ(window_->Control<QPushButton>("BitBtn1")->text(), "Exit");
    // Back in English the title still names water, so the chapter and the molecule have lasted
    // through both switches.
    EXPECT_EQ(window_->Control<TPanel>("NaslovPanel")->Caption(), " About Molecules and Atoms - Water Molecule");
}

}  // namespace
}  // namespace partivo
namespace partivo {
namespace {

// The molecule buttons are a radio group: arrows move to the next one and
// press it, as the mouse would.
// The clock by keys: P (and Space where no button takes it) pauses and
// plays, "." steps once, "[" and "]" choose the speed, R restarts; F1 opens
// the guide, each as the click on its control would.
TEST_F(Keyboard, TheClocksKeys) {
    Open();
    View(4);
    World& world = window_->GetWorld();
    // The display is no button, so Space further down reaches the clock and does not press
    // something.
    Find("PrikazImage")->setFocus();
    Key(Qt::Key_P);
    EXPECT_TRUE(world.Paused());
    EXPECT_FALSE(window_->TimersRunning());
    EXPECT_TRUE(window_->Control<QToolButton>("PavzaGumb")->isChecked());
    // The accessible name says what the next press will do, so it reads "Play" while the clock is
    // paused.
    EXPECT_EQ(window_->Control<QToolButton>("PavzaGumb")->accessibleName().toStdString(), "Play");
    Key(Qt::Key_Space);
    EXPECT_FALSE(world.Paused());
    EXPECT_TRUE(window_->TimersRunning());
    const std::int64_t steps = world.StepsMade();
    Key(Qt::Key_Period);
    EXPECT_TRUE(world.Paused());
    // The clock was running before this key, so it has to stop and also make exactly one step; a
    // tick on top of that would give steps + 2.
    EXPECT_EQ(world.StepsMade(), steps + 1);
    Key(Qt::Key_BracketRight);
    EXPECT_EQ(world.CurrentSpeed(), Speed::Double);
    // The list must hold the speeds in the order of the enum, since the index is compared with the
    // value itself.
    EXPECT_EQ(window_->Control<QComboBox>("HitrostCombo")->currentIndex(), static_cast<int>(Speed::Double));
    Key(Qt::Key_BracketRight);  // the fastest already
    EXPECT_EQ(world.CurrentSpeed(), Speed::Double);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_BracketLeft);
    EXPECT_EQ(world.CurrentSpeed(), Speed::Quarter);
    // Space on a focused button presses the button, as it always does.
    window_->Control<QPushButton>("NaprejGumb")->setFocus();
    // The focus decides what Space does: on the display it played, here it presses Forward and
    // moves from chapter 4 to 5. The clock is still paused from the single step, which is how a
    // second effect would be noticed.
    Key(Qt::Key_Space);
    EXPECT_EQ(world.Chapter(), 5);
    EXPECT_TRUE(world.Paused()) << "Space on Forward also played";
    Key(Qt::Key_F1);
    // FakeAsker only notes the address and opens nothing, so the test can look at it. The file
    // must exist as well, or F1 would lead nowhere.
    ASSERT_EQ(asker_.urls.size(), 1);
    EXPECT_TRUE(asker_.urls.front().toLocalFile().endsWith(QStringLiteral("teachers-guide.html")));
    EXPECT_TRUE(QFileInfo::exists(asker_.urls.front().toLocalFile()));
}

TEST_F(Keyboard, ArrowsMoveThroughTheMoleculeButtons) {
    Open();
    View(2);
    window_->Control<QToolButton>("VodaGumb")->setFocus();
    // Down goes from molecule 1 to 2 and Right from 2 to 4, passing over 3, so the arrows do not
    // simply count up. Each one moves the focus and also presses the button, which is why the
    // world's molecule changes without Space or Enter.
    Key(Qt::Key_Down);
    EXPECT_EQ(NameOf(Focus()), "MetanGumb");
    EXPECT_EQ(window_->GetWorld().Molecule(), 2);
    EXPECT_TRUE(window_->Control<QToolButton>("MetanGumb")->isChecked());
    Key(Qt::Key_Right);
    EXPECT_EQ(NameOf(Focus()), "BenzenGumb");
    EXPECT_EQ(window_->GetWorld().Molecule(), 4);
}

}  // namespace
}  // namespace partivo
