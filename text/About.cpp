/*
 * Turns a version and two optional addresses into the texts and links the about dialog shows,
 * either from values passed in or from the build's own.
 */
#include "text/About.h"

#include "platform/BuildInfo.h"

namespace partivo {

AboutContent MakeAboutContent(std::string_view version, std::string_view webAddress,
                              std::string_view supportMail) {
    AboutContent content;
    // "0.2.0" becomes "version 0.2.0"; the bare number is kept beside it.
    content.version = "version " + std::string(version);
    content.versionNumber = std::string(version);
    if (supportMail.empty()) {
        content.supportCaption =
            "For questions and help, ask whoever looks after Partivo on this computer.";
    } else {
        content.supportCaption = "Questions and support:";
        // The label shows the plain address; only the target carries the mail scheme.
        content.supportMail =
            AboutLink{std::string(supportMail), "mailto:" + std::string(supportMail)};
    }
    if (!webAddress.empty())
        content.webSite = AboutLink{std::string(webAddress), std::string(webAddress)};
    return content;
}

AboutContent BuiltAboutContent() { return MakeAboutContent(kVersion, kWebAddress, kSupportMail); }

}  // namespace partivo
