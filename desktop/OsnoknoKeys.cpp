// The main window's keyboard: a key event and the focused control told to
// the core's key table (input/Keys), and its command applied as a click on
// the control the table names. No control is named here.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "base/Globali.h"
#include "layout/Controls.h"
#include "desktop/Osnokno.h"

namespace partivo {

namespace {

// The key table's name for a key event.
KeyPress KeyPressOf(const QKeyEvent& event) {
    KeyPress press;
    switch (event.key()) {
        case Qt::Key_Left:
            press.key = Key::Left;
            break;
        case Qt::Key_Right:
            press.key = Key::Right;
            break;
        case Qt::Key_Up:
            press.key = Key::Up;
            break;
        case Qt::Key_Down:
            press.key = Key::Down;
            break;
        case Qt::Key_PageUp:
            press.key = Key::PageUp;
            break;
        case Qt::Key_PageDown:
            press.key = Key::PageDown;
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            press.key = Key::Plus;
            break;
        case Qt::Key_Minus:
            press.key = Key::Minus;
            break;
        case Qt::Key_1:
            press.key = Key::Digit1;
            break;
        case Qt::Key_2:
            press.key = Key::Digit2;
            break;
        case Qt::Key_3:
            press.key = Key::Digit3;
            break;
        case Qt::Key_4:
            press.key = Key::Digit4;
            break;
        case Qt::Key_B:
            press.key = Key::B;
            break;
        case Qt::Key_D:
            press.key = Key::D;
            break;
        case Qt::Key_G:
            press.key = Key::G;
            break;
        case Qt::Key_Space:
            press.key = Key::Space;
            break;
        case Qt::Key_P:
            press.key = Key::P;
            break;
        case Qt::Key_Period:
            press.key = Key::Period;
            break;
        case Qt::Key_BracketLeft:
            press.key = Key::BracketLeft;
            break;
        case Qt::Key_BracketRight:
            press.key = Key::BracketRight;
            break;
        case Qt::Key_R:
            press.key = Key::R;
            break;
        case Qt::Key_F1:
            press.key = Key::F1;
            break;
        case Qt::Key_F11:
            press.key = Key::F11;
            break;
        case Qt::Key_V:
            press.key = Key::V;
            break;
        case Qt::Key_L:
            press.key = Key::L;
            break;
        default:
            break;
    }
    const Qt::KeyboardModifiers m = event.modifiers();
    press.shift = m.testFlag(Qt::ShiftModifier);
    press.alt = m.testFlag(Qt::AltModifier);
    press.control = m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::MetaModifier);
    return press;
}

}  // namespace

void TGlavnoOkno::SetTabOrder() {
    std::vector<QWidget*> chain;
    for (std::string_view name : ReadingOrder()) {
        QWidget* widget = Control(name);
        if (widget == nullptr) continue;
        if (auto* spin = qobject_cast<TSpinButton*>(widget)) {
            chain.push_back(spin->UpButton());
            chain.push_back(spin->DownButton());
        } else {
            chain.push_back(widget);
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

FocusKind TGlavnoOkno::FocusKindOf(const QWidget* widget) const {
    // The focused widget may be a part of a control of the table (the
    // gravity field's text, a spin's arrow): the nearest named one decides.
    std::vector<QByteArray> names;
    for (const QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        names.push_back(w->objectName().toUtf8());
    }
    std::vector<std::string_view> views(names.begin(), names.end());
    return FocusKindOfNames(views);
}

bool TGlavnoOkno::HandleKey(QWidget* target, const QKeyEvent& event) {
    // Only this window's keys: a dialog or a dropped-down list has its own.
    if (!setUpDone_ || target->window() != this || QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != this) focus = target;
    const KeyCommand command =
        CommandForKey(KeyPressOf(event), FocusKindOf(focus),
                      world_->View());
    if (command.action == KeyAction::None) return false;
    ApplyKeyCommand(command);
    return true;
}

void TGlavnoOkno::ApplyKeyCommand(const KeyCommand& command) {
    if (command.action == KeyAction::Turn) {
        if (world_->Turn(command.dragX, command.dragY)) {
            Control(Role::Display)->update();
            RefreshDescription(true);
        }
        return;
    }
    if (command.action == KeyAction::Slower || command.action == KeyAction::Faster) {
        const int speed = static_cast<int>(world_->CurrentSpeed()) +
                          (command.action == KeyAction::Faster ? 1 : -1);
        if (speed >= 0 && speed < kSpeedCount) Act(ControlAction::Speed, speed);
        return;
    }
    // Through the controls, so that they show what the key did (a pressed
    // molecule button, the "3D" button's state, the barrier's caption).
    const CommandTarget target =
        TargetOf(command, world_->View());
    QWidget* widget = target.control.empty() ? nullptr : Control(target.control);
    if (auto* spin = qobject_cast<TSpinButton*>(widget)) {
        widget = target.arrow == "Up" ? spin->UpButton() : spin->DownButton();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->click();
}

}  // namespace partivo
