#pragma once
// Frames read from an atlas description: sparrow XML or sprite-sheet packer text.
//
//   auto frames = FlxAtlasFrames::fromSparrow("assets/images/alphabet.png",
//                                             "assets/images/alphabet.xml");
//
// The graphic is a FlxGraphic, bitmap data or an image asset identifier. The description is
// an asset identifier of a text asset or the text itself. A missing graphic or description, or
// a description that cannot be read, gives nullptr and a log line; it never throws.
//
// Sparrow: <TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth
// frameHeight] [rotated]/>...</TextureAtlas>. x, y, width and height are the region as stored
// in the image (turned 90 degrees clockwise when rotated="true"); a trimmed frame sits at
// (-frameX, -frameY) inside its frameWidth x frameHeight frame. Frames keep the document's
// order and their names exactly as written.
//
// Packer text: one frame per line, "name = x y width height", no trimming.
//
// Reading the same description for the same graphic again hands back the frames already made
// while something still holds them, so many sprites of one sheet share one collection.

#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxFramesCollection.h>

#include <memory>
#include <string>

namespace openfl::display {
class BitmapData;
}

namespace flixel::graphics::frames {

class FlxAtlasFrames : public FlxFramesCollection {
public:
    FlxAtlasFrames(std::shared_ptr<FlxGraphic> parent, FlxFrameCollectionType type)
        : FlxFramesCollection(std::move(parent), type) {}

    static std::shared_ptr<FlxAtlasFrames> fromSparrow(std::shared_ptr<FlxGraphic> graphic,
                                                       const std::string& description);
    static std::shared_ptr<FlxAtlasFrames> fromSparrow(
        std::shared_ptr<openfl::display::BitmapData> bitmap, const std::string& description);
    static std::shared_ptr<FlxAtlasFrames> fromSparrow(const std::string& graphicId,
                                                       const std::string& description);
    static std::shared_ptr<FlxAtlasFrames> fromSparrow(const char* graphicId,
                                                       const std::string& description) {
        return fromSparrow(std::string(graphicId ? graphicId : ""), description);
    }

    static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(
        std::shared_ptr<FlxGraphic> graphic, const std::string& description);
    static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(
        std::shared_ptr<openfl::display::BitmapData> bitmap, const std::string& description);
    static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(const std::string& graphicId,
                                                                 const std::string& description);
    static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(const char* graphicId,
                                                                 const std::string& description) {
        return fromSpriteSheetPacker(std::string(graphicId ? graphicId : ""), description);
    }

    // The parsers alone, on text already in hand (no asset look-up, no sharing).
    static std::shared_ptr<FlxAtlasFrames> parseSparrow(std::shared_ptr<FlxGraphic> graphic,
                                                        const std::string& xmlText);
    static std::shared_ptr<FlxAtlasFrames> parsePacker(std::shared_ptr<FlxGraphic> graphic,
                                                       const std::string& text);
};

}  // namespace flixel::graphics::frames
