// GoogleTest with a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "desktop/Widgets.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The program's style and accessible interfaces, as its entry sets them.
    QApplication::setStyle(new partivo::TFocusStyle());
    partivo::InstallAccessibleInterfaces();
    return RUN_ALL_TESTS();
}
