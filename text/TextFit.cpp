// How a text sits in its room, measured with the shipped fonts.
#include <algorithm>
#include <string>

#include "platform/Font.h"
#include "text/Texts.h"

namespace partivo {

int LinesFitting(const FontStyle& font, int height) {
    const TextMetrics m = MeasureText(ToCanvasFont(font), "V");
    // The last line needs only its own height, not the gap after it.
    return m.lineSpacing > 0 ? (height - m.height) / m.lineSpacing + 1 : 0;
}

namespace {

// "&Yes" is drawn "Yes"; "&&" is one "&".
std::string WithoutAccessKeys(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows it, so of "&&" the second one stays. An ampersand
        // at the very end has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::string_view TrimEnd(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

}  // namespace

namespace {

// Lays the text out at one size and reports its widest line, its line count and whether that fits.
// A free room returns at once with the defaults.
TextFit FitAtSize(const TextRoom& room, std::string_view text, int pixels) {
    TextFit fit;
    if (room.fit == Fit::Free) return fit;
    Font font = ToCanvasFont(room.font);
    font.pixelHeight = pixels;
    fit.pixels = pixels;
    const std::string drawn = WithoutAccessKeys(text);
    const auto width = [&](std::string_view s) {
        // Texts the core draws and texts the toolkit draws are measured by different functions,
        // each as it will appear. Blanks at a line's end take no room.
        return room.drawnByCore ? MeasureText(font, TrimEnd(s)).width
                                : ToolkitTextWidth(font, TrimEnd(s));
    };
    const auto addLine = [&](std::string_view line) {
        fit.width = std::max(fit.width, width(line));
        ++fit.lines;
    };
    std::string_view rest = drawn;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, end);
        if (room.fit != Fit::Wrapped) {
            addLine(paragraph);
        } else {
            // Greedy, word by word, as the label lays its text out.
            std::string line;
            std::size_t start = 0;
            // The test lets an empty paragraph through once, so a blank line still counts as a
            // line.
            while (start <= paragraph.size()) {
                std::size_t blank = paragraph.find(' ', start);
                if (blank == std::string_view::npos) blank = paragraph.size();
                const std::string_view word = paragraph.substr(start, blank - start);
                std::string candidate = line;
                if (start > 0) candidate += ' ';
                candidate += word;
                // A line of nothing but blanks is not broken off. A single word wider than the
                // room thus stays whole, and its width makes the fit fail.
                if (!TrimEnd(line).empty() && width(candidate) > room.width) {
                    addLine(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                start = blank + 1;
            }
            addLine(line);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    fit.fits = fit.width <= room.width;
    if (room.fit == Fit::Wrapped) {
        FontStyle sized = room.font;
        sized.size = pixels;
        // `pixels` is already in pixels, so the size must not be read as points.
        sized.points = false;
        fit.linesAllowed = LinesFitting(sized, room.height);
        fit.fits = fit.fits && fit.lines <= fit.linesAllowed;
    } else {
        fit.fits = fit.fits && fit.lines == 1;
    }
    return fit;
}

}  // namespace

TextFit FitText(const TextRoom& room, std::string_view text) {
    const int nominal = room.font.PixelSize();
    TextFit fit = FitAtSize(room, text, nominal);
    // Shrinks a pixel at a time and stops at the first size that fits: from 16 with a minimum of
    // 13 it tries 16, 15, 14 and 13. A minimum of 0 forbids shrinking. When nothing fits, the
    // result of the last try is returned.
    for (int pixels = nominal - 1; !fit.fits && pixels >= room.minPixels && room.minPixels > 0;
         --pixels) {
        fit = FitAtSize(room, text, pixels);
    }
    return fit;
}

}  // namespace partivo
