// Which cameras go straight onto the window and which keep their canvas, and that either way
// the picture is the one the canvases give: cameras placed between pixels, shaken, zoomed,
// partly off the game area, see-through, translucent, blended, flashing, in a window that
// scales the game with bars.

#include "camera_drawing/CameraDrawingFixture.h"
#include "support/GameTest.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::FlxSprite;

// A game camera with a soft-edged sprite and a HUD camera over it with a label of its own.
class TwoCameras : public flixel::FlxState {
public:
    std::shared_ptr<FlxCamera> hud;
    std::shared_ptr<FlxSprite> backdrop, label;
    void create() override {
        FlxG::camera->bgColor = 0xFF203040;
        backdrop = std::make_shared<FlxSprite>(40.3, 30.6);
        backdrop->makeGraphic(300, 200, 0xC0E08020);
        backdrop->angle = 7;
        backdrop->antialiasing = true;
        add(backdrop);
        hud = std::make_shared<FlxCamera>();
        hud->bgColor = 0;
        FlxG::cameras.add(hud, false);
        label = std::make_shared<FlxSprite>(200.5, 150.25);
        label->makeGraphic(120, 60, 0x9030C0F0);
        label->cameras = {hud};
        add(label);
    }
};

class CameraRulesTest : public testing_support::GameTest {};

TEST_F(CameraRulesTest, EachCameraTakesTheCheapestWayToTheSamePicture) {
    const struct {
        const char* name;
        std::function<void(TwoCameras&)> setUp;
        bool gameCanvas, hudCanvas;  // which cameras need their canvas
    } cases[] = {
        {"an opaque camera and a see-through one", [](TwoCameras&) {}, false, false},
        {"placed between pixels, zoomed, partly off the game area",
         [](TwoCameras& s) {
             s.hud->x = -30.4;
             s.hud->y = 20.7;
             s.hud->zoom = 1.3;
             FlxG::camera->x = 12.5;
         },
         false, false},
        {"shaken", [](TwoCameras& s) { s.hud->shake(0.013, 10); }, false, false},
        {"a translucent background", [](TwoCameras& s) { s.hud->bgColor = 0x80FF0000; }, false,
         false},
        {"added over an opaque background",
         [](TwoCameras& s) { s.backdrop->blend = render::BlendMode::Add; }, false, false},
        {"added over a see-through background",
         [](TwoCameras& s) { s.label->blend = render::BlendMode::Add; }, false, true},
        {"multiplied over a translucent background",
         [](TwoCameras& s) {
             s.hud->bgColor = 0x40FFFFFF;
             s.label->blend = render::BlendMode::Multiply;
         },
         false, true},
        {"a see-through camera", [](TwoCameras& s) { s.hud->alpha = 0.5; }, false, true},
        {"flashing and fading",
         [](TwoCameras& s) {
             FlxG::camera->flash(0xFFFFFFFF, 10);
             s.hud->fade(0x80000000, 10);
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A window of another shape: the game is scaled by a fraction and has bars.
        HeadlessGame game([] { return std::make_shared<TwoCameras>(); }, 1280, 720,
                          backend::HeadlessDrawing::Offscreen, 1000, 700);
        game.frames(1);
        auto* scene = dynamic_cast<TwoCameras*>(FlxG::state);
        ASSERT_NE(scene, nullptr);
        c.setUp(*scene);
        game.frames(2);
        EXPECT_EQ(FlxG::camera->canvas != nullptr, c.gameCanvas);
        EXPECT_EQ(scene->hud->canvas != nullptr, c.hudCanvas);
        const auto compared = camera_drawing::compareWays(game);
        EXPECT_LE(compared.worst, 2);
        EXPECT_LT(compared.offByMore, 50);
    }
}

TEST_F(CameraRulesTest, ACameraThatShowsNothingIsSkippedAndDrawsAgainWhenItDoes) {
    HeadlessGame game([] { return std::make_shared<TwoCameras>(); }, 1280, 720,
                      backend::HeadlessDrawing::Offscreen);
    game.frames(1);
    auto* scene = dynamic_cast<TwoCameras*>(FlxG::state);
    ASSERT_NE(scene, nullptr);
    scene->label->visible = false;
    game.frames(1);
    // Nothing on the see-through HUD: the frame is the game camera's alone, either way.
    EXPECT_EQ(camera_drawing::compareWays(game).worst, 0);
    scene->label->visible = true;
    scene->hud->alpha = 0.999;  // through its canvas again, which must not be a stale one
    game.frames(1);
    EXPECT_LE(camera_drawing::compareWays(game).worst, 2);
}

}  // namespace
