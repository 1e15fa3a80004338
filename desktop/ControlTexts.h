// The controls' texts from the core's table (text/WindowTexts), set on the
// widgets by their object names, as the browser page sets them on its
// elements.
#pragma once

class QWidget;

namespace partivo {

// Sets on `root` and on every widget in it what the table holds for its
// object name, in the current language: the caption (a button's or label's
// text, a panel's caption, a message box's text), the screen reader's name
// (a window's title), the description and the tooltip. What an entry leaves
// out stays as it is.
void ApplyControlTexts(QWidget* root);

}  // namespace partivo
