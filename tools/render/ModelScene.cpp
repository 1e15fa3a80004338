#include "tools/render/Scene.h"

namespace partivo::render {

std::unique_ptr<Scene> MakeModelScene(const Options& options, std::string& error) {
    error = "--chapter: chapter " + std::to_string(options.chapter) + " is not available yet";
    return nullptr;
}

}  // namespace partivo::render
