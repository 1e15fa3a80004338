// The program's entry: global state, the hidden windows, the splash, then the
// main window's event loop.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Globali.h"
#include "platform/BuildInfo.h"
#include "app/CommandLine.h"
#include "platform/Terminal.h"
#include "text/Translation.h"
#include "desktop/Asker.h"
#include "desktop/DataCheck.h"
#include "desktop/Osnokno.h"
#include "desktop/Prvas.h"
#include "desktop/Widgets.h"

namespace {

constexpr double kSplashSeconds = 1.728;  // 2e-5 of a day

// The exit status when there is no screen to show the window on, so that a
// script can do something else (scripts/run renders the tour).
constexpr int kNoDisplayStatus = 3;

QtMessageHandler qtHandler = nullptr;
bool displayRefused = false;
bool pluginMissing = false;

std::string Printable(const QString& text) { return partivo::ForTerminal(text.toStdString()); }

// Qt ends a program that finds no display, or no window system of the name
// QT_QPA_PLATFORM gives, with abort() and advice to reinstall it. Say what is
// wrong instead, and end normally.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("could not connect to display"))) {
        displayRefused = true;
        return;
    }
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Could not find the Qt platform plugin"))) {
        pluginMissing = true;
        return;
    }
    const bool aboutPlugin = message.contains(QLatin1String("platform plugin"));
    if ((displayRefused || pluginMissing) && type != QtFatalMsg && aboutPlugin) return;
    if (type == QtFatalMsg && aboutPlugin && (displayRefused || pluginMissing)) {
        const char* display = std::getenv("DISPLAY");
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (pluginMissing) {
            // Qt's message ends with the names it has.
            const qsizetype at = message.indexOf(QLatin1String("Available platform plugins are:"));
            const QString known = at < 0 ? QString() : message.mid(at + 31).trimmed();
            std::fprintf(stderr,
                         "partivo: cannot show the window: there is no window system \"%s\" "
                         "(QT_QPA_PLATFORM)%s%s\n",
                         partivo::ForTerminal(platform ? platform : "").c_str(),
                         known.isEmpty() ? "" : "; there are: ", Printable(known).c_str());
        } else if (display == nullptr || *display == '\0') {
            std::fprintf(stderr,
                         "partivo: cannot show the window: DISPLAY is not set, so there is no X "
                         "server to show it on\n");
        } else {
            std::fprintf(stderr,
                         "partivo: cannot show the window: no X server answers on the display \"%s\" "
                         "(DISPLAY names one that is not running, or this user may not use it)\n",
                         partivo::ForTerminal(display).c_str());
        }
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window exists, so that --help, --version and a
    // wrong option work without a display.
    const partivo::CommandLine line =
        partivo::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.options) {
        std::fputs(line.output.c_str(), stdout);
        if (!line.error.empty()) std::fprintf(stderr, "%s\n", line.error.c_str());
        return line.status;
    }
    const partivo::StartState& options = *line.options;
    const partivo::Language* language = partivo::StartLanguage(options.language, std::getenv);
    for (const partivo::PoError& e : partivo::UseLanguage(*language)) {
        std::fprintf(stderr, "partivo: %s\n",
                     partivo::ForTerminal(partivo::CatalogueMessage(*language, e)).c_str());
    }
    const auto started = std::chrono::steady_clock::now();
    qtHandler = qInstallMessageHandler(OnQtMessage);
    QApplication app(argc, argv);
    QApplication::setStyle(new partivo::TFocusStyle());
    partivo::InstallAccessibleInterfaces();
    QApplication::setApplicationVersion(
        QString::fromUtf8(partivo::kVersion.data(), partivo::kVersion.size()));
    // The launcher's name, so a desktop can tie the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.partivo.Partivo"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    // What is missing is said once the window is set up (SayDataProblems).
    partivo::CheckStartupData();

    // The window covers the screen less its panels and task bars, frame included.
    partivo::TDesktopAsker asker;
    partivo::TGlavnoOkno glavnoOkno(screen ? screen->availableGeometry() : QRect(QPoint(0, 0), screenSize), asker);
    glavnoOkno.CreateDialogs();
    glavnoOkno.SetStart(options);

    auto prvaStran = std::make_unique<partivo::TPrvaStran>();
    prvaStran->ShowAndPaint();
    QApplication::setApplicationName(QStringLiteral("Partivo"));
    QApplication::setWindowIcon(partivo::ProgramIcon());

    partivo::HoldFor(kSplashSeconds);
    prvaStran.reset();

    if (options.fullscreen) {
        glavnoOkno.showFullScreen();
    } else {
        glavnoOkno.show();
    }
    if (std::getenv("PARTIVO_REPORT_STARTUP")) {
        // Reported once the main window has been set up and painted.
        QTimer::singleShot(0, &glavnoOkno, [&] {
            QApplication::processEvents();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::fprintf(stderr, "partivo: main window shown %.3f s after start (%.3f s without the splash)\n",
                         seconds, seconds - kSplashSeconds);
        });
    }
    if (std::getenv("PARTIVO_REPORT_STEPS")) {
        // The experiment's steps of each second, for the measurement of the
        // speed choice (tests/desktop/clock_test.py).
        auto* report = new QTimer(&glavnoOkno);
        auto last = std::make_shared<std::int64_t>(-1);
        QObject::connect(report, &QTimer::timeout, &glavnoOkno, [&glavnoOkno, last] {
            if (!glavnoOkno.SetUpDone()) return;
            const std::int64_t made = glavnoOkno.GetWorld().StepsMade();
            if (*last >= 0) std::fprintf(stderr, "partivo: %lld steps in a second\n", static_cast<long long>(made - *last));
            std::fflush(stderr);
            *last = made;
        });
        report->start(1000);
    }
    return app.exec();
}
