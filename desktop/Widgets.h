// Small widgets the windows are built from: bevelled panels and frames, the
// up/down spin button, and the view that shows a core image one to one.
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QRect>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/BandRegion.h"
#include "platform/Image.h"
#include "layout/Layout.h"

namespace partivo {

QString ToQString(std::string_view utf8);
// An English text in the current language.
QString Translated(std::string_view msgid);
// Gives the toolkit a font file's bytes, read and checked as every file is
// (given a path, the toolkit would block on a pipe and read a device for
// ever): the family it adds, or empty and a data problem reported.
QString RegisterFontFile(const std::filesystem::path& file);
// The family of the shipped faces, registered the first time; empty when
// none can be, and the system's sans-serif stands in.
QString SansFamily();
QFont ToQFont(const FontStyle& style);
// Sets the font and its colour on a widget.
void ApplyFont(QWidget* widget, const FontStyle& style);
void ApplyBox(QWidget* widget, const Box& box);

// An asset picture, read as every file is; a null pixmap, and a data
// problem reported, when it is missing or damaged.
QPixmap AssetPixmap(const QString& name);
// The program icon from the icon-*.png files present.
QIcon ProgramIcon();

// What a screen reader is told of the core's pictures and of tool buttons;
// once, before the first window.
void InstallAccessibleInterfaces();

// A clear focus mark, drawn over a control inside its edge: the style's own
// is too faint to find at a glance.
void DrawFocusMark(QPainter& p, const QRect& rect, const QPalette& palette);

// The application's style with that mark on every control that has the focus.
class TFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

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
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Centres the window on its screen for a frame of these margins.
    void Centre(const QMargins& frame);
    // The frame it was last centred for, and whether that was read from
    // its own window since it was shown (else it is a guess).
    QMargins centredFor_;
    bool framed_ = false;
};

// Shows a core image one to one, straight from its pixels, and hands the
// mouse on. One that takes the focus frames itself while it has it.
class TImageView : public QWidget {
    Q_OBJECT
public:
    TImageView(QWidget* parent, const Image& image);
    // The image has `scale` pixels for each of the widget's: on a screen of
    // that device pixel ratio they are shown one to one, unscaled.
    void SetScale(int scale);
    std::function<void(int, int)> onMouseDown;
    std::function<void()> onMouseUp;
    std::function<void(int, int)> onMouseMove;
    // Called as a paint begins: brings the image up to date and returns the
    // bands of it that changed, with the rows drawn in each.
    std::function<BandedRects()> onBeforePaint;

    // Asks for a repaint of these rectangles of the image, disjoint and
    // banded as BandRegion gives them.
    void UpdateImageRects(const std::vector<Rect>& rects);
    // The same for rectangles in any order.
    void UpdateImageParts(const std::vector<Rect>& rects);

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Where a rectangle of the image lies on the widget.
    QRect WidgetRect(const Rect& r) const;
    // Whether the paint of `region` need copy only the rows just drawn:
    // everywhere else the backing image already shows the image.
    bool RowsSuffice(const QRegion& region, const BandedRects& drawn) const;
    // Copies these rectangles of the image (in its pixels, within the paint
    // region) into the painter's device itself, where that is one of our
    // pixel format; false when it is not.
    bool CopyRows(QPainter& p, const std::vector<Rect>& rects);

    const Image& image_;
    int scale_ = 1;
    std::vector<Rect> asked_;  // by the last UpdateImageRects, until the next paint
    QRegion askedRegion_;      // the same on the widget
    bool allShown_ = false;    // the backing image shows all that the last frame drew
    std::vector<Rect> copies_;  // a paint region's rectangles in image pixels
};

}  // namespace partivo
