// A camera keeps its canvas while the same renderer draws it, and makes a new one for a new
// renderer, also when that renderer was built where the old one stood.

#include <flixel/FlxCamera.h>
#include <render/NullRenderer.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

TEST(CameraCanvasTest, ANewRendererAtTheOldAddressGetsItsOwnCanvas) {
    flixel::FlxCamera camera(0, 0, 64, 32, 1);
    std::optional<render::NullRenderer> renderer;
    renderer.emplace();
    const auto* address = &*renderer;
    camera.render(*renderer);
    const auto first = camera.canvas;
    ASSERT_NE(first, nullptr);
    camera.render(*renderer);
    EXPECT_EQ(camera.canvas, first);

    renderer.reset();
    renderer.emplace();
    ASSERT_EQ(&*renderer, address);
    camera.render(*renderer);
    EXPECT_NE(camera.canvas, first);
    EXPECT_EQ(camera.canvas->width, 64);
}

}  // namespace
