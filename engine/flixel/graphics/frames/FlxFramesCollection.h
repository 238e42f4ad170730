#pragma once
// The frames cut from one graphic, in order and by name. Atlas readers (sparrow, packer text)
// build one with addFrame; a plain image is one frame; a sprite sheet grid is cut by tile size.

#include <flixel/graphics/frames/FlxFrame.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flixel::graphics::frames {

enum class FlxFrameCollectionType { IMAGE, TILES, ATLAS, SPARROW, PACKER, USER };

class FlxFramesCollection {
public:
    FlxFramesCollection(std::shared_ptr<FlxGraphic> parent,
                        FlxFrameCollectionType type = FlxFrameCollectionType::USER);

    std::shared_ptr<FlxGraphic> parent;
    FlxFrameCollectionType type;
    std::vector<std::shared_ptr<FlxFrame>> frames;

    int numFrames() const { return int(frames.size()); }
    std::shared_ptr<FlxFrame> getByIndex(int index) const;
    // The first frame of that name; nullptr when none.
    std::shared_ptr<FlxFrame> getByName(const std::string& name) const;
    bool exists(const std::string& name) const { return byName_.count(name) != 0; }

    // Appends a frame (a later frame of a name already present is kept, but not by name).
    FlxFrame& addFrame(const std::string& name, const math::FlxRect& region,
                       const math::FlxPoint& offset, const math::FlxPoint& sourceSize,
                       bool rotated = false);
    // A frame with no trimming: the region is the whole untrimmed frame.
    FlxFrame& addSimpleFrame(const std::string& name, const math::FlxRect& region);

    // One frame for the whole graphic.
    static std::shared_ptr<FlxFramesCollection> fromImage(std::shared_ptr<FlxGraphic> graphic);
    // Tiles of frameWidth x frameHeight, row after row (named by index).
    static std::shared_ptr<FlxFramesCollection> fromTiles(std::shared_ptr<FlxGraphic> graphic,
                                                          int frameWidth, int frameHeight);

private:
    std::map<std::string, size_t> byName_;
};

}  // namespace flixel::graphics::frames
