// The program's icons, with their transparency (which only the toolkit's
// loader keeps): the molecule lies wholly inside every size, none of its
// balls cut off at an edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "platform/Assets.h"

namespace partivo {
namespace {

class Icon : public ::testing::TestWithParam<int> {};

TEST_P(Icon, MoleculeFitsInsideWithAClearBorder) {
    const int n = GetParam();
    const std::string file = (AssetDir() / ("icon-" + std::to_string(n) + ".png")).string();
    const QImage icon = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.width(), n) << file;
    ASSERT_EQ(icon.height(), n) << file;
    int left = n, right = -1, top = n, bottom = -1;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (qAlpha(icon.pixel(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Nothing on the outermost ring of pixels: a ball touching it was cut.
    EXPECT_GT(left, 0);
    EXPECT_LT(right, n - 1);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, n - 1);
    // And not shrunk to a speck: it still spans most of the width.
    EXPECT_GT(right - left + 1, n * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Icon, ::testing::Values(32, 64, 128, 256));

}  // namespace
}  // namespace partivo
