// Text from files and arguments on its way to a terminal.
#pragma once

#include <string>
#include <string_view>

namespace partivo {

// `text` with everything a terminal would act on written out instead:
// control characters (escape sequences start with one) as \n, \t, \r or
// \xNN, C1 controls and the characters that turn the direction of text as
// \u{NNNN}, and bytes that are not UTF-8 as \xNN. Printable UTF-8 stays.
std::string ForTerminal(std::string_view text);

}  // namespace partivo
