/*
 * Resolves asset identifiers to libraries and files and serves their contents, raw or decoded.
 * lookup is the shared first step: it splits the identifier, refuses an unsafe file part and pairs
 * the registered library with the key that library uses. Look-ups never load a library, so one
 * must first be registered, either directly or by filling libraryPaths and calling loadLibrary.
 * Images and sounds are sought in the cache, then among the preloaded results, and are otherwise
 * loaded on the spot. The state is static and shared by the whole process.
 */
#include <lime/utils/Assets.h>

#include <lime/utils/AssetPreloads.h>

#include <Log.h>

#include <filesystem>
#include <system_error>

namespace lime::utils {
namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// Every access to libraries_ goes through this name, so "preload" and "default" reach the same
// entry.
std::string libraryName(const std::string& name) {
    return name == "preload" ? "default" : name;
}

std::string programFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        TRACE("Assets: cannot find the program's folder (" + error.message() + "), using ./");
        return "./";
    }
    return withSlash(exe.parent_path().generic_string());
}

}  // namespace

// erase returns the element after the removed one, which keeps the iterator valid while the map
// shrinks.
void AssetCache::clear(std::string_view prefix) {
    for (auto at = image.begin(); at != image.end();)
        at = at->first.starts_with(prefix) ? image.erase(at) : std::next(at);
    for (auto at = audio.begin(); at != audio.end();)
        at = at->first.starts_with(prefix) ? audio.erase(at) : std::next(at);
}

std::string Assets::rootPath() {
    if (!rootOverride_.empty())
        return rootOverride_;
    // Worked out once, on the first call without an override, and kept for the rest of the run.
    static const std::string folder = programFolder();
    return folder;
}

void Assets::setRootPath(const std::string& path) {
    rootOverride_ = withSlash(path);
}

std::shared_ptr<AssetLibrary> Assets::getLibrary(const std::string& name) {
    auto at = libraries_.find(libraryName(name));
    return at == libraries_.end() ? nullptr : at->second;
}

void Assets::registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library) {
    if (library)
        libraries_[libraryName(name)] = std::move(library);
    else
        libraries_.erase(libraryName(name));
}

void Assets::unloadLibrary(const std::string& name) {
    const std::string key = libraryName(name);
    libraries_.erase(key);
    // Comparing the library part rather than the raw text also catches aliases: unloading
    // "default" drops both "preload:assets/x.png" and plain "assets/x.png".
    for (auto at = cache.image.begin(); at != cache.image.end();)
        at = splitId(at->first).first == key ? cache.image.erase(at) : std::next(at);
}

std::shared_ptr<AssetLibrary> Assets::loadLibrary(const std::string& name) {
    const std::string key = libraryName(name);
    if (auto library = getLibrary(key))
        return library;
    auto path = libraryPaths.find(key);
    if (path == libraryPaths.end()) {
        TRACE("There is no asset library named \"" + name + "\"");
        return nullptr;
    }
    const std::string root = std::filesystem::path(path->second).parent_path().generic_string();
    auto library = AssetLibrary::fromManifest(AssetManifest::loadFromFile(path->second, root));
    if (!library) {
        TRACE("Cannot open library \"" + name + "\" from " + path->second);
        return nullptr;
    }
    // Registered only after a successful load, so a failed name is tried afresh on the next call.
    registerLibrary(key, library);
    return library;
}

std::pair<std::string, std::string> Assets::splitId(const std::string& id) {
    const std::size_t colon = id.find(':');
    if (colon == std::string::npos)
        return {"default", id};
    return {libraryName(id.substr(0, colon)), id.substr(colon + 1)};
}

bool Assets::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Checks whole steps between slashes: "a/../b" yields "a" and then "..", which refuses it,
    // while "..a/b" passes because no step is exactly "..". For the last step end is the size, so
    // start becomes size + 1 and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Assets::resolveInRoot(std::string_view path) {
    if (!isSafeRelativePath(path)) {
        TRACE("Assets: refusing a path outside the asset folders: " + std::string(path));
        return std::nullopt;
    }
    return rootPath() + std::string(path);
}

std::optional<std::string> Assets::dataFile(std::string_view path) {
    std::optional<std::string> file;
    // Only a colon before the first slash marks a library identifier: "shared:assets/x" is one,
    // whereas "data/a:b" is resolved below the root.
    const std::size_t colon = path.find(':');
    if (path.starts_with('/')) {
        file = std::string(path);
    } else if (colon != std::string_view::npos && colon > 0 &&
               path.substr(0, colon).find('/') == std::string_view::npos) {
        if (std::string listed = getPath(std::string(path)); !listed.empty())
            file = std::move(listed);
    } else {
        file = resolveInRoot(path);
    }
    std::error_code error;
    // The error_code overload makes a failed disk query count as no file instead of throwing.
    if (file && !std::filesystem::is_regular_file(*file, error))
        return std::nullopt;
    return file;
}

// An unsafe identifier gives an empty Lookup, so one null test on the library covers both a
// refusal and a library that is not registered.
Assets::Lookup Assets::lookup(const std::string& id) {
    auto [library, file] = splitId(id);
    if (!isSafeRelativePath(file)) {
        TRACE("Assets: refusing an identifier outside the asset folders: " + id);
        return {};
    }
    // The default library lists its files without a prefix: "preload:assets/x" is "assets/x".
    return {getLibrary(library), library == "default" ? file : id};
}

bool Assets::exists(const std::string& id) {
    auto [library, key] = lookup(id);
    return library && library->exists(key);
}

bool Assets::exists(const std::string& id, AssetType type) {
    auto [library, key] = lookup(id);
    return library && library->exists(key, type);
}

std::string Assets::getPath(const std::string& id) {
    auto [library, key] = lookup(id);
    return library ? library->getPath(key) : std::string();
}

std::optional<std::vector<uint8_t>> Assets::getBytes(const std::string& id) {
    auto [library, key] = lookup(id);
    if (!library || !library->exists(key)) {
        TRACE("Assets: there is no asset " + id);
        return std::nullopt;
    }
    return library->getBytes(key);
}

std::optional<std::string> Assets::getText(const std::string& id) {
    auto [library, key] = lookup(id);
    if (!library || !library->exists(key)) {
        TRACE("Assets: there is no text asset " + id);
        return std::nullopt;
    }
    return library->getText(key);
}

// The cache and the preload store are both keyed by the identifier as the caller spelled it, not
// by the library's key, so a preload is found only under the spelling it was requested with.
std::shared_ptr<lime::graphics::Image> Assets::getImage(const std::string& id, bool useCache) {
    const bool cached = useCache && cache.enabled;
    if (cached) {
        auto at = cache.image.find(id);
        if (at != cache.image.end())
            return at->second;
    }
    auto [library, key] = lookup(id);
    if (!library || !library->exists(key, AssetType::IMAGE)) {
        TRACE("Assets: there is no image asset " + id);
        return nullptr;
    }
    // Decoded ahead by a worker when a screen asked for it; loaded now otherwise.
    auto preloaded = AssetPreloads::takeImage(id);
    // A preloaded null means the decode failed and was logged; it is returned as it stands,
    // without a second attempt through the library.
    auto image = preloaded ? *preloaded : library->getImage(key);
    // A null image is never stored, so a later call tries again.
    if (image && cached)
        cache.image[id] = image;
    return image;
}

// Follows the same order as getImage; without a preloaded result the bytes come from the library
// and are decoded here, on the calling thread.
std::shared_ptr<lime::media::AudioBuffer> Assets::getAudioBuffer(const std::string& id,
                                                                 bool useCache) {
    const bool cached = useCache && cache.enabled;
    if (cached) {
        auto at = cache.audio.find(id);
        if (at != cache.audio.end())
            return at->second;
    }
    auto [library, key] = lookup(id);
    if (!library || !library->exists(key, AssetType::SOUND)) {
        TRACE("Assets: there is no sound asset " + id);
        return nullptr;
    }
    std::shared_ptr<lime::media::AudioBuffer> buffer;
    if (auto preloaded = AssetPreloads::takeSound(id)) {
        buffer = *preloaded;  // a failure has had its log line
    } else {
        auto bytes = library->getBytes(key);
        if (!bytes)
            return nullptr;
        buffer = lime::media::AudioBuffer::fromBytes(*bytes);
        if (!buffer)
            TRACE("Assets: the sound asset " + id + " is not Ogg Vorbis");
    }
    if (buffer && cached)
        cache.audio[id] = buffer;
    return buffer;
}

void Assets::reset() {
    libraries_.clear();
    libraryPaths.clear();
    cache.clear();
    cache.enabled = true;
    rootOverride_.clear();
}

}  // namespace lime::utils
