#include "ManifestResources.h"

#include <lime/utils/Assets.h>

const std::vector<std::string>& ManifestResources::libraryNames() {
    static const std::vector<std::string> names = {"videos", "songs", "shared", "hallway",
                                                   "default"};
    return names;
}

void ManifestResources::init(const Dynamic& config) {
    preloadLibraries = {};
    preloadLibraryNames = {};
    rootPath.clear();

    if (!config.isNull() && config.has("rootPath")) {
        const Dynamic value = config["rootPath"];
        rootPath = value.isString() ? value.asString() : value.toString();
        if (!rootPath.ends_with("/"))
            rootPath += "/";
    }
    // The program's folder (or the root a test put in its place), ending in '/'.
    if (rootPath.empty())
        rootPath = lime::utils::Assets::rootPath();

    // Fonts are registered by the text system from assets/fonts/ once it exists.

    for (const std::string& name : libraryNames())
        lime::utils::Assets::libraryPaths[name] = rootPath + "manifest/" + name + ".json";

    for (const std::string& name : libraryNames()) {
        if (auto library = lime::utils::Assets::getLibrary(name))
            preloadLibraries.push_back(library);
        else
            preloadLibraryNames.push_back(name);
    }
}
