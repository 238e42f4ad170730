// The academy songs' pixel dialogue box, drawn small and hard-edged (no smoothing, a handful of
// colours) because the game blows every piece up by 5.4 with nearest-neighbour sampling:
//
//   retro/pixelUI/dialogueBox-pixel     "Text Box Appear instance 1" 0000..0004: a cream box
//                                       growing open, 0004 the resting box
//   retro/pixelUI/dialogueBox-elderMad  "ELDER ANGRY IMPACT SPEECH instance 1" 0000..0004: a
//                                       jagged box bursting in with a shake, 0004 rests
//   retro/pixelUI/dialogueBox-evil      "Wraith Textbox spawn instance 1" 0000..0011: a dark
//                                       box seeping in through a dither, 0011 rests
//   retro/pixelUI/hand_textbox          the pointing hand shown when a line has typed out
//   retro/wraithFaceForward             the pale face that hovers over the dark box
//
// Every box frame is one 230 x 124 canvas (the sheet keeps the trimmed border), so the box sits
// at the same place in every frame: with the sprite at y 45 and the frame scaled by 5.4, the
// resting panel covers the lower part of the screen and the text area (x 240..1008, y 500 on)
// falls inside it.

#include "Canvas.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using assetgen::Canvas;

constexpr int kFrameW = 230, kFrameH = 124;
// The resting panel.
constexpr int kPanelX = 8, kPanelY = 80, kPanelW = 214, kPanelH = 40;
constexpr double kCentreX = kPanelX + kPanelW / 2.0, kCentreY = kPanelY + kPanelH / 2.0;

void fillRect(cairo_t* cr, int x, int y, int w, int h, uint32_t argb) {
    if (w <= 0 || h <= 0)
        return;
    cairo_rectangle(cr, x, y, w, h);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

cairo_t* pixelContext(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}

// A rectangle with its corner pixels cut, so the box reads as rounded at pixel size.
void cutRect(cairo_t* cr, int x, int y, int w, int h, int cut, uint32_t argb) {
    if (w <= 2 * cut || h <= 2 * cut) {
        fillRect(cr, x, y, w, h, argb);
        return;
    }
    fillRect(cr, x + cut, y, w - 2 * cut, h, argb);
    fillRect(cr, x, y + cut, w, h - 2 * cut, argb);
    if (cut > 1) {
        fillRect(cr, x + 1, y + 1, w - 2, h - 2, argb);
    }
}

// ---- the friendly box ----------------------------------------------------------------

constexpr uint32_t kInk = 0xFF3F2021;    // outline, the same brown as the typed text
constexpr uint32_t kRose = 0xFFD89494;   // inner rim, the drop text's pink
constexpr uint32_t kCream = 0xFFFFF5E6;  // paper
constexpr uint32_t kCreamShade = 0xFFF2DCC8;

void friendlyPanel(cairo_t* cr, int x, int y, int w, int h) {
    cutRect(cr, x, y, w, h, 2, kInk);
    cutRect(cr, x + 1, y + 1, w - 2, h - 2, 2, kRose);
    cutRect(cr, x + 2, y + 2, w - 4, h - 4, 1, kCream);
    // A shaded bottom rim and two corner studs.
    fillRect(cr, x + 3, y + h - 4, w - 6, 1, kCreamShade);
    if (w > 20 && h > 12) {
        fillRect(cr, x + 4, y + 4, 2, 2, kRose);
        fillRect(cr, x + w - 6, y + 4, 2, 2, kRose);
    }
}

assetgen::Pixmap friendlyFrame(int index) {
    // Width and height as fractions of the resting panel; 3 overshoots a little.
    static const double kGrow[][2] = {
        {0.30, 0.10}, {0.62, 0.30}, {0.90, 0.68}, {1.03, 1.06}, {1.0, 1.0}};
    Canvas canvas(kFrameW, kFrameH);
    cairo_t* cr = pixelContext(canvas);
    const int w = int(std::lround(kPanelW * kGrow[index][0]));
    const int h = std::max(4, int(std::lround(kPanelH * kGrow[index][1])));
    friendlyPanel(cr, int(std::lround(kCentreX - w / 2.0)), int(std::lround(kCentreY - h / 2.0)), w,
                  h);
    return canvas.toPixmap();
}

// ---- the angry box -------------------------------------------------------------------

constexpr uint32_t kAngryInk = 0xFF5C1018;
constexpr uint32_t kAngryRim = 0xFFD8343C;
constexpr uint32_t kAngryPaper = 0xFFFFF0E0;
// Narrower than the calm panel and a little higher, so the teeth and the shake stay inside
// the frame.
constexpr double kAngryW = kPanelW - 10, kAngryY = kCentreY - 3;

// The outline of a box whose edges zigzag: teeth `amp` pixels deep every `step` pixels.
void jaggedPath(cairo_t* cr, double cx, double cy, double w, double h, double amp, int step) {
    const double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, l, t);
    int n = 0;
    for (double x = l + step; x < r; x += step, ++n)
        cairo_line_to(cr, x, t + (n % 2 ? 0 : -amp));
    cairo_line_to(cr, r + amp, t - amp);
    n = 0;
    for (double y = t + step; y < b; y += step, ++n)
        cairo_line_to(cr, r + (n % 2 ? 0 : amp), y);
    cairo_line_to(cr, r + amp, b + amp);
    n = 0;
    for (double x = r - step; x > l; x -= step, ++n)
        cairo_line_to(cr, x, b + (n % 2 ? 0 : amp));
    cairo_line_to(cr, l - amp, b + amp);
    n = 0;
    for (double y = b - step; y > t; y -= step, ++n)
        cairo_line_to(cr, l + (n % 2 ? 0 : -amp), y);
    cairo_line_to(cr, l - amp, t - amp);
    cairo_close_path(cr);
}

void angryPanel(cairo_t* cr, double cx, double cy, double w, double h, double amp) {
    jaggedPath(cr, cx, cy, w + 4, h + 4, amp, 7);
    Canvas::setColor(cr, kAngryInk);
    cairo_fill(cr);
    jaggedPath(cr, cx, cy, w + 1, h + 1, amp - 1, 7);
    Canvas::setColor(cr, kAngryRim);
    cairo_fill(cr);
    // The paper is a plain rectangle, so the text never sits on a tooth.
    cutRect(cr, int(std::lround(cx - w / 2 + 1)), int(std::lround(cy - h / 2 + 1)), int(w - 2),
            int(h - 2), 1, kAngryPaper);
}

// A star of rays out of the centre: the impact before the box lands.
void burst(cairo_t* cr, double cx, double cy, double radius, uint32_t argb) {
    constexpr int kRays = 14;
    cairo_new_path(cr);
    for (int i = 0; i < 2 * kRays; ++i) {
        const double a = i * M_PI / kRays;
        const double r = i % 2 ? radius * 0.45 : radius * (i % 4 ? 0.8 : 1.0);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.8, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

assetgen::Pixmap angryFrame(int index) {
    Canvas canvas(kFrameW, kFrameH);
    cairo_t* cr = pixelContext(canvas);
    switch (index) {
        case 0:
            burst(cr, kCentreX, kAngryY, 10, kAngryRim);
            burst(cr, kCentreX, kAngryY, 5, kAngryPaper);
            break;
        case 1:
            burst(cr, kCentreX, kAngryY, 22, kAngryInk);
            burst(cr, kCentreX, kAngryY, 18, kAngryRim);
            angryPanel(cr, kCentreX, kAngryY, kAngryW * 0.55, kPanelH * 0.5, 3);
            break;
        case 2:  // landed too big, shaken right
            angryPanel(cr, kCentreX + 3, kAngryY - 1, kAngryW + 6, kPanelH + 4, 6);
            break;
        case 3:  // shaken left
            angryPanel(cr, kCentreX - 2, kAngryY + 1, kAngryW, kPanelH, 5);
            break;
        default:
            angryPanel(cr, kCentreX, kAngryY, kAngryW, kPanelH, 5);
            break;
    }
    return canvas.toPixmap();
}

// ---- the eerie box -------------------------------------------------------------------

constexpr uint32_t kVoid = 0xFF120A16;
constexpr uint32_t kBruise = 0xFF4A1838;
constexpr uint32_t kBlood = 0xFF9C2848;
constexpr uint32_t kMist = 0xFF2A1A30;
constexpr uint32_t kThorn = 0xFF2E5A3A;

void eeriePanel(cairo_t* cr) {
    const int x = kPanelX, y = kPanelY, w = kPanelW, h = kPanelH;
    cutRect(cr, x, y, w, h, 1, kBlood);
    cutRect(cr, x + 1, y + 1, w - 2, h - 2, 1, kBruise);
    fillRect(cr, x + 2, y + 2, w - 4, h - 4, kVoid);
    // Faint mist streaks inside, and drips hanging from the bottom edge.
    for (int i = 0; i < 6; ++i)
        fillRect(cr, x + 10 + i * 34, y + 5 + (i * 7) % 11, 14 + (i * 5) % 9, 1, kMist);
    // A thorny briar creeping along the top edge.
    for (int i = 0; i < w - 4; ++i) {
        const int vy = y + int(std::lround(std::sin(i / 5.0) * 1.5));
        fillRect(cr, x + 2 + i, vy, 1, 1, kThorn);
        if (i % 9 == 4)
            fillRect(cr, x + 2 + i, vy + (i % 18 == 4 ? -2 : 1), 1, 2, kBlood);
    }
    static const int kDrips[][2] = {{18, 5}, {47, 3}, {83, 7}, {120, 4}, {151, 6}, {190, 3}};
    for (const auto& d : kDrips) {
        fillRect(cr, x + d[0], y + h, 2, d[1], kBlood);
        fillRect(cr, x + d[0], y + h + d[1], 1, 1, kBruise);
    }
}

// Frames 0..9 let the box seep in through a 4 x 4 ordered dither, drifting up into place;
// 10 flickers brighter and 11 is the box at rest.
assetgen::Pixmap eerieFrame(int index) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Canvas full(kFrameW, kFrameH);
    eeriePanel(pixelContext(full));
    assetgen::Pixmap box = full.toPixmap();
    if (index >= 11)
        return box;
    assetgen::Pixmap out(kFrameW, kFrameH);
    if (index == 10) {
        // One frame where the rim glows.
        for (int y = 0; y < kFrameH; ++y)
            for (int x = 0; x < kFrameW; ++x)
                out.set(x, y, box.at(x, y) == kBlood ? 0xFFE04870 : box.at(x, y));
        return out;
    }
    const int shown = (index + 1) * 16 / 10;  // dither cells lit, of 16
    const int rise = (9 - index) / 2;         // pixels below the resting place
    for (int y = 0; y + rise < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            if (kBayer[y % 4][x % 4] < shown)
                out.set(x, y + rise, box.at(x, y));
    return out;
}

// ---- stills --------------------------------------------------------------------------

// A picture from rows of characters, each a palette key; '.' is transparent.
assetgen::Pixmap fromRows(const std::vector<std::string>& rows,
                          const std::vector<std::pair<char, uint32_t>>& palette) {
    const int h = int(rows.size());
    int w = 0;
    for (const std::string& row : rows)
        w = std::max(w, int(row.size()));
    assetgen::Pixmap out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            for (const auto& [key, argb] : palette)
                if (rows[y][x] == key)
                    out.set(x, y, argb);
    return out;
}

assetgen::Pixmap hand() {
    return fromRows(
        {
            "..######............",
            ".#wwwwww###########.",
            "#wwwwwwwwwwwwwwwwww#",
            "#wwwwwwwsssssssssss#",
            "#wwwwwww###########.",
            "#wwwwwwwws#.........",
            "#wwwwwww##..........",
            "#swwwwwws#..........",
            "#swwwwww##..........",
            ".#ssssss#...........",
            "..######............",
        },
        {{'#', kInk}, {'w', 0xFFFFFFFF}, {'s', kRose}});
}

// Drawn as its left half (the last column is the middle) and mirrored.
assetgen::Pixmap wraithFace() {
    std::vector<std::string> rows = {
        "..........hhhhhhh", ".......hhhhhhhhhh", ".....hhhhhhhhhhhh", "....hhhhhhhpppppp",
        "...hhhhhhpppppppp", "...hhhhhppppppppp", "..hhhhhpppppppppp", "..hhhhppppppppppp",
        "..hhhpppppppppppp", ".hhhhpppssssppppp", ".hhhppsmmmmsppppp", ".hhhpsmmmmmmspppp",
        ".hhhpsmmmrrmspppp", ".hhhpsmmmmmmspppp", ".hhhppsmmmmsppppp", ".hhhpppsssspppppp",
        ".hhhpppppppppppps", ".hhh.ppppppppppps", ".hhh.pppppppppppp", "..hh.pppppppppppp",
        "..hh..pppppppppss", "..hh..ppppppppsmm", "..h...ppppppppsmm", "..h...pppppppppsm",
        "..h....ppppppppps", "..h.....ppppppppp", "........spppppppp", ".........sspppppp",
        "...........ssssss",
    };
    for (std::string& row : rows)
        row += std::string(row.rbegin() + 1, row.rend());
    return fromRows(rows, {{'h', 0xFF241830},
                           {'p', 0xFFD8D0E2},
                           {'s', 0xFF8A7EA6},
                           {'r', 0xFFE0304A},
                           {'m', 0xFF2A0E20}});
}

template <typename Draw>
void writeSheet(assetgen::AssetTree& tree, const std::string& base, const std::string& prefix,
                int frames, Draw draw) {
    const std::size_t slash = base.rfind('/');
    assetgen::SparrowWriter sheet(base.substr(slash + 1) + ".png");
    for (int i = 0; i < frames; ++i)
        sheet.addTrimmed(assetgen::frameName(prefix + " instance 1", i), draw(i));
    sheet.writeTo(tree, base, "pixel dialogue box");
}

}  // namespace

ASSETGEN_GENERATOR(pixel_dialogue_boxes) {
    writeSheet(tree, "assets/images/retro/pixelUI/dialogueBox-pixel", "Text Box Appear", 5,
               friendlyFrame);
    writeSheet(tree, "assets/images/retro/pixelUI/dialogueBox-elderMad",
               "ELDER ANGRY IMPACT SPEECH", 5, angryFrame);
    writeSheet(tree, "assets/images/retro/pixelUI/dialogueBox-evil", "Wraith Textbox spawn", 12,
               eerieFrame);
}

ASSETGEN_GENERATOR(pixel_dialogue_stills) {
    tree.add("assets/images/retro/pixelUI/hand_textbox.png", assetgen::PngWriter::encode(hand()),
             "pixel dialogue box");
    tree.add("assets/images/retro/wraithFaceForward.png", assetgen::PngWriter::encode(wraithFace()),
             "pixel dialogue box");
}
