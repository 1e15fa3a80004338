// The real main window on a desktop with a window manager (openbox) and a
// bottom panel, as scripts/wm-session gives it: the window must fit the
// usable area frame and all, every control must lie inside its parent, and
// the dialogs must sit in the middle of the screen. Geometry on the screen
// comes from the X server (xwininfo, xprop), not from Qt's own idea of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "desktop/FakeAsker.h"
#include "desktop/Wait.h"
#include "base/Globali.h"
#include "desktop/Oprog.h"
#include "desktop/Osnokno.h"
#include "desktop/Snovid.h"

namespace partivo {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kPatienceMs)) return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Hex(WId id) { return QStringLiteral("0x") + QString::number(id, 16); }

// The values of a window property, as xprop prints them after " = ".
QStringList Property(WId id, const char* name) {
    const QString out = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(id), QString::fromLatin1(name)});
    const qsizetype at = out.indexOf(QStringLiteral(" = "));
    if (at < 0) return {};
    QStringList values = out.mid(at + 3).trimmed().split(QStringLiteral(", "));
    for (QString& v : values) v = v.trimmed();
    return values;
}

// Where the window's inside is on the screen.
QRect ClientOnScreen(WId id) {
    const QString out = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(id)});
    const auto field = [&](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The frame the window manager puts around the window.
QMargins FrameExtents(WId id) {
    const QStringList v = Property(id, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (v.size() != 4) return {};
    return QMargins(v[0].toInt(), v[2].toInt(), v[1].toInt(), v[3].toInt());
}

QRect FrameOnScreen(WId id) { return ClientOnScreen(id).marginsAdded(FrameExtents(id)); }

QString Describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The desktop scripts/wm-session made: the screen less the panel at its bottom.
QRect UsableArea() {
    const QString screen = QString::fromLocal8Bit(std::getenv("PARTIVO_WM_SCREEN"));
    const int panel = QString::fromLocal8Bit(std::getenv("PARTIVO_WM_PANEL")).toInt();
    const QStringList size = screen.split(QLatin1Char('x'));
    return QRect(0, 0, size.value(0).toInt(), size.value(1).toInt() - panel);
}

// The controls (ours, not the inner parts of Qt's own widgets) shown in
// `parent` that stick out of the widget they are placed in, which clips them.
void CollectOutside(const QWidget* parent, const QWidget* window, QStringList& outside) {
    for (const QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        if (!QRect(QPoint(0, 0), parent->size()).contains(w->geometry())) {
            outside << QStringLiteral("%1 %2 outside %3 (%4x%5)")
                           .arg(w->objectName(), Describe(w->geometry()), parent->objectName())
                           .arg(parent->width())
                           .arg(parent->height());
        }
        CollectOutside(w, window, outside);
    }
}

class UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        usable_ = UsableArea();
        // The desktop reserves the panel; Qt must see it so (else the test, not the window, is wrong).
        ASSERT_TRUE(WaitUntil([&] { return screen->availableGeometry() == usable_; }))
            << "Qt sees " << Describe(screen->availableGeometry()).toStdString() << ", the desktop "
            << Describe(usable_).toStdString();
        // As the program's entry does it.
        window_ = std::make_unique<TGlavnoOkno>(screen->availableGeometry(), asker_);
        window_->CreateDialogs();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), kPatienceMs));
        ASSERT_TRUE(WaitUntil([&] { return window_->SetUpDone(); })) << "the set-up never ran";
        id_ = window_->winId();
        // The window manager frames the window and takes the new size and place.
        const QMargins frame = FrameExtents(id_);
        expectedClient_ = usable_.marginsRemoved(frame);
        ASSERT_TRUE(WaitUntil([&] { return ClientOnScreen(id_) == expectedClient_; }))
            << "client " << Describe(ClientOnScreen(id_)).toStdString() << ", expected "
            << Describe(expectedClient_).toStdString();
    }

    void TearDown() override { window_.reset(); }

    void ShowView(int chapter, int lattice) {
        window_->Control<QComboBox>("SekvencaCombo")->setCurrentIndex(chapter - 1);
        emit window_->Control<QComboBox>("SekvencaCombo")->activated(chapter - 1);
        if (chapter == 8 && lattice == 1) window_->Act(ControlAction::Lattice, 1);
        if (chapter == 8 && lattice == 0 && window_->GetWorld().Lattice() != 0) window_->Act(ControlAction::Lattice, 0);
        QApplication::processEvents();
    }

    FakeAsker asker_;
    std::unique_ptr<TGlavnoOkno> window_;
    QRect usable_;
    QRect expectedClient_;
    WId id_ = 0;
};

// With the frame, the window covers the usable area exactly: nothing under
// the panel, nothing off the screen, the navigation bar's bottom edge
// inside.
TEST_F(UnderWindowManager, WindowFitsTheUsableArea) {
    const QRect frame = FrameOnScreen(id_);
    EXPECT_FALSE(FrameExtents(id_).isNull()) << "openbox frames the window";
    EXPECT_EQ(frame, usable_) << "frame " << Describe(frame).toStdString() << ", usable area "
                              << Describe(usable_).toStdString();
    const QRect client = ClientOnScreen(id_);
    EXPECT_EQ(window_->size(), client.size()) << "laid out for the client area it really has";
    QWidget* bar = window_->Control<TPanel>("NavigatorPanel");
    const int barBottom = client.top() + bar->geometry().bottom();
    EXPECT_LE(barBottom, usable_.bottom()) << "the navigation bar ends at y = " << barBottom
                                           << ", the usable area at y = " << usable_.bottom();
    EXPECT_EQ(bar->geometry().bottom(), window_->height() - 1);
}

// Every control of every view lies inside the widget it is placed in, and so
// inside the window: a control that sticks out is cut off, or not seen at
// all.
TEST_F(UnderWindowManager, EveryControlOfEveryViewInsideItsParent) {
    struct View {
        int chapter, lattice;
    };
    const View views[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {8, 1}, {9, 0}};
    for (const View& v : views) {
        ShowView(v.chapter, v.lattice);
        QStringList outside;
        CollectOutside(window_.get(), window_.get(), outside);
        if (!outside.isEmpty()) ADD_FAILURE() << "chapter " << v.chapter << (v.lattice ? " with a lattice" : "")
                                       << " (instruction page " << window_->Control<QStackedWidget>("NalogaNotebook")->currentIndex()
                                       << ", client " << window_->width() << "x" << window_->height()
                                       << ", screen class " << window_->Layout().screenClass << "):\n  "
                                       << outside.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The user makes the window smaller, tries to make it smaller than the
// smallest class allows, and maximises it again: each time the layout is
// made again for the client area the window manager gave, with every control
// of the page inside its parent, the display image of the new size, the
// piston within the volume bar's range and the animation running.
TEST_F(UnderWindowManager, LayoutFollowsResizingAndMaximising) {
    ShowView(5, 0);  // the pressure page, with the widest controls
    const auto expectLaidOut = [&](const char* what) {
        SCOPED_TRACE(what);
        const WindowLayout& l = window_->Layout();
        EXPECT_EQ(QSize(l.clientWidth, l.clientHeight), window_->size());
        EXPECT_EQ(window_->Control<TPanel>("NavigatorPanel")->geometry().bottom(), window_->height() - 1);
        const World& world = window_->GetWorld();
        EXPECT_EQ(world.Display.Width(), l.PrikazImage.width);
        EXPECT_EQ(world.Display.Height(), l.PrikazImage.height);
        EXPECT_EQ(window_->Control<TImageView>("PrikazImage")->size(), QSize(l.PrikazImage.width, l.PrikazImage.height));
        // The piston rests at the vessel's end, 20 beyond the bar's, until it is moved.
        const int piston = world.PressureExperiment->Walls[2].X1;
        const int end = window_->Control<QScrollBar>("TlakVolumenSB")->maximum();
        EXPECT_TRUE(piston == window_->Control<QScrollBar>("TlakVolumenSB")->value() ||
                    (piston == end + 20 && window_->Control<QScrollBar>("TlakVolumenSB")->value() == end))
            << "piston " << piston << ", bar " << window_->Control<QScrollBar>("TlakVolumenSB")->value() << " of " << end;
        EXPECT_TRUE(window_->TimersRunning());
        QStringList outside;
        CollectOutside(window_.get(), window_.get(), outside);
        EXPECT_TRUE(outside.isEmpty())
            << "client " << window_->width() << "x" << window_->height() << ":\n  "
            << outside.join(QStringLiteral("\n  ")).toStdString();
    };
    const auto resize = [&](int w, int h) {
        ::partivo::Run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), Hex(id_),
                                                   QString::number(w), QString::number(h)});
    };

    const QSize smaller(std::max(kMinimumClientWidth, usable_.width() * 2 / 3),
                        std::max(kMinimumClientHeight, usable_.height() * 3 / 4));
    // The window manager's answer, and then Qt's news of it.
    const auto waitForClient = [&](QSize size) {
        EXPECT_TRUE(WaitUntil([&] { return ClientOnScreen(id_).size() == size; }))
            << "client " << Describe(ClientOnScreen(id_)).toStdString();
        EXPECT_TRUE(WaitUntil([&] { return window_->size() == size; }))
            << "Qt's " << window_->width() << "x" << window_->height();
    };

    resize(smaller.width(), smaller.height());
    waitForClient(smaller);
    expectLaidOut("smaller");

    resize(300, 200);
    waitForClient(QSize(kMinimumClientWidth, kMinimumClientHeight));
    expectLaidOut("at the minimum");
    EXPECT_EQ(window_->Layout().screenClass, 2);

    window_->showMaximized();
    EXPECT_TRUE(WaitUntil([&] { return FrameOnScreen(id_) == usable_; }))
        << "frame " << Describe(FrameOnScreen(id_)).toStdString();
    waitForClient(ClientOnScreen(id_).size());
    expectLaidOut("maximised");
}

// Full screen (F11) brings the large display: the window covers the whole
// screen, the display takes the room left of the column of the instruction
// area and the description (on a 1920 x 1080 screen at least 1440 pixels of
// it), magnified, and every control of every view stays inside its parent.
// Back from full screen the window has its own layout again; the "Large
// display" button (L) gives the large arrangement in the window as well.
TEST_F(UnderWindowManager, FullScreenAndTheLargeDisplay) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() < 1024) GTEST_SKIP() << "the column leaves no more room on so small a screen";
    const auto expectLarge = [&](const char* what, QSize client) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(WaitUntil([&] { return window_->size() == client && window_->Layout().large; }))
            << "client " << window_->width() << "x" << window_->height();
        const WindowLayout& l = window_->Layout();
        const World& world = window_->GetWorld();
        EXPECT_EQ(window_->Control("PrikazImage")->size(), QSize(l.PrikazImage.width, l.PrikazImage.height));
        EXPECT_EQ(world.Display.Width(), l.PrikazImage.width * world.Metrics().ViewScale());
        if (client.width() >= 1366) {
            EXPECT_GE(l.PrikazImage.width * 100, client.width() * 70);
            EXPECT_GT(world.Metrics().zoomTimes, world.Metrics().zoomPer) << "magnified";
        }
        for (int chapter = 1; chapter <= 9; ++chapter) {
            ShowView(chapter, 0);
            QStringList outside;
            CollectOutside(window_.get(), window_.get(), outside);
            EXPECT_TRUE(outside.isEmpty()) << "chapter " << chapter << ":\n  "
                                           << outside.join(QStringLiteral("\n  ")).toStdString();
        }
    };
    const QSize windowed = window_->size();
    const int normalWidth = window_->Layout().PrikazImage.width;
    QTest::keyClick(window_->Control("NaprejGumb"), Qt::Key_F11);
    ASSERT_TRUE(WaitUntil([&] { return ClientOnScreen(id_) == screen; }))
        << "client " << Describe(ClientOnScreen(id_)).toStdString();
    expectLarge("full screen", screen.size());
    EXPECT_TRUE(window_->Control<QToolButton>("VelikPrikazGumb")->isChecked());
    if (screen.width() == 1920) {
        EXPECT_GE(window_->Control("PrikazImage")->width(), 1440);
        EXPECT_LE(window_->Control("PrikazImage")->mapTo(window_.get(), QPoint(window_->Control("PrikazImage")->width(), 0)).x(),
                  screen.width());
    }

    QTest::keyClick(window_->Control("NaprejGumb"), Qt::Key_F11);
    ASSERT_TRUE(WaitUntil([&] { return window_->size() == windowed && !window_->Layout().large; }))
        << "client " << window_->width() << "x" << window_->height();
    EXPECT_EQ(window_->Layout().PrikazImage.width, normalWidth);
    EXPECT_FALSE(window_->Control<QToolButton>("VelikPrikazGumb")->isChecked());

    ShowView(4, 0);
    QTest::keyClick(window_->Control("NaprejGumb"), Qt::Key_L);
    EXPECT_TRUE(window_->Control<QToolButton>("VelikPrikazGumb")->isChecked());
    expectLarge("large in the window", windowed);
    EXPECT_GT(window_->Layout().PrikazImage.width, normalWidth);
    window_->Control<QToolButton>("VelikPrikazGumb")->click();
    ASSERT_TRUE(WaitUntil([&] { return !window_->Layout().large; }));
    EXPECT_EQ(window_->Layout().PrikazImage.width, normalWidth);
}

// The window manager gives the keyboard to the window at start-up: it goes to
// Forward, so Space takes the pupil on and never to the exit question.
TEST_F(UnderWindowManager, KeyboardFocusStartsOnForward) {
    ASSERT_TRUE(WaitUntil([&] { return window_->isActiveWindow(); }))
        << "the window never became active";
    EXPECT_EQ(QApplication::focusWidget(), window_->Control<QPushButton>("NaprejGumb"))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}

// The dialogs sit in the middle of the screen, frame included, and ask the
// window manager for a close box only: no maximising, no resizing, no
// minimise or maximise box in their Motif hints. (openbox still offers to
// minimise every dialog, together with the window it belongs to; it reads
// no hint that says otherwise.)
TEST_F(UnderWindowManager, DialogsCentredWithOnlyACloseBox) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (QDialog* dialog : {static_cast<QDialog*>(window_->SubstanceDialog()),
                            static_cast<QDialog*>(window_->AboutDialog())}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kPatienceMs));
        const WId id = dialog->winId();
        ASSERT_TRUE(WaitUntil([&] { return !FrameExtents(id).isNull(); }))
            << "openbox never framed it";
        // Centred for its own frame once the window manager has told it.
        (void)WaitUntil([&] {
            const QPoint off = FrameOnScreen(id).center() - screen.center();
            return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
        });
        const QRect frame = FrameOnScreen(id);
        const QPoint offCentre = frame.center() - screen.center();
        EXPECT_LE(std::abs(offCentre.x()), 1) << "frame " << Describe(frame).toStdString();
        EXPECT_LE(std::abs(offCentre.y()), 1) << "frame " << Describe(frame).toStdString();

        const QStringList actions = Property(id, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.join(' ').toStdString();
        for (const char* forbidden :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}) {
            EXPECT_FALSE(actions.contains(QString::fromLatin1(forbidden))) << forbidden;
        }
        // flags, functions, decorations: functions 8 minimise, 16 maximise, 32
        // close; decorations 32 minimise, 64 maximise.
        const QStringList motif = Property(id, "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3) << motif.join(' ').toStdString();
        const unsigned functions = motif[1].toUInt(nullptr, 16);
        const unsigned decorations = motif[2].toUInt(nullptr, 16);
        EXPECT_EQ(functions & (8u | 16u | 32u), 32u) << std::hex << functions;
        EXPECT_EQ(decorations & (32u | 64u), 0u) << std::hex << decorations;
        dialog->hide();
    }
}

}  // namespace
}  // namespace partivo
