#include <lime/graphics/Image.h>

#include <Log.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace lime::graphics {

Image::Image(int width, int height, std::vector<uint32_t> argb)
    : width_(width), height_(height), pixels_(std::move(argb)) {
    pixels_.resize(std::size_t(width_ > 0 ? width_ : 0) * std::size_t(height_ > 0 ? height_ : 0));
}

uint32_t Image::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

namespace {

// Deflate cannot pack more than 258 bytes into 2 bits, so no file holds more than 1032 times
// its size in rows; a picture is at least one filter byte and one bit a pixel a row.
constexpr std::uint64_t maxDeflateRatio = 1032;

// Refuses a declared size before anything is allocated for it ("" when it is fine).
std::string sizeProblem(std::uint32_t width, std::uint32_t height, std::size_t fileSize) {
    const std::string declared =
        "PNG declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > Image::maxSide || height > Image::maxSide)
        return declared + ", more than the " + std::to_string(Image::maxSide) + " x " +
               std::to_string(Image::maxSide) + " the game takes";
    const std::uint64_t leastRowBytes =
        std::uint64_t(height) * (1 + (std::uint64_t(width) + 7) / 8);
    if (leastRowBytes > std::uint64_t(fileSize) * maxDeflateRatio)
        return declared + ", more than its " + std::to_string(fileSize) + " bytes can hold";
    return "";
}

}  // namespace

std::shared_ptr<Image> Image::decode(const uint8_t* data, std::size_t size, std::string* error) {
    auto fail = [error](std::string why) -> std::shared_ptr<Image> {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return fail("not PNG data (" + std::to_string(size) + " bytes)");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return fail(std::string("cannot read PNG: ") + image.message);
    if (std::string problem = sizeProblem(image.width, image.height, size); !problem.empty()) {
        png_image_free(&image);
        return fail(std::move(problem));
    }
    image.format = PNG_FORMAT_RGBA;  // straight alpha, 8 bits a channel, whatever the file holds
    // Decoded straight into the words that keep the pixels, four bytes a word, then turned
    // into ARGB where they lie: a sheet is tens of MB, and a second buffer for the bytes would
    // double what a decode takes at its height.
    const std::size_t count = std::size_t(image.width) * image.height;
    std::vector<uint32_t> argb(count);
    uint8_t* const bytes = reinterpret_cast<uint8_t*>(argb.data());
    if (!png_image_finish_read(&image, nullptr, bytes, 0, nullptr)) {
        std::string why = std::string("cannot decode PNG: ") + image.message;
        png_image_free(&image);
        return fail(std::move(why));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* p = bytes + i * 4;
        argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return std::make_shared<Image>(int(image.width), int(image.height), std::move(argb));
}

std::shared_ptr<Image> Image::fromBytes(const uint8_t* data, std::size_t size) {
    std::string error;
    auto image = decode(data, size, &error);
    if (!image)
        TRACE("Image: " + error);
    return image;
}

std::shared_ptr<Image> Image::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        TRACE("Image: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::string error;
    auto image = decode(bytes.data(), bytes.size(), &error);
    if (!image)
        TRACE("Image: " + path + ": " + error);
    return image;
}

}  // namespace lime::graphics
