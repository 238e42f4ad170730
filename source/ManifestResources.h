#pragma once
// Tells the asset system where the game's library manifests are and which libraries the
// start-up preloader must load before the first state runs, and registers the game's fonts
// (and the engine's two) with the text system.

#include <Dynamic.h>
#include <lime/utils/AssetLibrary.h>

#include <memory>
#include <string>
#include <vector>

class ManifestResources {
public:
    /** Libraries already registered when init ran; the preloader adds them as they are. */
    static std::vector<std::shared_ptr<lime::utils::AssetLibrary>> preloadLibraries;
    /** Libraries not yet registered; the preloader loads them by name. */
    static std::vector<std::string> preloadLibraryNames;
    /** The folder under which manifest/ lies, ending in '/'; empty before init. */
    static std::string rootPath;

    /** The libraries in the order they are recorded and preloaded. */
    static const std::vector<std::string>& libraryNames();

    /** The font files registered by init, in registration order. */
    static const std::vector<std::string>& fontAssets();
    /** Registers each font of fontAssets() found under rootPath (init calls it). */
    static void registerFonts();

    /**
     * Works out rootPath (the config's "rootPath" field, else the program's folder), registers
     * the fonts, enters rootPath + "manifest/<name>.json" in lime::utils::Assets::libraryPaths
     * for every library, and sorts the libraries into the two preload lists.
     */
    static void init(const Dynamic& config = Dynamic());
};
