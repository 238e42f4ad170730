#include "ManifestResources.h"

#include <lime/utils/Assets.h>
#include <openfl/text/EngineFonts.h>
#include <openfl/text/Font.h>
#include <process/ProcessReset.h>

// Defined here, beside their reset, so whoever uses them also links the reset.
std::vector<std::shared_ptr<lime::utils::AssetLibrary>> ManifestResources::preloadLibraries;
std::vector<std::string> ManifestResources::preloadLibraryNames;
std::string ManifestResources::rootPath;

const std::vector<std::string>& ManifestResources::libraryNames() {
    static const std::vector<std::string> names = {"videos", "songs", "shared", "hallway",
                                                   "default"};
    return names;
}

const std::vector<std::string>& ManifestResources::fontAssets() {
    static const std::vector<std::string> assets = {
        "assets/fonts/ATTFShinGoProDeBold.ttf",
        "assets/fonts/ATTFShinGoProUltra.ttf",
        "assets/fonts/pixel.otf",
        "assets/fonts/vcr.ttf",
        openfl::text::EngineFonts::DEFAULT_ASSET,
        openfl::text::EngineFonts::SANS_ASSET,
    };
    return assets;
}

void ManifestResources::registerFonts() {
    // The font files lie in the asset folder under rootPath; the libraries are not loaded yet,
    // so each is read straight from there and registered under its identifier and the name it
    // carries. A missing file leaves that font out, silently, as a missing resource would.
    for (const std::string& asset : fontAssets()) {
        if (auto font = openfl::text::Font::fromFile(rootPath + asset, asset))
            openfl::text::Font::registerFont(font);
    }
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

    registerFonts();

    for (const std::string& name : libraryNames())
        lime::utils::Assets::libraryPaths[name] = rootPath + "manifest/" + name + ".json";

    for (const std::string& name : libraryNames()) {
        if (auto library = lime::utils::Assets::getLibrary(name))
            preloadLibraries.push_back(library);
        else
            preloadLibraryNames.push_back(name);
    }
}

BVP_PROCESS_RESET(ManifestResources, [] {
    ManifestResources::preloadLibraries.clear();
    ManifestResources::preloadLibraryNames.clear();
    ManifestResources::rootPath.clear();
});
