/*
 * Rewrites text one code point at a time: NextCodePoint moves the position on, and the value it
 * returns decides whether the source bytes are copied or spelled out as an escape.
 */
#include "platform/Terminal.h"

#include <cstdio>

#include "platform/Font.h"

namespace partivo {
namespace {

// Characters that reorder the text shown around them.
bool TurnsDirection(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string ForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char buffer[16];
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(text, pos);
        const auto byte = static_cast<unsigned char>(text[start]);
        // U+FFFD comes back for bad bytes, but the text may also hold a real one, encoded as EF BF
        // BD. Only that exact three-byte form passes through; otherwise the raw byte is shown, so
        // a stray FF becomes \xFF.
        if (cp == 0xFFFD && !(pos - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD")) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
            out += buffer;
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x20 || cp == 0x7F) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(cp));
            out += buffer;
        } else if ((cp >= 0x80 && cp < 0xA0) || TurnsDirection(cp)) {
            // The highest value here is U+2069, so four digits suffice.
            std::snprintf(buffer, sizeof buffer, "\\u{%04X}", static_cast<unsigned>(cp));
            out += buffer;
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace partivo
