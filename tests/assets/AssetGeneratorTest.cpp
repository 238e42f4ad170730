// The asset generator's writers and one whole build: sheets, PNGs, manifests, determinism.

#include "support/TempFolder.h"

#include <AssetBuild.h>
#include <ManifestWriter.h>
#include <PngWriter.h>
#include <SparrowWriter.h>
#include <gtest/gtest.h>
#include <lime/graphics/Image.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

using namespace assetgen;

namespace {

using testing_support::TempFolder;

// Builds a test picture whose four channels vary with position, so shifted or swapped pixels show
// up in a comparison. The result depends only on the arguments: the same size and seed always give
// the same pixels. With seed 3 the pixel at (0, 0) is 0x03030000.
Pixmap gradient(int w, int h, uint32_t seed) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set(x, y,
                  (uint32_t(x * 37 + y * 11 + seed) & 0xFF) << 24 | (x * 5 + seed) << 16 |
                      (y * 7) << 8 | ((x ^ y) & 0xFF));
    return p;
}

// Reads every regular file below root into a map from relative path to bytes. Two trees compare
// equal when they hold the same files with the same contents, whatever order the directory
// iterator returns them in. Directories are not recorded, so an empty one makes no difference.
std::map<std::string, std::vector<uint8_t>> readTree(const std::filesystem::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        // Binary mode keeps line endings as they are on disk; the comparisons are byte for byte.
        std::ifstream in(entry.path(), std::ios::binary);
        // The path is taken relative to root so that trees in different folders get the same keys,
        // and generic_string gives forward slashes on every platform.
        files[std::filesystem::relative(entry.path(), root).generic_string()] =
            std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

}  // namespace

TEST(PngWriter, RoundTripKeepsStraightAlphaExactly) {
    // Alpha 0 with colour, partial alpha and opaque pixels all come back as written.
    Pixmap picture = gradient(17, 9, 3);
    // These values break if colour is multiplied by alpha on the way. 0x00FF0000 would come back
    // as 0, and at alpha 1 each channel of 0xABCDEF would shrink to 0 or 1.
    picture.set(0, 0, 0x00FF0000);
    picture.set(1, 0, 0x01ABCDEF);
    picture.set(2, 0, 0xFF000000);
    auto image = lime::graphics::Image::fromBytes(PngWriter::encode(picture));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 17);
    EXPECT_EQ(image->height(), 9);
    EXPECT_EQ(image->pixels(), picture.argb);
}

TEST(PngWriter, SamePixelsGiveSameBytes) {
    // The two pictures are built and encoded separately, so nothing but the pixels may influence
    // the bytes. The comparison of two whole builds further down relies on this for its PNGs.
    EXPECT_EQ(PngWriter::encode(gradient(40, 30, 1)), PngWriter::encode(gradient(40, 30, 1)));
}

TEST(SparrowWriter, EscapesNamesAndWritesTrimOnlyForTrimmedFrames) {
    // The ampersand, quotes and angle brackets used here are special in XML attributes. The result
    // is checked by parsing it, so any valid way of escaping them passes.
    SparrowWriter writer("odd & \"sheet\".png");
    writer.add({"plain0000", gradient(10, 8, 1), std::nullopt});
    // A 6 x 5 picture inside a transparent 20 x 16 one, with its corner at (3, 4). Its alpha runs
    // from 2 to 231 and is never 0, so trimming must stop exactly at its edges.
    Pixmap padded(20, 16);
    padded.blit(gradient(6, 5, 2), 3, 4);
    writer.addTrimmed("<amp & quote\"'>0000", padded);
    SparrowSheet sheet = writer.build();

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(sheet.xml.c_str()));
    pugi::xml_node atlas = doc.child("TextureAtlas");
    EXPECT_STREQ(atlas.attribute("imagePath").value(), "odd & \"sheet\".png");
    std::vector<pugi::xml_node> subs;
    for (pugi::xml_node sub : atlas.children("SubTexture"))
        subs.push_back(sub);
    // This has to be an ASSERT, because the checks below index subs.
    ASSERT_EQ(subs.size(), 2u);

    EXPECT_STREQ(subs[0].attribute("name").value(), "plain0000");
    EXPECT_EQ(subs[0].attribute("width").as_int(), 10);
    // The frame was added without trim data, so the attribute must be absent and not merely 0.
    EXPECT_TRUE(subs[0].attribute("frameX").empty());

    EXPECT_STREQ(subs[1].attribute("name").value(), "<amp & quote\"'>0000");
    EXPECT_EQ(subs[1].attribute("width").as_int(), 6);
    EXPECT_EQ(subs[1].attribute("height").as_int(), 5);
    // The format stores the trim offset negated: a picture at (3, 4) in its frame is written as -3
    // and -4.
    EXPECT_EQ(subs[1].attribute("frameX").as_int(), -3);
    EXPECT_EQ(subs[1].attribute("frameY").as_int(), -4);
    EXPECT_EQ(subs[1].attribute("frameWidth").as_int(), 20);
    EXPECT_EQ(subs[1].attribute("frameHeight").as_int(), 16);
}

TEST(SparrowWriter, EveryFrameReadsBackFromItsRegion) {
    SparrowWriter writer("s.png");
    std::vector<Pixmap> pictures;
    // Seven different sizes: widths go from 30 to 72 in steps of 7, and heights cycle through 20,
    // 29 and 38.
    for (int i = 0; i < 7; ++i)
        pictures.push_back(gradient(30 + i * 7, 20 + (i % 3) * 9, i));
    pictures.push_back(pictures[2]);  // a repeated frame shares its region
    // Names run from "a" to "h" and all differ, so the repeated picture can share a region only
    // because its pixels are equal.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        writer.add({std::string(1, char('a' + i)), pictures[i], std::nullopt});
    // The seven distinct widths add up to 357, far more than 100, so one row cannot hold them.
    SparrowSheet sheet = writer.build(100, 2);  // narrow: forces several rows

    // The pixels are compared after a trip through the PNG encoder and decoder, which covers the
    // packing and the writing together.
    auto image = lime::graphics::Image::fromBytes(PngWriter::encode(sheet.image));
    ASSERT_NE(image, nullptr);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Regions are in the order in which the frames were added, so index i fits both lists. The
        // bounds are asserted first, since the pixel loop below reads anywhere inside the region.
        const SparrowRegion& r = sheet.regions[i];
        ASSERT_LE(r.x + r.width, image->width());
        ASSERT_LE(r.y + r.height, image->height());
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                ASSERT_EQ(image->getPixel32(r.x + x, r.y + y), pictures[i].at(x, y))
                    << "frame " << i << " at " << x << "," << y;
        // Checks each pair of regions once. Two regions with the same corner must hold equal
        // pictures, and any others must not overlap. They are apart when one ends at or before the
        // start of the other in x or in y, so x 0 with width 30 beside x 30 counts as apart.
        for (std::size_t j = 0; j < i; ++j) {
            const SparrowRegion& o = sheet.regions[j];
            const bool same = o.x == r.x && o.y == r.y;
            const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x ||
                               r.y + r.height <= o.y || o.y + o.height <= r.y;
            EXPECT_TRUE(same ? pictures[i] == pictures[j] : apart) << i << " vs " << j;
        }
    }
    EXPECT_EQ(sheet.regions[7].x, sheet.regions[2].x);
    EXPECT_EQ(sheet.regions[7].y, sheet.regions[2].y);
}

TEST(SparrowWriter, EmptyFrameKeepsItsFullSize) {
    // A fully transparent picture has no edge to trim to. It is cut down to an image 1 pixel wide,
    // so the frame still has a region, while the trim data remembers the full 50 x 40.
    SparrowFrame frame = trimFrame("blank0000", Pixmap(50, 40));
    // The trim data is optional and is dereferenced below, so the test must stop here if there is
    // none.
    ASSERT_TRUE(frame.trim);
    EXPECT_EQ(frame.trim->frameWidth, 50);
    EXPECT_EQ(frame.trim->frameHeight, 40);
    EXPECT_EQ(frame.image.width, 1);
}

TEST(ManifestWriter, ClassifiesPathsIntoLibrariesIdentifiersAndTypes) {
    struct Case {
        const char* path;
        const char* library;
        const char* id;
        const char* type;
    };
    // The library is the folder directly below assets, matched as a whole name: "sharedstuff" and
    // "shared.png" both stay in default. Outside default, the id is the path with the library and
    // a colon in front. The type follows the extension without regard to case, as pixel.OTF shows.
    // An .ogg also depends on its folder: SOUND under sounds, MUSIC under music and in songs.
    const Case cases[] = {
        {"assets/images/menuBG.png", "default", "assets/images/menuBG.png", "IMAGE"},
        {"assets/music/menuTheme.ogg", "default", "assets/music/menuTheme.ogg", "MUSIC"},
        {"assets/sounds/transOpen.ogg", "default", "assets/sounds/transOpen.ogg", "SOUND"},
        {"assets/fonts/vcr.ttf", "default", "assets/fonts/vcr.ttf", "FONT"},
        {"assets/fonts/pixel.OTF", "default", "assets/fonts/pixel.OTF", "FONT"},
        {"assets/data/introText.txt", "default", "assets/data/introText.txt", "TEXT"},
        {"assets/weeks/week1.json", "default", "assets/weeks/week1.json", "TEXT"},
        {"assets/images/alphabet.xml", "default", "assets/images/alphabet.xml", "TEXT"},
        {"assets/shared/music/brunch.ogg", "shared", "shared:assets/shared/music/brunch.ogg",
         "MUSIC"},
        {"assets/shared/sounds/miss1.ogg", "shared", "shared:assets/shared/sounds/miss1.ogg",
         "SOUND"},
        {"assets/songs/duel-beat/Inst.ogg", "songs", "songs:assets/songs/duel-beat/Inst.ogg",
         "MUSIC"},
        {"assets/videos/intro.mp4", "videos", "videos:assets/videos/intro.mp4", "BINARY"},
        {"assets/hallway/images/wall.png", "hallway", "hallway:assets/hallway/images/wall.png",
         "IMAGE"},
        {"assets/sharedstuff/a.png", "default", "assets/sharedstuff/a.png", "IMAGE"},
        {"assets/shared.png", "default", "assets/shared.png", "IMAGE"},
    };
    for (const Case& c : cases) {
        auto entry = ManifestWriter::classify(c.path);
        ASSERT_TRUE(entry) << c.path;
        EXPECT_EQ(entry->library, c.library) << c.path;
        EXPECT_EQ(entry->id, c.id) << c.path;
        EXPECT_EQ(entry->type, c.type) << c.path;
        EXPECT_EQ(entry->path, c.path);
    }
    // A path outside assets belongs to no library and gives an empty result.
    EXPECT_FALSE(ManifestWriter::classify("manifest/default.json"));
}

TEST(ManifestWriter, EveryLibraryGetsAManifestEvenWhenEmpty) {
    // Only default and shared receive a file here; songs, videos and hallway must still get a
    // manifest with an empty list.
    auto manifests = ManifestWriter::build({"assets/shared/images/b.png", "assets/a.txt"});
    ASSERT_EQ(manifests.size(), 5u);
    for (const char* library : {"default", "shared", "songs", "videos", "hallway"}) {
        auto at = manifests.find(std::string("manifest/") + library + ".json");
        ASSERT_NE(at, manifests.end()) << library;
        auto doc = nlohmann::json::parse(at->second);
        EXPECT_EQ(doc["name"], library);
        // The bool becomes a count: 1 for the two libraries that received a file and 0 for the
        // other three.
        const std::size_t expected =
            std::string(library) == "default" || std::string(library) == "shared";
        EXPECT_EQ(doc["assets"].size(), expected) << library;
    }
}

TEST(AssetBuild, TwoBuildsGiveTheSameBytesAndCopyHandWrittenFiles) {
    TempFolder source, first, second;
    source.write("assets/data/introText.txt", "hello--world\n");
    source.write("assets/shared/data/notes.json", "{}");
    // A name that starts with a dot must be left out of the build.
    source.write("assets/.hidden", "skipped");
    ASSERT_TRUE(buildAssets(source.path(), first.path()).ok());
    // The second build goes to its own empty folder, so it cannot pass by keeping what the first
    // one wrote.
    ASSERT_TRUE(buildAssets(source.path(), second.path()).ok());

    auto a = readTree(first.path()), b = readTree(second.path());
    // Compared before the lookups below, because operator[] on a map adds an entry for a missing
    // key and would change a.
    EXPECT_EQ(a, b);
    // The source folder holds neither of these names, so the build must have generated them.
    EXPECT_TRUE(a.count("assets/images/standin.png"));
    EXPECT_TRUE(a.count("assets/images/standin.xml"));
    EXPECT_EQ(
        a["assets/data/introText.txt"],
        std::vector<uint8_t>({'h', 'e', 'l', 'l', 'o', '-', '-', 'w', 'o', 'r', 'l', 'd', '\n'}));
    EXPECT_FALSE(a.count("assets/.hidden"));
    // If this manifest were missing, operator[] would give empty bytes and the parser would throw,
    // which fails the test.
    auto shared = nlohmann::json::parse(
        std::string(a["manifest/shared.json"].begin(), a["manifest/shared.json"].end()));
    // The generators add their own "shared" files (the pause music) beside the hand-written one.
    EXPECT_TRUE(std::any_of(shared["assets"].begin(), shared["assets"].end(), [](const auto& e) {
        return e["id"] == "shared:assets/shared/data/notes.json";
    }));
}

TEST(AssetBuild, RebuildRemovesStaleFilesAndLeavesUnchangedOnes) {
    TempFolder source, out;
    source.write("assets/data/old.txt", "old");
    ASSERT_TRUE(buildAssets(source.path(), out.path()).ok());
    // The copy of old.txt is now only in the output, left from the first build, while leftover.bin
    // never came from a build. The second build must remove both.
    std::filesystem::remove(source.path() / "assets/data/old.txt");
    out.write("assets/leftover.bin", "x");

    BuildReport again = buildAssets(source.path(), out.path());
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(std::filesystem::exists(out.path() / "assets/data/old.txt"));
    EXPECT_FALSE(std::filesystem::exists(out.path() / "assets/leftover.bin"));
    EXPECT_EQ(again.removed, 2u);
    // old.txt was listed in the default manifest, so that one has to be written again.
    // leftover.bin was never listed, and every other output has the same bytes as before.
    EXPECT_EQ(again.written, 1u);  // only the default manifest changed
}

TEST(AssetBuild, HandWrittenFileCollidingWithAGeneratedOneIsAnErrorAndWritesNothing) {
    TempFolder source, out;
    // The build generates a file with this same path, so the two claim one place in the output.
    source.write("assets/images/standin.xml", "<mine/>");
    BuildReport report = buildAssets(source.path(), out.path());
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.errors.front().find("assets/images/standin.xml"), std::string::npos);
    // The output folder started empty, so the absence of both folders shows that the collision is
    // found before the first write.
    EXPECT_FALSE(std::filesystem::exists(out.path() / "assets"));
    EXPECT_FALSE(std::filesystem::exists(out.path() / "manifest"));
}
