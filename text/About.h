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

}  // namespace partivo
