/*
 * Switches the program to a language by loading its catalogue and handing it to SetCatalogue, and
 * finds the files that go with that language. What goes wrong while reading comes back as a list
 * of PoError, which CatalogueMessage and LanguageProblemsText put into words. GuideFile and
 * AssetFor ask Tr() for the current language on each call, so their answers follow the latest
 * UseLanguage and must be asked for after it.
 */
#include "text/Translation.h"

#include <cstddef>
#include <string>

#include "i18n/Catalogue.h"
#include "platform/Assets.h"
#include "text/Description.h"

namespace partivo {

std::filesystem::path CatalogueDir() { return DescriptionDir() / "po"; }

std::vector<PoError> UseLanguage(const Language& language) {
    if (language == kEnglish) {
        SetCatalogue(Catalogue());
        return {};
    }
    if (language == kPseudo) {
        const PoFile pot = ReadPoFile(CatalogueDir() / "partivo.pot");
        SetCatalogue(PseudoCatalogue(pot));
        return pot.errors;
    }
    PoFile po = ReadPoFile(CatalogueDir() / (std::string(language.code) + ".po"));
    SetCatalogue(Catalogue::FromPo(po, std::string(language.code)));
    const std::string forms = po.HeaderField("Plural-Forms");
    // A header without Plural-Forms is passed over; only a rule that is there and does not parse
    // is reported. Its line is 0, which both message functions take as no line to show.
    if (!forms.empty() && !PluralRule::Parse(forms)) {
        po.errors.push_back({0, "its Plural-Forms cannot be used; plurals follow English's rule "
                                "(one form for 1, another for every other number)"});
    }
    // A plain return would copy the errors, since they are a member of a local and not a local
    // themselves.
    return std::move(po.errors);
}

std::string CatalogueMessage(const Language& language, const PoError& error) {
    std::string message(language.code);
    message += " catalogue";
    if (error.line > 0) message += ", line " + std::to_string(error.line);
    return message + ": " + error.message;
}

std::string LanguageProblemsText(const std::vector<PoError>& problems) {
    if (problems.empty()) return {};
    std::string text(Translate(kLanguageProblems));
    text += "\n";
    // With 8 problems all are listed and no ellipsis follows; with 9 the first 8 are, then the
    // ellipsis.
    for (std::size_t i = 0; i < problems.size() && i < kShownLanguageProblems; ++i) {
        const PoError& e = problems[i];
        text += "\n";
        if (e.line > 0) text += "line " + std::to_string(e.line) + ": ";
        text += e.message;
    }
    if (problems.size() > kShownLanguageProblems) text += "\n\u2026";
    return text;
}

const Language* StartLanguage(const std::optional<std::string>& option, const Environment& getenv) {
    // This branch cannot give nullptr, as it takes the address of a reference; only FindLanguage
    // can.
    if (!option) return &LanguageFromEnvironment(getenv);
    return FindLanguage(*option);
}

std::filesystem::path GuideFile() {
    const std::string& code = Tr().Language();
    if (code != kEnglish.code) {
        std::filesystem::path own = DocDir() / ("teachers-guide." + code + ".html");
        std::error_code ec;
        // The error_code form does not throw: a look-up that fails counts as no file, and the
        // English guide is returned.
        if (std::filesystem::exists(own, ec)) return own;
    }
    return DocDir() / "teachers-guide.html";
}

std::string AssetFor(std::string_view name) {
    const std::string& code = Tr().Language();
    if (code != kEnglish.code) {
        std::string own = code + "/" + std::string(name);
        std::error_code ec;
        // The test needs the full path, but the result stays relative to AssetDir(), as in "de/"
        // and the name.
        if (std::filesystem::exists(AssetDir() / own, ec)) return own;
    }
    return std::string(name);
}

std::string LanguageCodes() {
    std::string codes;
    for (const Language& language : kLanguages) {
        if (!codes.empty()) codes += ", ";
        codes += language.code;
    }
    return codes;
}

}  // namespace partivo
