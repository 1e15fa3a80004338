// What the page is told, as JSON: the core's tables and answers in the
// shapes web/partivo.mjs reads, all written with the core's one JSON writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "text/About.h"
#include "layout/Controls.h"
#include "layout/GraphPlace.h"
#include "input/Keys.h"

namespace partivo {

// The images the page shows, by number.
enum class Picture { Display = 0, LegendMol = 1, LegendNaCl = 2, Manometer = 3, Graph = 4 };
inline constexpr std::pair<std::string_view, Picture> kPictureNames[] = {
    {"display", Picture::Display},       {"legendMol", Picture::LegendMol},
    {"legendNaCl", Picture::LegendNaCl}, {"manometer", Picture::Manometer},
    {"graph", Picture::Graph},
};

void AddBox(Json& j, const Box& b);
// What the About box shows, as the desktop's dialog shows it.
std::string AboutJson(const AboutContent& a);
// The About box's list of keys, as the desktop shows it.
std::string KeysJson();
// A key command for the page to apply: the control to click (and which
// arrow of a spin), or a turn of the model on show.
std::string CommandJson(const KeyCommand& c, const CommandTarget& target);
// The key as a browser's KeyboardEvent.key names it.
Key KeyOfName(std::string_view name);
void AddFont(Json& j, const FontStyle& f);
// Every text of the page in the current language, by the controls' names:
// {"language","languages":[[code,name]...],"controls":{name:{caption,name,
// description,tip}},"pictures":{name:file},"error"}; a part a control lacks
// is left out. `error`: what went wrong in the change of language, for the
// page's error box (empty: nothing).
std::string TextsJson(const std::string& error = {});
std::string GraphJson(const GraphView& v, const std::string& description);
// The page's numbers, by name, as pv_act and pv_pixels take them: the
// page has no copy of its own.
std::string NumbersJson();
// The main window's controls in the table's order, each after its parent:
// [{control,parent,page,kind,element,labels,sign,picture,pictureRight,
// captionApart}], for the page to make its elements from.
std::string ElementsJson();
// One a line.
std::vector<std::string_view> LinesOf(std::string_view text);

}  // namespace partivo
