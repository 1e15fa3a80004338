// The progress report of long renderer runs, on a clock the test moves.
#include "tools/render/Progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace partivo::render {
namespace {

// now and out stand before progress because members are initialised in that order, and progress is
// handed a pointer to out and a clock that reads now through this.
struct ClockedProgress {
    double now = 100.0;
    std::ostringstream out;
    Progress progress{1000, &out, [this] { return now; }};
};

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(Progress, RunOfAFewSecondsSaysNothing) {
    ClockedProgress p;
    p.now += 2.9;
    p.progress.Advance(1000);
    p.progress.Finish();
    EXPECT_EQ(p.out.str(), "");
}

TEST(Progress, LongRunSaysHowFarAndHowLongIsLeft) {
    ClockedProgress p;
    p.now += 4;
    // 250 steps in 4 s leave 750, which take three times as long: 12 s.
    p.progress.Advance(250);
    EXPECT_EQ(p.out.str(), "partivo-render: 250 of 1000 steps, 4 s, about 12 s left\n");
    // The next line waits five seconds.
    p.now += 4;
    p.progress.Advance(250);
    EXPECT_EQ(Lines(p.out.str()), 1);
    p.now += 1;
    p.progress.Advance(250);
    EXPECT_EQ(Lines(p.out.str()), 2);
    // The clock stands still from here, so the total is 4 + 4 + 1 = 9 s.
    p.progress.Advance(250);
    p.progress.Finish();
    EXPECT_NE(p.out.str().find("partivo-render: 1000 of 1000 steps done, 9 s\n"), std::string::npos)
        << p.out.str();
}

TEST(Progress, QuietSaysNothingEver) {
    double now = 0;
    Progress progress(1000, nullptr, [&] { return now; });
    // So long a run would earn a line on a real stream; here the null stream has to be taken
    // without a crash.
    now = 1000;
    progress.Advance(500);
    progress.Finish();
    SUCCEED();
}

}  // namespace
}  // namespace partivo::render
