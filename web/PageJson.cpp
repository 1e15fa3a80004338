/*
 * Turns the program's tables, texts and views into JSON for the page, and reads two things the
 * other way: a browser's key name into a Key, and a text into its lines. Each builder that returns
 * a string fills a writer of its own, closes what it opened and hands the text over with Take, so
 * nothing is kept here between calls. Link, AddBox and AddFont write into the caller's writer
 * instead. WebWindow puts some of these strings unchanged into larger objects with Raw, so each
 * must be one complete JSON value.
 */
#include "web/PageJson.h"

#include "input/Keys.h"
#include "base/Speed.h"

#include <cstdio>

#include "base/Json.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "layout/AboutPlace.h"
#include "text/KeyHelp.h"
#include "text/Translation.h"
#include "text/WindowTexts.h"

namespace partivo {

namespace {

// The key is written even for a missing link, with null as its value, so the page finds the same
// keys in each About object.
void Link(Json& j, std::string_view key, const std::optional<AboutLink>& link) {
    j.Key(key);
    if (!link) {
        j.Null();
        return;
    }
    j.Object().Field("text", link->text).Field("target", link->target).EndObject();
}

}  // namespace

// Writes one array value, so the caller must have just written a key or be inside an array. The
// last two numbers are width and height, not right and bottom.
void AddBox(Json& j, const Box& b) {
    j.Array().Int(b.left).Int(b.top).Int(b.width).Int(b.height).EndArray();
}

std::string AboutJson(const AboutContent& a) {
    Json j;
    // The pattern is translated before the number goes in, so a translation can put %s where its
    // own word order needs it.
    j.Object()
        .Field("version", FormatMessage(Translate("version %s"), {a.versionNumber}))
        .Field("supportCaption", Translate(a.supportCaption));
    Link(j, "mail", a.supportMail);
    Link(j, "web", a.webSite);
    return j.EndObject().Take();
}

std::string KeysJson() {
    Json j;
    j.Array();
    // Each line with its column (0, 1) and row there, as the desktop places it.
    int i = 0;
    for (const KeyHelpLine& line : KeyHelp()) {
        const bool first = i < kAboutFirstColumnLines;
        j.Array().String(line.keys).String(line.what).Int(first ? 0 : 1)
            .Int(first ? i : i - kAboutFirstColumnLines).EndArray();
        ++i;
    }
    return j.EndArray().Take();
}

std::string CommandJson(const KeyCommand& c, const CommandTarget& target) {
    Json j;
    // Slower gives -1 and Faster 1; any other action gives 0, which leaves the speed list alone.
    return j.Object()
        .Field("turn", c.action == KeyAction::Turn)
        // The speed list's keys choose an item rather than click a control.
        .Field("speed", c.action == KeyAction::Slower ? -1 : c.action == KeyAction::Faster ? 1 : 0)
        .Field("control", target.control)
        .Field("arrow", target.arrow)
        .Field("dragX", c.dragX)
        .Field("dragY", c.dragY)
        .EndObject()
        .Take();
}

// The key as a browser's KeyboardEvent.key names it.
Key KeyOfName(std::string_view name) {
    // Names are compared exactly, so a letter needs both its cases here, or the key would stop
    // working with Shift or Caps Lock. Several names may share one Key, as plus and the equals
    // sign do.
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {"+", Key::Plus},
        {"=", Key::Plus},
        {"-", Key::Minus},
        {"\u2212", Key::Minus},
        {"1", Key::Digit1},
        {"2", Key::Digit2},
        {"3", Key::Digit3},
        {"4", Key::Digit4},
        {"b", Key::B},
        {"B", Key::B},
        {"d", Key::D},
        {"D", Key::D},
        {"g", Key::G},
        {"G", Key::G},
        {" ", Key::Space},
        {"p", Key::P},
        {"P", Key::P},
        {".", Key::Period},
        {"[", Key::BracketLeft},
        {"]", Key::BracketRight},
        {"r", Key::R},
        {"R", Key::R},
        {"F1", Key::F1},
        {"F11", Key::F11},
        {"l", Key::L},
        {"L", Key::L},
        {"v", Key::V},
        {"V", Key::V},
    };
    for (const auto& [keyName, key] : kKeys) {
        if (keyName == name) return key;
    }
    // An unlisted or empty name is an answer too, not an error.
    return Key::Other;
}

void AddFont(Json& j, const FontStyle& f) {
    // Room for the hash sign, six hex digits and the closing zero. The mask keeps the number to
    // six digits: 0xFF336699 gives #336699, where the unmasked value would be cut to #ff3366.
    char color[8];
    std::snprintf(color, sizeof color, "#%06x", static_cast<unsigned>(f.color & 0xFFFFFFu));
    j.Object()
        .Field("face", f.face)
        .Field("px", f.PixelSize())
        .Field("bold", f.Bold())
        .Field("italic", f.italic)
        .Field("underline", f.underline)
        .Field("color", color)
        .EndObject();
}

std::string TextsJson(const std::string& error) {
    Json j;
    j.Object().Field("language", Tr().Language()).Field("error", error).Key("languages").Array();
    for (const Language& l : kLanguages) j.Array().String(l.code).String(l.name).EndArray();
    j.EndArray().Key("controls").Object();
    for (const ControlText& c : ControlTexts()) {
        const ShownTexts shown = Shown(c);
        j.Key(c.control).Object();
        // Leaves out an empty part altogether, so the page sees a missing key and not an empty
        // string. A control with no texts still gets its empty object.
        const auto part = [&](std::string_view key, const std::string& text) {
            if (!text.empty()) j.Field(key, text);
        };
        part("caption", WithoutAccessKey(shown.caption));
        part("name", shown.name);
        part("description", shown.description);
        part("tip", shown.tip);
        j.EndObject();
    }
    // The pictures with words on them; the page's folder has them in every
    // language (web/CMakeLists.txt).
    j.EndObject().Key("pictures").Object();
    const std::string& code = Tr().Language();
    const Language* language = FindLanguage(code);
    // The null test must come first, as the code may match no known language. English, the pseudo
    // language and an unknown code use the bare file name; otherwise the code is the folder, so
    // code "xx" and picture "a.png" give "xx/a.png".
    const bool own = language != nullptr && *language != kEnglish && *language != kPseudo;
    for (const ControlRow& row : ControlTable()) {
        if (row.picture.empty() || !row.pictureWords) continue;
        j.Field(row.control,
                own ? code + "/" + std::string(row.picture) : std::string(row.picture));
    }
    j.EndObject();
    // The Pause button while paused, the speed list's items, why the page
    // starts paused under reduced motion, and the guide beside the page.
    j.Key("play")
        .Object()
        .Field("name", Translate("Play"))
        .Field("tip", WithKeys("Play", KeysOf(KeyAction::Pause)))
        .EndObject();
    j.Key("speeds").Array();
    // An item's place in this array is its Speed value, the same number StateJson sends as
    // "speed", so the order must not change.
    for (int speed = 0; speed < kSpeedCount; ++speed) {
        j.String(Translate(SpeedLabel(static_cast<Speed>(speed))));
    }
    j.EndArray();
    j.Field("reducedMotion",
            Translate("Paused: the system asks for less motion. Play starts the experiment."));
    j.Field("guide", "guide/teachers-guide.html");
    return j.EndObject().Take();
}

// Both boxes are written even when the graph is not shown, so the page must look at "shown" before
// using them. StateJson passes an empty description in that case.
std::string GraphJson(const GraphView& v, const std::string& description) {
    Json j;
    j.Object()
        .Field("button", v.button)
        .Field("pressed", v.pressed)
        .Field("clear", v.clear)
        .Field("readings", v.readings)
        .Field("shown", v.shown)
        .Field("host", v.place.host == GraphHost::Description ? "description" : "page")
        .Field("page", v.page)
        .Key("box");
    AddBox(j, v.place.image);
    j.Key("memo");
    AddBox(j, v.place.memo);
    return j.Field("description", description).EndObject().Take();
}

std::string NumbersJson() {
    Json j;
    j.Object().Key("actions").Object();
    // The same cast LayoutJson uses for each control's "action", so the page can match the two
    // numbers.
    for (const ControlAction a : Actions()) j.Field(ActionName(a), static_cast<int>(a));
    j.EndObject().Key("pictures").Object();
    // A new Picture needs its entry in kPictureNames too, or the page never learns its number.
    for (const auto& [name, picture] : kPictureNames) j.Field(name, static_cast<int>(picture));
    // The About box's line of the keys that turn a model, which the display names.
    j.EndObject().Field("turnKeysLine", KeyHelpLineOf(KeyAction::Turn));
    return j.EndObject().Take();
}

std::string ElementsJson() {
    Json j;
    j.Array();
    for (const ControlRow& row : ControlTable()) {
        // A skipped row gets no element here, but it still counts as a child in the search below.
        if (InDialog(row) || row.kind == ControlKind::Message || row.kind == ControlKind::Arrow ||
            row.kind == ControlKind::Dialog) {
            continue;
        }
        // Any row of the table naming this one as its parent makes it a parent. This decides
        // "captionApart": a caption alone in its control gives false, one beside a picture, a sign
        // or child controls gives true, and an empty caption always gives false.
        bool parent = false;
        for (const ControlRow& child : ControlTable())
            parent = parent || child.parent == row.control;
        j.Object()
            .Field("control", row.control)
            // What the page's code knows it by, where it addresses it.
            .Field("role", RoleOf(row) ? RoleName(*RoleOf(row)) : std::string_view())
            .Field("parent", row.parent)
            .Field("page", row.page)
            .Field("kind", KindName(row.kind))
            .Field("element", row.element)
            .Field("labels", row.labels)
            .Field("sign", row.sign)
            .Field("picture", row.picture)
            .Field("pictureRight", row.pictureRight)
            // A caption beside a picture, a sign or other controls has an element of its own.
            .Field("captionApart",
                   !row.caption.empty() && (parent || !row.picture.empty() || !row.sign.empty()))
            .EndObject();
    }
    return j.EndArray().Take();
}

// One a line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    // The lines are views into the text, not copies, so the caller must keep the text alive while
    // using them. An empty line in the middle is kept and a final newline adds none: "a\n\nb\n"
    // gives "a", "" and "b". An empty text gives no lines.
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        // The last line may have no newline. Without the npos test, end + 1 would wrap to 0, rest
        // would stay the same and the loop would never end.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

}  // namespace partivo
