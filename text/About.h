// What the about dialog shows: the version, and the support and web links
// that whoever distributes the program set when building it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace partivo {

struct AboutLink {
    std::string text;    // what the label shows
    std::string target;  // what a click opens
};

struct AboutContent {
    std::string version;        // "ver.  0.2.0"
    std::string versionNumber;  // "0.2.0"
    // The caption before the mail address, or where there is none, a sentence
    // that says whom to ask instead.
    std::string supportCaption;
    std::optional<AboutLink> supportMail;  // "mailto:" link; none: no link shown
    std::optional<AboutLink> webSite;      // none: no web line at all
};

// An empty address means "not set": it gives no link, never a dead one.
AboutContent MakeAboutContent(std::string_view version, std::string_view webAddress,
                              std::string_view supportMail);

// The content for this build's version and links.
AboutContent BuiltAboutContent();

// Where the "Keys" list and the language choice sit in the About box's panel,
// below the web address: a heading, then one line per KeyHelp line, the keys
// in bold at the left and what they do beside them.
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
