// A PNG's header declares its size before any pixel is read: a file claiming more than it can
// hold must be refused before the decoder allocates room for it.

#include <Log.h>
#include <lime/graphics/Image.h>

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>

using lime::graphics::Image;

namespace {

std::uint32_t crc32Of(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    putBigEndian(out, std::uint32_t(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32Of(body, 0));
}

// 68 bytes: signature, a header declaring an 8-bit RGBA picture of that size, one short
// compressed block, the end.
std::vector<std::uint8_t> claimingPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00});
    putChunk(png, "IEND", {});
    return png;
}

// A real file of one colour, which compresses about as well as any picture can.
std::vector<std::uint8_t> solidPng(int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_GRAY;
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height), 0x80);
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::vector<std::uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

}  // namespace

TEST(PngSize, AHeaderClaimingMoreThanTheFileHoldsIsRefusedBeforeDecoding) {
    struct Case {
        std::uint32_t width, height;
    };
    // Beyond the largest picture the game takes, and within it but far beyond 68 bytes.
    for (Case c : {Case{32767, 32767}, Case{1000000, 1}, Case{16384, 16384}, Case{4000, 4000}}) {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> png = claimingPng(c.width, c.height);
        ASSERT_EQ(png.size(), 68u);
        haxe::Log::Capture log;
        EXPECT_EQ(Image::fromBytes(png), nullptr);
        EXPECT_TRUE(log.contains("declares " + size))
            << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

TEST(PngSize, LargeWellCompressedPicturesStillDecode) {
    for (int side : {1, 4096}) {
        SCOPED_TRACE(side);
        const std::vector<std::uint8_t> png = solidPng(side, side);
        std::string error;
        const auto image = Image::decode(png.data(), png.size(), &error);
        ASSERT_NE(image, nullptr) << error << " (" << png.size() << " bytes)";
        EXPECT_EQ(image->width(), side);
        EXPECT_EQ(image->getPixel32(side - 1, side - 1), 0xFF808080u);
    }
}
