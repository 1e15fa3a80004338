// The main window of a desktop test: made for an area, with its dialogs,
// shown, and set up.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QTest>
#include <memory>

#include "desktop/Wait.h"
#include "desktop/Asker.h"
#include "desktop/Osnokno.h"

namespace partivo {

// Fatal failures end the caller's test as an ASSERT in it would (check
// HasFatalFailure() before going on in a helper of your own).
inline void OpenWindow(std::unique_ptr<TGlavnoOkno>& window, QRect area, TAsker& asker) {
    window = std::make_unique<TGlavnoOkno>(area, asker);
    window->CreateDialogs();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kPatienceMs));
    ASSERT_TRUE(WaitUntil([&] { return window->SetUpDone(); })) << "the set-up never ran";
}

}  // namespace partivo
