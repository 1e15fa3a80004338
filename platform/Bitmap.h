// A 32-bit pixel bitmap that may carry a palette (the colours of an indexed
// source image; drawing always works on the 32-bit pixels).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Types.h"

namespace partivo {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Unchecked: callers clip first.
    Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Color At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Checked read: the colour outside the bitmap is reported as `outside`.
    Color PixelOr(int x, int y, Color outside) const;
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Color* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Color* Data() { return pixels_.data(); }
    const Color* Data() const { return pixels_.data(); }

    void Fill(Color c);
    // Resizes and fills; the palette stays.
    void Resize(int width, int height, Color fill = kWhite);

    const std::vector<Color>& Palette() const { return palette_; }
    void SetPalette(std::vector<Color> palette) { palette_ = std::move(palette); }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
    std::vector<Color> palette_;
};

}  // namespace partivo
