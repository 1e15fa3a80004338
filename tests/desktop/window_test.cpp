#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

#include "base/Globali.h"
#include "desktop/FakeAsker.h"
#include "desktop/Wait.h"
#include "drawing/Pomozno.h"
#include "i18n/Language.h"
#include "text/Description.h"
#include "layout/Fonts.h"
#include "text/Translation.h"
#include "desktop/Asker.h"
#include "desktop/Oprog.h"
#include "app/CommandLine.h"
#include "app/Actions.h"
#include "desktop/Osnokno.h"
#include "desktop/Prvas.h"
#include "desktop/Snovid.h"
#include "support/StateHash.h"
#include "support/TempPath.h"

namespace partivo {
namespace {

const char* const kDescriptionFiles[] = {"DES1",  "DES2",  "DES3",  "DES4",  "DES5",  "DES6",
                                         "DES7",  "DES8",  "DES9",  "DES81", "DES82", "DES83",
                                         "DES11", "DES12", "DES13", "DES14", "DES15"};

class Window : public ::testing::Test {
protected:
    void TearDown() override {
        window_.reset();
        SetDescriptionDir(std::filesystem::path());
        std::filesystem::remove_all(dir_);
    }

    // The frame the platform puts around a window (the offscreen platform
    // draws none but reserves two pixels on every side).
    static QSize FrameSize() {
        static const QSize frame = [] {
            QWidget probe;
            probe.resize(100, 100);
            probe.show();
            if (!QTest::qWaitForWindowExposed(&probe, kPatienceMs)) return QSize();
            return probe.frameGeometry().size() - probe.size();
        }();
        return frame;
    }

    // The window set up for a client area of width x height (it is given
    // that and room for its frame), with a description folder whose files
    // say their own names.
    void Open(int width, int height, const char* missing = nullptr) {
        ASSERT_TRUE(FrameSize().isValid()) << "the probe window never came on the screen";
        OpenInArea(QRect(QPoint(0, 0), QSize(width, height) + FrameSize()), missing);
    }

    void OpenInArea(QRect area, const char* missing = nullptr) {
        dir_ = testing::TempPath(std::string("window-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        for (const char* name : kDescriptionFiles) {
            std::ofstream(dir_ / (std::string(name) + ".QDT"), std::ios::binary)
                << "Text of " << name << "\r\nsecond line\r\n";
        }
        if (missing) std::filesystem::remove(dir_ / missing);
        SetDescriptionDir(dir_);
        window_ = std::make_unique<TGlavnoOkno>(area, asker_);
        window_->SetStart(start_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), kPatienceMs));
        ASSERT_TRUE(WaitUntil([&] { return window_->SetUpDone(); })) << "the set-up never ran";
    }

    StartState start_;  // where the window opens (the command line's)

    template <typename T>
    T* Find(const char* name) {
        T* w = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void Click(QAbstractButton* button) {
        ASSERT_TRUE(button->isVisibleTo(window_.get())) << button->objectName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void GoToChapter(int c) {
        QComboBox* combo = window_->Control<QComboBox>("SekvencaCombo");
        // The user picks an item: activated, not just a changed index.
        combo->setCurrentIndex(c - 1);
        emit combo->activated(c - 1);
        ASSERT_EQ(window_->GetWorld().Chapter(), c);
    }

    QString Title() { return window_->Control<TPanel>("NaslovPanel")->Caption(); }
    int Page() { return window_->Control<QStackedWidget>("NalogaNotebook")->currentIndex(); }
    QString Memo() { return window_->Control<QPlainTextEdit>("OpisMemo")->toPlainText(); }

    void Drag(int x1, int y1, int x2, int y2) {
        QWidget* image = window_->Control<TImageView>("PrikazImage");
        QTest::mouseMove(image, QPoint(x1, y1));
        QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y1));
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseMove(image, QPoint(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4));
        }
        QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(x2, y2));
    }

    static std::vector<std::pair<double, double>> Places(const TSistem& e) {
        std::vector<std::pair<double, double>> places;
        for (const auto& p : e.Particles) places.emplace_back(p->X, p->Y);
        return places;
    }

    // What the window shows of the display: its backing store, where each
    // paint leaves its pixels.
    QImage ShownDisplay() {
        const QPoint at = window_->Control<TImageView>("PrikazImage")->mapTo(window_.get(), QPoint(0, 0));
        const QImage all = window_->screen()->grabWindow(window_->winId()).toImage();
        return all.copy(QRect(at, window_->Control<TImageView>("PrikazImage")->size()))
            .convertToFormat(QImage::Format_RGB32);
    }
    static std::vector<Color> Pixels(const QImage& image) {
        std::vector<Color> pixels;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const Color*>(image.constScanLine(y));
            pixels.insert(pixels.end(), row, row + image.width());
        }
        return pixels;
    }

    // The display's pixels (its palette is not part of the picture).
    std::vector<Color> DisplayPixels() { return Pixels(window_->GetWorld().Display.GetBitmap()); }
    static std::vector<Color> Pixels(const Bitmap& b) {
        return std::vector<Color>(b.Data(), b.Data() + static_cast<std::size_t>(b.Width()) * b.Height());
    }

    FakeAsker asker_;
    std::unique_ptr<TGlavnoOkno> window_;
    std::filesystem::path dir_;
};

// --- set-up geometry and fonts ------------------------------------------------

struct ScreenCase {
    const char* name;
    int width, height;
    int displayWidth, displayHeight;
    int windowPoints;
    int headerHeight;
    QRect volumeBar;
    QRect pressureGauge;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class SetUp : public Window, public ::testing::WithParamInterface<ScreenCase> {};

// The widgets sit where the layout arithmetic puts them and carry the
// screen class's fonts; a widget left at its design place shows here.
TEST_P(SetUp, GeometryAndFontsForTheScreen) {
    const ScreenCase& c = GetParam();
    Open(c.width, c.height);
    EXPECT_EQ(window_->size(), QSize(c.width, c.height));
    // It may be resized and maximised, down to the smallest class's room.
    EXPECT_EQ(window_->minimumSize(), QSize(kMinimumClientWidth, kMinimumClientHeight));
    EXPECT_EQ(window_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(window_->windowTitle(), "Partivo");
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);

    QWidget* image = Find<QWidget>("PrikazImage");
    EXPECT_EQ(image->size(), QSize(c.displayWidth, c.displayHeight));
    EXPECT_EQ(image->mapTo(window_.get(), QPoint(0, 0)), QPoint(3, 40));
    EXPECT_EQ(window_->GetWorld().Display.Width(), c.displayWidth);
    EXPECT_EQ(window_->GetWorld().Display.Height(), c.displayHeight);
    EXPECT_EQ(window_->GetWorld().Metrics().width, c.displayWidth);
    EXPECT_EQ(window_->GetWorld().Metrics().height, c.displayHeight);

    QWidget* naprej = Find<QWidget>("NaprejGumb");
    EXPECT_EQ(naprej->geometry(), QRect(c.width - 95 - 8, 4, 95, 25));
    EXPECT_EQ(Find<QWidget>("NazajGumb")->geometry(), QRect(c.width - 95 - 8 - 8 - 97, 4, 97, 25));
    EXPECT_EQ(Find<QWidget>("OProgramuGumb")->geometry(), QRect(c.width - 35, 6, 25, 25));
    EXPECT_EQ(Find<QWidget>("Izgled3DGumb")->geometry(), QRect(c.width - 63, 6, 25, 25));
    EXPECT_EQ(Find<QWidget>("OpisPanel")->geometry().left(), c.displayWidth + 6);
    EXPECT_EQ(Find<QWidget>("OpisPanel")->geometry().right(), c.width - 1);
    EXPECT_EQ(Find<QWidget>("NalogaPanel")->geometry().bottom(), c.height - 34 - 1);

    EXPECT_EQ(window_->font().pointSize(), c.windowPoints);
    EXPECT_EQ(Find<QWidget>("LabelS4L1")->font().pointSize(), c.windowPoints);
    EXPECT_EQ(Find<QWidget>("OpisMemo")->font().pointSize(), c.windowPoints);
    EXPECT_EQ(Find<QWidget>("OpisLabelP")->height(), c.headerHeight);
    EXPECT_EQ(Find<QWidget>("NavodiloLabelP")->height(), c.headerHeight);
    // Own fonts do not follow the window's.
    EXPECT_EQ(Find<QWidget>("LabelS6L2")->font().pixelSize(), 13);
    EXPECT_EQ(Find<QWidget>("DifuzijaStenaGumb")->font().pixelSize(), 13);
    EXPECT_TRUE(Find<QWidget>("DifuzijaStenaGumb")->font().bold());
    EXPECT_EQ(Find<QWidget>("NaslovPanel")->font().pixelSize(), 19);
    EXPECT_EQ(Find<QWidget>("BitBtn1")->font().pixelSize(), 16);
    EXPECT_TRUE(Find<QWidget>("BitBtn1")->font().bold());
    EXPECT_EQ(Find<QWidget>("SekvencaCombo")->font().pixelSize(), 11);
    const QFont izgled = Find<QWidget>("Izgled3DGumb")->font();
    EXPECT_TRUE(izgled.bold() && izgled.italic());

    EXPECT_EQ(Find<QWidget>("TlakVolumenSB")->geometry(), c.volumeBar);
    EXPECT_EQ(Find<QWidget>("TlakTlakImage")->geometry(), c.pressureGauge);
    EXPECT_EQ(Find<QToolButton>("OProgramuGumb")->toolTip(), "About");
    EXPECT_EQ(window_->Control<QStackedWidget>("NalogaNotebook")->count(), 10);
    EXPECT_EQ(window_->Control<QComboBox>("SekvencaCombo")->count(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SetUp,
    ::testing::Values(ScreenCase{"s640x480", 640, 480, 340, 210, 10, 22, QRect(12, 120, 211, 19),
                                 QRect(234, 48, 100, 89)},
                      ScreenCase{"s800x600", 800, 600, 426, 264, 12, 28, QRect(12, 160, 211, 19),
                                 QRect(274, 48, 100, 89)},
                      ScreenCase{"s1920x1080", 1920, 1080, 1031, 480, 14, 28, QRect(12, 224, 500, 19),
                                 QRect(334, 98, 100, 89)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, SmallestScreenHeadersUseTheBoldSystemFace) {
    Open(640, 480);
    for (const char* name : {"NavodiloLabelP", "OpisLabelP", "LabelS4L1"}) {
        const QFont f = Find<QWidget>(name)->font();
        EXPECT_EQ(f.pointSize(), 10) << name;
        EXPECT_TRUE(f.bold()) << name;
    }
    EXPECT_FALSE(Find<QWidget>("LabelS7L2")->font().bold());
}

// The window and its dialogs take their own fonts from the one table the
// page and the texts' rooms use too: every control it names, in every
// screen class, has that font and colour.
TEST_F(Window, OwnFontsComeFromTheSharedTable) {
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
        Open(width, height);
        QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        for (QDialog* dialog : {static_cast<QDialog*>(window_->SubstanceDialog()),
                                static_cast<QDialog*>(window_->AboutDialog())}) {
            widgets.append(dialog);
            widgets.append(dialog->findChildren<QWidget*>());
        }
        for (const fonts::ControlFont& c : fonts::ControlFonts()) {
            const QString name = ToQString(c.control);
            const bool numbered = name.endsWith('#');
            const QString stem = numbered ? name.chopped(1) : name;
            int found = 0;
            for (QWidget* w : widgets) {
                const QString object = w->objectName();
                const bool match =
                    numbered ? object.startsWith(stem) && object.size() > stem.size() &&
                                   object.at(stem.size()).isDigit()
                             : object == name;
                if (!match) continue;
                ++found;
                const QFont f = w->font();
                EXPECT_EQ(f.pixelSize(), c.font.PixelSize()) << object.toStdString();
                EXPECT_EQ(f.bold(), c.font.bold || c.font.face == "System") << object.toStdString();
                EXPECT_EQ(f.italic(), c.font.italic) << object.toStdString();
                EXPECT_EQ(f.underline(), c.font.underline) << object.toStdString();
                // Active: a disabled control ("Save data..." before a recording) is greyed.
                EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::WindowText).rgb() & 0xFFFFFFu,
                          c.font.color & 0xFFFFFFu)
                    << object.toStdString();
            }
            EXPECT_GE(found, 1) << "no control named " << name.toStdString();
        }
    }
}

struct AreaCase {
    const char* name;
    QRect area;       // the screen less its panels
    QSize client;     // what the window gets inside its frame
    int screenClass;  // chosen by the client's width
    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

class WindowInArea : public Window, public ::testing::WithParamInterface<AreaCase> {};

// The window covers its area with its frame and lays itself out for what the
// frame leaves: a window given the screen as its inside pushes the
// navigation bar off the bottom. The clients below are the areas less the
// offscreen platform's two-pixel frame, or the 637 x 434 minimum.
TEST_P(WindowInArea, FrameCoversTheAreaAndTheLayoutTheClient) {
    ASSERT_EQ(FrameSize(), QSize(4, 4)) << "the cases assume the offscreen platform's frame";
    const AreaCase& c = GetParam();
    OpenInArea(c.area);
    EXPECT_EQ(window_->size(), c.client);
    // Where the client is not held at the minimum, this is the area itself.
    EXPECT_EQ(window_->frameGeometry(), QRect(c.area.topLeft(), c.client + QSize(4, 4)));
    const DisplayMetrics& metrics = window_->GetWorld().Metrics();
    EXPECT_EQ(metrics.screenClass, c.screenClass);
    EXPECT_EQ(metrics.smallScreen, c.screenClass != 0);
    const QRect inside(QPoint(0, 0), c.client);
    EXPECT_EQ(window_->Control<TPanel>("NavigatorPanel")->geometry().bottom(), inside.bottom());
    EXPECT_EQ(window_->Control<QPushButton>("NaprejGumb")->mapTo(window_.get(), QPoint(window_->Control<QPushButton>("NaprejGumb")->width(), 0)).x(),
              c.client.width() - 8);
    EXPECT_EQ(window_->Control<TPanel>("OpisPanel")->geometry().right(), inside.right());
    EXPECT_EQ(metrics.width, RoundHalfEven(c.client.width() * 0.54L) - 6);
    EXPECT_EQ(metrics.height, RoundHalfEven(c.client.height() * 0.45L) - 6);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WindowInArea,
    ::testing::Values(AreaCase{"FullHdLessPanel", QRect(0, 0, 1920, 1050), QSize(1916, 1046), 0},
                      AreaCase{"PanelOnTop", QRect(0, 30, 1366, 738), QSize(1362, 734), 0},
                      // 804 pixels of screen leave an 800-pixel client: the medium class.
                      AreaCase{"JustWiderThanMedium", QRect(0, 0, 804, 600), QSize(800, 596), 1},
                      AreaCase{"SmallerThanTheMinimum", QRect(0, 0, 600, 400), QSize(637, 434), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Coming back to the window after a dialog must not lay it out again or
// fill the chapter list twice.
TEST_F(Window, SetUpRunsOnlyOnce) {
    Open(800, 600);
    const QRect before = Find<QWidget>("TlakVolumenSB")->geometry();
    Click(Find<QToolButton>("OProgramuGumb"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
    window_->FormActivate();
    EXPECT_EQ(window_->Control<QComboBox>("SekvencaCombo")->count(), 9);
    EXPECT_EQ(Find<QWidget>("TlakVolumenSB")->geometry(), before);
}

// The keyboard starts on Forward, so Space moves on; on Exit, Space and
// Enter quit the program.
TEST_F(Window, KeyboardStartsOnForward) {
    Open(800, 600);
    ASSERT_EQ(window_->focusWidget(), window_->Control<QPushButton>("NaprejGumb"))
        << (window_->focusWidget() ? window_->focusWidget()->objectName().toStdString() : "nothing");
    QTest::keyClick(window_->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(window_->GetWorld().Chapter(), 2);
    QTest::keyClick(window_->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(asker_.exitQuestions, 0);
}

// Darkest pixel of a widget as it is drawn, as the sum of its channels.
int Darkest(QWidget* w) {
    const QImage image = w->grab().toImage();
    int darkest = 3 * 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
    return darkest;
}

// A disabled Back or Forward is greyed all over: its caption too, not only
// the arrow. The enabled one keeps its black caption.
TEST_F(Window, DisabledNavigationButtonsAreGreyed) {
    Open(800, 600);
    constexpr int kBlackish = 3 * 60;
    EXPECT_FALSE(window_->Control<QPushButton>("NazajGumb")->isEnabled());
    EXPECT_GT(Darkest(window_->Control<QPushButton>("NazajGumb")), kBlackish) << "Back in chapter 1";
    EXPECT_LT(Darkest(window_->Control<QPushButton>("NaprejGumb")), kBlackish) << "Forward in chapter 1";
    GoToChapter(9);
    EXPECT_GT(Darkest(window_->Control<QPushButton>("NaprejGumb")), kBlackish) << "Forward in chapter 9";
    EXPECT_LT(Darkest(window_->Control<QPushButton>("NazajGumb")), kBlackish) << "Back in chapter 9";
}

// Both dialogs open in the middle of the screen, frame included (Qt's own
// guess puts them 10 pixels left and up to 40 pixels high), every time, and
// ask for a close box only.
TEST_F(Window, DialogsCentredOnTheScreenWithACloseBoxOnly) {
    Open(800, 600);
    for (QDialog* dialog : {static_cast<QDialog*>(window_->SubstanceDialog()),
                            static_cast<QDialog*>(window_->AboutDialog())}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        for (int time = 0; time < 2; ++time) {
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kPatienceMs));
            const QRect screen = dialog->screen()->geometry();
            const QRect frame = dialog->frameGeometry();
            EXPECT_NE(frame, dialog->geometry()) << "the platform frames the dialog";
            EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
            EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
            dialog->hide();
        }
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

// --- navigation ---------------------------------------------------------------

struct Expect {
    int page;
    bool timers;
    bool back, forward;
    bool show3D;
    const char* file;
};

// Walks Forward through all nine chapters and checks each view.
TEST_F(Window, ForwardAndBackThroughEveryChapter) {
    Open(1920, 1080);
    const Expect views[] = {{0, false, false, true, false, "DES1"}, {1, false, true, true, true, "DES2"},
                            {2, true, true, true, true, "DES3"},    {3, true, true, true, true, "DES4"},
                            {4, true, true, true, true, "DES5"},    {5, true, true, true, true, "DES6"},
                            {6, true, true, true, true, "DES7"},    {7, false, true, true, false, "DES8"},
                            {8, false, true, false, true, "DES9"}};
    for (int c = 1; c <= 9; ++c) {
        if (c > 1) Click(window_->Control<QPushButton>("NaprejGumb"));
        const Expect& e = views[c - 1];
        SCOPED_TRACE(c);
        EXPECT_EQ(window_->GetWorld().Chapter(), c);
        EXPECT_EQ(Title().toStdString(), c == 2 ? " About Molecules and Atoms - Water Molecule"
                                                : std::string(ChapterTitles[c]));
        EXPECT_EQ(Page(), e.page);
        EXPECT_EQ(window_->TimersRunning(), e.timers);
        EXPECT_EQ(window_->Control<QPushButton>("NazajGumb")->isEnabled(), e.back);
        EXPECT_EQ(window_->Control<QPushButton>("NaprejGumb")->isEnabled(), e.forward);
        EXPECT_EQ(window_->Control<QToolButton>("Izgled3DGumb")->isVisibleTo(window_.get()), e.show3D);
        EXPECT_EQ(window_->Control<QComboBox>("SekvencaCombo")->currentIndex(), c - 1);
        EXPECT_TRUE(Memo().startsWith(QString("Text of ") + e.file + "\n")) << Memo().toStdString();
        EXPECT_EQ(window_->Control<QPushButton>("SnoviGumb")->isVisibleTo(window_.get()), c == 1);
        EXPECT_EQ(window_->Control<TPanel>("KMPanel")->isVisibleTo(window_.get()), c == 8);
    }
    for (int c = 8; c >= 1; --c) {
        Click(window_->Control<QPushButton>("NazajGumb"));
        EXPECT_EQ(window_->GetWorld().Chapter(), c);
        EXPECT_EQ(Page(), views[c - 1].page);
    }
    EXPECT_TRUE(asker_.errors.isEmpty());
}

TEST_F(Window, ChapterListJumpsByKeyboard) {
    Open(800, 600);
    window_->Control<QComboBox>("SekvencaCombo")->setFocus();
    QTest::keyClick(window_->Control<QComboBox>("SekvencaCombo"), Qt::Key_Down);
    EXPECT_EQ(window_->GetWorld().Chapter(), 2);
    QTest::keyClick(window_->Control<QComboBox>("SekvencaCombo"), Qt::Key_End);
    EXPECT_EQ(window_->GetWorld().Chapter(), 9);
    EXPECT_FALSE(window_->Control<QPushButton>("NaprejGumb")->isEnabled());
    GoToChapter(5);
    EXPECT_EQ(Page(), 4);
}

// The molecule stays chosen when the chapter changes; the legend follows it.
TEST_F(Window, MoleculeChoiceSurvivesLeavingTheChapter) {
    Open(1920, 1080);
    GoToChapter(2);
    Click(window_->Control<QToolButton>("MetanGumb"));
    EXPECT_EQ(window_->GetWorld().Molecule(), 2);
    EXPECT_TRUE(Title().endsWith("- Methane Molecule"));
    const auto hydrocarbonLegend = Pixels(window_->GetWorld().LegendMol.GetBitmap());
    Click(window_->Control<QToolButton>("VodaGumb"));
    EXPECT_NE(Pixels(window_->GetWorld().LegendMol.GetBitmap()), hydrocarbonLegend);
    Click(window_->Control<QToolButton>("BenzenGumb"));
    Click(window_->Control<QPushButton>("NaprejGumb"));
    Click(window_->Control<QPushButton>("NazajGumb"));
    EXPECT_EQ(Title().toStdString(), " About Molecules and Atoms - Benzene Molecule");
    EXPECT_TRUE(window_->Control<QToolButton>("BenzenGumb")->isChecked());
    EXPECT_FALSE(window_->Control<QToolButton>("VodaGumb")->isChecked());
    EXPECT_EQ(Pixels(window_->GetWorld().LegendMol.GetBitmap()), hydrocarbonLegend);
}

// A lattice shown in chapter 8 is shown again on return, with its own page,
// title and text; "Back to the crystal structure" returns to the overview.
TEST_F(Window, LatticeViews) {
    Open(1920, 1080);
    GoToChapter(8);
    EXPECT_EQ(Page(), 7);
    Click(window_->Control<QPushButton>("PrCKMGumb"));
    EXPECT_EQ(window_->GetWorld().Lattice(), 2);
    EXPECT_EQ(Page(), 9);
    EXPECT_EQ(Title().toStdString(), std::string(LatticeSubtitles[2]));
    EXPECT_TRUE(Memo().startsWith("Text of DES82"));
    EXPECT_FALSE(window_->Control<TPanel>("KMPanel")->isVisibleTo(window_.get()));
    EXPECT_TRUE(window_->Control<QToolButton>("Izgled3DGumb")->isVisibleTo(window_.get()));
    Click(window_->Control<QPushButton>("NaprejGumb"));
    EXPECT_EQ(window_->GetWorld().Chapter(), 9);
    Click(window_->Control<QPushButton>("NazajGumb"));
    EXPECT_EQ(Page(), 9);
    EXPECT_EQ(Title().toStdString(), std::string(LatticeSubtitles[2]));
    Click(window_->Control<QPushButton>("NazajGumbKS"));
    EXPECT_EQ(window_->GetWorld().Lattice(), 0);
    EXPECT_EQ(Page(), 7);
    EXPECT_TRUE(window_->Control<TPanel>("KMPanel")->isVisibleTo(window_.get()));
    EXPECT_FALSE(window_->Control<QToolButton>("Izgled3DGumb")->isVisibleTo(window_.get()));
    Click(window_->Control<QPushButton>("EKMGumb"));
    EXPECT_TRUE(Memo().startsWith("Text of DES81"));
    Click(window_->Control<QPushButton>("NazajGumbKS"));
    Click(window_->Control<QPushButton>("PlCKMGumb"));
    EXPECT_TRUE(Memo().startsWith("Text of DES83"));
}

// --- resizing ---------------------------------------------------------------

class Resizing : public Window {
  protected:
    // The window's client area becomes w x h, as a window manager resizes it.
    void ResizeTo(int w, int h) {
        window_->resize(w, h);
        ASSERT_TRUE(WaitUntil([&] {
            return window_->Layout().clientWidth == w && window_->Layout().clientHeight == h;
        })) << "laid out for "
            << window_->Layout().clientWidth << "x" << window_->Layout().clientHeight;
    }

    // Every placed control at its box in the window's layout.
    void ExpectAtTheLayoutsPlaces() {
        const WindowLayout& l = window_->Layout();
        for (const Placement& p : Placements()) {
            if (p.box == &WindowLayout::OpisGumb) continue;  // the page's narrow column's only
            const Box& b = l.*p.box;
            QWidget* w =
                window_->findChild<QWidget*>(QString::fromLatin1(p.name.data(), p.name.size()));
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(w->geometry(), QRect(b.left, b.top, b.width, b.height)) << p.name;
        }
        const DisplayMetrics& m = window_->GetWorld().Metrics();
        EXPECT_EQ(window_->GetWorld().Display.Width(), m.pixelScale * l.PrikazImage.width);
        EXPECT_EQ(window_->GetWorld().Display.Height(), m.pixelScale * l.PrikazImage.height);
        EXPECT_EQ(m, [&] {
            DisplayMetrics expected = DisplayMetricsOf(l);
            expected.look3D = m.look3D;
            expected.pixelScale = m.pixelScale;
            return expected;
        }());
    }
};

// From the large class to the medium one and back: the controls, the fonts
// and the display image follow at once; the gas keeps its speeds and
// temperature, and the animation goes on.
TEST_F(Resizing, TheLayoutFollowsAndTheExperimentGoesOn) {
    Open(1920, 1080);
    GoToChapter(4);
    for (int i = 0; i < 20; ++i) window_->Timer1Timer();
    const TSistem& gas = window_->GetWorld().Experiment(ExperimentId::Motion);
    // Speeds, not velocities: a molecule beyond the vessel's new end comes
    // back turned round.
    const auto speeds = [&] {
        std::vector<std::pair<Real, Real>> v;
        for (const auto& p : gas.Particles) v.emplace_back(std::fabs(p->VX), std::fabs(p->VY));
        return v;
    };
    const auto before = speeds();
    const Real temperature = gas.Temperature;

    ResizeTo(800, 600);
    EXPECT_EQ(window_->Layout().screenClass, 1);
    EXPECT_EQ(window_->font().pointSize(), 12);
    EXPECT_EQ(Find<QWidget>("LabelS4L1")->font().pointSize(), 12);
    ExpectAtTheLayoutsPlaces();
    EXPECT_TRUE(window_->TimersRunning());
    EXPECT_EQ(speeds(), before);
    EXPECT_EQ(gas.Temperature, temperature);
    // The walls are drawn at the new scale already: the left one at x = 20 * 0.426.
    const Bitmap& display = window_->GetWorld().Display.GetBitmap();
    EXPECT_EQ(display.At(ImageX(window_->GetWorld().Metrics(), 20), display.Height() / 2), kNavy);

    ResizeTo(640, 480);
    EXPECT_EQ(window_->Layout().screenClass, 2);
    EXPECT_TRUE(Find<QWidget>("NavodiloLabelP")->font().bold());
    EXPECT_EQ(Find<QWidget>("NavodiloLabelP")->height(), 22);
    ExpectAtTheLayoutsPlaces();

    ResizeTo(1600, 900);
    EXPECT_EQ(window_->Layout().screenClass, 0);
    EXPECT_EQ(Find<QWidget>("NavodiloLabelP")->height(), 28);
    EXPECT_FALSE(Find<QWidget>("LabelS4L1")->font().bold());
    ExpectAtTheLayoutsPlaces();
}

// A model keeps the orientation it was turned to and is drawn again at once
// for the new size, its legend in the new class's font.
TEST_F(Resizing, AModelKeepsItsOrientationAndIsDrawnAtOnce) {
    Open(1366, 768);
    GoToChapter(2);
    Drag(100, 100, 160, 80);
    const TMolekula& water = window_->GetWorld().Model(ModelId::Water);
    std::vector<Real> before;
    for (int i = 0; i < water.Count(); ++i) before.push_back(water.Atom(i).X);
    const auto legend = Pixels(window_->GetWorld().LegendMol.GetBitmap());

    ResizeTo(700, 520);
    std::vector<Real> after;
    for (int i = 0; i < water.Count(); ++i) after.push_back(water.Atom(i).X);
    EXPECT_EQ(after, before);
    // The model's centre and the formula picture moved to the new display.
    EXPECT_EQ(water.OriginY, window_->GetWorld().Display.Height() / 2);
    const Bitmap& display = window_->GetWorld().Display.GetBitmap();
    int coloured = 0;
    for (int y = 0; y < display.Height(); ++y)
        for (int x = 0; x < display.Width(); ++x) coloured += display.At(x, y) != kWhite;
    EXPECT_GT(coloured, 1000) << "the model is drawn before any other event";
    EXPECT_NE(Pixels(window_->GetWorld().LegendMol.GetBitmap()), legend) << "a smaller font";
}

// A piston at the vessel's end stays at its end; one the volume bar moved
// stays where it is, within the bar's range, which the bar shows. The
// temperature is not changed by the display's size.
TEST_F(Resizing, ThePistonKeepsItsPlaceWithinTheVolumeBar) {
    Open(1920, 1080);
    GoToChapter(5);
    const TTlakSistem& gas = *window_->GetWorld().PressureExperiment;
    QScrollBar* bar = window_->Control<QScrollBar>("TlakVolumenSB");
    // At the start the piston rests 20 units beyond the bar's end (932, 912).
    ASSERT_EQ(gas.Walls[2].X1, 932);
    ASSERT_EQ(bar->maximum(), 912);
    const Real temperature = gas.Temperature;
    ResizeTo(800, 600);  // the vessel ends at 1000 - UnscaleX(70) = 836
    EXPECT_EQ(gas.Walls[2].X1, 836);
    EXPECT_EQ(bar->maximum(), 816);
    EXPECT_EQ(bar->value(), 816);
    EXPECT_EQ(gas.Temperature, temperature);

    bar->setValue(500);  // the pupil moves it
    ASSERT_EQ(gas.Walls[2].X1, 500);
    const Real warmer = gas.Temperature;
    ResizeTo(1920, 1080);
    EXPECT_EQ(gas.Walls[2].X1, 500);
    EXPECT_EQ(bar->value(), 500);
    EXPECT_EQ(bar->maximum(), 912);

    bar->setValue(900);
    ResizeTo(800, 600);
    EXPECT_EQ(gas.Walls[2].X1, 816);
    EXPECT_EQ(bar->value(), 816);
    EXPECT_NE(gas.Temperature, warmer);  // the bar's move to 900 cooled it, the resize did not
    const Real cooled = gas.Temperature;
    ResizeTo(1366, 768);
    EXPECT_EQ(gas.Temperature, cooled);
}

// --- the images on the screen -------------------------------------------------

// What a view shows, pixel for pixel, is the core's image: at a device pixel
// ratio of 1, and (run again with QT_SCALE_FACTOR=2) at 2, where the image
// has two pixels for each of the layout and is drawn at the screen's pixels,
// not enlarged.
TEST_F(Window, ImageViewsShowTheirImagesPixelForPixel) {
    Open(1024, 768);
    const double ratio = window_->devicePixelRatioF();
    const int scale = window_->GetWorld().Metrics().pixelScale;
    EXPECT_EQ(scale, PixelScaleFor(ratio));
    const auto expectShown = [&](QWidget* view, const Image& image) {
        SCOPED_TRACE(view->objectName().toStdString());
        EXPECT_EQ(image.Width(), scale * view->width());
        EXPECT_EQ(image.Height(), scale * view->height());
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(image.Width(), image.Height()));
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const Color*>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                differing += row[x] != image.GetBitmap().At(x, y);
        }
        EXPECT_EQ(differing, 0);
    };
    GoToChapter(2);
    expectShown(window_->Control<TImageView>("PrikazImage"), window_->GetWorld().Display);
    expectShown(window_->Control<TImageView>("LegendaMolImage"), window_->GetWorld().LegendMol);
    GoToChapter(5);
    window_->Timer1Timer();
    expectShown(window_->Control<TImageView>("PrikazImage"), window_->GetWorld().Display);
    expectShown(window_->Control<TImageView>("TlakTlakImage"), window_->GetWorld().Manometer);
}

struct LinkCase {
    const char* name;
    int chapter, molecule;
    std::uint32_t seed;
    const char* actions;
};

class Link : public Window, public ::testing::WithParamInterface<LinkCase> {};

// partivo --chapter N --seed S --do LIST opens paused in the state the
// renderer draws for the same options on a screen of the window's client
// size: the same display pixels on the screen, the controls showing it.
TEST_P(Link, OpensPausedInTheRenderersState) {
    const LinkCase& c = GetParam();
    std::vector<std::string> args = {"--chapter", std::to_string(c.chapter), "--seed",
                                     std::to_string(c.seed), "--do", c.actions};
    if (c.chapter == 2) args.insert(args.end(), {"--molecule", std::to_string(c.molecule)});
    const CommandLine line = ParseCommandLine(args);
    ASSERT_TRUE(line.options) << line.error;
    start_ = *line.options;
    Open(1366, 768);
    World& shown = window_->GetWorld();
    EXPECT_TRUE(shown.Paused());
    EXPECT_FALSE(window_->TimersRunning());
    EXPECT_EQ(shown.Chapter(), c.chapter);
    // The renderer: a world set up for the same layout from the seed.
    World rendered;
    rendered.CreateObjects(LayoutForScreen(window_->Layout().clientWidth, window_->Layout().clientHeight),
                           shown.Metrics().pixelScale, c.seed);
    ASSERT_TRUE(rendered.SetChapter(c.chapter));
    ASSERT_TRUE(rendered.PickMolecule(c.molecule));
    if (rendered.View().model != ModelId::None) rendered.DrawModel(rendered.View().model);
    ASSERT_EQ(ApplyActions(rendered, start_.actions), "");
    const QImage screen = window_->Control<TImageView>("PrikazImage")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap& want = rendered.Display.GetBitmap();
    ASSERT_EQ(screen.size(), QSize(want.Width(), want.Height()));
    int differing = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const Color*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) differing += row[x] != want.At(x, y);
    }
    EXPECT_EQ(differing, 0);
    if (c.chapter == 5) {
        EXPECT_EQ(window_->Control<QScrollBar>("TlakVolumenSB")->value(), 500);
    }
    if (c.chapter == 6) {
        EXPECT_EQ(window_->Control<QPushButton>("DifuzijaStenaGumb")->text(), Translated(rendered.BarrierCaption()));
    }
    EXPECT_TRUE(window_->Control<QToolButton>("PavzaGumb")->isChecked());
    EXPECT_TRUE(asker_.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Links, Link,
                         ::testing::Values(LinkCase{"Motion", 4, 1, 42, "steps:120"},
                                           LinkCase{"Pressure", 5, 1, 42, "steps:300,volume:500"},
                                           LinkCase{"Diffusion", 6, 1, 7, "barrier,steps:150"},
                                           LinkCase{"Methane", 2, 2, 1, "press:100:100,move:160:80,release"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A list the world refuses is said in the error box; the window opens at the chapter.
TEST_F(Window, AListTheWorldRefusesIsSaid) {
    start_ = *ParseCommandLine({"--chapter", "4", "--do", "steps:3,volume:400"}).options;
    Open(1024, 768);
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_TRUE(asker_.errors.front().contains(QStringLiteral("volume: only in chapter 5")));
    EXPECT_EQ(window_->GetWorld().Chapter(), 4);
    EXPECT_EQ(window_->GetWorld().StepsMade(), 3);
}

// The "3D" button switches the look everywhere and redraws a model at once.
TEST_F(Window, LookToggleRedrawsTheModel) {
    Open(800, 600);
    GoToChapter(9);
    const auto shaded = DisplayPixels();
    Click(window_->Control<QToolButton>("Izgled3DGumb"));
    const World& world = window_->GetWorld();
    EXPECT_FALSE(world.Metrics().look3D);
    EXPECT_FALSE(world.Experiment(ExperimentId::Motion).Metrics().look3D);
    EXPECT_NE(DisplayPixels(), shaded);
    GoToChapter(4);
    EXPECT_FALSE(world.Metrics().look3D);
    Click(window_->Control<QToolButton>("Izgled3DGumb"));
    EXPECT_TRUE(world.Metrics().look3D);
    EXPECT_TRUE(world.Model(ModelId::NaCl).Metrics().look3D);
    GoToChapter(9);
    EXPECT_EQ(DisplayPixels(), shaded);
}

// --- timers and controls ------------------------------------------------------

TEST_F(Window, TicksStepOnlyTheCurrentExperiment) {
    Open(800, 600);
    GoToChapter(4);
    const World& world = window_->GetWorld();
    const auto motion = Places(world.Experiment(ExperimentId::Motion));
    const auto pressure = Places(world.Experiment(ExperimentId::Pressure));
    window_->Timer1Timer();
    EXPECT_NE(Places(world.Experiment(ExperimentId::Motion)), motion);
    EXPECT_EQ(Places(world.Experiment(ExperimentId::Pressure)), pressure);
    GoToChapter(2);
    EXPECT_FALSE(window_->TimersRunning());
    QCoreApplication::processEvents();
    const auto model = DisplayPixels();
    window_->Timer2Timer();
    window_->Timer3Timer();
    QCoreApplication::processEvents();
    EXPECT_EQ(DisplayPixels(), model);
    // Real ticks arrive while an experiment chapter is shown, and the frames
    // they make are painted.
    GoToChapter(3);
    QCoreApplication::processEvents();
    const auto brownian = DisplayPixels();
    EXPECT_TRUE(WaitUntil([&] { return DisplayPixels() != brownian; })) << "no tick came";
}

// --- the graph --------------------------------------------------------------

QRect ToQRect(const Box& b) { return QRect(b.left, b.top, b.width, b.height); }

bool AllWhite(const Bitmap& b) {
    for (int i = 0; i < b.Width() * b.Height(); ++i) {
        if (b.Data()[i] != kWhite) return false;
    }
    return true;
}

// "Graph" is there only beside an experiment and starts released; pressed,
// the graph stands where the layout puts it (on a small screen over the
// description's text, which keeps the rest) on every experiment page, and
// "Clear" joins it in chapter 5. Released, the text gets its room back.
TEST_F(Window, GraphButtonShowsTheGraphWhereTheLayoutSays) {
    Open(800, 600);
    QPushButton* graph = window_->Control<QPushButton>("GrafGumb");
    QPushButton* clear = window_->Control<QPushButton>("PocistiGumb");
    TImageView* image = window_->GrafImage;
    const QRect fullMemo = window_->Control<QPlainTextEdit>("OpisMemo")->geometry();
    EXPECT_FALSE(graph->isVisibleTo(window_.get()));
    GoToChapter(4);
    EXPECT_TRUE(graph->isVisibleTo(window_.get()));
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(image->isVisibleTo(window_.get()));
    EXPECT_FALSE(clear->isVisibleTo(window_.get()));
    EXPECT_EQ(graph->text(), "Graph");

    Click(graph);
    EXPECT_TRUE(graph->isChecked());
    EXPECT_TRUE(image->isVisibleTo(window_.get()));
    const GraphPlace place = PlaceGraph(window_->Layout(), 3);
    ASSERT_EQ(place.host, GraphHost::Description);
    EXPECT_EQ(image->parentWidget(), window_->Control<TPanel>("OpisPanel"));
    EXPECT_EQ(image->geometry(), ToQRect(place.image));
    EXPECT_EQ(window_->Control<QPlainTextEdit>("OpisMemo")->geometry(), ToQRect(place.memo));
    // What it shows is the core's graph, drawn when it is painted.
    const Image& pixels = window_->GetWorld().GraphImage;
    EXPECT_EQ(pixels.Width(), place.image.width);
    EXPECT_EQ(pixels.Height(), place.image.height);
    window_->Timer1Timer();
    image->grab();
    EXPECT_FALSE(AllWhite(pixels.GetBitmap()));
    // A screen reader hears what it shows.
    EXPECT_EQ(image->accessibleName(), "Graph");
    EXPECT_TRUE(image->accessibleDescription().startsWith("Graph of the molecules' speeds"))
        << image->accessibleDescription().toStdString();

    GoToChapter(5);
    EXPECT_TRUE(clear->isVisibleTo(window_.get()));
    EXPECT_EQ(clear->text(), "Clear");
    EXPECT_EQ(image->geometry(), ToQRect(PlaceGraph(window_->Layout(), 4).image));
    GoToChapter(2);
    EXPECT_FALSE(graph->isVisibleTo(window_.get()));
    EXPECT_FALSE(image->isVisibleTo(window_.get()));
    EXPECT_EQ(window_->Control<QPlainTextEdit>("OpisMemo")->geometry(), fullMemo);
    GoToChapter(6);
    EXPECT_TRUE(image->isVisibleTo(window_.get()));
    EXPECT_FALSE(clear->isVisibleTo(window_.get()));
    EXPECT_TRUE(graph->isChecked());

    Click(graph);
    EXPECT_FALSE(image->isVisibleTo(window_.get()));
    // An experiment's text leaves the readings' buttons their strip.
    EXPECT_EQ(window_->Control<QPlainTextEdit>("OpisMemo")->geometry(), fullMemo.adjusted(0, 0, 0, -kReadingsStripHeight));
    EXPECT_TRUE(window_->Control<QPlainTextEdit>("OpisMemo")->isVisibleTo(window_.get()));
}

// A large screen has room on the instruction page beside the controls.
TEST_F(Window, GraphOnTheInstructionPageOfALargeScreen) {
    Open(1920, 1080);
    const QRect fullMemo = window_->Control<QPlainTextEdit>("OpisMemo")->geometry();
    GoToChapter(7);
    Click(window_->Control<QPushButton>("GrafGumb"));
    const GraphPlace place = PlaceGraph(window_->Layout(), 6);
    ASSERT_EQ(place.host, GraphHost::InstructionPage);
    EXPECT_EQ(window_->GrafImage->parentWidget(), window_->Control<QStackedWidget>("NalogaNotebook")->widget(6));
    EXPECT_EQ(window_->GrafImage->geometry(), ToQRect(place.image));
    EXPECT_EQ(window_->Control<QPlainTextEdit>("OpisMemo")->geometry(), fullMemo.adjusted(0, 0, 0, -kReadingsStripHeight));
}

// "Clear" forgets the states the gas went through.
TEST_F(Window, ClearForgetsTheTrail) {
    Open(1920, 1080);
    GoToChapter(5);
    Click(window_->Control<QPushButton>("GrafGumb"));
    auto& trail = dynamic_cast<PressureGraph&>(window_->GetWorld().Graph(ExperimentId::Pressure));
    for (int i = 0; i < 150; ++i) window_->Timer1Timer();
    window_->Control<QScrollBar>("TlakVolumenSB")->setValue(600);
    for (int i = 0; i < 60; ++i) window_->Timer1Timer();
    EXPECT_FALSE(trail.Trail().empty());
    Click(window_->Control<QPushButton>("PocistiGumb"));
    EXPECT_TRUE(trail.Trail().empty());
}

// "Values" writes the gauges' numbers on the display beside the thermometer
// and on the manometer, only there, and takes them away again; V is its key.
TEST_F(Window, ValuesShowsTheGaugesNumbers) {
    Open(1366, 768);
    GoToChapter(5);
    for (int t = 0; t < 3; ++t) window_->Timer(t)->stop();
    QPushButton* values = window_->Control<QPushButton>("VrednostiGumb");
    ASSERT_TRUE(values->isVisibleTo(window_.get()));
    EXPECT_FALSE(values->isChecked());
    const QImage before = window_->Control<TImageView>("PrikazImage")->grab().toImage();
    const QImage gaugeBefore = window_->Control<TImageView>("TlakTlakImage")->grab().toImage();

    Click(values);
    EXPECT_TRUE(values->isChecked());
    EXPECT_TRUE(window_->GetWorld().ValuesShown());
    const QImage on = window_->Control<TImageView>("PrikazImage")->grab().toImage();
    ASSERT_EQ(on.size(), before.size());
    QRect changed;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    // The number under the thermometer, at the display's right edge.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GT(changed.left(), on.width() * 4 / 5) << changed.left() << " of " << on.width();
    EXPECT_NE(window_->Control<TImageView>("TlakTlakImage")->grab().toImage(), gaugeBefore);

    QTest::keyClick(window_->Control<TImageView>("PrikazImage"), Qt::Key_V);
    EXPECT_FALSE(values->isChecked());
    EXPECT_EQ(window_->Control<TImageView>("PrikazImage")->grab().toImage(), before);
    EXPECT_EQ(window_->Control<TImageView>("TlakTlakImage")->grab().toImage(), gaugeBefore);

    GoToChapter(2);
    EXPECT_FALSE(values->isVisibleTo(window_.get()));
    EXPECT_FALSE(window_->Control<QPushButton>("ShraniGumb")->isVisibleTo(window_.get()));
}

// "Record" records a row every tenth of a second of the experiment until
// "Stop"; "Save data..." writes them where the dialog says, a CSV for a
// spreadsheet (a byte-order mark first), its header with the units.
TEST_F(Window, RecordThenSaveDataWritesTheReadings) {
    Open(1366, 768);
    GoToChapter(5);
    for (int t = 0; t < 3; ++t) window_->Timer(t)->stop();
    QPushButton* record = window_->Control<QPushButton>("SnemajGumb");
    QPushButton* save = window_->Control<QPushButton>("ShraniGumb");
    EXPECT_EQ(record->text(), "Record");
    EXPECT_FALSE(save->isEnabled());  // nothing recorded yet

    Click(record);
    EXPECT_EQ(record->text(), "Stop");
    EXPECT_TRUE(record->isChecked());
    EXPECT_FALSE(save->isEnabled());  // not while it records
    for (int i = 0; i < 95; ++i) window_->Timer1Timer();
    Click(record);
    EXPECT_EQ(record->text(), "Record");
    const std::size_t rows = window_->GetWorld().Recording.Rows();
    ASSERT_GE(rows, 5u);

    const std::filesystem::path file = dir_ / "readings.csv";
    asker_.saveAnswer = QString::fromStdString(file.string());
    Click(save);
    ASSERT_EQ(asker_.saveSuggestions.size(), 1);
    EXPECT_TRUE(asker_.saveSuggestions.front().endsWith(".csv"));
    EXPECT_TRUE(asker_.errors.isEmpty());

    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::string header;
    std::getline(in, header);
    ASSERT_EQ(header.rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";
    header.erase(0, 3);
    EXPECT_NE(header.find("(s)"), std::string::npos) << header;
    EXPECT_NE(header.find("(K)"), std::string::npos) << header;
    const auto fields = [](const std::string& line) {
        return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
    };
    std::string line;
    std::size_t n = 0;
    while (std::getline(in, line)) {
        ++n;
        EXPECT_EQ(fields(line), fields(header)) << line;
        // The time first, a tenth of a second further on each row.
        EXPECT_NEAR(std::stod(line.substr(0, line.find(','))), 0.1 * static_cast<double>(n), 1e-9)
            << line;
    }
    EXPECT_EQ(n, rows);

    // A cancelled dialog writes nothing; a file that cannot be written is said.
    asker_.saveAnswer.clear();
    std::filesystem::remove(file);
    Click(save);
    EXPECT_FALSE(std::filesystem::exists(file));
    asker_.saveAnswer = QString::fromStdString((dir_ / "no-such-folder" / "x.csv").string());
    Click(save);
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_TRUE(asker_.errors.front().contains("x.csv"));
}

// The timers step the physics, and the display is drawn only when painted,
// only where it changed, and copied only where it was drawn: what the window
// shows is still, pixel for pixel, the experiment's full frame, after every
// paint. Also when a control draws a reading over the display, when
// something else asks for a part of it in the same paint, when a tick comes
// between the ask and the paint (the frame painted is not the one asked
// for), and where a child was shown over the display.
TEST_F(Window, ShowsTheFullFrameOfTheLatestStep) {
    Open(1920, 1080);
    for (int chapter : {4, 5, 3}) {
        GoToChapter(chapter);
        for (int t = 0; t < 3; ++t) window_->Timer(t)->stop();
        World& world = window_->GetWorld();
        TSistem& experiment = world.Experiment(ExperimentOfChapter(chapter));
        TSpinButton* warmer = chapter == 5   ? window_->Control<TSpinButton>("TlakTemSpin")
                              : chapter == 3 ? window_->Control<TSpinButton>("BrownTemSpin")
                                             : window_->Control<TSpinButton>("OGMTemSpin");
        for (int frame = 0; frame < 24; ++frame) {
            if (frame % 8 == 5) Click(warmer->UpButton());
            // Up to three ticks, then the repaint they ask for once they
            // have all stepped: the ask is posted, and it posts the paint.
            for (int i = 0; i <= frame % 3; ++i) window_->Timer1Timer();
            QCoreApplication::processEvents();
            // Where a particle is, so likely within the frame's bands.
            const TDelec& p =
                *experiment.Particles[static_cast<std::size_t>(frame) % experiment.Particles.size()];
            const QRect near(static_cast<int>(p.X) - 6, static_cast<int>(p.Y) - 6, 12, 12);
            if (frame % 8 == 2) window_->Control<TImageView>("PrikazImage")->update(near);
            if (frame % 8 == 3) window_->Timer1Timer();
            if (frame % 8 == 6) {
                QWidget cover(window_->Control<TImageView>("PrikazImage"));
                cover.setAutoFillBackground(true);
                cover.setPalette(QPalette(Qt::red));
                cover.setGeometry(near);
                cover.show();
                QCoreApplication::processEvents();
                cover.hide();
                window_->Timer1Timer();
                QCoreApplication::processEvents();
            }
            // The paint may wait for the window's next update.
            ASSERT_TRUE(WaitUntil([&] { return world.FrameChanges().empty(); }))
                << "chapter " << chapter << ", frame " << frame << " was never painted";
            const QImage shown = ShownDisplay();
            const auto painted = DisplayPixels();
            world.Picture(ExperimentOfChapter(chapter)).DrawFrame();
            ASSERT_EQ(painted, DisplayPixels()) << "chapter " << chapter << ", frame " << frame;
            ASSERT_EQ(Pixels(shown), DisplayPixels()) << "chapter " << chapter << ", frame " << frame;
        }
    }
}

// The set-up moves the bar to its maximum while the layout is in progress;
// the piston must stay where the experiment put it.
TEST_F(Window, VolumeBarInitialJumpLeavesThePiston) {
    Open(1920, 1080);
    TTlakSistem& pressure = *window_->GetWorld().PressureExperiment;
    EXPECT_EQ(window_->Control<QScrollBar>("TlakVolumenSB")->value(), window_->Control<QScrollBar>("TlakVolumenSB")->maximum());
    EXPECT_EQ(window_->Control<QScrollBar>("TlakVolumenSB")->maximum(), 980 - 68);
    const int piston = pressure.Walls[2].X1;
    EXPECT_NE(piston, window_->Control<QScrollBar>("TlakVolumenSB")->maximum());
    GoToChapter(5);
    // A click on the bar's left arrow: one small step to the left.
    QScrollBar* bar = window_->Control<QScrollBar>("TlakVolumenSB");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(4, bar->height() / 2));
    EXPECT_EQ(pressure.Walls[2].X1, window_->Control<QScrollBar>("TlakVolumenSB")->maximum() - 10);
}

// The caption follows the barrier, which the experiment keeps across chapters.
TEST_F(Window, BarrierCaptionAcrossChapterChanges) {
    Open(800, 600);
    GoToChapter(6);
    QPushButton* barrier = window_->Control<QPushButton>("DifuzijaStenaGumb");
    EXPECT_EQ(barrier->text(), "Remove the barrier");
    Click(barrier);
    EXPECT_EQ(barrier->text(), "Repeat the experiment");
    EXPECT_EQ(window_->GetWorld().DiffusionExperiment->WallCount, 4);
    Click(window_->Control<QPushButton>("NaprejGumb"));
    Click(window_->Control<QPushButton>("NazajGumb"));
    EXPECT_EQ(barrier->text(), "Repeat the experiment");
    Click(barrier);
    EXPECT_EQ(barrier->text(), "Remove the barrier");
    EXPECT_EQ(window_->GetWorld().DiffusionExperiment->WallCount, 5);
}

// The aggregation arrows cap the speed limit at 90 and never push it under 1,
// but always rescale the velocities.
TEST_F(Window, AggregationArrowsAtTheirLimits) {
    Open(800, 600);
    GoToChapter(7);
    TTekocinaSistem& aggregation = *window_->GetWorld().AggregationExperiment;
    aggregation.SpeedLimit = 85;
    Click(window_->Control<TSpinButton>("TekocinaTemSpin")->UpButton());
    EXPECT_DOUBLE_EQ(aggregation.SpeedLimit, 90);
    Click(window_->Control<TSpinButton>("TekocinaTemSpin")->UpButton());
    EXPECT_DOUBLE_EQ(aggregation.SpeedLimit, 90);
    aggregation.SpeedLimit = 1;
    Click(window_->Control<TSpinButton>("TekocinaTemSpin")->DownButton());
    EXPECT_DOUBLE_EQ(aggregation.SpeedLimit, 1);
    aggregation.SpeedLimit = 10;
    Click(window_->Control<TSpinButton>("TekocinaTemSpin")->DownButton());
    EXPECT_DOUBLE_EQ(aggregation.SpeedLimit, 9.5);
}

TEST_F(Window, EmptyGravityFieldCountsAsZero) {
    Open(800, 600);
    GoToChapter(7);
    TTekocinaSistem& aggregation = *window_->GetWorld().AggregationExperiment;
    EXPECT_DOUBLE_EQ(aggregation.Gravity, 10);
    QSpinBox* gravity = window_->Control<QSpinBox>("GravitacijaSpin");
    gravity->setFocus();
    QTest::keyClick(gravity, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(gravity, Qt::Key_Backspace);
    EXPECT_TRUE(gravity->text().isEmpty());
    EXPECT_DOUBLE_EQ(aggregation.Gravity, 0);
    QTest::keyClicks(gravity, "7");
    EXPECT_DOUBLE_EQ(aggregation.Gravity, 7);
    QTest::keyClick(gravity, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(aggregation.Gravity, 6);
}

TEST_F(Window, TemperatureArrowsReachTheirExperiment) {
    Open(800, 600);
    World& world = window_->GetWorld();
    GoToChapter(4);
    const Real motion = world.MotionExperiment->Temperature;
    const Real pressure = world.PressureExperiment->Temperature;
    Click(window_->Control<TSpinButton>("OGMTemSpin")->UpButton());
    EXPECT_GT(world.MotionExperiment->Temperature, motion);
    EXPECT_EQ(world.PressureExperiment->Temperature, pressure);
    GoToChapter(5);
    Click(window_->Control<TSpinButton>("TlakTemSpin")->DownButton());
    EXPECT_LT(world.PressureExperiment->Temperature, pressure);
}

// --- dragging -----------------------------------------------------------------

TEST_F(Window, DragsTurnModelsOnly) {
    Open(1920, 1080);
    const auto turns = [&] {
        const auto before = DisplayPixels();
        Drag(300, 200, 360, 160);
        return DisplayPixels() != before;
    };
    GoToChapter(2);
    EXPECT_TRUE(turns());
    GoToChapter(9);
    EXPECT_TRUE(turns());
    GoToChapter(8);
    EXPECT_FALSE(turns()) << "the overview has no model";
    Click(window_->Control<QPushButton>("EKMGumb"));
    EXPECT_TRUE(turns());
    GoToChapter(1);
    EXPECT_FALSE(turns());
    // A move without a button only records where the mouse is.
    GoToChapter(2);
    const auto before = DisplayPixels();
    QTest::mouseMove(window_->Control<TImageView>("PrikazImage"), QPoint(100, 100));
    EXPECT_EQ(DisplayPixels(), before);
    EXPECT_EQ(window_->GetWorld().LastMouse().x, 100);
    EXPECT_FALSE(window_->GetWorld().Dragging());
}

// --- closing ------------------------------------------------------------------

TEST_F(Window, ExitQuestionAnsweredNoKeepsTheWindowAndItsTimers) {
    Open(800, 600);
    GoToChapter(4);
    asker_.exitAnswer = false;
    Click(window_->Control<QPushButton>("BitBtn1"));
    EXPECT_EQ(asker_.exitQuestions, 1);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->TimersRunning());
    window_->close();  // the close box
    EXPECT_EQ(asker_.exitQuestions, 2);
    QTest::keyClick(window_.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(asker_.exitQuestions, 3);
    EXPECT_TRUE(window_->isVisible());
}

// On No the animation goes on in the experiment chapters only: elsewhere
// three timers would tick a hundred times a second for nothing.
TEST_F(Window, ExitQuestionAnsweredNoRestartsTimersOnlyWhereAnExperimentRuns) {
    Open(800, 600);
    for (int c = 1; c <= 9; ++c) {
        SCOPED_TRACE(c);
        GoToChapter(c);
        window_->close();
        EXPECT_TRUE(window_->isVisible());
        EXPECT_EQ(window_->TimersRunning(), c >= 3 && c <= 7);
        EXPECT_EQ(window_->Timer(0)->isActive(), c >= 3 && c <= 7);
    }
    GoToChapter(8);
    Click(window_->Control<QPushButton>("PlCKMGumb"));
    window_->close();
    EXPECT_FALSE(window_->Timer(0)->isActive()) << "a lattice has no experiment";
    EXPECT_EQ(asker_.exitQuestions, 10);
}

// Answering No in a running experiment: while the question is asked the
// experiment stands still, and after No it goes on from where it stood, on
// the picture it showed (not started again, nothing drawn over it).
TEST_F(Window, ExitQuestionAnsweredNoGoesOnFromWhereTheExperimentStood) {
    Open(800, 600);
    GoToChapter(4);
    const TSistem& experiment = window_->GetWorld().Experiment(ExperimentId::Motion);
    const auto firstPicture = DisplayPixels();
    ASSERT_TRUE(WaitUntil([&] { return DisplayPixels() != firstPicture; })) << "no tick came";
    const std::uint64_t before = test::Hash(experiment);
    const auto picture = DisplayPixels();
    bool animatingWhileAsked = true;
    asker_.onExitQuestion = [&] { animatingWhileAsked = window_->TimersRunning(); };
    window_->close();
    EXPECT_FALSE(animatingWhileAsked) << "the question's own event loop would move the experiment on";
    EXPECT_EQ(test::Hash(experiment), before) << "the answer moved the experiment";
    EXPECT_TRUE(DisplayPixels() == picture) << "the answer drew on the display";
    EXPECT_TRUE(WaitUntil([&] { return test::Hash(experiment) != before && DisplayPixels() != picture; }))
        << "the experiment stands still after No";
}

TEST_F(Window, ExitQuestionAnsweredYesCloses) {
    Open(800, 600);
    asker_.exitAnswer = true;
    Click(window_->Control<QPushButton>("BitBtn1"));
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(window_->TimersRunning());
}

TEST_F(Window, FailingExitQuestionStillCloses) {
    Open(800, 600);
    asker_.throwOnExit = true;
    window_->close();
    EXPECT_FALSE(window_->isVisible());
}

// --- dialogs and description files --------------------------------------------

// "SOLIDS" is class 1 but reads DES13, "FLUIDS" class 2 reads DES12.
TEST_F(Window, SubstanceButtonsOpenTheirDescriptions) {
    Open(1920, 1080);
    struct Case {
        QPushButton* button;
        const char* header;
        const char* file;
    };
    const Case cases[] = {{window_->Control<QPushButton>("SnoviGumb"), " SUBSTANCES", "DES11"}, {window_->Control<QPushButton>("TrdnineGumb"), " SOLIDS", "DES13"},
                          {window_->Control<QPushButton>("TekocineGumb"), " FLUIDS", "DES12"}, {window_->Control<QPushButton>("KapljevineGumb"), " LIQUIDS", "DES14"},
                          {window_->Control<QPushButton>("PliniGumb"), " GASES", "DES15"}};
    for (const Case& c : cases) {
        Click(c.button);
        ASSERT_FALSE(asker_.modals.isEmpty());
        auto* dialog = qobject_cast<TSnoviDialog*>(asker_.modals.back());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Header(), c.header);
        EXPECT_EQ(dialog->Text(), QString("Text of ") + c.file + "\nsecond line");
    }
    EXPECT_EQ(asker_.modals.size(), 5);
    EXPECT_EQ(asker_.modals.front()->windowTitle(), "Substance Classification");
}

TEST_F(Window, MissingSubstanceFileShowsTheErrorAndNoDialog) {
    Open(800, 600);
    std::filesystem::remove(dir_ / "DES13.QDT");
    Click(window_->Control<QPushButton>("TrdnineGumb"));
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_EQ(asker_.errors[0].toStdString(), "Cannot open file " + (dir_ / "DES13.QDT").string());
    EXPECT_TRUE(asker_.modals.isEmpty());
    EXPECT_EQ(window_->SubstanceDialog()->Header(), " SOLIDS");
}

// A missing chapter text is reported with its full path; the memo keeps
// its text and the "3D" button its state.
TEST_F(Window, MissingDescriptionEndsTheChapterChange) {
    Open(800, 600);
    std::filesystem::remove(dir_ / "DES9.QDT");
    EXPECT_FALSE(window_->Control<QToolButton>("Izgled3DGumb")->isVisibleTo(window_.get()));
    GoToChapter(9);
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_EQ(asker_.errors[0].toStdString(), "Cannot open file " + (dir_ / "DES9.QDT").string());
    EXPECT_TRUE(Memo().startsWith("Text of DES1"));
    EXPECT_EQ(Title().toStdString(), std::string(ChapterTitles[9]));
    EXPECT_EQ(Page(), 8);
    EXPECT_FALSE(window_->Control<QToolButton>("Izgled3DGumb")->isVisibleTo(window_.get()));
}

// While the box of a missing text is open the window shows the chapter it
// went to: its title over its own picture, not over the last chapter's.
TEST_F(Window, MissingDescriptionIsSaidOverTheNewChapter) {
    Open(800, 600);
    std::filesystem::remove(dir_ / "DES2.QDT");
    QString title;
    std::vector<Color> shown;
    asker_.whileErrorShown = [&] {
        // A box's own event loop paints what is due.
        QCoreApplication::processEvents();
        title = Title();
        shown = Pixels(ShownDisplay());
    };
    Click(window_->Control<QPushButton>("NaprejGumb"));
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_EQ(title.toStdString(), std::string(ChapterTitles[2]) + std::string(MoleculeSubtitles[1]));
    EXPECT_EQ(shown, DisplayPixels()) << "the display still showed chapter 1's tree";
}

// Without the first chapter's text the set-up reports it once and still finishes.
TEST_F(Window, MissingFirstDescriptionAtSetUp) {
    Open(800, 600, "DES1.QDT");
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_TRUE(asker_.errors[0].endsWith("DES1.QDT"));
    EXPECT_TRUE(Memo().isEmpty());
    EXPECT_EQ(window_->Control<QComboBox>("SekvencaCombo")->count(), 9);
    Click(window_->Control<QPushButton>("NaprejGumb"));
    EXPECT_TRUE(Memo().startsWith("Text of DES2"));
    EXPECT_TRUE(window_->Control<QToolButton>("Izgled3DGumb")->isVisibleTo(window_.get()));
}

// A catalogue with faults, chosen in the About box: the window goes on in
// what could be read and says what went wrong in its error box (the command
// line says it on its error stream); a catalogue that is not there at all
// leaves English and is reported too; a good one reports nothing.
TEST_F(Window, ALanguagesFaultsAreShownInTheErrorBox) {
    struct English {
        ~English() { UseLanguage(kEnglish); }
    } english;
    Open(800, 600);
    std::filesystem::create_directories(dir_ / "po");
    std::ofstream(dir_ / "po" / "sl.po") << "msgid \"Exit\"\nmsgstr \"Izhod\"\n\n"
                                             "msgid \"Back\"\nmsgtxt \"Nazaj\"\n";
    TOProgramuDialog* about = window_->AboutDialog();
    const auto choose = [&](std::string_view code) {
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            if (kLanguages[i].code != code) continue;
            about->LanguageCombo->setCurrentIndex(static_cast<int>(i));
            emit about->LanguageCombo->activated(static_cast<int>(i));
        }
    };
    choose("sl");
    ASSERT_EQ(asker_.errors.size(), 1);
    EXPECT_EQ(asker_.errors[0].toStdString(),
              std::string(kLanguageProblems) + "\n\nline 5: unknown keyword \"msgtxt\"");
    EXPECT_EQ(window_->Control<QPushButton>("BitBtn1")->text(), "Izhod") << "what could be read is used";

    std::filesystem::remove(dir_ / "po" / "sl.po");
    choose("sl");
    ASSERT_EQ(asker_.errors.size(), 2);
    EXPECT_TRUE(asker_.errors[1].startsWith(ToQString(kLanguageProblems)));
    EXPECT_TRUE(asker_.errors[1].contains(ToQString((dir_ / "po" / "sl.po").string())))
        << asker_.errors[1].toStdString();
    EXPECT_EQ(window_->Control<QPushButton>("BitBtn1")->text(), "Exit");

    choose("en");
    EXPECT_EQ(asker_.errors.size(), 2);
}

TEST_F(Window, AboutDialogShowsThisBuildsVersion) {
    Open(800, 600);
    GoToChapter(4);
    Click(window_->Control<QToolButton>("OProgramuGumb"));
    ASSERT_EQ(asker_.modals.size(), 1);
    auto* about = qobject_cast<TOProgramuDialog*>(asker_.modals[0]);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(about->Label1->text(), "Partivo");
    EXPECT_EQ(about->Label2->text(), QStringLiteral("version ") + PARTIVO_PROJECT_VERSION);
    EXPECT_TRUE(window_->TimersRunning()) << "the experiment keeps moving behind the dialog";
}

// Each link is shown and opens its address only when the build set one.
struct AboutCase {
    const char* name;
    const char* web;
    const char* mail;
    friend void PrintTo(const AboutCase& c, std::ostream* os) { *os << c.name; }
};

class AboutLinks : public ::testing::TestWithParam<AboutCase> {};

TEST_P(AboutLinks, ShowAndOpenOnlyTheAddressesThatAreSet) {
    const AboutCase& c = GetParam();
    FakeAsker asker;
    TOProgramuDialog about(nullptr, asker, MakeAboutContent("9.8.7", c.web, c.mail));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, kPatienceMs));
    EXPECT_EQ(about.Label2->text(), "version 9.8.7");

    const bool web = *c.web != 0;
    const bool mail = *c.mail != 0;
    EXPECT_EQ(about.Label13->isVisible(), web);
    EXPECT_EQ(about.Label12->isVisible(), mail);
    ASSERT_TRUE(about.LabelSupport->isVisible());
    EXPECT_EQ(about.LabelSupport->text().contains("ask whoever"), !mail)
        << about.LabelSupport->text().toStdString();
    // The caption fits its room: nothing of it is cut off.
    if (about.LabelSupport->wordWrap()) {
        EXPECT_LE(about.LabelSupport->heightForWidth(about.LabelSupport->width()),
                  about.LabelSupport->height());
    } else {
        EXPECT_LE(about.LabelSupport->sizeHint().width(), about.LabelSupport->width());
    }

    QList<QUrl> expected;
    if (web) {
        EXPECT_EQ(about.Label13->text(), c.web);
        QTest::mouseClick(about.Label13, Qt::LeftButton);
        expected << QUrl(c.web);
    } else {
        about.Label13Click();
    }
    if (mail) {
        EXPECT_EQ(about.Label12->text(), c.mail);
        QTest::mouseClick(about.Label12, Qt::LeftButton);
        expected << QUrl(QStringLiteral("mailto:") + c.mail);
    } else {
        about.Label12Click();
    }
    EXPECT_EQ(asker.urls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, AboutLinks,
    ::testing::Values(AboutCase{"both", "https://school.example/partivo", "help@school.example"},
                      AboutCase{"none", "", ""},
                      AboutCase{"webOnly", "https://school.example/partivo", ""},
                      AboutCase{"mailOnly", "", "help@school.example"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Splash, ShowsTheTitlePictureBorderless) {
    TPrvaStran splash;
    EXPECT_EQ(splash.size(), QSize(448, 169));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.Image1->geometry(), QRect(0, 0, 451, 169));
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(448, 171));
    splash.ShowAndPaint();
    EXPECT_TRUE(splash.isVisible());
}

// The hold waits on a clock that does not jump, and never returns early.
TEST(Splash, HoldLastsAtLeastItsTime) {
    const auto start = std::chrono::steady_clock::now();
    HoldFor(0.05);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace partivo
