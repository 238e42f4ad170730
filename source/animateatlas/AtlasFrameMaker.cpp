/*
 * Plays a texture atlas's main timeline and draws each wanted label into separate bitmaps.
 * construct() reads the two JSON documents and the sprite map, builds a library and a clip from
 * them, and passes that one clip to getFramesArray() label by label. getFramesArray() moves the
 * clip's playhead and leaves it where the label stopped. A pixel budget held by construct() runs
 * down across those calls. Missing files, JSON errors and exceptions from the library end in a log
 * line and null.
 */
#include "animateatlas/AtlasFrameMaker.h"

#include "Paths.h"
#include "animateatlas/AtlasLimits.h"
#include "animateatlas/displayobject/SpriteAnimationLibrary.h"

#include <Dynamic.h>
#include <Log.h>
#include <flixel/graphics/FlxGraphic.h>
#include <haxe/Json.h>

#include <cmath>
#include <limits>

namespace animateatlas {

using displayobject::SpriteAnimationLibrary;
using displayobject::SpriteMovieClip;
using flixel::graphics::FlxGraphic;
using flixel::graphics::frames::FlxFrame;
using flixel::graphics::frames::FlxFrameCollectionType;
using flixel::graphics::frames::FlxFramesCollection;
using openfl::display::BitmapData;
using openfl::utils::AssetType;

namespace {

// Removes every byte-order mark (U+FEFF, EF BB BF in UTF-8), wherever it stands.
std::string withoutByteOrderMarks(std::string text) {
    static const std::string mark = "\xEF\xBB\xBF";
    // The search resumes at the erased position, not after it, since the following text has moved
    // there; two marks in a row both go.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.erase(at, mark.size());
    return text;
}

// The integer part of a bounds edge, at least one pixel (an empty frame still needs a bitmap).
int frameExtent(double edge) {
    // 120.7 gives 120, while 0.4, a negative edge, NaN and infinity give 1.
    if (!std::isfinite(edge) || edge < 1)
        return 1;
    // Converting a double beyond int's range is undefined, so a huge edge is capped first; the
    // size check then turns the capped value down.
    return edge >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                           : int(edge);
}

}  // namespace

std::shared_ptr<FlxFramesCollection> AtlasFrameMaker::construct(
    const std::string& key, const std::optional<std::vector<std::string>>& excludeArray,
    std::optional<bool> noAntialiasing) {
    const bool noAA = noAntialiasing.value_or(false);
    if (Paths::assetExists("images/" + key + "/spritemap1.json", AssetType::TEXT)) {
        TRACE("Only Spritemaps made with Adobe Animate 2018 are supported");
        return nullptr;
    }

    try {
        const auto animationText = Paths::getTextFromFile("images/" + key + "/Animation.json");
        const auto spritemapText = Paths::getTextFromFile("images/" + key + "/spritemap.json");
        if (!animationText || !spritemapText) {
            TRACE("Texture atlas \"" + key + "\" has no " +
                  (animationText ? "spritemap.json" : "Animation.json"));
            return nullptr;
        }
        const Dynamic animationData = haxe::Json::parse(*animationText);
        const Dynamic atlasData = haxe::Json::parse(withoutByteOrderMarks(*spritemapText));

        auto graphic = Paths::returnGraphic(key + "/spritemap");
        if (!graphic || !graphic->bitmap) {
            TRACE("Texture atlas \"" + key + "\" has no sprite map image");
            return nullptr;
        }

        auto library =
            std::make_shared<SpriteAnimationLibrary>(animationData, atlasData, graphic->bitmap);
        auto clip = library->createAnimation(noAA);

        // excludeArray names the labels to draw, not to skip. An empty list gives a collection
        // without frames; only an absent one means the clip's own labels.
        const std::vector<std::string> names =
            excludeArray ? *excludeArray : clip->getFrameLabels();
        Dynamic listed = Dynamic::array();
        for (const auto& name : names)
            listed.push(name);
        TRACE("Creating: " + listed.toString());

        auto frames = std::make_shared<FlxFramesCollection>(graphic, FlxFrameCollectionType::IMAGE);
        // One budget serves the whole atlas: 2^29 is 536,870,912 pixels, room for 536 frames of
        // 1000 x 1000 before later ones are left empty.
        std::int64_t pixelsLeft = limits::kMaxAtlasPixels;
        for (const auto& name : names) {
            for (const auto& frame : getFramesArray(*clip, name, &pixelsLeft)) {
                if (frames->exists(frame->name))
                    continue;
                FlxFrame& added = frames->addFrame(frame->name, frame->frame, frame->offset,
                                                   frame->sourceSize, frame->rotated);
                // addFrame() works on a collection built around the sprite map image, so the frame
                // must be pointed at the graphic holding its own drawn bitmap.
                added.parent = frame->parent;
            }
        }
        return frames;
    } catch (const haxe::JsonError& e) {
        TRACE("Texture atlas \"" + key + "\" is not valid JSON: " + e.message());
    } catch (const std::exception& e) {
        TRACE("Texture atlas \"" + key + "\" cannot be read: " + e.what());
    }
    return nullptr;
}

std::vector<std::shared_ptr<FlxFrame>> AtlasFrameMaker::getFramesArray(SpriteMovieClip& clip,
                                                                       const std::string& animation,
                                                                       std::int64_t* pixelsLeft) {
    clip.setCurrentLabel(animation);
    const int count = clip.numFrames();
    std::vector<std::shared_ptr<BitmapData>> bitmaps;
    int sourceWidth = 0, sourceHeight = 0;
    int tooLarge = 0;
    // With "idle" at frame 0 and "singLEFT" at 14, the call for "idle" draws frames 0 to 13 and
    // stops when the label read back changes.
    for (int i = clip.getFrame(animation); i < count; ++i) {
        clip.setCurrentFrame(i);
        if (clip.currentLabel() != animation)
            break;
        const openfl::geom::Rectangle bounds = clip.getBounds(&clip);
        // The right and bottom edges are measured from the clip's origin, not from the bounds'
        // corner: x 20 and width 100 make 120 pixels, x -10 and width 100 make 90.
        int width = frameExtent(bounds.x + bounds.width);
        int height = frameExtent(bounds.y + bounds.height);
        // Sizes are judged before the bitmap exists: a matrix in the file can scale a frame to
        // more memory than the machine has.
        const bool fits = limits::bitmapSizeAllowed(width, height) &&
                          (!pixelsLeft || std::int64_t(width) * height <= *pixelsLeft);
        if (!fits) {
            ++tooLarge;
            width = height = 1;
        }
        // A frame left empty still costs its one pixel, so the budget can drop below zero; the
        // comparison above then keeps refusing.
        if (pixelsLeft)
            *pixelsLeft -= std::int64_t(width) * height;
        auto bitmap = std::make_shared<BitmapData>(width, height, true, 0);
        if (fits)
            bitmap->draw(clip, nullptr, nullptr, nullptr, true);
        if (bitmaps.empty()) {
            sourceWidth = width;
            sourceHeight = height;
        }
        bitmaps.push_back(std::move(bitmap));
    }
    if (tooLarge > 0)
        TRACE("Texture atlas label \"" + animation + "\": " + std::to_string(tooLarge) +
              " frame(s) too large to draw (over " + std::to_string(limits::kMaxBitmapSide) +
              " pixels a side, " + std::to_string(limits::kMaxBitmapPixels) +
              " pixels, or the atlas's pixel budget); left empty");

    std::vector<std::shared_ptr<FlxFrame>> result;
    result.reserve(bitmaps.size());
    for (std::size_t p = 0; p < bitmaps.size(); ++p) {
        auto graphic = FlxGraphic::fromBitmapData(bitmaps[p]);
        auto frame = std::make_shared<FlxFrame>(graphic);
        frame->parent = graphic;
        // Numbered from the label's start, not the timeline's: the frame at 14 that opens
        // "singLEFT" becomes "singLEFT0".
        frame->name = animation + std::to_string(p);
        frame->sourceSize = {double(sourceWidth), double(sourceHeight)};
        frame->frame = {0, 0, double(bitmaps[p]->width()), double(bitmaps[p]->height())};
        result.push_back(frame);
    }
    return result;
}

}  // namespace animateatlas
