// The translators' template, data/po/partivo.pot, made from UiTexts(): each
// text with where it is shown and the room it has there at each screen class.
#include <string>

#include "text/Texts.h"

namespace partivo {

namespace {

// The weight and slant come before the size: a bold 19-pixel font gives "bold 19 px".
std::string FontName(const FontStyle& style) {
    std::string name;
    if (style.Bold()) name += "bold ";
    if (style.italic) name += "italic ";
    return name + std::to_string(style.PixelSize()) + " px";
}

// The height is told for wrapped rooms alone, where it decides how many lines there are. A single
// line gives just its width, as in "527 px".
std::string SizeText(const TextRoom& r) {
    std::string size = std::to_string(r.width);
    if (r.fit == Fit::Wrapped) {
        const int lines = LinesFitting(r.font, r.height);
        size += " x " + std::to_string(r.height) + " px (" + std::to_string(lines) +
                (lines == 1 ? " line)" : " lines)");
    } else {
        size += " px";
    }
    return size;
}

// "room 527 x 49 px (2 lines) at 1024x768, ...; 19 px font", one size when all are alike.
std::string RoomsText(const TextPlace& place) {
    const TextRoom rooms[3] = {RoomAt(place, 0), RoomAt(place, 1), RoomAt(place, 2)};
    // Compares the three rooms by the text that `part` makes of them. Two one-line rooms of
    // different heights therefore count as alike, as their height is not written.
    const auto same = [&](auto part) {
        return part(rooms[0]) == part(rooms[1]) && part(rooms[1]) == part(rooms[2]);
    };
    const auto font = [](const TextRoom& r) { return FontName(r.font) + " font"; };
    std::string text = rooms[0].fit == Fit::Clipped ? "cut off beyond " : "room ";
    if (!place.after.empty()) text += "with the text before it ";
    const bool oneFont = same(font);
    // The shortest form that loses nothing is chosen: one size and font, one size with a font for
    // each screen, or a size for each screen. In the last form a font shared by the screens is
    // named once at the end.
    if (same(SizeText) && oneFont) return text + SizeText(rooms[0]) + ", " + font(rooms[0]);
    if (same(SizeText)) {
        text += SizeText(rooms[0]) + ", in ";
        for (int c = 0; c < 3; ++c) {
            const ScreenSize s = kRoomScreens[static_cast<std::size_t>(c)];
            text += (c == 0 ? "" : ", ") + FontName(rooms[c].font) + " at " +
                    std::to_string(s.width) + "x" + std::to_string(s.height);
        }
        return text;
    }
    for (int c = 0; c < 3; ++c) {
        const ScreenSize s = kRoomScreens[static_cast<std::size_t>(c)];
        text += (c == 0 ? "" : ", ") + SizeText(rooms[c]) + " at " + std::to_string(s.width) + "x" +
                std::to_string(s.height);
        if (!oneFont) text += " in " + font(rooms[c]);
    }
    return oneFont ? text + "; " + font(rooms[0]) : text;
}

// Escapes what would end or break a quoted string. Other bytes pass through unchanged, so UTF-8
// text stays readable in the file.
std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// A string as PO writes it: split after each line break.
std::string PoString(std::string_view keyword, std::string_view s) {
    // One line is enough without a line break, or with one at the very end. An empty string is
    // caught by the first test, before size() - 1 could wrap round.
    if (s.find('\n') == std::string_view::npos || s.find('\n') == s.size() - 1) {
        return std::string(keyword) + " " + Quoted(s) + "\n";
    }
    std::string out = std::string(keyword) + " \"\"\n";
    while (!s.empty()) {
        const std::size_t end = s.find('\n');
        // The break stays with the line it ends: "SIMPLE\nCUBIC" is written as an empty string,
        // then "SIMPLE\n", then "CUBIC".
        const std::size_t take = end == std::string_view::npos ? s.size() : end + 1;
        out += Quoted(s.substr(0, take)) + "\n";
        s.remove_prefix(take);
    }
    return out;
}

}  // namespace

// Writes the header, which is the entry with an empty msgid and has to come first, and then one
// entry for each UiText in the order of the list. The file is made from the texts alone, so two
// runs over the same texts and fonts give the same bytes and a comparison shows just real changes.
std::string MakeTemplate() {
    std::string out =
        "# The English texts of Partivo, for translators.\n"
        "# Made by partivo-pot from layout/Controls.cpp and text/Texts.cpp: run scripts/update-po\n"
        "# after changing a text.\n"
        "# Each text's comments say where it is shown and how much room it has there,\n"
        "# at 1024 x 768, 800 x 600 and 640 x 480 (the smallest screen of each size class).\n"
        "#\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: Partivo\\n\"\n"
        "\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n";
    for (const UiText& t : UiTexts()) {
        out += "\n";
        for (const TextPlace& place : t.places) {
            std::string line = "#. " + std::string(place.where);
            if (place.room != nullptr || place.row != nullptr) line += "; " + RoomsText(place);
            // Read at the first screen class only, so a minimum size has to be the same at the
            // others to be told rightly.
            if (const int smallest = RoomAt(place, 0).minPixels; smallest > 0) {
                line +=
                    "; a longer text is drawn smaller, down to " + std::to_string(smallest) + " px";
            }
            out += line + ".\n";
        }
        if (!t.note.empty()) out += "#. " + std::string(t.note) + "\n";
        out += "#: " + std::string(t.source) + "\n";
        // Any percent sign marks the text as a format, so that gettext's tools can compare its
        // directives with the translation's.
        if (t.msgid.find('%') != std::string_view::npos) out += "#, c-format\n";
        // The PO format fixes this order: context, msgid, plural, then the translations. Texts
        // with a plural get two empty forms here; a language's own file may need another number of
        // them.
        if (!t.context.empty()) out += PoString("msgctxt", t.context);
        out += PoString("msgid", t.msgid);
        if (t.plural.empty()) {
            out += "msgstr \"\"\n";
        } else {
            out += PoString("msgid_plural", t.plural);
            out += "msgstr[0] \"\"\nmsgstr[1] \"\"\n";
        }
    }
    return out;
}

}  // namespace partivo
