/*
 * Turns the program's font styles, boxes, colours and picture names into their Qt counterparts and
 * implements the small custom widgets. Text styling runs from the bundled font family through
 * ToQFont to ApplyFont; pictures are read from the asset directory through AssetPixmap. The panel
 * and the image view paint from stored settings, so their setters store a value and call update().
 * The fixed dialog is placed in up to two passes, first with an assumed window frame and then with
 * the real one, and guessed_ carries the assumption from one to the other.
 */
#include "shell/qt/Widgets.h"

#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QStringList>

#include "platform/Assets.h"

namespace partivo {

namespace {

// The shipped Liberation Sans: the metrics of the narrow sans-serif the sizes
// were made for, on every system. Registered once; if it cannot be loaded,
// the system's sans-serif.
QString SansFamily() {
    // The lambda runs on the first call only; later calls return the stored name, even when that
    // is empty because nothing loaded.
    static const QString family = [] {
        QString found;
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
            const QString path = QString::fromStdString((AssetDir() / "fonts" / file).string());
            const int id = QFontDatabase::addApplicationFont(path);
            // A failed load gives id -1 and is skipped. The loop goes on after the name is found,
            // because the other files must be registered too for bold and italic to have real
            // faces.
            if (id >= 0 && found.isEmpty()) {
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty()) found = families.front();
            }
        }
        return found;
    }();
    return family;
}

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

// The length is passed along, so the view need not end in a zero byte.
QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont ToQFont(const FontStyle& style) {
    QFont font;
    const QString family = SansFamily();
    if (family.isEmpty()) {
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QStringLiteral("Sans Serif"));
    } else {
        font.setFamily(family);
    }
    // A point size follows the screen's logical resolution, a pixel size does not; the style says
    // which of the two its number means.
    if (style.points) {
        font.setPointSize(style.size);
    } else {
        font.setPixelSize(style.size);
    }
    // "System" is the bold face.
    font.setBold(style.bold || style.face == "System");
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// Starts from the widget's present palette, so backgrounds and the other roles stay as they are.
// Three text roles are set because labels, buttons and edit fields each take their colour from a
// different one.
void ApplyFont(QWidget* widget, const FontStyle& style) {
    widget->setFont(ToQFont(style));
    QPalette palette = widget->palette();
    const QColor color = ToQColor(style.color);
    // A disabled control keeps the style's grey text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(group, role, color);
        }
    }
    widget->setPalette(palette);
}

void ApplyBox(QWidget* widget, const Box& box) {
    widget->setGeometry(box.left, box.top, box.width, box.height);
}

QPixmap AssetPixmap(const QString& name) {
    const QString path = QString::fromStdString((AssetDir() / name.toStdString()).string());
    QPixmap pixmap;
    pixmap.load(path);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const char* name : {"icon-32.png", "icon-64.png", "icon-128.png", "icon-256.png"}) {
        const QPixmap pixmap = AssetPixmap(QString::fromLatin1(name));
        // Absent sizes are left out; with no file at all the icon is null.
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

// --- TPanel -------------------------------------------------------------------

TPanel::TPanel(QWidget* parent, BevelKind outer, BevelKind inner, int borderWidth, int bevelWidth)
    : QWidget(parent), outer_(outer), inner_(inner), borderWidth_(borderWidth), bevelWidth_(bevelWidth) {
    // paintEvent fills the whole rectangle itself, so Qt need not do it first.
    setAutoFillBackground(false);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

namespace {

// Draws `width` nested one-pixel frames, shrinking its own copy of the rectangle by a pixel per
// side each time. Any kind but Raised comes out as lowered, so callers leave None out beforehand.
// The bottom and right lines come second and therefore own the corners they share with the top and
// left ones.
void DrawBevel(QPainter& p, QRect r, BevelKind kind, int width) {
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor topLeft = kind == BevelKind::Raised ? light : dark;
    const QColor bottomRight = kind == BevelKind::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace

// Works from the outside in, with r as the space still free. A 100 x 50 panel with both bevels,
// bevel width 1 and border width 2 has its inner bevel at offset 3 and leaves 92 x 42 pixels at
// offset 4 for the caption. The border is taken off even when a bevel is None.
void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    QRect r = rect();
    if (outer_ != BevelKind::None) {
        DrawBevel(p, r, outer_, bevelWidth_);
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    }
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    if (inner_ != BevelKind::None) {
        DrawBevel(p, r, inner_, bevelWidth_);
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    }
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, static_cast<int>(alignment_ | Qt::AlignVCenter) | Qt::TextSingleLine, caption_);
    }
}

// --- TBevel -------------------------------------------------------------------

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    // The frame lies around other controls, so clicks pass through to what is beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.setPen(QColor(128, 128, 128));
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and height.
    // In a 100 x 50 widget the grey frame spans 0..98 by 0..48 and the white one 1..99 by 1..49,
    // which gives the etched look without leaving the widget.
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

// --- TSpinButton --------------------------------------------------------------

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // A held arrow repeats clicked, and so UpClick or DownClick, after 400 ms and then every
        // 100 ms. Without focus of their own, the arrows leave the keyboard where it was.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        b->setFocusPolicy(Qt::NoFocus);
    }
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 25 is split into 12 and 13, with no gap.
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

// --- TFixedDialog ------------------------------------------------------------

TFixedDialog::TFixedDialog(QWidget* parent, QSize clientSize) : QDialog(parent) {
    // CustomizeWindowHint switches off the default title bar buttons, so just the hints listed
    // here apply.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientSize);
}

void TFixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is not on the screen yet, so its own frame is not known
    // (the dialog's guess of it is 10 x 40 pixels): the window manager
    // frames it much as it framed the main window, and once its own frame
    // is known it is centred for that if it differs (a resizable main window
    // may have a grip at its bottom that a dialog has not).
    const QWindow* frameOf = windowHandle();
    if (frameOf && frameOf->frameMargins().isNull() && parentWidget()) {
        frameOf = parentWidget()->window()->windowHandle();
    }
    Centre(frameOf ? frameOf->frameMargins() : QMargins());
    // Installed on each show, since eventFilter takes it off again; Qt keeps one entry if the same
    // filter is installed twice.
    if (windowHandle()) windowHandle()->installEventFilter(this);
}

// Waits for an Expose at which the real frame is known. While the margins are still null the
// filter stays for the next one; afterwards it is removed, so the dialog does not jump back when
// the user has moved it.
bool TFixedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            windowHandle()->removeEventFilter(this);
            if (frame != guessed_) Centre(frame);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Centres the outer size, frame included, on the parent's screen, or on the dialog's own without a
// parent. On a 1920 x 1080 screen a 400 x 300 client with margins 4, 30, 4, 4 (left, top, right,
// bottom) is 408 x 334 outside, so the frame's corner is at 756, 373 and the client at 760, 403.
// Adding topLeft() keeps this right on a screen that does not start at 0, 0.
void TFixedDialog::Centre(const QMargins& frame) {
    guessed_ = frame;
    const QScreen* on = parentWidget() ? parentWidget()->window()->screen() : screen();
    if (!on) return;
    const QRect screenArea = on->geometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameCorner = screenArea.topLeft() + QPoint((screenArea.width() - outer.width()) / 2,
                                                             (screenArea.height() - outer.height()) / 2);
    // The client's place: a window on the way to the screen is placed by
    // its inside.
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}

// --- TImageView ---------------------------------------------------------------

TImageView::TImageView(QWidget* parent, const Image& image) : QWidget(parent), image_(image) {
    // Qt no longer clears the background, so paintEvent must cover every exposed pixel. image_ is
    // a reference: the image has to outlive the view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported with no button held, too.
    setMouseTracking(true);
}

void TImageView::SetScale(int scale) {
    scale_ = scale;
    update();
}

void TImageView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const Bitmap& bitmap = image_.GetBitmap();
    if (bitmap.Empty()) {
        p.fillRect(event->rect(), Qt::white);
        return;
    }
    // The core's pixels are 0xFFRRGGBB, which is this format: no copy. At
    // the screen's own ratio the image's pixels are the screen's; at a
    // fractional one (1.5, drawn at 2) it is shown a little smaller, smoothly.
    QImage pixels(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
    pixels.setDevicePixelRatio(scale_);
    const QRect r = event->rect();
    // Widget units to image pixels: at scale 2 the exposed area 10, 20, 30 x 40 reads 20, 40, 60 x
    // 80 from the image.
    const QRect source(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
    if (devicePixelRatioF() == scale_) {
        // One to one: the plain copy.
        p.drawImage(r.topLeft(), pixels, source);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(r), pixels, QRectF(source));
    }
    const QSize shown(bitmap.Width() / scale_, bitmap.Height() / scale_);
    if (shown.width() < width() || shown.height() < height()) {
        // Whatever the image does not reach, right of it or below, is painted white; otherwise old
        // content would remain there.
        const QRegion rest = QRegion(rect()) - QRegion(QRect(QPoint(0, 0), shown));
        for (const QRect& part : rest) p.fillRect(part, Qt::white);
    }
}

// Positions are handed on in widget units, not multiplied by scale_. Any button counts, and an
// unset handler is skipped because calling an empty std::function throws.
void TImageView::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) onMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void TImageView::mouseReleaseEvent(QMouseEvent*) {
    if (onMouseUp) onMouseUp();
}

void TImageView::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) onMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

}  // namespace partivo
