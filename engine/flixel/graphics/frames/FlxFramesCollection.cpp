/*
 * Keeps the frames of one graphic in a list and finds them by position or name. addFrame fills
 * both `frames` and `byName_`, and the factories go through it. The map stores positions in the
 * list, so erasing or reordering `frames` from outside would make getByName return wrong frames.
 */
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxFramesCollection.h>

namespace flixel::graphics::frames {

FlxFramesCollection::FlxFramesCollection(std::shared_ptr<FlxGraphic> parent,
                                         FlxFrameCollectionType type)
    : parent(std::move(parent)), type(type) {}

std::shared_ptr<FlxFrame> FlxFramesCollection::getByIndex(int index) const {
    if (index < 0 || index >= numFrames())
        return nullptr;
    return frames[size_t(index)];
}

std::shared_ptr<FlxFrame> FlxFramesCollection::getByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : frames[it->second];
}

FlxFrame& FlxFramesCollection::addFrame(const std::string& name, const math::FlxRect& region,
                                        const math::FlxPoint& offset,
                                        const math::FlxPoint& sourceSize, bool rotated) {
    auto frame = std::make_shared<FlxFrame>(parent);
    frame->name = name;
    frame->frame = region;
    frame->offset = offset;
    frame->sourceSize = sourceSize;
    frame->rotated = rotated;
    // Must come before push_back, while size() is still the new frame's index. emplace keeps an
    // existing entry: after "run", "idle", "run" the name gives frame 0, and frame 2 is reached by
    // index only.
    byName_.emplace(name, frames.size());
    frames.push_back(frame);
    // The reference outlives growth of the list, because the vector holds pointers.
    return *frame;
}

FlxFrame& FlxFramesCollection::addSimpleFrame(const std::string& name,
                                              const math::FlxRect& region) {
    return addFrame(name, region, {0, 0}, {region.width, region.height});
}

std::shared_ptr<FlxFramesCollection> FlxFramesCollection::fromImage(
    std::shared_ptr<FlxGraphic> graphic) {
    if (!graphic)
        return nullptr;
    auto c = std::make_shared<FlxFramesCollection>(graphic, FlxFrameCollectionType::IMAGE);
    c->addSimpleFrame("", math::FlxRect(0, 0, graphic->width(), graphic->height()));
    return c;
}

std::shared_ptr<FlxFramesCollection> FlxFramesCollection::fromTiles(
    std::shared_ptr<FlxGraphic> graphic, int frameWidth, int frameHeight) {
    if (!graphic || frameWidth <= 0 || frameHeight <= 0)
        return nullptr;
    auto c = std::make_shared<FlxFramesCollection>(graphic, FlxFrameCollectionType::TILES);
    // Whole tiles only: a 100 x 64 graphic cut by 32 x 32 gives 3 columns and 2 rows, leaving 4
    // pixels at the right unused. Row 1, column 1 is named "4".
    const int columns = graphic->width() / frameWidth, rows = graphic->height() / frameHeight;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            c->addSimpleFrame(
                std::to_string(row * columns + col),
                math::FlxRect(col * frameWidth, row * frameHeight, frameWidth, frameHeight));
        }
    }
    return c;
}

}  // namespace flixel::graphics::frames
