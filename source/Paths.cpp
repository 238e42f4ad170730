#include "Paths.h"

#include <Log.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <cctype>

std::optional<std::string> Paths::currentLevel;
std::string Paths::currentModDirectory;
std::vector<std::string> Paths::dumpExclusions = {
    "assets/music/menuTheme." + SOUND_EXT,
    "assets/shared/music/brunch." + SOUND_EXT,
    "assets/shared/music/coffeebreak." + SOUND_EXT,
    "assets/images/transition.png",
    "assets/sounds/transClose.ogg",
    "assets/sounds/transOpen.ogg",
};

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// "<library>:assets/<library>/<file>", whatever the library is called.
std::string libraryForm(const std::string& file, const std::string& library) {
    return library + ":assets/" + library + "/" + file;
}

}  // namespace

void Paths::setCurrentLevel(const std::string& name) {
    currentLevel = lowerCase(name);
}

std::string Paths::getPath(const std::string& file, openfl::utils::AssetType type,
                           const std::optional<std::string>& library) {
    if (library) {
        return getLibraryPath(file, library);
    }
    if (currentLevel) {
        if (*currentLevel != "shared") {
            std::string levelPath = libraryForm(file, *currentLevel);
            if (openfl::utils::Assets::exists(levelPath, type)) {
                return levelPath;
            }
        }
        std::string sharedPath = libraryForm(file, "shared");
        if (openfl::utils::Assets::exists(sharedPath, type)) {
            return sharedPath;
        }
    }
    return preloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file,
                                  const std::optional<std::string>& library) {
    if (!library || *library == "preload" || *library == "default") {
        return preloadPath(file);
    }
    return libraryForm(file, *library);
}

std::string Paths::preloadPath(const std::string& file) {
    return "assets/" + file;
}

std::string Paths::dataTextPath(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".txt", openfl::utils::AssetType::TEXT, library);
}

std::string Paths::dataJsonPath(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".json", openfl::utils::AssetType::TEXT, library);
}

std::string Paths::fontPath(const std::string& key) {
    return "assets/fonts/" + key;
}

std::string Paths::video(const std::string& key) {
    return "assets/videos/" + key + "." + VIDEO_EXT;
}

std::optional<std::string> Paths::getTextFromFile(const std::string& key) {
    return lime::utils::Assets::getText(getPath(key, openfl::utils::AssetType::TEXT));
}

bool Paths::assetExists(const std::string& key, openfl::utils::AssetType type) {
    return openfl::utils::Assets::exists(getPath(key, type));
}

std::string Paths::toSongPath(const std::string& name) {
    std::string path = name;
    for (char& c : path) {
        if (c == ' ') {
            c = '-';
        }
    }
    // Only the first match of each class: the names of existing chart files were made so.
    std::size_t hyphenAt = path.find_first_of("~&\\;:<>#");
    if (hyphenAt != std::string::npos) {
        path[hyphenAt] = '-';
    }
    std::size_t dropAt = path.find_first_of(".,'\"%?!");
    if (dropAt != std::string::npos) {
        path.erase(dropAt, 1);
    }
    return lowerCase(path);
}

bool Paths::isSafeAssetName(const std::string& name, const std::string& what) {
    bool safe = name != "." && name != ".." &&
                name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!safe) {
        TRACE("Refusing " + what + " name \"" + name + "\": it would leave the asset folders");
    }
    return safe;
}
