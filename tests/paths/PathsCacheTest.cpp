// Asset look-up by level, and Paths' own graphic cache with its two clean-ups.

#include "support/HeadlessGame.h"
#include "support/PathsFixture.h"

#include <Log.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <algorithm>

using flixel::FlxG;
using openfl::utils::AssetType;

namespace {

using PathsTest = PathsFixture;

TEST_F(PathsTest, GetPathLooksInTheLevelThenSharedThenTheDefaultFolder) {
    addImage("hallway", "both", 0xFF0000FF);
    addImage("shared", "both", 0xFF00FF00);
    addImage("shared", "sharedOnly", 0xFF00FF00);
    addImage("default", "plain", 0xFFFFFFFF);

    struct Case {
        std::optional<std::string> level;
        const char* key;
        const char* id;
    };
    // With no level set, shared is not searched: "both" exists there, yet the default id comes
    // back. That id is also the answer when nothing is found, as for "missing", so a returned path
    // does not prove that the file exists.
    for (const Case& c : {
             Case{std::nullopt, "both", "assets/images/both.png"},
             Case{std::nullopt, "missing", "assets/images/missing.png"},
             Case{"hallway", "both", "hallway:assets/hallway/images/both.png"},
             Case{"hallway", "sharedOnly", "shared:assets/shared/images/sharedOnly.png"},
             Case{"hallway", "plain", "assets/images/plain.png"},
             Case{"hallway", "missing", "assets/images/missing.png"},
             Case{"shared", "both", "shared:assets/shared/images/both.png"},
         }) {
        SCOPED_TRACE(std::string(c.level.value_or("(none)")) + " " + c.key);
        Paths::currentLevel = c.level;
        EXPECT_EQ(Paths::getPath(std::string("images/") + c.key + ".png", AssetType::IMAGE), c.id);
    }
    // A type the level does not list the file under is not found there.
    Paths::setCurrentLevel("hallway");
    EXPECT_EQ(Paths::getPath("images/both.png", AssetType::SOUND), "assets/images/both.png");
}

TEST_F(PathsTest, ReturnGraphicLoadsOnceOutsideTheEngineCache) {
    addImage("shared", "menuBG", 0xFF112233);
    Paths::setCurrentLevel("hallway");
    const std::string id = "shared:assets/shared/images/menuBG.png";

    auto first = Paths::returnGraphic("menuBG");
    auto second = Paths::returnGraphic("menuBG");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->persist);
    EXPECT_EQ(first->bitmap->getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(Paths::currentTrackedAssets.size(), 1u);
    EXPECT_EQ(Paths::currentTrackedAssets.at(id), first);
    // The local list takes the id once per request, repeats included, while the graphic is held
    // once in currentTrackedAssets. clearUnusedMemory() later goes by this list to tell what is
    // still wanted.
    EXPECT_EQ(Paths::localTrackedAssets, (std::vector<std::string>{id, id}));
    // Neither the engine's cache nor the asset cache knows the image, so its lifetime is governed
    // by the clean-ups of Paths.
    EXPECT_TRUE(FlxG::bitmap.keys().empty());
    EXPECT_FALSE(openfl::utils::Assets::cache.hasBitmapData(id));
}

TEST_F(PathsTest, AMissingImageIsNullWithALogLineAndNotTracked) {
    haxe::Log::Capture log;
    EXPECT_EQ(Paths::returnGraphic("nope"), nullptr);
    EXPECT_TRUE(log.contains("NOOOO: nope -> assets/images/nope.png is returning null!"));
    // A failed request must leave no entry in either place, or the clean-ups would meet an id
    // without a graphic.
    EXPECT_TRUE(Paths::currentTrackedAssets.empty());
    EXPECT_TRUE(Paths::localTrackedAssets.empty());

    // A key from a data file cannot reach outside the asset folders.
    EXPECT_EQ(Paths::returnGraphic("../../../etc/hostname"), nullptr);
    EXPECT_TRUE(Paths::currentTrackedAssets.empty());

    // Listed but not an image: null as well, never a half-made graphic.
    addFile("default", "images/broken.png", "not a png", lime::utils::AssetType::IMAGE);
    EXPECT_EQ(Paths::returnGraphic("broken"), nullptr);
    EXPECT_TRUE(Paths::currentTrackedAssets.empty());
}

TEST_F(PathsTest, ClearsKeepExclusionsAndWhatWasAskedForBetweenThem) {
    addImage("default", "transition", 0xFF000000);  // on the exclusion list
    addImage("default", "old", 0xFF00FF00);
    addImage("default", "again", 0xFF0000FF);
    auto transition = Paths::returnGraphic("transition");
    auto old = Paths::returnGraphic("old");
    auto again = Paths::returnGraphic("again");
    auto foreign = FlxG::bitmap.create(8, 8, 0xFFFF00FF);  // the engine's own cache
    // The persist mark does not help here: clearStoredMemory() destroys this graphic too, because
    // Paths does not track it.
    foreign->persist = true;

    // The first step forgets which images were asked for and empties the engine's cache, but
    // leaves the tracked graphics alive so that the next screen can take them over.
    Paths::clearStoredMemory();
    EXPECT_TRUE(Paths::localTrackedAssets.empty());
    EXPECT_TRUE(FlxG::bitmap.keys().empty());
    EXPECT_TRUE(foreign->isDestroyed());
    EXPECT_EQ(Paths::currentTrackedAssets.size(), 3u);  // graphics go only in the second step

    // The next screen asks for one of them while it builds itself.
    EXPECT_EQ(Paths::returnGraphic("again"), again);
    // The second step frees the tracked graphics that are neither excluded nor asked for since the
    // first: "old" goes, "again" was requested and "transition" is on the exclusion list. The
    // order matters, as a first step run after the new screen was built would forget that screen's
    // requests.
    Paths::clearUnusedMemory();

    std::vector<std::string> kept;
    for (const auto& [id, graphic] : Paths::currentTrackedAssets)
        kept.push_back(id);
    EXPECT_EQ(kept, (std::vector<std::string>{"assets/images/again.png",
                                              "assets/images/transition.png"}));
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_FALSE(again->isDestroyed());
    EXPECT_FALSE(transition->isDestroyed());
    EXPECT_EQ(Paths::localTrackedAssets, (std::vector<std::string>{"assets/images/again.png"}));

    // A freed image is loaded afresh when asked for again.
    auto reloaded = Paths::returnGraphic("old");
    ASSERT_TRUE(reloaded);
    // The test still holds the destroyed graphic, so the new one cannot have been given the same
    // address and the comparison means something.
    EXPECT_NE(reloaded, old);
    EXPECT_FALSE(reloaded->isDestroyed());
}

TEST_F(PathsTest, SheetsCutTheTrackedGraphicByTheirDescription) {
    addImage("shared", "sheet", 0xFF00FF00);
    addFile("shared", "images/sheet.xml",
            R"(<TextureAtlas><SubTexture name="idle0000" x="0" y="0" width="2" height="2"/>)"
            R"(<SubTexture name="idle0001" x="2" y="0" width="2" height="2"/></TextureAtlas>)",
            lime::utils::AssetType::TEXT);
    addImage("default", "packed", 0xFF0000FF);
    // Each line names a frame and gives its x, y, width and height, so "b" is the 4 by 2 area that
    // starts two pixels down.
    addFile("default", "images/packed.txt", "a = 0 0 4 2\nb = 0 2 4 2\n",
            lime::utils::AssetType::TEXT);
    Paths::setCurrentLevel("hallway");

    auto sparrow = Paths::sparrowFrames("sheet");
    ASSERT_TRUE(sparrow);
    EXPECT_EQ(sparrow->numFrames(), 2);
    EXPECT_TRUE(sparrow->exists("idle0001"));
    // The frames point at the tracked graphic itself and not at a copy, so a sheet goes through
    // the clean-ups like any other image.
    EXPECT_EQ(sparrow->parent,
              Paths::currentTrackedAssets.at("shared:assets/shared/images/sheet.png"));

    auto packer = Paths::packerFrames("packed");
    ASSERT_TRUE(packer);
    EXPECT_EQ(packer->numFrames(), 2);
    EXPECT_EQ(packer->parent, Paths::currentTrackedAssets.at("assets/images/packed.png"));

    // No image: no frames, and no fault.
    haxe::Log::Capture log;
    EXPECT_EQ(Paths::sparrowFrames("absent"), nullptr);
    EXPECT_TRUE(log.contains("NOOOO: absent"));
}

// The state asks for its image while it is being created, so the image must be registered before
// the game is built. The sprite is public for the test to reach.
class HoldingState : public flixel::FlxState {
public:
    std::shared_ptr<flixel::FlxSprite> sprite;
    void create() override {
        FlxG::camera->bgColor = 0xFF202020;
        sprite = std::make_shared<flixel::FlxSprite>(100, 50);
        sprite->loadGraphic(Paths::returnGraphic("held"));
        add(sprite);
    }
};

TEST_F(PathsTest, ASpriteHoldingAFreedGraphicStillDraws) {
    addImage("default", "held", 0xFFFF0000);
    // Drawing goes to an offscreen picture because the test reads pixels back from it.
    HeadlessGame g([] { return std::make_shared<HoldingState>(); }, 1280, 720,
                   backend::HeadlessDrawing::Offscreen);
    g.frames(1);
    auto held = Paths::currentTrackedAssets.at("assets/images/held.png");

    // Run back to back, with no request in between, the two steps free the image although a sprite
    // on screen still uses it.
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    EXPECT_TRUE(held->isDestroyed());
    EXPECT_TRUE(Paths::currentTrackedAssets.empty());
    held.reset();  // only the sprite holds it now

    g.frames(2);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(g.backend->renderer().readPixels(nullptr, w, h, px));
    // A pixel is found at row * width + column. The sprite stands at (100, 50), so (101, 51) lies
    // inside it and must be red, while (110, 51) is past its right edge and shows the background
    // set in create().
    EXPECT_EQ(px[std::size_t(51) * w + 101], 0xFFFF0000u);
    EXPECT_EQ(px[std::size_t(51) * w + 110], 0xFF202020u);

    // Taking the sprite off the state lets the last holder go.
    auto& state = static_cast<HoldingState&>(*FlxG::state);
    // A weak pointer watches the graphic without keeping it alive, so it can tell when the last
    // holder has let go.
    std::weak_ptr<flixel::graphics::FlxGraphic> last = state.sprite->graphic;
    // The state's hold goes first, then the sprite's own and the test's pointer to the sprite. One
    // more frame runs before the check, so that nothing from the last drawing counts as a holder.
    state.remove(state.sprite);
    state.sprite->destroy();
    state.sprite.reset();
    g.frames(1);
    EXPECT_TRUE(last.expired());
}

}  // namespace
