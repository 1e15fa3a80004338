// Small widgets the windows are built from: bevelled panels and frames, the
// up/down spin button, and the view that shows a core image one to one.
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string_view>

#include "platform/Image.h"
#include "shell/Layout.h"

namespace partivo {

QString ToQString(std::string_view utf8);
QFont ToQFont(const FontStyle& style);
// Sets the font and its colour on a widget.
void ApplyFont(QWidget* widget, const FontStyle& style);
void ApplyBox(QWidget* widget, const Box& box);

// An asset picture, or a null pixmap when it is missing.
QPixmap AssetPixmap(const QString& name);
// The program icon from the icon-*.png files present.
QIcon ProgramIcon();

enum class BevelKind { None, Raised, Lowered };

// A panel: face colour, an outer and an inner bevel with a border between,
// and an optional caption.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, BevelKind outer = BevelKind::Raised,
                    BevelKind inner = BevelKind::None, int borderWidth = 0, int bevelWidth = 1);
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelKind outer_, inner_;
    int borderWidth_, bevelWidth_;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

// The frame drawn around a group of controls: a sunken line.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Two arrow buttons above each other.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

// A dialog of one fixed size with a close box only, centred on the screen
// (frame included) every time it is shown.
class TFixedDialog : public QDialog {
    Q_OBJECT
public:
    TFixedDialog(QWidget* parent, QSize clientSize);

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows a core image one to one, straight from its pixels, and hands the
// mouse on.
class TImageView : public QWidget {
    Q_OBJECT
public:
    TImageView(QWidget* parent, const Image& image);
    std::function<void(int, int)> onMouseDown;
    std::function<void()> onMouseUp;
    std::function<void(int, int)> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const Image& image_;
};

}  // namespace partivo
