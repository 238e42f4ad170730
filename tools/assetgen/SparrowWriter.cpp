/*
 * Packs named frames into one sheet image and writes the XML that locates them. trimFrame can
 * first cut a frame's transparent border, recording the cut so that a reader can restore the full
 * frame. build then finds duplicate pictures, places the distinct ones on shelves, copies their
 * pixels and lists the frames in the order added. writeTo encodes the result and hands both
 * outputs to the asset tree.
 */
#include "SparrowWriter.h"

#include "PngWriter.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

// Four digits is a minimum width: 12345 keeps all five. The buffer holds any 32-bit int.
std::string frameName(std::string_view prefix, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    return std::string(prefix) + digits;
}

// Text that is already escaped gets escaped again, so pass raw text.
std::string xmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Finds the bounding box of pixels with nonzero alpha. In a 10 x 10 picture visible at columns
// 2..5 and rows 3..7, it stores a 4 x 5 crop with frameX -2, frameY -3 and a full size of 10 x 10.
SparrowFrame trimFrame(std::string name, const Pixmap& full) {
    int left = full.width, top = full.height, right = -1, bottom = -1;
    for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x)
            if (full.at(x, y) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right keeps its starting value of -1 only if no visible pixel was met.
    if (right < 0) {  // nothing visible
        return {std::move(name), Pixmap(1, 1), FrameTrim{0, 0, full.width, full.height}};
    }
    if (left == 0 && top == 0 && right == full.width - 1 && bottom == full.height - 1)
        return {std::move(name), full, std::nullopt};
    return {std::move(name), full.crop(left, top, right - left + 1, bottom - top + 1),
            FrameTrim{-left, -top, full.width, full.height}};
}

SparrowSheet SparrowWriter::build(int maxWidth, int padding) const {
    SparrowSheet sheet;
    sheet.regions.resize(frames_.size());

    // Identical pictures are stored once: each frame points at the first frame like it.
    auto fingerprint = [](const Pixmap& image) {
        // The size is mixed in first, then the pixels. The hash only saves comparisons; equality
        // of the whole pictures decides.
        uint64_t hash =
            1469598103934665603ull ^ uint64_t(image.width) << 32 ^ uint64_t(image.height);
        for (uint32_t p : image.argb)
            hash = (hash ^ p) * 1099511628211ull;
        return hash;
    };
    std::vector<uint64_t> hashes(frames_.size());
    std::vector<std::size_t> sameAs(frames_.size());
    std::vector<std::size_t> unique;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        sameAs[i] = i;
        hashes[i] = fingerprint(frames_[i].image);
        // Comparing with distinct pictures only means sameAs leads straight to a stored frame,
        // never through a chain. Names and trims are not compared, so frames that share pixels
        // keep their own.
        for (std::size_t u : unique)
            if (hashes[u] == hashes[i] && frames_[u].image == frames_[i].image) {
                sameAs[i] = u;
                break;
            }
        if (sameAs[i] == i)
            unique.push_back(i);
    }

    // Shelf packing, tallest first (ties in the order added), so rows waste little height.
    std::stable_sort(unique.begin(), unique.end(), [&](std::size_t a, std::size_t b) {
        return frames_[a].image.height > frames_[b].image.height;
    });
    int x = 0, y = 0, rowHeight = 0, sheetWidth = 1, sheetHeight = 1;
    for (std::size_t i : unique) {
        const Pixmap& image = frames_[i].image;
        if (image.width > maxWidth)
            throw std::runtime_error("frame " + frames_[i].name + " is wider than the sheet");
        // The padding after the last picture in a row does not count against maxWidth. With
        // maxWidth 100 and padding 2, pictures of 60 x 40 and 50 x 30 land at (0, 0) and (0, 42),
        // since 62 + 50 exceeds 100. The sheet's height has no limit here.
        if (x > 0 && x + image.width > maxWidth) {
            x = 0;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        sheet.regions[i] = {x, y, image.width, image.height};
        sheetWidth = std::max(sheetWidth, x + image.width);
        sheetHeight = std::max(sheetHeight, y + image.height);
        rowHeight = std::max(rowHeight, image.height);
        x += image.width + padding;
    }
    // Safe to do in place, because a distinct frame maps to itself and its region does not change.
    for (std::size_t i = 0; i < frames_.size(); ++i)
        sheet.regions[i] = sheet.regions[sameAs[i]];

    // The sheet starts as fully transparent pixels, which is what the padding and unused corners
    // keep.
    sheet.image = Pixmap(sheetWidth, sheetHeight);
    for (std::size_t i : unique)
        sheet.image.blit(frames_[i].image, sheet.regions[i].x, sheet.regions[i].y);

    std::string& xml = sheet.xml;
    xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    xml += "<TextureAtlas imagePath=\"" + xmlEscape(imagePath_) + "\">\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const SparrowRegion& r = sheet.regions[i];
        xml += "\t<SubTexture name=\"" + xmlEscape(frames_[i].name) + "\" x=\"" +
               std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) + "\" width=\"" +
               std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"";
        if (const auto& trim = frames_[i].trim) {
            xml += " frameX=\"" + std::to_string(trim->frameX) + "\" frameY=\"" +
                   std::to_string(trim->frameY) + "\" frameWidth=\"" +
                   std::to_string(trim->frameWidth) + "\" frameHeight=\"" +
                   std::to_string(trim->frameHeight) + "\"";
        }
        xml += "/>\n";
    }
    xml += "</TextureAtlas>\n";
    return sheet;
}

void SparrowWriter::writeTo(AssetTree& tree, const std::string& base,
                            const std::string& origin) const {
    // Packing comes first, so a frame that is too wide throws before anything is added to the
    // tree. The XML's imagePath comes from the constructor, not from base, so the two have to
    // agree.
    SparrowSheet sheet = build();
    tree.add(base + ".png", PngWriter::encode(sheet.image), origin);
    tree.addText(base + ".xml", sheet.xml, origin);
}

}  // namespace assetgen
