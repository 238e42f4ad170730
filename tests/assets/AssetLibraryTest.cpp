// The game's side of the asset libraries: manifests, look-ups by identifier and type, images,
// refusal of names that leave the asset folders, and the start-up registration.

#include "ManifestResources.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <Log.h>
#include <PngWriter.h>
#include <gtest/gtest.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

using lime::utils::AssetType;
using LimeAssets = lime::utils::Assets;
using OpenflAssets = openfl::utils::Assets;

namespace {

using testing_support::TempFolder;

// Entry paths are joined to the manifest's own folder through rootPath, so "../" from manifest/
// lands on the asset root. The last two entries point outside it, one by climbing and one by an
// absolute path, and must vanish when the manifest is read. broken.png is listed as an image
// although SetUp writes plain text there.
const char* kDefaultManifest = R"({ "name": "default", "rootPath": "../", "assets": [
  { "id": "assets/data/hello.txt", "type": "TEXT", "path": "assets/data/hello.txt" },
  { "id": "assets/images/dot.png", "type": "IMAGE", "path": "assets/images/dot.png" },
  { "id": "assets/images/broken.png", "type": "IMAGE", "path": "assets/images/broken.png" },
  { "id": "assets/music/menuTheme.ogg", "type": "MUSIC", "path": "assets/music/menuTheme.ogg" },
  { "id": "assets/sounds/click.ogg", "type": "SOUND", "path": "assets/sounds/click.ogg" },
  { "id": "assets/fonts/vcr.ttf", "type": "FONT", "path": "assets/fonts/vcr.ttf" },
  { "id": "assets/secret", "type": "TEXT", "path": "../outside.txt" },
  { "id": "assets/absolute", "type": "TEXT", "path": "/etc/hostname" }
]})";

// The identifier carries the library prefix inside the manifest itself, while the path does not.
const char* kSharedManifest = R"({ "name": "shared", "rootPath": "../", "assets": [
  { "id": "shared:assets/shared/data/level.txt", "type": "TEXT",
    "path": "assets/shared/data/level.txt" }
]})";

// Each test gets a new fixture object and so a new folder. SetUp only writes files and registers
// manifest paths; a test has to load the libraries it needs, which lets tests check the state
// before loading as well.
class AssetLibraries : public testing_support::GameTest {
protected:
    // The asset root sits one level down, so "../" from it is still inside the fixture.
    void put(const std::string& relative, const std::string& text) {
        // Everything written through here lands below the asset root. Tests that need a file
        // beside the root call folder.write directly.
        folder.write("game/" + relative, text);
    }
    // Ends in a slash, since callers append relative paths to it directly.
    std::string root() const { return folder.str() + "game/"; }

    void SetUp() override {
        put("manifest/default.json", kDefaultManifest);
        put("manifest/shared.json", kSharedManifest);
        put("manifest/broken.json", "{ not json");
        put("assets/data/hello.txt", "Hello, hallway!");
        put("assets/shared/data/level.txt", "level text");
        put("assets/images/broken.png", "not a picture");
        put("assets/music/menuTheme.ogg", "ogg");
        put("assets/sounds/click.ogg", "ogg");
        put("assets/fonts/vcr.ttf", "ttf");
        put("assets/unlisted.txt", "not in any manifest");
        // Three wide and two high with one differing pixel in the last column and row, so swapped
        // axes or colour channels would show up in the pixel checks. The background alpha of 0x80
        // also shows whether transparency survives decoding.
        assetgen::Pixmap dot(3, 2, 0x80102030);
        dot.set(2, 1, 0xFFFF0000);
        folder.write("game/assets/images/dot.png", assetgen::PngWriter::encode(dot));
        // Look-ups join identifiers to this root, so it is set before any test loads a library.
        LimeAssets::setRootPath(root());
        // Registering a name only says where its manifest lies; nothing is read until loadLibrary.
        // "hallway", "videos" and "gone" are left out on purpose, as tests rely on them being
        // unknown.
        for (const char* name : {"default", "shared", "broken"})
            LimeAssets::libraryPaths[name] = root() + "manifest/" + name + ".json";
    }

    TempFolder folder;
};

}  // namespace

TEST_F(AssetLibraries, LoadedLibraryAnswersExistenceByType) {
    ASSERT_NE(OpenflAssets::loadLibrary("default"), nullptr);
    EXPECT_TRUE(OpenflAssets::hasLibrary("default"));
    // Loading "default" also answers to the name "preload".
    EXPECT_TRUE(OpenflAssets::hasLibrary("preload"));
    EXPECT_FALSE(OpenflAssets::hasLibrary("shared"));  // named, but not loaded yet

    struct Case {
        const char* id;
        AssetType type;
        bool exists;
    };
    // The type asked for need not equal the type listed: BINARY accepts an image, and MUSIC and
    // SOUND stand in for each other. TEXT and IMAGE do not mix. What counts is the manifest entry,
    // not the file on disk.
    const Case cases[] = {
        {"assets/images/dot.png", AssetType::IMAGE, true},
        {"assets/images/dot.png", AssetType::TEXT, false},
        {"assets/images/dot.png", AssetType::BINARY, true},
        {"assets/data/hello.txt", AssetType::TEXT, true},
        {"assets/data/hello.txt", AssetType::IMAGE, false},
        {"assets/music/menuTheme.ogg", AssetType::SOUND, true},  // music serves a sound request
        {"assets/sounds/click.ogg", AssetType::MUSIC, true},
        {"assets/sounds/click.ogg", AssetType::IMAGE, false},
        {"assets/fonts/vcr.ttf", AssetType::FONT, true},
        {"assets/unlisted.txt", AssetType::TEXT, false},  // on disk, but not listed
        {"assets/missing.png", AssetType::IMAGE, false},
        {"shared:assets/shared/data/level.txt", AssetType::TEXT, false},  // library not loaded
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenflAssets::exists(c.id, c.type), c.exists) << c.id;
    // Without a type, being listed is enough.
    EXPECT_TRUE(OpenflAssets::exists("assets/fonts/vcr.ttf"));
    EXPECT_EQ(LimeAssets::getPath("assets/data/hello.txt"), root() + "assets/data/hello.txt");
    // An identifier that is not listed gives an empty path, even though the file exists.
    EXPECT_EQ(LimeAssets::getPath("assets/unlisted.txt"), "");
}

TEST_F(AssetLibraries, TextOfNamedLibrariesAndMissingText) {
    ASSERT_NE(LimeAssets::loadLibrary("default"), nullptr);
    ASSERT_NE(LimeAssets::loadLibrary("shared"), nullptr);
    EXPECT_EQ(LimeAssets::getText("assets/data/hello.txt"), "Hello, hallway!");
    // No prefix and "preload:" both lead to the default library.
    EXPECT_EQ(LimeAssets::getText("preload:assets/data/hello.txt"), "Hello, hallway!");
    EXPECT_EQ(OpenflAssets::getText("shared:assets/shared/data/level.txt"), "level text");
    // The same file under the other library's name is not an asset.
    EXPECT_FALSE(LimeAssets::getText("assets/shared/data/level.txt"));
    haxe::Log::Capture log;
    EXPECT_FALSE(OpenflAssets::getText("assets/data/nothing.txt"));
    // No library called "videos" was registered, so this fails at the library and not at the file.
    EXPECT_FALSE(OpenflAssets::getText("videos:assets/videos/x.txt"));
    // "Hello, hallway!" is 15 characters, so the bytes arrive without a terminator or added line
    // end.
    EXPECT_EQ(LimeAssets::getBytes("assets/data/hello.txt")->size(), 15u);
}

TEST_F(AssetLibraries, ImagesDecodeAndCacheAsAsked) {
    ASSERT_NE(LimeAssets::loadLibrary("default"), nullptr);
    auto image = LimeAssets::getImage("assets/images/dot.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->getPixel32(0, 0), 0x80102030u);
    EXPECT_EQ(image->getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(LimeAssets::getImage("assets/images/dot.png"), image);         // cached
    // Passing false goes round the cache and decodes again, so the result is a different object.
    EXPECT_NE(LimeAssets::getImage("assets/images/dot.png", false), image);  // fresh
    // Clearing takes an identifier prefix, which drops dot.png from the image cache; the next
    // request has to decode it anew.
    LimeAssets::cache.clear("assets/images/");
    EXPECT_NE(LimeAssets::getImage("assets/images/dot.png"), image);

    auto bitmap = OpenflAssets::getBitmapData("assets/images/dot.png");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(OpenflAssets::getBitmapData("assets/images/dot.png"), bitmap);
    // True reports that an entry was there to remove. The OpenFL side keeps its own bitmap cache,
    // checked here apart from the Lime image cache above.
    EXPECT_TRUE(OpenflAssets::cache.removeBitmapData("assets/images/dot.png"));
    EXPECT_FALSE(OpenflAssets::cache.hasBitmapData("assets/images/dot.png"));
    // With false the new bitmap is not stored either, so the cache still lacks the key afterwards.
    EXPECT_NE(OpenflAssets::getBitmapData("assets/images/dot.png", false), bitmap);
    EXPECT_FALSE(OpenflAssets::cache.hasBitmapData("assets/images/dot.png"));

    haxe::Log::Capture log;
    // Listed as an image, so the look-up succeeds and the failure comes from decoding. The next
    // request fails earlier, because none.png is not listed.
    EXPECT_EQ(OpenflAssets::getBitmapData("assets/images/broken.png"), nullptr);
    EXPECT_EQ(OpenflAssets::getBitmapData("assets/images/none.png"), nullptr);
    EXPECT_EQ(LimeAssets::getImage("assets/data/hello.txt"), nullptr);  // not an image
    EXPECT_TRUE(log.contains("broken.png"));
}

TEST_F(AssetLibraries, MissingOrBrokenLibrariesGiveNullAndALogLine) {
    haxe::Log::Capture log;
    // Three ways to fail follow: a name with no registered path, a manifest that is not JSON, and
    // a registered path with no file behind it.
    EXPECT_EQ(LimeAssets::loadLibrary("hallway"), nullptr);
    EXPECT_TRUE(log.contains("hallway"));
    EXPECT_EQ(LimeAssets::loadLibrary("broken"), nullptr);
    // A failed load must not leave a half-made library registered.
    EXPECT_FALSE(LimeAssets::hasLibrary("broken"));
    LimeAssets::libraryPaths["gone"] = root() + "manifest/gone.json";
    EXPECT_EQ(LimeAssets::loadLibrary("gone"), nullptr);

    // loadLibrary returns null for either fault; calling the manifest reader directly shows which
    // one it was.
    lime::utils::ManifestError error;
    EXPECT_FALSE(
        lime::utils::AssetManifest::loadFromFile(root() + "manifest/gone.json", "", &error));
    EXPECT_EQ(error, lime::utils::ManifestError::Unreadable);
    EXPECT_FALSE(
        lime::utils::AssetManifest::loadFromFile(root() + "manifest/broken.json", "", &error));
    EXPECT_EQ(error, lime::utils::ManifestError::Unparsable);
}

TEST_F(AssetLibraries, IdentifiersAndManifestPathsCannotLeaveTheAssetFolders) {
    // The file really exists, so an empty answer below cannot be explained by a missing file.
    folder.write("outside.txt", "outside");  // beside the asset root
    // The capture has to be open before the library loads, because dropped entries are reported
    // during loading.
    haxe::Log::Capture log;
    ASSERT_NE(LimeAssets::loadLibrary("default"), nullptr);
    // Manifest entries pointing outside were dropped when the manifest was read.
    EXPECT_TRUE(log.contains("assets/secret"));
    EXPECT_FALSE(LimeAssets::exists("assets/secret"));
    EXPECT_FALSE(LimeAssets::exists("assets/absolute"));

    // Drops the messages from loading, so the "refusing" line found later comes from the look-ups
    // in the loop.
    log.clear();
    // The second identifier climbs out of assets/ but stays below the root, ending at
    // game/manifest/default.json, which exists; it must still give nothing. The others climb above
    // the root or are absolute, with and without a library prefix.
    for (const char* id : {"assets/../../outside.txt", "assets/data/../../manifest/default.json",
                           "/etc/hostname", "shared:/etc/hostname", "default:../outside.txt"}) {
        EXPECT_FALSE(LimeAssets::getText(id)) << id;
        EXPECT_FALSE(LimeAssets::exists(id, AssetType::TEXT)) << id;
    }
    EXPECT_TRUE(log.contains("refusing"));

    // Only the path is judged here: song.json was never written, yet it resolves.
    EXPECT_EQ(LimeAssets::resolveInRoot("assets/data/song/song.json"),
              root() + "assets/data/song/song.json");
    // Two folders down and three up ends one level above the root.
    EXPECT_FALSE(LimeAssets::resolveInRoot("assets/data/../../../etc/passwd"));
    EXPECT_FALSE(LimeAssets::resolveInRoot("/etc/passwd"));
    EXPECT_FALSE(LimeAssets::resolveInRoot(""));
    // Two dots within a name are ordinary characters; only a whole ".." segment climbs.
    EXPECT_TRUE(LimeAssets::isSafeRelativePath("assets/a..b/c..png"));
}

TEST_F(AssetLibraries, DataFilesAreFoundBelowTheRootThroughTheLibrariesOrWherePicked) {
    // Only "shared" is loaded, so the plain paths below are found through the root and not through
    // the default library.
    ASSERT_NE(LimeAssets::loadLibrary("shared"), nullptr);
    // The colon here belongs to a folder name. It must not make "assets/data/a" be read as a
    // library prefix.
    put("assets/data/a:b/c.json", "{}");
    folder.write("picked.json", "{}");  // beside the asset root, where a dialog found it
    folder.write("outside.txt", "outside");
    // An empty file means that the path must give no result, as for a missing file or a folder.
    struct Case {
        std::string path;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        // Listed or not, a relative path is the asset root's file.
        {"assets/unlisted.txt", root() + "assets/unlisted.txt"},
        {"assets/data/a:b/c.json", root() + "assets/data/a:b/c.json"},
        {"assets/data/missing.json", std::nullopt},
        {"assets/data", std::nullopt},
        // A library's identifier is where that library keeps it.
        {"shared:assets/shared/data/level.txt", root() + "assets/shared/data/level.txt"},
        {"shared:assets/unlisted.txt", std::nullopt},
        {"nolibrary:assets/unlisted.txt", std::nullopt},
        // A file the player picked keeps its own place.
        {folder.str() + "picked.json", folder.str() + "picked.json"},
        // Nothing from a data file leaves the asset folders.
        {"../outside.txt", std::nullopt},
        {"shared:../outside.txt", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimeAssets::dataFile(c.path), c.file) << c.path;
}

using ManifestStartup = testing_support::GameTest;

TEST_F(ManifestStartup, InitRegistersTheFiveLibrariesInOrder) {
    // Given without a closing slash; init must add one before building the manifest paths.
    LimeAssets::setRootPath("/games/bvp");
    // Registered beforehand to show that init adds its five paths beside existing ones, giving
    // six.
    LimeAssets::libraryPaths["other"] = "/elsewhere/other.json";
    ManifestResources::init();
    EXPECT_EQ(ManifestResources::rootPath, "/games/bvp/");
    // No library is registered yet, so all five names go to the list still to be loaded.
    EXPECT_TRUE(ManifestResources::preloadLibraries.empty());
    EXPECT_EQ(ManifestResources::preloadLibraryNames,
              (std::vector<std::string>{"videos", "songs", "shared", "hallway", "default"}));
    EXPECT_EQ(LimeAssets::libraryPaths.size(), 6u);
    for (const std::string& name : ManifestResources::preloadLibraryNames)
        EXPECT_EQ(LimeAssets::libraryPaths[name], "/games/bvp/manifest/" + name + ".json");

    // A library already registered goes to the other list; a second init starts afresh.
    auto songs =
        lime::utils::AssetLibrary::fromManifest(std::make_shared<lime::utils::AssetManifest>());
    LimeAssets::registerLibrary("songs", songs);
    // A rootPath in the config wins over the root set earlier, and both spellings end as "data/".
    // The second pass also shows that init rebuilds its lists: if it appended, preloadLibraries
    // would hold two entries.
    for (const char* given : {"data", "data/"}) {
        Dynamic config = Dynamic::object();
        config.set("rootPath", given);
        ManifestResources::init(config);
        EXPECT_EQ(ManifestResources::rootPath, "data/");
        EXPECT_EQ(LimeAssets::libraryPaths["videos"], "data/manifest/videos.json");
        ASSERT_EQ(ManifestResources::preloadLibraries.size(), 1u);
        EXPECT_EQ(ManifestResources::preloadLibraries[0], songs);
        // "songs" has left this list, and the other names keep their order.
        EXPECT_EQ(ManifestResources::preloadLibraryNames,
                  (std::vector<std::string>{"videos", "shared", "hallway", "default"}));
    }
}

TEST_F(ManifestStartup, TheBuiltAssetsLoadThroughTheRegisteredPaths) {
    LimeAssets::setRootPath(BVP_ASSET_ROOT);
    ManifestResources::init();
    // Loops over a copy, so the iteration does not depend on the static list staying unchanged
    // while libraries load.
    for (const std::string& name : std::vector<std::string>(ManifestResources::preloadLibraryNames))
        EXPECT_NE(LimeAssets::loadLibrary(name), nullptr) << name;
    // This runs against the assets on disk under BVP_ASSET_ROOT, not against a temporary folder.
    EXPECT_TRUE(LimeAssets::exists("assets/images/standin.xml", AssetType::TEXT));
    auto sheet = LimeAssets::getImage("assets/images/standin.png", false);
    ASSERT_NE(sheet, nullptr);
    EXPECT_GE(sheet->width(), 4 * 300);
}
