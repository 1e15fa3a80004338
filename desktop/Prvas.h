// The splash window shown while the program starts.
#pragma once

#include <QLabel>
#include <QWidget>

namespace partivo {

class TPrvaStran : public QWidget {
    Q_OBJECT
public:
    TPrvaStran();
    // Shows the window and paints it before returning.
    void ShowAndPaint();

    QLabel* Image1;
};

// Waits `seconds` on a clock that never goes back, processing nothing.
void HoldFor(double seconds);

}  // namespace partivo
