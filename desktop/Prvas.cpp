/*
 * Builds a frameless splash window centred on the primary screen, and blocks the thread for a
 * given time. ShowAndPaint belongs before HoldFor: the hold handles no events, so the picture must
 * already be on the screen.
 */
#include "desktop/Prvas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <thread>

#include "text/Translation.h"
#include "desktop/Widgets.h"

namespace partivo {

TPrvaStran::TPrvaStran() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("PrvaStran"));
    setFixedSize(448, 169);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 451, 169);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap picture = AssetPixmap(ToQString(AssetFor("splash.png")));
    if (picture.isNull()) {
        Image1->setText(QStringLiteral("Partivo"));
        Image1->setAlignment(Qt::AlignCenter);
    } else {
        Image1->setPixmap(picture);
    }
    // The screen's own corner is added because it need not be at 0, 0. On a 1920 x 1080 screen at
    // the origin the window goes to 736, 455.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

void TPrvaStran::ShowAndPaint() {
    show();
    // The window system maps the window asynchronously; wait a moment for it
    // so that the picture is really on the screen during the hold.
    QElapsedTimer waited;
    waited.start();
    // Gives up after about 300 ms, so a window that is never exposed cannot hold up the start.
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    // Paints at once instead of queuing a paint event; clicks and keys stay queued for later.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HoldFor(double seconds) {
    // Zero or negative seconds give a time already reached, so the wait ends at once.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(until);
}

}  // namespace partivo
