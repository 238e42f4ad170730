// The credits' pictures: a face icon "credits/<key>" for each person of the credits (150 x 150,
// each with a look of their own), and "this dusktide was a disaster", the full-screen picture
// behind one row: the bellkeeper at dusk in the corridor, aghast over the cracked school bell.

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "StagePaint.h"

#include <string>
#include <vector>

namespace {

using namespace assetgen;
using namespace assetgen::figure;

// Rows in people() fill this by position, so the field order here must match theirs. The three
// colours share one type, and swapping two of them would still compile.
struct Person {
    // Becomes the file name, so "ottilie" gives credits/ottilie.png. Two rows with the same key
    // would ask for the same path.
    const char* key;
    uint32_t skin, hair, top;
    Hair hairStyle;
    Hat hat;
    bool glasses;
};

// The credits' people, as the table lists them.
const std::vector<Person>& people() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid while the generator loops over it.
    static const std::vector<Person> list = {
        {"ottilie", 0xFFF6D2B8, 0xFF2E1E3A, 0xFFB34FD6, Hair::Bob, Hat::Bow, false},
        {"ruben", 0xFFD9A27E, 0xFF6B4423, 0xFF2F8F6B, Hair::Slick, Hat::None, true},
        {"noor", 0xFFB9805C, 0xFF151018, 0xFFE0703A, Hair::Bun, Hat::None, false},
        {"kasimir", 0xFFF2CCA8, 0xFFE0C060, 0xFF3A64C8, Hair::Spiky, Hat::None, true},
        {"ines", 0xFFE8B894, 0xFF8A2E22, 0xFFE04A78, Hair::Bob, Hat::None, false},
        {"tavi", 0xFFC88E68, 0xFF3A2418, 0xFF7A5AC8, Hair::Buzz, Hat::Cap, false},
        {"mila", 0xFFF8DCC4, 0xFFC87838, 0xFF38A8B8, Hair::Bun, Hat::Bow, true},
        {"jonah", 0xFF8E5A3C, 0xFF0E0A08, 0xFFF0B030, Hair::Buzz, Hat::None, false},
        {"femi", 0xFF7A4A30, 0xFF1A1210, 0xFF48B848, Hair::Spiky, Hat::Cap, false},
        {"mira", 0xFF9A6444, 0xFF201418, 0xFF8846C0, Hair::Bun, Hat::None, true},
        {"tobi", 0xFFF4D0B0, 0xFFB8A070, 0xFF3E8ED8, Hair::Slick, Hat::None, false},
        {"sade", 0xFF6E4028, 0xFF100C0A, 0xFFE86848, Hair::Bob, Hat::None, false},
        {"lukas", 0xFFF0C8A4, 0xFF5A3A22, 0xFF58606C, Hair::Spiky, Hat::None, true},
        {"yara", 0xFFDCA884, 0xFF2A1A14, 0xFF30B0A0, Hair::Bob, Hat::Bow, false},
        {"pim", 0xFFF6D4B6, 0xFFE8D8A0, 0xFFD84040, Hair::Spiky, Hat::Cap, false},
        {"wren", 0xFFE4B08C, 0xFF6A2A4A, 0xFF6A8A30, Hair::Bun, Hat::None, true},
        {"dario", 0xFFC48A60, 0xFF2C1C12, 0xFF4050A8, Hair::Slick, Hat::None, false},
        {"cass", 0xFFF2C6A2, 0xFF9A5A2A, 0xFFC860B0, Hair::Bob, Hat::None, false},
    };
    return list;
}

// A row gives a single clothing colour, and the shade and accent are mixed from it. Look fields
// not set here keep their defaults.
Look lookOf(const Person& p) {
    Look l;
    l.skin = p.skin;
    l.hair = p.hair;
    l.top = p.top;
    l.topShade = paint::mix(p.top, 0xFF000000, 0.3);
    l.hairStyle = p.hairStyle;
    l.hat = p.hat;
    l.glasses = p.glasses;
    l.accent = paint::mix(p.top, 0xFFFFFFFF, 0.4);
    return l;
}

Pixmap disaster() {
    Canvas canvas(1280, 720);
    cairo_t* cr = canvas.context();
    // Dusk through the corridor's windows: orange low down, violet above.
    paint::verticalGradient(
        cr, 0, 0, 1280, 720,
        {{0, 0xFF2A1840}, {0.45, 0xFF8A3A5A}, {0.75, 0xFFF08A3A}, {1, 0xFF3A2030}});
    // Left edges fall at 60, 370, 680 and 990, so the last window ends at 1230, inside the 1280
    // width.
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 310;
        // The pane is about one third opaque (0x55), which lets the dusk gradient show through it.
        paint::rect(cr, x, 90, 240, 300, 0x55FFD8A0);
        // The bars are 8 thick and centred: 116 + 4 is half of 240, and 236 + 4 is the middle of
        // 90 to 390.
        paint::rect(cr, x + 116, 90, 8, 300, 0xFF2A1A2A);
        paint::rect(cr, x, 236, 240, 8, 0xFF2A1A2A);
    }
    paint::rect(cr, 0, 0, 1280, 70, 0xFF1E1428);
    // This band must come before the lockers. They are 74 wide at a spacing of 80, so 6 pixels of
    // it stay visible between neighbours.
    paint::rect(cr, 0, 420, 1280, 300, 0xFF3A2A3E);
    for (int i = 0; i < 16; ++i)
        paint::rect(cr, i * 80, 420, 74, 170, paint::mix(0xFF5A4A78, 0xFF000000, (i % 2) * 0.15));
    // Covers the band from 590 down, where the lockers end.
    paint::rect(cr, 0, 590, 1280, 130, 0xFF2A1E2A);
    paint::glow(cr, 900, 380, 420, 0x66FFB060);

    // The cracked bell on the floor, its clapper rolled away.
    const double bx = 860, by = 560;
    cairo_move_to(cr, bx - 90, by + 40);
    cairo_curve_to(cr, bx - 80, by - 60, bx - 40, by - 110, bx, by - 110);
    cairo_curve_to(cr, bx + 40, by - 110, bx + 80, by - 60, bx + 90, by + 40);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFE0A830);
    // Keeps the path, because ink needs the same outline to stroke; a plain fill would clear it.
    cairo_fill_preserve(cr);
    ink(cr, 6);
    // The crack is an open zigzag from y 460 to 596, inside the bell's 450 to 600.
    cairo_move_to(cr, bx - 10, by - 100);
    cairo_line_to(cr, bx + 12, by - 50);
    cairo_line_to(cr, bx - 6, by - 10);
    cairo_line_to(cr, bx + 14, by + 36);
    ink(cr, 5);
    ellipse(cr, bx + 190, by + 30, 22, 22);
    fillInk(cr, 0xFF8A6A40, 4);

    // The bellkeeper, hands up, eyes wide.
    Pose pose;
    pose.armL = 2.5;
    pose.armR = 2.6;
    pose.elbowL = 0.6;
    pose.elbowR = 0.5;
    pose.eyes = Eyes::Wide;
    pose.mouth = Mouth::Wide;
    pose.headTilt = -0.08;
    Look keeper = cast::bellkeeperLook();
    // Changes just this local copy of the look, leaving the raised hands empty.
    keeper.held = Held::None;
    // Drawn last to stand in front of the scenery, with the feet at 680, on the floor that starts
    // at 590.
    drawFigure(cr, keeper, pose, 470, 680);
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(credits_art) {
    for (const Person& p : people())
        tree.add(std::string("assets/images/credits/") + p.key + ".png",
                 PngWriter::encode(renderIconFace(lookOf(p), false)), "credits_art");
    tree.add("assets/images/this dusktide was a disaster.png", PngWriter::encode(disaster()),
             "credits_art");
}
