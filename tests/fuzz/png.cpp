// PNG bytes as an image asset brings them, and the pixels read back.

#include "fuzz/support/FuzzSupport.h"

#include <lime/graphics/Image.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    auto image = lime::graphics::Image::fromBytes(data, size);
    if (image && image->width() > 0 && image->height() > 0) {
        image->getPixel32(0, 0);
        image->getPixel32(image->width() - 1, image->height() - 1);
    }
    return 0;
}
