// Where the About box's list of keys and its language choice sit.
#pragma once

namespace partivo {

// The lines of the "Keys" list (text/KeyHelp holds what they say): the
// first column's, then the second's (the clock's and the window's keys).
inline constexpr int kAboutKeyLines = 17;
inline constexpr int kAboutFirstColumnLines = 10;

// The About box's size, wide enough for the list's two columns and no wider
// than the smallest screen.
inline constexpr int kAboutWidth = 632;
inline constexpr int kAboutHeight = 444;

// Where the "Keys" list and the language choice sit in the About box's panel,
// below the web address: a heading, then the lines in two columns, the keys
// in bold at the left and what they do beside them.
struct AboutKeysPlace {
    int left = 12;
    int top = 210;
    int width = 582;  // the heading's, over both columns
    int headingHeight = 17;
    int lineHeight = 14;
    int keysWidth = 112;  // the first column's keys; also the language label's width
    int whatWidth = 252;
    int secondLeft = 388;
    int secondKeysWidth = 86;
    int secondWhatWidth = 124;
    int languageTop = 0;  // the language choice, under the first column's last line
    int languageHeight = 22;
};
AboutKeysPlace AboutKeysPlacement();

// Where line `index` (from 0) of the list sits.
struct AboutKeyLinePlace {
    int left = 0;
    int top = 0;
    int keysWidth = 0;
    int whatWidth = 0;
};
AboutKeyLinePlace AboutKeyLine(int index);

}  // namespace partivo
