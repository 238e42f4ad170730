// The pixel portraits above the academy dialogue box, each a bust that rises into view and
// settles (six frames at 24 fps, played once, the last one resting):
//
//   retro/elderPortrait  "Elder Portrait Enter" 0000..0005   the elder, on the left
//   retro/heroPortrait   "Hero portrait enter"  0000..0005   the hero, on the right, facing left
//
// Both frames are 230 x 88 like the box frames, so at 5.4 times they span the screen's width:
// the elder's sheet is centred and its bust drawn in the left part, the hero's sheet sits at
// x 0 with the bust in the right part. The bottom rows disappear behind the box.

#include "Canvas.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using assetgen::Canvas;

constexpr int kFrameW = 230, kFrameH = 88;
constexpr int kFrames = 6;

// Drawing in a bust's own coordinates (60 x 84, top-left at the origin).
class Bust {
public:
    Bust(cairo_t* cr, int x, int y) : cr_(cr), x_(x), y_(y) {}
    void rect(int x, int y, int w, int h, uint32_t argb) const {
        cairo_rectangle(cr_, x_ + x, y_ + y, w, h);
        Canvas::setColor(cr_, argb);
        cairo_fill(cr_);
    }
    // A rectangle with one pixel cut from each corner.
    void rounded(int x, int y, int w, int h, uint32_t argb) const {
        rect(x + 1, y, w - 2, h, argb);
        rect(x, y + 1, w, h - 2, argb);
    }

private:
    cairo_t* cr_;
    int x_, y_;
};

// A face that narrows to the chin, over the neck's shadow.
void head(const Bust& b, uint32_t skin) {
    b.rounded(14, 18, 32, 33, skin);
    b.rect(16, 50, 28, 3, skin);
    b.rect(19, 53, 22, 2, skin);
    b.rect(23, 55, 14, 1, skin);
}

void drawElder(const Bust& b) {
    constexpr uint32_t kSkin = 0xFFF6D2B4, kSkinShade = 0xFFE2B092, kHair = 0xFF9AB0D0,
                       kHairShade = 0xFF6A80A8, kBlazer = 0xFF7A2838, kBlazerShade = 0xFF561A28,
                       kShirt = 0xFFF4F0E8, kTie = 0xFF2E4A8A, kInk = 0xFF1E1A2E,
                       kIris = 0xFF3AA8A0, kBlush = 0xFFF0A0A0;
    // Blazer, shirt and tie.
    b.rounded(3, 62, 54, 24, kBlazerShade);
    b.rounded(5, 63, 50, 23, kBlazer);
    b.rect(23, 62, 14, 24, kShirt);
    b.rect(20, 64, 3, 22, kBlazerShade);
    b.rect(37, 64, 3, 22, kBlazerShade);
    b.rect(28, 64, 4, 3, kTie);
    b.rect(27, 67, 6, 19, kTie);
    // Neck and head.
    b.rect(24, 52, 12, 11, kSkinShade);
    head(b, kSkin);
    b.rect(11, 34, 3, 7, kSkin);  // ears
    b.rect(46, 34, 3, 7, kSkin);
    // Tidy hair swept to the left, with a side part.
    b.rounded(11, 10, 38, 14, kHair);
    b.rect(11, 22, 5, 18, kHair);
    b.rect(44, 22, 5, 14, kHair);
    b.rect(14, 22, 18, 6, kHair);
    b.rect(14, 28, 10, 3, kHair);
    b.rect(32, 22, 12, 4, kHair);
    b.rect(34, 12, 2, 10, kHairShade);
    b.rect(11, 34, 2, 6, kHairShade);
    b.rect(16, 14, 14, 2, 0xFFC8D8EC);  // shine
    // Eyes, brows, a friendly smile and blush.
    for (int ex : {19, 34}) {
        b.rect(ex, 33, 7, 1, kHairShade);
        b.rect(ex, 36, 7, 6, kInk);
        b.rect(ex + 1, 38, 5, 4, kIris);
        b.rect(ex + 1, 37, 2, 2, 0xFFFFFFFF);
    }
    b.rect(18, 45, 4, 2, kBlush);
    b.rect(38, 45, 4, 2, kBlush);
    b.rect(26, 48, 8, 1, kInk);
    b.rect(25, 47, 1, 1, kInk);
    b.rect(34, 47, 1, 1, kInk);
}

void drawHero(const Bust& b) {
    constexpr uint32_t kSkin = 0xFFF4C7A1, kSkinShade = 0xFFDDA983, kHair = 0xFF23285C,
                       kCap = 0xFFE23B4A, kCapShade = 0xFFA82834, kTop = 0xFF3D9BE9,
                       kTopShade = 0xFF2A6DB0, kInk = 0xFF1E1A2E, kIris = 0xFF1B4F8A;
    // Shirt.
    b.rounded(3, 62, 54, 24, kTopShade);
    b.rounded(5, 63, 50, 23, kTop);
    b.rect(22, 62, 16, 3, kTopShade);
    b.rect(44, 70, 3, 16, kTopShade);
    // Neck and head.
    b.rect(24, 52, 12, 11, kSkinShade);
    head(b, kSkin);
    b.rect(46, 33, 3, 8, kSkin);  // ear, on the far side from where he looks
    // Short hair under the cap.
    b.rect(42, 22, 6, 14, kHair);
    b.rect(14, 22, 4, 8, kHair);
    b.rect(18, 22, 24, 3, kHair);
    // Cap with its brim to the left.
    b.rounded(12, 8, 36, 15, kCap);
    b.rect(12, 19, 36, 3, kCapShade);
    b.rect(0, 21, 30, 4, kCapShade);
    b.rect(1, 20, 28, 2, kCap);
    b.rect(26, 11, 8, 6, 0xFFFFFFFF);  // badge
    b.rect(28, 13, 4, 2, kTop);
    // Eyes glancing left, brows, a wide grin.
    for (int ex : {17, 31}) {
        b.rect(ex, 31, 7, 2, kHair);
        b.rect(ex, 35, 7, 7, kInk);
        b.rect(ex + 1, 37, 4, 5, kIris);
        b.rect(ex + 4, 36, 2, 2, 0xFFFFFFFF);
    }
    b.rect(20, 46, 10, 4, kInk);
    b.rect(21, 46, 8, 1, 0xFFFFFFFF);
    b.rect(22, 49, 6, 1, 0xFFE86A78);
}

// Frame i: the bust `rise[i]` pixels low, the first two frames dithered in.
assetgen::Pixmap enterFrame(int index, int bustX, const std::function<void(const Bust&)>& draw) {
    static const int kRise[kFrames] = {16, 9, 4, 1, 0, 0};
    Canvas canvas(kFrameW, kFrameH);
    cairo_t* cr = canvas.context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    draw(Bust(cr, bustX, 2 + kRise[index]));
    assetgen::Pixmap frame = canvas.toPixmap();
    if (index < 2) {
        for (int y = 0; y < kFrameH; ++y)
            for (int x = 0; x < kFrameW; ++x) {
                const bool keep = index == 0 ? (x + y) % 2 == 0 : (x % 2 == 0 || y % 2 == 0);
                if (!keep)
                    frame.set(x, y, 0);
            }
    }
    return frame;
}

void writePortrait(assetgen::AssetTree& tree, const std::string& base, const std::string& prefix,
                   int bustX, const std::function<void(const Bust&)>& draw) {
    const std::size_t slash = base.rfind('/');
    assetgen::SparrowWriter sheet(base.substr(slash + 1) + ".png");
    for (int i = 0; i < kFrames; ++i)
        sheet.addTrimmed(assetgen::frameName(prefix, i), enterFrame(i, bustX, draw));
    sheet.writeTo(tree, base, "pixel portraits");
}

}  // namespace

ASSETGEN_GENERATOR(pixel_portraits) {
    writePortrait(tree, "assets/images/retro/elderPortrait", "Elder Portrait Enter", 26, drawElder);
    writePortrait(tree, "assets/images/retro/heroPortrait", "Hero portrait enter", 150, drawHero);
}
