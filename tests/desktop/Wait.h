// Waiting, in the desktop tests, for what comes through the event loop: the
// window on the screen, its set-up, a timer's tick, the window manager's
// answer.
#pragma once

#include <QTest>

namespace partivo {

// How long a test waits for something that must come. Generous on purpose:
// a wait ends as soon as its condition holds, and the sanitizer build on a
// loaded two-core machine runs many times slower than a quiet desktop.
inline constexpr int kPatienceMs = 30000;

// Handles events until `condition` holds; false if it still does not after
// `boundMs`. The caller asserts on the answer: QTRY_VERIFY and its kin
// report to QTest's own log, which a GoogleTest run never reads, and return
// from the function as if nothing were wrong.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition, int boundMs = kPatienceMs) {
    return QTest::qWaitFor(condition, boundMs);
}

}  // namespace partivo
