// An image control's stand-in: owns a bitmap and the canvas that draws on it.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace partivo {

class Image {
public:
    Image() : canvas_(bitmap_) {}
    Image(int width, int height) : bitmap_(width, height), canvas_(bitmap_) {}
    explicit Image(Bitmap bitmap) : bitmap_(std::move(bitmap)), canvas_(bitmap_) {}
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    Bitmap& GetBitmap() { return bitmap_; }
    const Bitmap& GetBitmap() const { return bitmap_; }
    Canvas& GetCanvas() { return canvas_; }
    const Canvas& GetCanvas() const { return canvas_; }

    // Gives the image a new white bitmap of this size (the palette stays).
    void SetSize(int width, int height) { bitmap_.Resize(width, height); }
    // Replaces the picture; the canvas keeps its settings.
    void Assign(Bitmap bitmap) { bitmap_ = std::move(bitmap); }

private:
    Bitmap bitmap_;
    Canvas canvas_;
};

}  // namespace partivo
