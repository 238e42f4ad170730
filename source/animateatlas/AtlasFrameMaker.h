#pragma once
// Turns a texture-atlas folder "images/<key>/" (Animation.json, spritemap.json and the image
// spritemap.png) into engine frames ahead of time: the main timeline is played frame by frame
// and every frame of every wanted label is drawn into a bitmap and a graphic of its own, named
// label + position ("idle0", "idle1", ..., "singLEFT0", ...). The frames are then animated like
// any sheet's, by name prefix. Each frame's bitmap keeps the clip's origin at its top-left
// pixel, so the frames of one animation line up without offsets.
//
//   auto frames = AtlasFrameMaker::construct("characters/pogo-atlas");
//   auto some = AtlasFrameMaker::construct("characters/pogo-atlas", {{"idle", "singUP"}});
//
// An atlas split over several sprite maps ("spritemap1.json") is refused, and so is an atlas
// whose files are missing or malformed: a log line, and null. Within an atlas, pieces, frames
// and timelines beyond animateatlas/AtlasLimits.h are skipped or cut, with a log line.

#include "animateatlas/displayobject/SpriteMovieClip.h"

#include <flixel/graphics/frames/FlxFrame.h>
#include <flixel/graphics/frames/FlxFramesCollection.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace animateatlas {

class AtlasFrameMaker : public flixel::graphics::frames::FlxFramesCollection {
public:
    AtlasFrameMaker() = delete;

    // The frames of the labels named (every label of the main timeline, in frame order, when
    // none are), or null when the atlas is refused or cannot be read. A label named twice adds
    // its frames once.
    static std::shared_ptr<flixel::graphics::frames::FlxFramesCollection> construct(
        const std::string& key,
        const std::optional<std::vector<std::string>>& excludeArray = std::nullopt,
        std::optional<bool> noAntialiasing = std::nullopt);

    // The frames of one label: from its frame up to the frame before the next label (or the
    // end of the timeline), each drawn into a new bitmap. The label's first frame gives every
    // frame's source size; an empty frame is 1 x 1. A frame larger than limits::bitmapSizeAllowed
    // lets, or than what is left of `pixelsLeft` (when given; spent as frames are made), is
    // left empty at 1 x 1, with a log line.
    static std::vector<std::shared_ptr<flixel::graphics::frames::FlxFrame>> getFramesArray(
        displayobject::SpriteMovieClip& clip, const std::string& animation,
        std::int64_t* pixelsLeft = nullptr);
};

}  // namespace animateatlas
