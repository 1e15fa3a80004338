#include "desktop/Widgets.h"

#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyleOption>
#include <QWindow>
#include <QPaintEngine>
#include <algorithm>
#include <cstring>

#include "i18n/Catalogue.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/FontFace.h"
#include "platform/Png.h"

namespace partivo {

namespace {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

QString RegisterFontFile(const std::filesystem::path& file) {
    std::string problem;
    const std::string bytes = ReadFontFile(file, problem);
    if (bytes.empty()) {
        ReportDataProblem(file.string() + ": " + problem);
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        ReportDataProblem(file.string() + ": the window system cannot use it as a font");
        return {};
    }
    return families.front();
}

// The shipped Liberation Sans: the metrics of the narrow sans-serif the sizes
// were made for, on every system.
QString SansFamily() {
    static const QString family = [] {
        QString found;
        for (const char* name : kFontFiles) {
            const QString registered = RegisterFontFile(AssetDir() / "fonts" / name);
            if (found.isEmpty()) found = registered;
        }
        return found;
    }();
    return family;
}

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Translated(std::string_view msgid) { return ToQString(Translate(msgid)); }

QFont ToQFont(const FontStyle& style) {
    QFont font;
    const QString family = SansFamily();
    if (family.isEmpty()) {
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QStringLiteral("Sans Serif"));
    } else {
        font.setFamily(family);
    }
    if (style.points) {
        font.setPointSize(style.size);
    } else {
        font.setPixelSize(style.size);
    }
    // "System" is the bold face.
    font.setBold(style.Bold());
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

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
    const auto file = AssetDir() / name.toStdString();
    const FileBytes read = ReadWholeFile(file, kMaxPngBytes);
    QPixmap pixmap;
    if (read.problem != ReadProblem::None) {
        ReportDataProblem(file.string() + ": " + read.reason);
    } else if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(read.bytes.data()),
                                    static_cast<uint>(read.bytes.size()), "PNG")) {
        ReportDataProblem(file.string() + ": damaged PNG");
    }
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // The small sizes are drawn for their pixels: a title bar or a task bar
    // takes them as they are instead of shrinking a larger one.
    for (const char* name : {"icon-16.png", "icon-22.png", "icon-24.png", "icon-32.png",
                             "icon-48.png", "icon-64.png", "icon-128.png", "icon-256.png"}) {
        const QPixmap pixmap = AssetPixmap(QString::fromLatin1(name));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

void DrawFocusMark(QPainter& p, const QRect& rect, const QPalette& palette) {
    // A dark frame with a white edge inside shows on white, on the
    // patterned background and on a button's face alike.
    const auto frame = [&p](QRect r, int width, const QColor& color) {
        p.fillRect(r.left(), r.top(), r.width(), width, color);
        p.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, color);
        p.fillRect(r.left(), r.top(), width, r.height(), color);
        p.fillRect(r.right() - width + 1, r.top(), width, r.height(), color);
    };
    p.save();
    frame(rect, 2, palette.color(QPalette::Highlight).darker(160));
    frame(rect.adjusted(2, 2, -2, -2), 1, Qt::white);
    p.restore();
}

void TFocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Push buttons, and the frame of a text area.
    if ((element == CE_PushButton || element == CE_ShapedFrame) &&
        option->state.testFlag(State_HasFocus) && widget != nullptr && widget->hasFocus()) {
        DrawFocusMark(*painter, option->rect, option->palette);
    }
}

void TFocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ToolButton || control == CC_ComboBox || control == CC_ScrollBar ||
         control == CC_SpinBox) &&
        option->state.testFlag(State_HasFocus) && widget != nullptr && widget->hasFocus()) {
        DrawFocusMark(*painter, option->rect, option->palette);
    }
}

// --- TPanel -------------------------------------------------------------------

TPanel::TPanel(QWidget* parent, BevelKind outer, BevelKind inner, int borderWidth, int bevelWidth)
    : QWidget(parent), outer_(outer), inner_(inner), borderWidth_(borderWidth), bevelWidth_(bevelWidth) {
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
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.setPen(QColor(128, 128, 128));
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
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        // Each arrow is a tab stop of its own; its Up and Down keys are the
        // window's key table's.
        b->setFocusPolicy(Qt::StrongFocus);
    }
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

// --- TFixedDialog ------------------------------------------------------------

TFixedDialog::TFixedDialog(QWidget* parent, QSize clientSize) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientSize);
}

void TFixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is not on the screen yet, so its own frame is not known
    // (the dialog's guess of it is 10 x 40 pixels): the window manager
    // frames it much as it framed the main window, and once its own frame
    // is known it is centred again for it (a resizable main window
    // may have a grip at its bottom that a dialog has not).
    const QWindow* frameOf = windowHandle();
    if (frameOf && frameOf->frameMargins().isNull() && parentWidget()) {
        frameOf = parentWidget()->window()->windowHandle();
    }
    centredFor_ = frameOf ? frameOf->frameMargins() : QMargins();
    framed_ = false;
    Centre(centredFor_);
    if (windowHandle()) windowHandle()->installEventFilter(this);
}

void TFixedDialog::hideEvent(QHideEvent* event) {
    if (windowHandle()) windowHandle()->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool TFixedDialog::eventFilter(QObject* watched, QEvent* event) {
    // The window manager frames a window in steps, and the toolkit measures
    // the frame whenever it is asked, from the windows as they are then: at
    // the first exposure the dialog may sit at the corner of a frame not yet
    // finished (or still one pixel large), so that what is read is not the
    // frame it will have. Every later exposure and move reads it again, and
    // the dialog is centred again whenever the frame read differs from the
    // one it was centred for; a move by the user leaves the frame as it is.
    if (watched == windowHandle() && (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        const QMargins frame = windowHandle()->frameMargins();
        // The first frame read is centred for even when the guess was right:
        // a busy window manager may have placed the window by itself before
        // it read where we asked.
        if (!frame.isNull() && (!framed_ || frame != centredFor_)) {
            framed_ = true;
            centredFor_ = frame;
            Centre(frame);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFixedDialog::Centre(const QMargins& frame) {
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

namespace {

// A picture the core draws: an image for a screen reader, named and
// described by the window (the display says what it shows).
class TImageAccessible : public QAccessibleWidget {
  public:
    explicit TImageAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// A tool button as Qt describes it, but pressed the way Qt presses a push
// button for a screen reader: a moment later. Qt's own clicks at once, and a
// button that opens a modal box (About) then holds the screen reader's call
// until the box is closed.
class TToolButtonAccessible : public QAccessibleWidget {
  public:
    explicit TToolButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button), button_(button) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = button_->text();
            text.remove(QLatin1Char('&'));
        }
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button_->isCheckable();
        state.checked = button_->isChecked();
        state.pressed = button_->isDown();
        return state;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (button_->isEnabled()) names << (button_->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!button_->isEnabled()) return;
        if (action == pressAction() || action == toggleAction()) {
            button_->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    QToolButton* button_;
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    if (className == QLatin1String(TImageView::staticMetaObject.className())) {
        return new TImageAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("QToolButton")) {
        return new TToolButtonAccessible(static_cast<QToolButton*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(&AccessibleFor); }

TImageView::TImageView(QWidget* parent, const Image& image) : QWidget(parent), image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TImageView::SetScale(int scale) {
    scale_ = scale;
    update();
}

QRect TImageView::WidgetRect(const Rect& r) const {
    // The image has scale_ pixels for each of the widget's, from its corner:
    // this is the one place that knows it. A rectangle of the image becomes
    // the widget's pixels that show any of it.
    const int k = scale_;
    const int left = r.left / k, top = r.top / k;
    return QRect(left, top, (r.right + k - 1) / k - left, (r.bottom + k - 1) / k - top);
}

void TImageView::UpdateImageRects(const std::vector<Rect>& rects) {
    if (rects.empty()) return;
    asked_ = rects;
    QList<QRect> widgetRects;
    widgetRects.reserve(static_cast<qsizetype>(rects.size()));
    for (const Rect& r : rects) widgetRects.push_back(WidgetRect(r));
    QRegion region;
    if (scale_ == 1) {
        // Banded as the region keeps them (bands from the top, spans from
        // the left): made in one go, not merged rectangle by rectangle.
        region.setRects(widgetRects.constData(), static_cast<int>(widgetRects.size()));
    } else {
        // Divided, neighbours may touch or overlap: merged.
        for (const QRect& r : widgetRects) region += r;
    }
    askedRegion_ = region;
    update(region);
}

void TImageView::UpdateImageParts(const std::vector<Rect>& rects) {
    QRegion region;
    for (const Rect& r : rects) region += WidgetRect(r);
    if (!region.isEmpty()) update(region);
}

bool TImageView::RowsSuffice(const QRegion& region, const BandedRects& drawn) const {
    // The backing image keeps what was painted into it, and only our paints
    // and our children's write where this view is (opaque, it is not
    // painted under). So after a paint that copied all its frame drew, with
    // no child painted since, it shows the image but for what the next
    // frame draws, when that frame's bands are all this paint is for. The
    // bands, not the rows, are asked for, so that the window system keeps
    // the region in few rectangles.
    if (!allShown_ || drawn.bands.empty() || drawn.bands != asked_ || region != askedRegion_) {
        return false;
    }
    const Bitmap& bitmap = image_.GetBitmap();
    return drawn.rows != drawn.bands &&
           region != QRegion(WidgetRect({0, 0, bitmap.Width(), bitmap.Height()}));
}

void TImageView::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool TImageView::eventFilter(QObject* watched, QEvent* event) {
    // A child paints over the image: where it was, more than a frame's rows
    // may differ until a paint has copied all.
    if (event->type() == QEvent::Paint) allShown_ = false;
    return QWidget::eventFilter(watched, event);
}

bool TImageView::CopyRows(QPainter& p, const std::vector<Rect>& rects) {
    // Painted straight into the window's backing image, at our scale and in
    // our pixel format (opaque 0xFFRRGGBB is also premultiplied ARGB): each
    // rectangle is a few row copies. The raster engine's drawImage would do
    // the same copies, but clipping each rectangle to the paint's region and
    // setting its blending up first cost it more than the copies. The
    // rectangles lie in the paint region, the painter's clip, so nothing
    // outside it is written.
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return false;
    auto* target = static_cast<QImage*>(device);
    if (target->format() != QImage::Format_RGB32 &&
        target->format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != scale_ || t.m22() != scale_) return false;
    const QPoint offset(qRound(t.dx()), qRound(t.dy()));
    if (offset.x() != t.dx() || offset.y() != t.dy()) return false;
    const Bitmap& bitmap = image_.GetBitmap();
    const QRect into = target->rect().translated(-offset);
    const Rect inside = Intersection({0, 0, bitmap.Width(), bitmap.Height()},
                                     {into.left(), into.top(), into.right() + 1, into.bottom() + 1});
    // Writes through the painter's view of the image, without detaching it.
    uchar* const bits = const_cast<uchar*>(target->constBits());
    const qsizetype stride = target->bytesPerLine();
    for (const Rect& r : rects) {
        const Rect s = Intersection(r, inside);
        if (s.Empty()) continue;
        const auto bytes = static_cast<std::size_t>(s.Width()) * sizeof(Color);
        for (int y = s.top; y < s.bottom; ++y) {
            uchar* row = bits + (y + offset.y()) * stride;
            std::memcpy(row + static_cast<qsizetype>(s.left + offset.x()) * 4,
                        bitmap.Row(y) + s.left, bytes);
        }
    }
    return true;
}

void TImageView::paintEvent(QPaintEvent* event) {
    const QRegion& region = event->region();
    bool rowsOnly = false;
    BandedRects drawn;
    if (onBeforePaint) {
        // What changed beyond this paint's region is shown by the next one.
        // The rectangles asked for last are in the region; others are looked
        // up. (The region holds the rectangles asked for, merged: each lies
        // in one of its rectangles; a miss here only costs a repaint.)
        drawn = onBeforePaint();
        rowsOnly = RowsSuffice(region, drawn);
        allShown_ = childrenRegion().isEmpty();
        if (drawn.bands != asked_) {
            for (const Rect& r : drawn.bands) {
                const QRect w = WidgetRect(r);
                if (std::none_of(region.begin(), region.end(),
                                 [&](const QRect& q) { return q.contains(w); })) {
                    update(w);
                    allShown_ = false;
                }
            }
        }
        asked_.clear();
    }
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
    const auto source = [this](const QRect& r) {
        return QRect(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
    };
    if (devicePixelRatioF() == scale_) {
        // The plain copy, rectangle by rectangle: the bounding box of a
        // scattered region would copy far more pixels than changed.
        copies_.clear();
        if (!rowsOnly) {
            for (const QRect& r : region) {
                const QRect s = source(r);
                copies_.push_back({s.left(), s.top(), s.right() + 1, s.bottom() + 1});
            }
        }
        if (!CopyRows(p, rowsOnly ? drawn.rows : copies_)) {
            for (const QRect& r : region) p.drawImage(r.topLeft(), pixels, source(r));
        }
    } else {
        // Smoothed in one piece, so that no seams show between the parts.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(event->rect()), pixels, QRectF(source(event->rect())));
    }
    const QSize shown(bitmap.Width() / scale_, bitmap.Height() / scale_);
    if (shown.width() < width() || shown.height() < height()) {
        const QRegion rest = QRegion(rect()) - QRegion(QRect(QPoint(0, 0), shown));
        for (const QRect& part : rest) p.fillRect(part, Qt::white);
    }
    if (hasFocus()) DrawFocusMark(p, rect(), palette());
}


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
