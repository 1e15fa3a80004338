/*
 * Works out which files a run writes, refuses a bad set up front, then writes them. PlanOutputs
 * turns the options into a list whose order is the order of writing; CheckOutputs takes that list
 * before the first write and returns the first objection as text, empty for none. WriteOutput
 * handles one file at a time, and WritePngFile encodes a picture and passes the bytes to it. No
 * state is kept between calls.
 */
#include "tools/render/Output.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/Files.h"
#include "platform/Png.h"
#include "platform/Terminal.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace partivo::render {
namespace fs = std::filesystem;

namespace {

// `file` with the symbolic links of its last part followed: a dangling link
// names the file that writing it makes.
fs::path Followed(const fs::path& file) {
    fs::path p = file;
    std::error_code ec;
    // The limit of 40 hops ends a loop of links, such as a to b to a, which would otherwise never
    // finish.
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target counts from the folder of the link, not from the working directory:
        // d/a linking to b gives d/b.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p;
}

// What a name stands for: the file itself (its device and number) where it
// exists, else the absolute name it will be made at.
std::string Identity(const std::string& file) {
#if !defined(_WIN32)
    struct stat st {};
    const auto key = [&] {
        return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    };
    // Asking the open descriptor lets "-" match a named file when the shell has redirected
    // standard output into that same file.
    if (file == "-") return ::fstat(STDOUT_FILENO, &st) == 0 ? key() : "standard output";
    if (::stat(file.c_str(), &st) == 0) return key();
#else
    if (file == "-") return "standard output";
#endif
    std::error_code ec;
    // Names not made yet are compared by path, so x.png and ./x.png come out equal. The "name "
    // and "file " prefixes keep the two kinds of key apart.
    const fs::path absolute = fs::absolute(Followed(file), ec);
    return "name " + fs::weakly_canonical(absolute, ec).lexically_normal().string();
}

// Why the folder cannot hold a file of this name, found before anything is
// written rather than after the first outputs.
std::string NameTooLong(const std::string& file) {
#if !defined(_WIN32)
    const fs::path path(file);
    const std::string name = path.filename().string();
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 for a folder it cannot query or one without a limit; the name then passes
    // here.
    if (most > 0 && name.size() > static_cast<std::size_t>(most)) {
        return "the name is " + std::to_string(name.size()) + " bytes long; its folder takes at most " +
               std::to_string(most);
    }
#else
    (void)file;
#endif
    return {};
}

std::string Shown(const OutputFile& output) {
    const std::string file = output.file == "-" ? "standard output" : ForTerminal(output.file);
    // A derived manometer carries the option --png like the picture itself, so only the kind and
    // option together tell the two apart in a message.
    if (output.what == OutputFile::What::Manometer && output.option == "--png")
        return "the manometer beside --png (" + file + ")";
    return output.option + " (" + file + ")";
}

}  // namespace

std::vector<OutputFile> PlanOutputs(const Options& o, std::string& note) {
    using What = OutputFile::What;
    std::vector<OutputFile> outputs;
    if (!o.pngFile.empty()) outputs.push_back({What::Display, "--png", o.pngFile});
    if (o.chapter == 5) {
        if (!o.manometerFile.empty()) {
            outputs.push_back({What::Manometer, "--manometer", o.manometerFile});
        } else if (!o.pngFile.empty()) {
            std::error_code ec;
            const fs::file_status status = fs::status(Followed(o.pngFile), ec);
            // A name that does not exist yet counts as ordinary, since writing will create a
            // regular file there.
            if (!fs::exists(status) || fs::is_regular_file(status)) {
                outputs.push_back({What::Manometer, "--png", SiblingPath(o.pngFile, "manometer")});
            } else {
                note = "--png: " + ForTerminal(o.pngFile) +
                       " is not an ordinary file, so the manometer is not written beside it "
                       "(--manometer FILE writes it)";
            }
        }
    }
    if (!o.graphFile.empty()) outputs.push_back({What::Graph, "--graph", o.graphFile});
    if (!o.jsonFile.empty()) outputs.push_back({What::Json, "--json", o.jsonFile});
    if (!o.describeFile.empty()) outputs.push_back({What::Describe, "--describe", o.describeFile});
    if (!o.csvFile.empty()) outputs.push_back({What::Csv, "--csv", o.csvFile});
    return outputs;
}

std::string CheckOutputs(const std::vector<OutputFile>& outputs, bool force) {
    std::vector<std::string> identities;
    for (const OutputFile& output : outputs) identities.push_back(Identity(output.file));
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Each pair is compared once, the later output named first. This comes before the `force`
        // test, so --force does not excuse two outputs sharing a file.
        for (std::size_t j = 0; j < i; ++j) {
            if (identities[i] != identities[j]) continue;
            std::string message = Shown(outputs[i]) + " is the same file as " + Shown(outputs[j]) +
                                  "; give each output a file of its own";
            if (outputs[i].what == OutputFile::What::Manometer || outputs[j].what == OutputFile::What::Manometer)
                message += " (--manometer FILE puts the manometer where you like)";
            return message;
        }
    }
    for (const OutputFile& output : outputs) {
        if (output.file == "-") continue;
        // A derived name can fail where its source passes: with a limit of 255, a 250-byte .png
        // name grows by "-manometer" to 260.
        if (const std::string why = NameTooLong(output.file); !why.empty()) {
            return Shown(output) + ": " + why +
                   (output.what == OutputFile::What::Manometer && output.option == "--png"
                        ? " (--manometer FILE names the manometer's picture)"
                        : "");
        }
    }
    if (force) return {};
    for (const OutputFile& output : outputs) {
        if (output.file == "-") continue;
        if (const std::string why = ReplaceRefusal(output.file); !why.empty()) {
            return output.option + ": will not replace " + ForTerminal(output.file) + ": " + why +
                   " (--force replaces it)";
        }
    }
    return {};
}

bool WriteOutput(const std::string& file, std::string_view bytes, bool force, std::string& error) {
    if (file == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the stream is tested, because a failed write of buffered bytes may only
        // show then.
        std::cout.flush();
        if (std::cout) return true;
        error = "cannot write to standard output";
        return false;
    }
    // Asked again although CheckOutputs did, since a file may have appeared while the steps ran.
    std::string reason = force ? std::string() : ReplaceRefusal(file);
    if (!reason.empty()) {
        error = "will not replace " + file + ": " + reason + " (--force replaces it)";
        return false;
    }
    if (WriteWholeFile(file, bytes, reason)) return true;
    error = "cannot write " + file + ": " + reason;
    return false;
}

bool WritePngFile(const std::string& file, const Image& image, bool force, std::string& error) {
    const std::string png = EncodePng(image.GetBitmap());
    // Returning here keeps an existing file from being replaced by an empty one.
    if (png.empty()) {
        error = "cannot write " + file + ": the picture is empty";
        return false;
    }
    return WriteOutput(file, png, force, error);
}

std::string SiblingPath(const std::string& file, const std::string& suffix) {
    fs::path p(file);
    // Only the last extension is split off: run.v2.png gives run.v2-manometer.png, and a bare out
    // gives out-manometer.png.
    const std::string stem = p.stem().string();
    const std::string ext = p.has_extension() ? p.extension().string() : std::string(".png");
    return (p.parent_path() / (stem + "-" + suffix + ext)).string();
}

}  // namespace partivo::render
