/*
 * Builds a nine-slice picture by asking, for each target pixel, which source pixel it copies. One
 * AxisMap handles the columns and another the rows, and since the two axes are independent, their
 * pairing yields corners, edges and middle without separate cases. Pixels are picked, not blended,
 * so borders keep their exact colours.
 */
#include <flixel/ui/NineSlice.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace flixel::ui {

namespace {

// Where target pixel `at` (of `length`) reads from along one axis of a source `size` long
// whose first band ends at `first` and last band starts at `last`.
struct AxisMap {
    int size, first, last, length;
    int headOut, tailOut;  // the corners' lengths in the target

    // The second clamp uses the member first, already clamped, so last can never lie before it;
    // this relies on first being declared ahead of last. Corners that don't fit share the length
    // in proportion: 6 and 6 in a length of 8 become 4 and 4, leaving no middle.
    AxisMap(int size, int first, int last, int length)
        : size(size),
          first(std::clamp(first, 0, size)),
          last(std::clamp(last, this->first, size)),
          length(length) {
        const int head = this->first, tail = size - this->last;
        if (head + tail > length && head + tail > 0) {
            headOut = int(std::lround(double(length) * head / (head + tail)));
            tailOut = length - headOut;
        } else {
            headOut = head;
            tailOut = tail;
        }
    }

    int source(int at) const {
        const int head = first, tail = size - last;
        if (at < headOut)
            return headOut == head ? at : int(double(at) * head / headOut);
        if (at >= length - tailOut) {
            const int into = at - (length - tailOut);
            return last + (tailOut == tail ? into : int(double(into) * tail / tailOut));
        }
        const int middleOut = length - headOut - tailOut, middle = last - first;
        // Without a middle band, one edge pixel is repeated; the clamp keeps it inside the source
        // when first equals size.
        if (middle <= 0)
            return std::clamp(first, 0, size - 1);
        // Samples at the target pixel's centre: with first and headOut 6, a middle of 3 stretched
        // to 18 maps at = 6 to 6 and at = 23 to 8, so last is not reached.
        return first + int((at - headOut + 0.5) * middle / middleOut);
    }
};

}  // namespace

std::shared_ptr<openfl::display::BitmapData> sliceBitmap(const openfl::display::BitmapData& source,
                                                         const std::array<int, 4>& region,
                                                         const Slice9& slices, int width,
                                                         int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const int rx = region[0], ry = region[1];
    const int rw = std::max(1, region[2]), rh = std::max(1, region[3]);
    const AxisMap across(rw, slices[0], slices[2], width);
    const AxisMap down(rh, slices[1], slices[3], height);

    std::vector<int> columns(std::size_t(width), 0);
    for (int x = 0; x < width; ++x)
        columns[std::size_t(x)] = rx + across.source(x);
    std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const int sy = ry + down.source(y);
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                source.getPixel32(columns[std::size_t(x)], sy);
    }
    return std::make_shared<openfl::display::BitmapData>(width, height, std::move(pixels), true);
}

std::string sliceKey(const std::string& asset, const std::array<int, 4>& region,
                     const Slice9& slices, int width, int height) {
    std::ostringstream key;
    key << "slice9:" << asset;
    for (int v : region)
        key << ':' << v;
    for (int v : slices)
        key << ':' << v;
    key << ':' << width << 'x' << height;
    return key.str();
}

}  // namespace flixel::ui
