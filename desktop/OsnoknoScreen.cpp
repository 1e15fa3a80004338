// The main window on its screen: the size that covers the screen's usable
// area with the frame, and the events that tell of a new area, another
// screen, a new size or the first exposure.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "base/Globali.h"
#include "layout/Controls.h"
#include "desktop/Osnokno.h"

namespace partivo {

// Sizes the window so that it covers the area with its frame, and returns its
// client size. Under a window manager the window has its frame once it is on
// the screen, which is when the set-up runs.
ClientSize TGlavnoOkno::FitToArea() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const ClientSize client = FitClientArea(
        area_.width(), area_.height(), frame.left() + frame.right(), frame.top() + frame.bottom());
    setGeometry(QRect(area_.topLeft() + QPoint(frame.left(), frame.top()),
                      QSize(client.width, client.height)));
    fillsArea_ = true;
    return client;
}

void TGlavnoOkno::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!world_->Created()) return;
    // The window no longer fills its area once the user has made it smaller.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fillsArea_ = size().grownBy(frame) == area_.size();
    Relayout();
}

int TGlavnoOkno::PixelScale() const { return PixelScaleFor(devicePixelRatioF()); }

void TGlavnoOkno::WatchScreen(QScreen* screen) {
    disconnect(screenArea_);
    if (screen) {
        screenArea_ =
            connect(screen, &QScreen::availableGeometryChanged, this, &TGlavnoOkno::AreaChanged);
    }
}

void TGlavnoOkno::AreaChanged(const QRect& area) {
    const bool fills = fillsArea_;
    area_ = area;
    // A window that covered the old area covers the new one; any other keeps
    // its size as far as the new one allows.
    if (fills) {
        FitToArea();
    } else if (!area.contains(frameGeometry())) {
        resize(size().boundedTo(area.size()));
    }
}

bool TGlavnoOkno::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void TGlavnoOkno::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
    if (!setUpDone_ && windowHandle()) windowHandle()->installEventFilter(this);
}

// Where no window manager activates the window, the set-up still runs once
// the window is on the screen; a window manager has framed it by then.
bool TGlavnoOkno::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !setUpDone_ &&
        windowHandle()->isExposed()) {
        QTimer::singleShot(0, this, &TGlavnoOkno::FormActivate);
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        HandleKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace partivo
