// The progress report of long renderer runs, on a clock the test moves.
#include "tools/render/Progress.h"

#include <gtest/gtest.h>

#include <iostream>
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

// Catches what is written to the standard streams while it lives.
class CaughtStreams {
  public:
    CaughtStreams()
        : err_(std::cerr.rdbuf(caught_.rdbuf())), log_(std::clog.rdbuf(caught_.rdbuf())),
          out_(std::cout.rdbuf(caught_.rdbuf())) {}
    ~CaughtStreams() {
        std::cerr.rdbuf(err_);
        std::clog.rdbuf(log_);
        std::cout.rdbuf(out_);
    }
    std::string Text() const { return caught_.str(); }

  private:
    std::ostringstream caught_;
    std::streambuf* err_;
    std::streambuf* log_;
    std::streambuf* out_;
};

// A run that would report every step of the way with a stream (--quiet gives
// none) says nothing, on no stream at all.
TEST(Progress, QuietSaysNothingEver) {
    const auto run = [](std::ostream* out) {
        double now = 0;
        Progress progress(1000, out, [&] { return now; });
        for (int i = 0; i < 4; ++i) {
            now += 10;
            progress.Advance(250);
        }
        progress.Finish();
    };
    std::ostringstream talkative;
    run(&talkative);
    ASSERT_EQ(Lines(talkative.str()), 5) << talkative.str();
    CaughtStreams caught;
    run(nullptr);
    EXPECT_EQ(caught.Text(), "");
}

}  // namespace
}  // namespace partivo::render
