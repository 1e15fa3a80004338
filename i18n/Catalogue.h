// The translations of one language, looked up by the English text: the
// message id is the English string the code holds, and anything the
// catalogue lacks stays English.
//
// One catalogue is the program's current one (Tr()); the front ends, the
// renderer and the browser build all read it, so they speak the same language.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "i18n/Po.h"

namespace partivo {

class Catalogue {
  public:
    // English: every lookup gives the message id back.
    Catalogue() = default;
    // The usable translations of a parsed PO file: fuzzy entries and entries
    // with an empty translation are left out. The plural rule comes from the
    // header; without a valid one, the English rule.
    static Catalogue FromPo(const PoFile& po, std::string language);

    const std::string& Language() const { return language_; }  // "en" for English
    const PluralRule& Plurals() const { return plurals_; }
    std::size_t Size() const { return entries_.size(); }

    // The translation, or `msgid` itself. The view stays valid as long as the
    // catalogue and, for an untranslated one, the caller's `msgid` do.
    std::string_view Translate(std::string_view msgid) const;
    std::string_view TranslateContext(std::string_view context, std::string_view msgid) const;
    // The form for the number n; untranslated, `msgid` for 1 and `plural` otherwise.
    std::string_view TranslatePlural(std::string_view msgid, std::string_view plural,
                                     unsigned long n) const;

    bool Has(std::string_view msgid) const;
    bool HasContext(std::string_view context, std::string_view msgid) const;

    // Adds or replaces a translation; `strings` holds one string, or one per plural form.
    void Add(std::string_view msgid, std::vector<std::string> strings);
    void AddContext(std::string_view context, std::string_view msgid,
                    std::vector<std::string> strings);

  private:
    struct Key {
        bool hasContext = false;
        std::string_view context;
        std::string_view id;
    };
    using Stored = std::tuple<bool, std::string, std::string>;
    // Compares stored keys and keys of views alike, so a lookup copies nothing.
    struct Less {
        using is_transparent = void;
        static std::tuple<bool, std::string_view, std::string_view> Tie(const Key& k) {
            return {k.hasContext, k.context, k.id};
        }
        static std::tuple<bool, std::string_view, std::string_view> Tie(const Stored& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
    };

    const std::vector<std::string>* Find(Key key) const;
    void Put(Key key, std::vector<std::string> strings);

    std::string language_ = "en";
    PluralRule plurals_;
    std::map<Stored, std::vector<std::string>, Less> entries_;
};

// The program's current catalogue; English until a front end sets another.
const Catalogue& Tr();
// Replaces it. Views handed out by the previous one become invalid: a front
// end fetches its texts again after a change of language.
void SetCatalogue(Catalogue catalogue);

inline std::string_view Translate(std::string_view msgid) { return Tr().Translate(msgid); }
inline std::string_view TranslateContext(std::string_view context, std::string_view msgid) {
    return Tr().TranslateContext(context, msgid);
}
inline std::string_view TranslatePlural(std::string_view msgid, std::string_view plural,
                                        unsigned long n) {
    return Tr().TranslatePlural(msgid, plural, n);
}

// Fills a message's "%s" (also "%d", both take the text given) in order, or
// "%1$s", "%2$s"... by position, so that a translation may reorder them;
// "%%" is a percent sign. A directive without an argument stays as it is.
std::string FormatMessage(std::string_view pattern, std::span<const std::string_view> args);
inline std::string FormatMessage(std::string_view pattern,
                                 std::initializer_list<std::string_view> args) {
    return FormatMessage(pattern, std::span<const std::string_view>(args.begin(), args.size()));
}

// The pseudo-language for tests: English with every letter accented and
// about 40 % longer, in brackets, so that an untranslated or clipped text
// shows at a glance. Leading and trailing blanks, "%s" directives, "&" access
// keys and line breaks are kept.
std::string Pseudolocalize(std::string_view english);
inline constexpr std::string_view kPseudoLanguage = "qps";
// Every message of a template in the pseudo-language.
Catalogue PseudoCatalogue(const PoFile& templateFile);

}  // namespace partivo
