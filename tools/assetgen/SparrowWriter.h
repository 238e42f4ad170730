#pragma once
// Sparrow sheets: frames packed into one image plus the XML that names each frame's place.
//
//   SparrowWriter sheet("standin.png");
//   sheet.addTrimmed("bounce0000", picture);   // transparent border cut, frameX/... written
//   sheet.add({"logo0000", picture});           // as drawn
//   sheet.writeTo(tree, "assets/images/standin", "standin");   // standin.png + standin.xml
//
// The XML: <TextureAtlas imagePath="..."> with one <SubTexture name x y width height/> per frame
// in the order added; a trimmed frame also has frameX frameY frameWidth frameHeight, where
// (-frameX, -frameY) is where the stored pixels sit inside the full frameWidth x frameHeight
// frame. Frames with identical pixels share one place in the image.

#include "AssetTree.h"
#include "Pixmap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct FrameTrim {
    int frameX = 0;  // minus the left edge of the stored pixels inside the full frame
    int frameY = 0;  // minus the top edge
    int frameWidth = 0;
    int frameHeight = 0;
};

struct SparrowFrame {
    std::string name;
    Pixmap image;  // the pixels stored in the sheet
    std::optional<FrameTrim> trim;
};

struct SparrowRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

struct SparrowSheet {
    Pixmap image;
    std::string xml;
    std::vector<SparrowRegion> regions;  // one per frame, in the order added
};

/** The sheet's frame name: the prefix and a four-digit number ("bounce" 3 -> "bounce0003"). */
std::string frameName(std::string_view prefix, int index);

/** Escapes the five XML specials for an attribute value. */
std::string xmlEscape(std::string_view text);

/** The frame with its fully transparent border cut off; untrimmed when there is none. A frame
 *  with no visible pixel keeps one transparent pixel. */
SparrowFrame trimFrame(std::string name, const Pixmap& full);

class SparrowWriter {
public:
    explicit SparrowWriter(std::string imagePath) : imagePath_(std::move(imagePath)) {}

    void add(SparrowFrame frame) { frames_.push_back(std::move(frame)); }
    void addTrimmed(std::string name, const Pixmap& full) {
        frames_.push_back(trimFrame(std::move(name), full));
    }
    std::size_t size() const { return frames_.size(); }

    /** Packs the frames in rows no wider than maxWidth, `padding` pixels apart. */
    SparrowSheet build(int maxWidth = 4096, int padding = 2) const;

    /** Adds <base>.png and <base>.xml to the tree. */
    void writeTo(AssetTree& tree, const std::string& base, const std::string& origin) const;

private:
    std::string imagePath_;
    std::vector<SparrowFrame> frames_;
};

}  // namespace assetgen
