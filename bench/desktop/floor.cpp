// The floor of the desktop benchmark: a window like the program's main
// window (the screen less its panels) with the same three 30 ms timers,
// each tick asking for the repaint of one small square. What it costs is
// the toolkit's and the window system's share that no drawing of ours can
// save.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(QRect area) {
        setWindowTitle(QStringLiteral("Partivo floor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(area);
        for (int i = 0; i < 3; ++i) {
            auto* timer = new QTimer(this);
            timer->setInterval(30);
            connect(timer, &QTimer::timeout, this, &FloorWindow::Tick);
            timer->start();
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region())
            p.fillRect(r, (ticks_ / 3) % 2 ? Qt::white : Qt::blue);
    }

  private:
    void Tick() {
        ++ticks_;
        // A 32-pixel square walking along a row, as one ball would.
        const int x = (ticks_ * 4) % (width() - 32);
        update(x, height() / 2, 32, 32);
    }

    int ticks_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    FloorWindow window(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    window.showMaximized();
    return app.exec();
}
