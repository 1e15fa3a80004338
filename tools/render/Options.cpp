#include "tools/render/Options.h"

#include <charconv>

namespace partivo::render {

std::optional<std::int64_t> ParseInt(const std::string& text, std::int64_t lo, std::int64_t hi) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

bool ParseActions(const std::string& list, std::vector<Action>& out, std::string& error) {
    std::size_t pos = 0;
    while (pos <= list.size()) {
        std::size_t comma = list.find(',', pos);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(pos, comma - pos);
        if (item.empty()) {
            error = "--do: empty action in \"" + list + "\"";
            return false;
        }
        Action action;
        std::size_t start = 0;
        std::size_t colon = item.find(':');
        action.name = item.substr(0, colon);
        while (colon != std::string::npos) {
            start = colon + 1;
            colon = item.find(':', start);
            action.args.push_back(
                item.substr(start, colon == std::string::npos ? colon : colon - start));
        }
        if (action.name.empty()) {
            error = "--do: action without a name in \"" + item + "\"";
            return false;
        }
        out.push_back(std::move(action));
        pos = comma + 1;
    }
    return true;
}

std::string UsageText() {
    return "usage: partivo-render [--screen WxH] [--seed N] --chapter 2..9 [--molecule 1..4]\n"
           "                      [--lattice 1..3] [--do ACTIONS] [--steps N]\n"
           "                      [--png FILE] [--json FILE|-] [--graph FILE]\n"
           "       partivo-render --version | --help\n"
           "actions (comma-separated): steps:K up:K down:K volume:P barrier gravity:G\n"
           "                           press:X:Y move:X:Y release flat 3d\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::optional<std::int64_t> steps;
    bool chapterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = arg + ": missing value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            error = "help";
            return std::nullopt;
        } else if (arg == "--version") {
            error = "version";
            return std::nullopt;
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : ParseInt(v.substr(0, x), 320, 16384);
            auto h = x == std::string::npos ? std::nullopt : ParseInt(v.substr(x + 1), 240, 16384);
            if (!w || !h) {
                error = "--screen: expected WxH (at least 320x240), got \"" + v + "\"";
                return std::nullopt;
            }
            o.screenWidth = static_cast<int>(*w);
            o.screenHeight = static_cast<int>(*h);
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            auto s = ParseInt(v, 0, 4294967295);
            if (!s) {
                error = "--seed: expected a whole number 0..4294967295, got \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint32_t>(*s);
        } else if (arg == "--chapter") {
            if (!value(v)) return std::nullopt;
            auto c = ParseInt(v, 2, 9);
            if (!c) {
                error = "--chapter: expected 2..9, got \"" + v + "\"";
                return std::nullopt;
            }
            o.chapter = static_cast<int>(*c);
            chapterGiven = true;
        } else if (arg == "--molecule") {
            if (!value(v)) return std::nullopt;
            auto m = ParseInt(v, 1, 4);
            if (!m) {
                error = "--molecule: expected 1..4, got \"" + v + "\"";
                return std::nullopt;
            }
            o.molecule = static_cast<int>(*m);
        } else if (arg == "--lattice") {
            if (!value(v)) return std::nullopt;
            auto l = ParseInt(v, 1, 3);
            if (!l) {
                error = "--lattice: expected 1..3, got \"" + v + "\"";
                return std::nullopt;
            }
            o.lattice = static_cast<int>(*l);
        } else if (arg == "--do") {
            if (!value(v)) return std::nullopt;
            if (!ParseActions(v, o.actions, error)) return std::nullopt;
        } else if (arg == "--steps") {
            if (!value(v)) return std::nullopt;
            steps = ParseInt(v, 0, 100000000);
            if (!steps) {
                error = "--steps: expected a whole number, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--png") {
            if (!value(o.pngFile)) return std::nullopt;
            if (o.pngFile.empty() || o.pngFile == "-") {
                error = "--png: expected a file name";
                return std::nullopt;
            }
        } else if (arg == "--graph") {
            if (!value(o.graphFile)) return std::nullopt;
            if (o.graphFile.empty() || o.graphFile == "-") {
                error = "--graph: expected a file name";
                return std::nullopt;
            }
        } else if (arg == "--json") {
            if (!value(o.jsonFile)) return std::nullopt;
            if (o.jsonFile.empty()) {
                error = "--json: expected a file name or -";
                return std::nullopt;
            }
        } else {
            error = arg + ": unknown argument";
            return std::nullopt;
        }
    }
    if (!chapterGiven) {
        error = "--chapter: missing (2..9)";
        return std::nullopt;
    }
    if (!o.graphFile.empty() && (o.chapter < 3 || o.chapter > 7)) {
        error = "--graph: only the experiments of chapters 3..7 have a graph";
        return std::nullopt;
    }
    if (steps) o.actions.push_back({"steps", {std::to_string(*steps)}});
    return o;
}

}  // namespace partivo::render
