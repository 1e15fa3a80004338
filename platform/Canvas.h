// A drawing surface over a bitmap with its pen, brush, font and copy mode.
// Shapes leave out their right and bottom edges and lines their end pixel;
// everything is clipped to the bitmap and to the clip rectangle, if one is set.
#pragma once

#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Types.h"

namespace partivo {

enum class CopyMode {
    SrcCopy,    // destination := source
    SrcAnd,     // destination := destination AND source
    SrcInvert,  // destination := destination XOR source
};

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };
enum class BackgroundMode { Opaque, Transparent };

// The widest pen: the thermometer's 4-pixel column on a display drawn at 3
// pixels for each.
inline constexpr int kMaxPenWidth = 12;

struct Pen {
    Color color = kBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;  // 1 to kMaxPenWidth pixels
};

struct Brush {
    Color color = kWhite;
    BrushStyle style = BrushStyle::Solid;
};

class Canvas {
public:
    explicit Canvas(Bitmap& target) : target_(&target) {}

    Pen pen;
    Brush brush;
    Font font;
    CopyMode copyMode = CopyMode::SrcCopy;
    // Opaque text is written on a box of the brush colour; transparent text
    // leaves the picture behind it.
    BackgroundMode backgroundMode = BackgroundMode::Opaque;

    // Limits every drawing operation to `r` (within the bitmap), so that a
    // part of a picture can be drawn anew exactly as the whole would be.
    void SetClip(const Rect& r) {
        clip_ = r;
        clipped_ = true;
    }
    void ClearClip() { clipped_ = false; }
    // Where drawing lands now: the bitmap, narrowed by the clip rectangle.
    Rect ClipRect() const;

    Bitmap& Target() { return *target_; }
    const Bitmap& Target() const { return *target_; }
    int Width() const { return target_->Width(); }
    int Height() const { return target_->Height(); }

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line in the pen from the pen position to (x, y), the end pixel left out.
    void LineTo(int x, int y);
    Point PenPos() const { return penPos_; }

    // Filled with the brush, outlined with the pen, covering x1..x2-1, y1..y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the same box: right and bottom edge left out.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The brush colour over the rectangle, no outline.
    void FillRect(const Rect& r);
    // Sets every pixel of the rectangle to white (a pattern fill).
    void FillWhite(const Rect& r);

    void TextOut(int x, int y, std::string_view utf8);
    int TextHeight(std::string_view utf8) const;
    int TextWidth(std::string_view utf8) const;

    // Copies `src` of `source` onto `dest` in the current copy mode, one to one
    // (the smaller of the two sizes is used; nothing is stretched).
    void CopyRect(const Rect& dest, const Canvas& source, const Rect& src);

    // The masked sprite copy in one pass: the mask ANDed in, then the sprite
    // XORed over it (the same pixels as a SrcAnd copy followed by a SrcInvert
    // copy). Leaves the canvas in plain-copy mode. The source is another image.
    void CopyMasked(const Rect& dest, const Canvas& source, Point sprite, Point mask);

    void SetPixel(int x, int y, Color c);
    Color Pixel(int x, int y) const { return target_->PixelOr(x, y, kBlack); }

private:
    void Stamp(const Rect& clip, int x, int y, int width, Color c);
    void AxisLine(const Rect& clip, Point from, Point to, int width, Color c);
    void FillSpan(const Rect& clip, int y, int x0, int x1, Color c);
    Bitmap* target_;
    Point penPos_;
    Rect clip_;
    bool clipped_ = false;
};

}  // namespace partivo
