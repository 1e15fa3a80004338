/*
 * Prints the large layout's numbers without asserting any: one probe sets them beside the normal
 * layout's on several screens, the other searches for the narrowest column that holds the pages.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "layout/Layout.h"
using namespace partivo;
TEST(LargeProbe, Print) {
  for (auto [w,h,p] : {std::tuple{1366,768,1},{1920,1080,1},{3840,2160,1},{1920,1080,2},{1280,1024,1},{1024,768,1},{800,600,1},{637,434,1}}) {
    WindowLayout l = LargeLayout(w,h,p);
    DisplayMetrics m = DisplayMetricsOf(l);
    WindowLayout n = LayoutForScreen(w,h);
    // The zoom is a fraction: 3/2 at p2 gives 2 * 3 / 2 = 3 image pixels per layout pixel.
    printf("%dx%d p%d: class %d fit %d zoom %d/%d display %dx%d (phys %dx%d) instr %d desc %dx%d | normal display %dx%d class %d\n",
      w,h,p,l.screenClass,l.pagesFit,l.zoomTimes,l.zoomPer,l.Display().width,l.Display().height,m.width,m.height,
      l.InstructionPanel().height, l.DescriptionPanel().width, l.DescriptionPanel().height, n.Display().width, n.Display().height, n.screenClass);
  }
}
TEST(LargeProbe, Columns) {
  for (int cls = 0; cls < 3; ++cls) for (int col = 300; col <= 600; col += 10) {
    WindowLayout l = DesignLayout(); l.large = true; l.DescriptionPanel().width = col;
    l.InstructionPanel().height = 1080-71-160;
    FormCreateLayout(l, 1920, 1080); SetUpLayout(l, 1920, 1080, cls);
    // Columns widen in tens, so the first fit is the narrowest to within 10; a class fitting
    // nowhere up to 600 prints nothing.
    if (l.pagesFit) { printf("class %d fits from column %d\n", cls, col); break; }
  }
}
