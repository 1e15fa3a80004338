// The program's entry: global state, the hidden windows, the splash, then the
// main window's event loop.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Globali.h"
#include "platform/BuildInfo.h"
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

// The language of "--lang xx" or "--lang=xx", and false for a --lang without one.
bool LanguageOption(int argc, char* argv[], std::optional<std::string>& code) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang") {
            if (i + 1 >= argc) return false;
            code = argv[++i];
        } else if (arg.starts_with("--lang=")) {
            code = std::string(arg.substr(7));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window exists, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("partivo %.*s\n", static_cast<int>(partivo::kVersion.size()),
                    partivo::kVersion.data());
        return 0;
    }
    std::optional<std::string> code;
    const partivo::Language* language =
        LanguageOption(argc, argv, code) ? partivo::StartLanguage(code, std::getenv) : nullptr;
    if (language == nullptr) {
        std::fprintf(stderr, "partivo: --lang takes one of %s\n", partivo::LanguageCodes().c_str());
        return 2;
    }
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

    auto prvaStran = std::make_unique<partivo::TPrvaStran>();
    prvaStran->ShowAndPaint();
    QApplication::setApplicationName(QStringLiteral("Partivo"));
    QApplication::setWindowIcon(partivo::ProgramIcon());

    partivo::HoldFor(kSplashSeconds);
    prvaStran.reset();

    glavnoOkno.show();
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
    return app.exec();
}
