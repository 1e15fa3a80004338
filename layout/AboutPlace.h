// Where the About box's list of keys and its language choice sit.
#pragma once

namespace partivo {

// The lines of the "Keys" list (text/KeyHelp holds what they say).
inline constexpr int kAboutKeyLines = 10;

// Where the "Keys" list and the language choice sit in the About box's panel,
// below the web address: a heading, then kAboutKeyLines lines, the keys in
// bold at the left and what they do beside them.
struct AboutKeysPlace {
    int left = 12;
    int top = 210;
    int width = 425;
    int headingHeight = 17;
    int lineHeight = 14;
    int keysWidth = 150;  // also the language label's width
    int languageTop = 0;  // the language choice, under the last line
    int languageHeight = 22;
};
AboutKeysPlace AboutKeysPlacement();

}  // namespace partivo
