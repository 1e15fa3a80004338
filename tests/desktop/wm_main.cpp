// GoogleTest with a QApplication on the real X display that scripts/wm-session
// starts, with a window manager and a panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY") || !std::getenv("PARTIVO_WM_SCREEN")) {
        std::fprintf(stderr, "test_desktop_wm runs inside scripts/wm-session, which gives it a desktop\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
