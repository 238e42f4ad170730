// One copy of each picture: a bitmap read from an image lets go of its pixels once a texture
// holds them and reads them back from the file when they are read again; and pictures and
// sounds decoded ahead on worker threads, taken by the load that comes after.

#include "GraphicWarmup.h"
#include "support/FakeAssets.h"
#include "support/HeadlessGame.h"
#include "support/PathsFixture.h"

#include <Log.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/FlxGraphic.h>
#include <lime/utils/AssetPreloads.h>
#include <openfl/display/BitmapData.h>
#include <render/NullRenderer.h>
#include <render/SoftwareRenderer.h>

#include <chrono>
#include <filesystem>
#include <thread>

using openfl::display::BitmapData;
using openfl::display::textureFor;

namespace {

// 3 x 2 pixels, all different, some translucent.
const std::vector<uint32_t> kPicture = {0xFF102030, 0x80405060, 0xFF708090,
                                        0x00000000, 0xFFA0B0C0, 0x40D0E0F0};

class PixelsOnceTest : public testing_support::GameTest {
protected:
    // "images/<key>.png" of the default library holding kPicture; gives its id.
    std::string addPicture(const std::string& key) {
        return assets_.add("default", "images/" + key + ".png",
                           testing_support::encodePng(3, 2, kPicture),
                           testing_support::FakeAssets::AssetType::IMAGE);
    }
    // The bitmap of "images/pic.png" once `renderer` has made its texture.
    std::shared_ptr<BitmapData> uploadedPicture(render::Renderer& renderer) {
        addPicture("pic");
        auto bitmap = Paths::returnGraphic("pic")->bitmap;
        EXPECT_TRUE(textureFor(*bitmap, renderer));
        return bitmap;
    }
    std::filesystem::path fileOf(const std::string& relative) const {
        return assets_.root() / "assets" / relative;
    }
    static void waitForWorkers() {
        for (int i = 0; i < 2000 && lime::utils::AssetPreloads::pending() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(lime::utils::AssetPreloads::pending(), 0u);
    }

    testing_support::FakeAssets assets_;
};

TEST_F(PixelsOnceTest, AnImageLetsGoOfItsPixelsOnceUploadedAndReadsThemBackWhenRead) {
    addPicture("pic");
    auto graphic = Paths::returnGraphic("pic");
    ASSERT_TRUE(graphic);
    BitmapData& bitmap = *graphic->bitmap;
    EXPECT_EQ(bitmap.sourceAsset(), "assets/images/pic.png");
    EXPECT_TRUE(bitmap.pixelsInMemory());

    render::SoftwareRenderer renderer;
    ASSERT_TRUE(textureFor(bitmap, renderer));
    EXPECT_FALSE(bitmap.pixelsInMemory());
    EXPECT_EQ(bitmap.width(), 3);
    EXPECT_EQ(bitmap.height(), 2);

    // Every reader gets the file's pixels back, and from then on they stay.
    EXPECT_EQ(bitmap.getPixel32(2, 1), kPicture[5]);
    EXPECT_EQ(bitmap.pixels(), kPicture);
    ASSERT_TRUE(textureFor(bitmap, renderer));
    EXPECT_TRUE(bitmap.pixelsInMemory());
}

TEST_F(PixelsOnceTest, BitmapsThatAreTheOnlyCopyKeepTheirPixels) {
    addPicture("pic");
    render::SoftwareRenderer drawing;
    render::NullRenderer none;

    // Headless: the renderer that draws nothing keeps no pixels in its textures.
    auto loaded = Paths::returnGraphic("pic")->bitmap;
    ASSERT_TRUE(textureFor(*loaded, none));
    EXPECT_TRUE(loaded->pixelsInMemory());

    // Made in memory: there is no file to read them back from.
    BitmapData made(3, 2, kPicture);
    ASSERT_TRUE(textureFor(made, drawing));
    EXPECT_TRUE(made.pixelsInMemory());

    // Changed since it was read: the file no longer holds these pixels.
    loaded->setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(loaded->sourceAsset(), "");
    ASSERT_TRUE(textureFor(*loaded, drawing));
    EXPECT_TRUE(loaded->pixelsInMemory());
    EXPECT_EQ(loaded->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST_F(PixelsOnceTest, ANewRendererAndACopyReadThePixelsBackWithoutKeepingThem) {
    std::shared_ptr<BitmapData> bitmap;
    {
        render::SoftwareRenderer first;
        bitmap = uploadedPicture(first);
    }
    ASSERT_FALSE(bitmap->pixelsInMemory());

    // A lost texture (a new renderer) is made again from the file, and let go of again.
    render::SoftwareRenderer second;
    ASSERT_TRUE(textureFor(*bitmap, second));
    EXPECT_FALSE(bitmap->pixelsInMemory());

    auto copy = bitmap->clone();
    EXPECT_FALSE(bitmap->pixelsInMemory());
    EXPECT_TRUE(copy->pixelsInMemory());
    EXPECT_EQ(copy->pixels(), kPicture);
    EXPECT_EQ(copy->sourceAsset(), bitmap->sourceAsset());
}

TEST_F(PixelsOnceTest, PixelsThatCannotBeReadBackAreClearWithALogLine) {
    render::SoftwareRenderer renderer;
    auto bitmap = uploadedPicture(renderer);
    ASSERT_FALSE(bitmap->pixelsInMemory());
    std::filesystem::remove(fileOf("images/pic.png"));

    haxe::Log::Capture log;
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0u);
    EXPECT_EQ(bitmap->pixels().size(), 6u);
    EXPECT_TRUE(log.contains("cannot read the pixels of assets/images/pic.png back"));
    EXPECT_TRUE(bitmap->pixelsInMemory());
}

TEST_F(PixelsOnceTest, APreloadIsTakenByTheLoadThatFollows) {
    const std::string image = addPicture("pic");
    const std::string sound = assets_.addSound("default", "sounds/beep.ogg");
    Paths::preloadGraphic("pic");
    Paths::preloadSound("sounds", "beep");
    waitForWorkers();

    // With the files gone, only the decoded copies can give these.
    std::filesystem::remove(fileOf("images/pic.png"));
    std::filesystem::remove(fileOf("sounds/beep.ogg"));
    auto graphic = Paths::returnGraphic("pic");
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->bitmap->pixels(), kPicture);
    EXPECT_TRUE(Paths::sound("beep"));

    // Taken once: a second load goes to the (missing) file.
    haxe::Log::Capture log;
    EXPECT_FALSE(lime::utils::AssetPreloads::takeImage(image));
    EXPECT_FALSE(lime::utils::Assets::getImage(image, false));
    EXPECT_FALSE(lime::utils::Assets::getAudioBuffer(sound, false));
}

TEST_F(PixelsOnceTest, AFailedOrUnlistedPreloadGivesTheUsualFallback) {
    const std::string broken = assets_.add("default", "images/broken.png", "not a png",
                                           testing_support::FakeAssets::AssetType::IMAGE);
    Paths::preloadGraphic("broken");
    Paths::preloadGraphic("missing");
    EXPECT_FALSE(lime::utils::AssetPreloads::isPending("assets/images/missing.png"));
    waitForWorkers();

    haxe::Log::Capture log;
    EXPECT_EQ(Paths::returnGraphic("broken"), nullptr);
    EXPECT_TRUE(log.contains("Assets: " + broken + " is not an image"));
    EXPECT_FALSE(Paths::currentTrackedAssets.count(broken));
    EXPECT_EQ(Paths::returnGraphic("missing"), nullptr);
}

TEST_F(PixelsOnceTest, AnUntakenPreloadGoesWithTheUnusedMemory) {
    const std::string image = addPicture("pic");
    Paths::preloadGraphic("pic");
    Paths::clearUnusedMemory();
    EXPECT_EQ(lime::utils::AssetPreloads::pending(), 0u);
    EXPECT_FALSE(lime::utils::AssetPreloads::takeImage(image));
}

TEST_F(PixelsOnceTest, AWarmupReadiesTrackedGraphicsWithTheirTextures) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    game.frames(1);
    const std::string image = addPicture("pic");
    GraphicWarmup warmup;
    warmup.addKey("pic");
    warmup.addKey("pic");
    EXPECT_EQ(warmup.total(), 1u);
    for (int i = 0; i < 2000 && !warmup.step(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(warmup.remaining(), 0u);
    ASSERT_TRUE(Paths::currentTrackedAssets.count(image));
    EXPECT_TRUE(Paths::currentTrackedAssets.at(image)->bitmap->texture);
}

}  // namespace
