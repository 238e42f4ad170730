// The academy stages' play pieces, drawn cell by cell on a tiny grid (the game blows them up six
// times without smoothing), under "pixelUI/":
//
//   NOTE_assets       4 x 5 cells of 17 x 17, one column per lane (left, down, up, right):
//                     row 0 the grey receptors, row 1 the coloured notes (also the first
//                     pressed frame), row 2 the pressed receptor, rows 3-4 the confirm flash
//   NOTE_assetsENDS   4 x 2 cells of 7 x 6: row 0 the hold pieces, row 1 the hold ends
//   HURTNOTE_assets, HURTNOTE_assetsENDS   the same grids in the dark "do not hit" look
//   ready-pixel, set-pixel, date-pixel     the countdown words
//   sick-pixel ... shit-pixel, combo-pixel, num0-pixel ... num9-pixel   the pop-ups
//
// Letters come from a 5 x 7 cell alphabet with a one-cell outline, so they match the notes.

#include "Generator.h"
#include "Pixmap.h"
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using assetgen::Pixmap;

constexpr int kCell = 17;
constexpr int kHoldW = 7, kHoldH = 6;
const std::string kDir = "assets/shared/images/pixelUI/";

struct Palette {
    uint32_t light, base, deep, ink;
};

const std::array<Palette, 4> kLanes = {{
    {0xFFF5C2FF, 0xFFC24BE8, 0xFF7A1FA6, 0xFF3C0F52},
    {0xFFC2F6FF, 0xFF2FB8F5, 0xFF1260B8, 0xFF0C2F5C},
    {0xFFD2FFC8, 0xFF2FE05A, 0xFF118A33, 0xFF0A4419},
    {0xFFFFC8CE, 0xFFF4425A, 0xFFA8132E, 0xFF520A17},
}};
const std::array<Palette, 4> kHurtLanes = {{
    {0xFF8A7A96, 0xFF4A3A56, 0xFF2A1E34, 0xFF100A14},
    {0xFF7A8A96, 0xFF3A4A56, 0xFF1E2A34, 0xFF0A1014},
    {0xFF7A967E, 0xFF3A5640, 0xFF1E3424, 0xFF0A140C},
    {0xFF967A7E, 0xFF563A40, 0xFF341E24, 0xFF140A0C},
}};
const Palette kGrey = {0xFFC8D8E0, 0xFF87A3AD, 0xFF5A7380, 0xFF27323A};

// The left-pointing arrow, on a grid of `size` cells, shrunk by `inset` cells on every side.
bool inArrow(int x, int y, int size, int inset) {
    const int c = size / 2;
    const int dy = std::abs(y - c);
    const int left = 1 + inset, right = size - 2 - inset;
    if (x < left || x > right)
        return false;
    const int head = x - left;  // the head widens one cell a column
    if (x <= c && dy <= head)
        return true;
    return x > c - 1 && dy <= 3 - inset / 2;
}

// Maps a cell of a lane's picture to the left arrow's grid: down, up and right are turns of it.
std::pair<int, int> toLeft(int lane, int x, int y, int size) {
    switch (lane) {
        case 1:
            return {size - 1 - y, x};
        case 2:
            return {y, x};
        case 3:
            return {size - 1 - x, y};
        default:
            return {x, y};
    }
}

// One arrow cell: an outlined shape with a light top rim and a dark lower half.
Pixmap arrowCell(int lane, const Palette& p, int inset, bool glow) {
    Pixmap cell(kCell, kCell);
    auto inside = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kCell || y >= kCell)
            return false;
        auto [lx, ly] = toLeft(lane, x, y, kCell);
        return inArrow(lx, ly, kCell, inset);
    };
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            if (inside(x, y)) {
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                  !inside(x, y + 1);
                uint32_t c = p.base;
                if (edge)
                    c = p.ink;
                else if (!inside(x, y - 2))
                    c = p.light;
                else if (!inside(x, y + 2))
                    c = p.deep;
                cell.set(x, y, c);
            } else if (glow && (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) ||
                                inside(x, y + 1))) {
                cell.set(x, y, 0xFFFFFFFF);
            }
        }
    }
    return cell;
}

// The confirm flash: the arrow bright, its core white, ringed by a white glow on frame 0.
Pixmap confirmCell(int lane, const Palette& p, int frame) {
    Palette bright{0xFFFFFFFF, p.light, p.base, p.deep};
    return arrowCell(lane, bright, frame == 0 ? 0 : 1, frame == 0);
}

// Half way from a colour to white: the pressed receptor's washed-out fill.
uint32_t paler(uint32_t c) {
    uint32_t out = 0xFF000000;
    for (int shift : {0, 8, 16}) {
        const uint32_t v = (c >> shift) & 0xFF;
        out |= ((v + 255) / 2) << shift;
    }
    return out;
}

Pixmap noteGrid(const std::array<Palette, 4>& lanes) {
    Pixmap sheet(kCell * 4, kCell * 5);
    for (int lane = 0; lane < 4; ++lane) {
        const Palette& p = lanes[std::size_t(lane)];
        const Palette pale{p.light, paler(p.base), p.base, p.deep};
        sheet.blit(arrowCell(lane, kGrey, 0, false), lane * kCell, 0);
        sheet.blit(arrowCell(lane, p, 0, false), lane * kCell, kCell);
        sheet.blit(arrowCell(lane, pale, 1, false), lane * kCell, 2 * kCell);
        sheet.blit(confirmCell(lane, p, 0), lane * kCell, 3 * kCell);
        sheet.blit(confirmCell(lane, p, 1), lane * kCell, 4 * kCell);
    }
    return sheet;
}

// The hold strip: a 3-cell band with dark sides; the end piece rounds off at the bottom.
Pixmap holdGrid(const std::array<Palette, 4>& lanes) {
    Pixmap sheet(kHoldW * 4, kHoldH * 2);
    for (int lane = 0; lane < 4; ++lane) {
        const Palette& p = lanes[std::size_t(lane)];
        const int ox = lane * kHoldW;
        for (int y = 0; y < kHoldH; ++y) {
            sheet.set(ox + 1, y, p.ink);
            sheet.set(ox + 2, y, p.light);
            sheet.set(ox + 3, y, p.base);
            sheet.set(ox + 4, y, p.deep);
            sheet.set(ox + 5, y, p.ink);
        }
        for (int y = 0; y < kHoldH; ++y) {
            const int yy = kHoldH + y;
            if (y < 3) {
                sheet.set(ox + 1, yy, p.ink);
                sheet.set(ox + 2, yy, p.light);
                sheet.set(ox + 3, yy, p.base);
                sheet.set(ox + 4, yy, p.deep);
                sheet.set(ox + 5, yy, p.ink);
            } else if (y == 3) {
                sheet.set(ox + 1, yy, p.ink);
                sheet.set(ox + 2, yy, p.base);
                sheet.set(ox + 3, yy, p.deep);
                sheet.set(ox + 4, yy, p.deep);
                sheet.set(ox + 5, yy, p.ink);
            } else if (y == 4) {
                sheet.set(ox + 2, yy, p.ink);
                sheet.set(ox + 3, yy, p.deep);
                sheet.set(ox + 4, yy, p.ink);
            } else {
                sheet.set(ox + 3, yy, p.ink);
            }
        }
    }
    return sheet;
}

// ---- lettering -------------------------------------------------------------------------

const std::map<char, std::array<const char*, 7>>& glyphs() {
    static const std::map<char, std::array<const char*, 7>> table = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
        {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
        {'0', {".###.", "#..##", "#.#.#", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    };
    return table;
}

// A word in the cell alphabet: `fill` letters, a lighter top row, a one-cell `ink` outline and
// a drop shadow one cell down.
Pixmap word(const std::string& text, uint32_t fill, uint32_t top, uint32_t ink) {
    const int w = int(text.size()) * 6 - 1 + 3, h = 7 + 3;
    Pixmap letters(w, h);
    int pen = 1;
    for (char ch : text) {
        auto it = glyphs().find(ch);
        if (it != glyphs().end()) {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 5; ++x)
                    if (it->second[std::size_t(y)][x] == '#')
                        letters.set(pen + x, 1 + y, y < 2 ? top : fill);
        }
        pen += 6;
    }
    Pixmap out(w, h);
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (letters.at(x, y) >> 24) != 0;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (solid(x, y))
                out.set(x, y, letters.at(x, y));
            else if (solid(x, y - 1) || solid(x - 1, y) || solid(x + 1, y) || solid(x, y + 1) ||
                     solid(x, y - 2))
                out.set(x, y, ink);
        }
    }
    return out;
}

void addPng(assetgen::AssetTree& tree, const std::string& key, const Pixmap& picture) {
    tree.add(kDir + key + ".png", assetgen::PngWriter::encode(picture), "pixel_ui");
}

}  // namespace

ASSETGEN_GENERATOR(pixel_ui) {
    addPng(tree, "NOTE_assets", noteGrid(kLanes));
    addPng(tree, "NOTE_assetsENDS", holdGrid(kLanes));
    addPng(tree, "HURTNOTE_assets", noteGrid(kHurtLanes));
    addPng(tree, "HURTNOTE_assetsENDS", holdGrid(kHurtLanes));

    constexpr uint32_t kInk = 0xFF3F2021;
    addPng(tree, "ready-pixel", word("READY?", 0xFFFFD84A, 0xFFFFF5B0, kInk));
    addPng(tree, "set-pixel", word("SET", 0xFFFFA040, 0xFFFFD8A0, kInk));
    addPng(tree, "date-pixel", word("DATE!", 0xFFFF5A7A, 0xFFFFC8D4, kInk));

    const struct {
        const char* key;
        const char* text;
        uint32_t fill, top;
    } ratings[] = {
        {"sick", "SICK!!", 0xFF4AE0FF, 0xFFC8F8FF}, {"good", "GOOD!", 0xFF6CE04A, 0xFFD0FFC0},
        {"bad", "BAD", 0xFFF0A040, 0xFFFFE0B0},     {"shit", "SHIT", 0xFFA07858, 0xFFD8B898},
        {"combo", "COMBO", 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const auto& r : ratings)
        addPng(tree, std::string(r.key) + "-pixel", word(r.text, r.fill, r.top, kInk));
    for (int digit = 0; digit < 10; ++digit)
        addPng(tree, "num" + std::to_string(digit) + "-pixel",
               word(std::to_string(digit), 0xFFFFFFFF, 0xFFFFFFFF, kInk));
}
