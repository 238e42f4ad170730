#pragma once
// A bitmap's texture uploaded a strip of rows at a time, so that a big picture (a character
// sheet holds tens of megabytes of pixels) costs no frame of its own: each step sends rows
// until its deadline. The bitmap is handed the texture only once every row is in, so nothing
// ever draws it half made; until then a draw of the bitmap uploads it whole, as it always did.
//
//   TextureStrips strips(bitmap);
//   ... each frame: if (strips.step(renderer, deadline)) done ...

#include <chrono>
#include <cstdint>
#include <memory>

namespace openfl::display {
class BitmapData;
}
namespace render {
class Renderer;
class Texture;
}  // namespace render

class TextureStrips {
public:
    using Clock = std::chrono::steady_clock;

    explicit TextureStrips(std::shared_ptr<openfl::display::BitmapData> bitmap);

    // Sends strips until `deadline` (one at least). True once the bitmap has a texture of
    // `renderer` for its current pixels, from here or from a draw meanwhile.
    bool step(render::Renderer& renderer, Clock::time_point deadline);

    // Rows sent into the texture being made.
    int rowsSent() const { return rowsSent_; }

private:
    // Pixels per strip: small enough to leave room in a frame, big enough that a sheet takes
    // few of them.
    static constexpr int kStripPixels = 256 * 1024;

    bool textured(const render::Renderer& renderer) const;
    void restart(render::Renderer& renderer);

    std::shared_ptr<openfl::display::BitmapData> bitmap_;
    std::shared_ptr<render::Texture> texture_;
    uint64_t renderer_ = 0;  // serial of the renderer texture_ belongs to
    uint64_t version_ = 0;   // the bitmap's version the rows come from
    int rowsSent_ = 0;
};
