#pragma once
// A decoded picture: width x height pixels as 32-bit ARGB words (straight alpha), row after
// row from the top. Decoding goes through libpng; a file that is missing or not a PNG gives
// null and one log line, never a fault. So does a file whose header declares more pixels than
// maxSide a side, or than its compressed bytes could hold: it is refused before any room is
// made for its pixels.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lime::graphics {

class Image {
public:
    /** The longest side a decoded picture may have. */
    static constexpr std::uint32_t maxSide = 16384;

    Image(int width, int height, std::vector<uint32_t> argb);

    /** Decodes PNG bytes without logging; on failure null, with the reason in `error`. */
    static std::shared_ptr<Image> decode(const uint8_t* data, std::size_t size,
                                         std::string* error = nullptr);
    /** Decodes a PNG file; null (and a log line) when it cannot be read or decoded. */
    static std::shared_ptr<Image> fromFile(const std::string& path);
    /** Decodes PNG bytes held in memory; null (and a log line) when they are not a PNG. */
    static std::shared_ptr<Image> fromBytes(const uint8_t* data, std::size_t size);
    static std::shared_ptr<Image> fromBytes(const std::vector<uint8_t>& bytes) {
        return fromBytes(bytes.data(), bytes.size());
    }

    int width() const { return width_; }
    int height() const { return height_; }
    /** ARGB at a pixel; 0 outside the image. */
    uint32_t getPixel32(int x, int y) const;

    const std::vector<uint32_t>& pixels() const { return pixels_; }
    std::vector<uint32_t>& mutablePixels() { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace lime::graphics
