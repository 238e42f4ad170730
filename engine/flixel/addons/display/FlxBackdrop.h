#pragma once
// A sprite repeated edge to edge over the whole view of every camera it draws on, along one
// axis or both, with an optional gap between copies. Its position (moved by velocity like any
// object) only shifts the pattern, so a drifting backdrop wraps without a seam.
//
//   auto checker = std::make_shared<FlxBackdrop>(Paths::imagePath("chesslooking"));
//   checker->velocity.x = 20;

#include <flixel/FlxSprite.h>
#include <flixel/util/FlxAxes.h>

#include <memory>
#include <string>

namespace flixel::addons::display {

class FlxBackdrop : public FlxSprite {
public:
    // An empty asset key leaves it without a graphic (load one later).
    explicit FlxBackdrop(const std::string& graphicKey = "",
                         util::FlxAxes repeatAxes = util::FlxAxes::XY, double spacingX = 0,
                         double spacingY = 0);
    FlxBackdrop(std::shared_ptr<graphics::FlxGraphic> graphic,
                util::FlxAxes repeatAxes = util::FlxAxes::XY, double spacingX = 0,
                double spacingY = 0);

    util::FlxAxes repeatAxes;
    // Pixels between neighbouring copies.
    math::FlxPoint spacing;

    // The copies that cover the camera's view along each repeated axis: first screen
    // position (view pixels, at or left of / above the view) and the step between copies.
    struct Tiling {
        double startX, startY, stepX, stepY;
        int countX, countY;
    };
    Tiling tilingFor(const FlxCamera& camera) const;

    void draw() override;
};

}  // namespace flixel::addons::display
