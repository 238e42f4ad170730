// "pogo-atlas": a character stored as a texture atlas, the way an animation tool exports one:
// bitmap pieces packed into "spritemap.png" (the tall ones stored turned clockwise), their
// places in "spritemap.json", and symbols with layered timelines in "Animation.json". The main
// timeline's labels are the animations: "idle", "singLEFT", "singDOWN", "singUP", "singRIGHT".
//
// The figure: a kid in an orange hoodie with a teal quiff and a microphone. The head is a
// nested symbol whose eyes are a symbol of their own that blinks as the timeline runs; the
// arms are symbols placed with rotating matrices, the torso flashes lighter through a colour
// transform on each sung note, and the shadow is a black piece shown at partial opacity.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using assetgen::figure::ellipse;
using assetgen::figure::fillInk;
using assetgen::figure::ink;
using assetgen::figure::roundedRect;

using Json = nlohmann::ordered_json;
using assetgen::Canvas;
using assetgen::Pixmap;

const std::string kFolder = "assets/shared/images/characters/pogo-atlas/";

constexpr uint32_t kInk = 0xFF1E1A2E;
constexpr uint32_t kSkin = 0xFFF4C7A1;
constexpr uint32_t kSkinShade = 0xFFE0A57F;
constexpr uint32_t kHoodie = 0xFFF2892B;
constexpr uint32_t kHoodieShade = 0xFFD0661A;
constexpr uint32_t kJeans = 0xFF34468C;

// ---------------------------------------------------------------- pieces

Pixmap drawShadow() {
    Canvas c(200, 36);
    cairo_t* cr = c.context();
    ellipse(cr, 100, 18, 96, 15);
    Canvas::setColor(cr, 0xFF000000);
    cairo_fill(cr);
    return c.toPixmap();
}

// A leg hanging from its hip at the top centre, the sneaker at the bottom.
Pixmap drawLeg() {
    Canvas c(50, 112);
    cairo_t* cr = c.context();
    roundedRect(cr, 8, 2, 32, 88, 12);
    fillInk(cr, kJeans, 4);
    // Sneaker: white with a red band, toe pointing forward (to the right).
    cairo_move_to(cr, 4, 86);
    cairo_curve_to(cr, 4, 78, 40, 78, 44, 92);
    cairo_curve_to(cr, 48, 100, 46, 108, 38, 108);
    cairo_line_to(cr, 8, 108);
    cairo_curve_to(cr, 2, 108, 2, 96, 4, 86);
    cairo_close_path(cr);
    fillInk(cr, 0xFFF7F7F2, 4);
    cairo_move_to(cr, 6, 100);
    cairo_line_to(cr, 44, 100);
    Canvas::setColor(cr, 0xFFE23B4A);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return c.toPixmap();
}

Pixmap drawTorso() {
    Canvas c(150, 152);
    cairo_t* cr = c.context();
    // Hoodie body: wider at the hem.
    cairo_move_to(cr, 30, 8);
    cairo_curve_to(cr, 60, 0, 90, 0, 120, 8);
    cairo_curve_to(cr, 138, 40, 146, 100, 142, 136);
    cairo_curve_to(cr, 110, 148, 40, 148, 8, 136);
    cairo_curve_to(cr, 4, 100, 12, 40, 30, 8);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 150, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.95, 0.54, 0.17);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.82, 0.40, 0.10);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    ink(cr, 5);
    // Hood collar and drawstrings.
    cairo_move_to(cr, 44, 10);
    cairo_curve_to(cr, 56, 34, 94, 34, 106, 10);
    ink(cr, 4);
    for (double x : {64.0, 86.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x + (x < 75 ? -3 : 3), 60);
        Canvas::setColor(cr, 0xFFF7F7F2);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Front pocket.
    cairo_move_to(cr, 40, 98);
    cairo_line_to(cr, 110, 98);
    cairo_line_to(cr, 118, 126);
    cairo_line_to(cr, 32, 126);
    cairo_close_path(cr);
    fillInk(cr, kHoodieShade, 3.5);
    return c.toPixmap();
}

// The head without eyes and mouth: those are placed on it by the head symbols.
Pixmap drawHead() {
    Canvas c(200, 184);
    cairo_t* cr = c.context();
    // Ears.
    for (double x : {24.0, 176.0}) {
        ellipse(cr, x, 104, 16, 20);
        fillInk(cr, kSkin, 4);
    }
    // Face.
    ellipse(cr, 100, 104, 76, 70);
    cairo_pattern_t* skin = cairo_pattern_create_radial(84, 84, 10, 100, 104, 90);
    cairo_pattern_add_color_stop_rgb(skin, 0, 0.98, 0.82, 0.68);
    cairo_pattern_add_color_stop_rgb(skin, 1, 0.88, 0.65, 0.50);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    ink(cr, 5);
    // Cheeks.
    for (double x : {52.0, 148.0}) {
        ellipse(cr, x, 134, 13, 8);
        Canvas::setColor(cr, 0x66FF6F7F);
        cairo_fill(cr);
    }
    // Quiff: a swept teal wave over the brow.
    cairo_move_to(cr, 26, 84);
    cairo_curve_to(cr, 20, 30, 70, 4, 120, 8);
    cairo_curve_to(cr, 150, 10, 176, 20, 190, 4);
    cairo_curve_to(cr, 192, 40, 180, 70, 170, 80);
    cairo_curve_to(cr, 150, 56, 110, 50, 90, 64);
    cairo_curve_to(cr, 70, 50, 44, 60, 26, 84);
    cairo_close_path(cr);
    cairo_pattern_t* hair = cairo_pattern_create_linear(0, 4, 0, 84);
    cairo_pattern_add_color_stop_rgb(hair, 0, 0.22, 0.80, 0.74);
    cairo_pattern_add_color_stop_rgb(hair, 1, 0.09, 0.54, 0.50);
    cairo_set_source(cr, hair);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hair);
    ink(cr, 5);
    cairo_move_to(cr, 70, 30);
    cairo_curve_to(cr, 96, 20, 130, 22, 160, 30);
    Canvas::setColor(cr, 0x88FFFFFF);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Brows.
    for (double x : {72.0, 128.0}) {
        cairo_move_to(cr, x - 14, 78);
        cairo_curve_to(cr, x - 6, 72, x + 6, 72, x + 14, 78);
        ink(cr, 5);
    }
    return c.toPixmap();
}

Pixmap drawEyes(bool open) {
    Canvas c(100, 44);
    cairo_t* cr = c.context();
    for (double x : {22.0, 78.0}) {
        if (open) {
            ellipse(cr, x, 22, 16, 19);
            fillInk(cr, 0xFFFFFFFF, 4);
            ellipse(cr, x + 3, 24, 8, 10);
            Canvas::setColor(cr, kInk);
            cairo_fill(cr);
            ellipse(cr, x + 6, 19, 3, 3);
            Canvas::setColor(cr, 0xFFFFFFFF);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, x - 15, 22);
            cairo_curve_to(cr, x - 6, 30, x + 6, 30, x + 15, 22);
            ink(cr, 5);
        }
    }
    return c.toPixmap();
}

Pixmap drawMouth(bool open) {
    Canvas c(52, 44);
    cairo_t* cr = c.context();
    if (open) {
        ellipse(cr, 26, 22, 20, 18);
        fillInk(cr, 0xFF7A1630, 4);
        ellipse(cr, 26, 32, 11, 6);
        Canvas::setColor(cr, 0xFFE8607A);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 8, 14);
        cairo_curve_to(cr, 16, 30, 36, 30, 44, 14);
        ink(cr, 5);
    }
    return c.toPixmap();
}

// An arm hanging from its shoulder at (22, 14): sleeve, cuff and a round fist.
Pixmap drawArm() {
    Canvas c(44, 136);
    cairo_t* cr = c.context();
    roundedRect(cr, 6, 2, 32, 100, 15);
    fillInk(cr, kHoodie, 4);
    roundedRect(cr, 8, 88, 28, 14, 5);
    fillInk(cr, kHoodieShade, 3);
    ellipse(cr, 22, 116, 16, 16);
    fillInk(cr, kSkin, 4);
    cairo_move_to(cr, 12, 112);
    cairo_line_to(cr, 30, 112);
    Canvas::setColor(cr, kSkinShade);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c.toPixmap();
}

// A microphone held at its top, its head at the bottom.
Pixmap drawMic() {
    Canvas c(36, 76);
    cairo_t* cr = c.context();
    roundedRect(cr, 11, 2, 14, 46, 6);
    cairo_pattern_t* metal = cairo_pattern_create_linear(11, 0, 25, 0);
    cairo_pattern_add_color_stop_rgb(metal, 0, 0.45, 0.48, 0.54);
    cairo_pattern_add_color_stop_rgb(metal, 0.5, 0.85, 0.87, 0.90);
    cairo_pattern_add_color_stop_rgb(metal, 1, 0.40, 0.42, 0.48);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    ink(cr, 3);
    ellipse(cr, 18, 58, 15, 15);
    fillInk(cr, 0xFF2E2E3E, 3.5);
    for (double d : {-6.0, 0.0, 6.0}) {
        cairo_move_to(cr, 18 + d, 46);
        cairo_line_to(cr, 18 + d, 70);
        Canvas::setColor(cr, 0x66FFFFFF);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    return c.toPixmap();
}

// ---------------------------------------------------------------- sprite map

struct Piece {
    std::string name;
    Pixmap image;  // as shown
    bool storeRotated;
};

// The pixels stored turned a quarter clockwise: stored (u, v) shows at (v, height - 1 - u).
Pixmap turnedClockwise(const Pixmap& p) {
    Pixmap out(p.height, p.width);
    for (int v = 0; v < out.height; ++v)
        for (int u = 0; u < out.width; ++u)
            out.set(u, v, p.at(v, p.height - 1 - u));
    return out;
}

struct PackedMap {
    Pixmap image;
    Json sprites = Json::array();
};

// Shelves of pieces, tallest first, two pixels apart.
PackedMap pack(const std::vector<Piece>& pieces, int width) {
    struct Stored {
        const Piece* piece;
        Pixmap pixels;
        int x = 0, y = 0;
    };
    std::vector<Stored> stored;
    for (const auto& p : pieces)
        stored.push_back({&p, p.storeRotated ? turnedClockwise(p.image) : p.image});
    std::vector<Stored*> order;
    for (auto& s : stored)
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const Stored* a, const Stored* b) {
        return a->pixels.height > b->pixels.height;
    });
    const int gap = 2;
    int x = gap, y = gap, shelf = 0;
    for (Stored* s : order) {
        if (x + s->pixels.width + gap > width) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        s->x = x;
        s->y = y;
        x += s->pixels.width + gap;
        shelf = std::max(shelf, s->pixels.height);
    }
    PackedMap map;
    map.image = Pixmap(width, y + shelf + gap);
    for (const auto& s : stored) {
        map.image.blit(s.pixels, s.x, s.y);
        map.sprites.push_back({{"SPRITE",
                                {{"name", s.piece->name},
                                 {"x", s.x},
                                 {"y", s.y},
                                 {"w", s.pixels.width},
                                 {"h", s.pixels.height},
                                 {"rotated", s.piece->storeRotated}}}});
    }
    return map;
}

// ---------------------------------------------------------------- timelines

// An affine transform; `then` applies this first and the other after.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine rotate(double degrees) {
        const double r = degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turned by `degrees` about (px, py).
    static Affine about(double px, double py, double degrees) {
        return translate(-px, -py).then(rotate(degrees)).then(translate(px, py));
    }
    Affine then(const Affine& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
};

double tidy(double v) {
    const double r = std::round(v * 10000) / 10000;
    return r == 0 ? 0.0 : r;  // no "-0" in the file
}

Json matrix3D(const Affine& m) {
    return {{"m00", tidy(m.a)},  {"m01", tidy(m.b)},  {"m02", 0}, {"m03", 0},
            {"m10", tidy(m.c)},  {"m11", tidy(m.d)},  {"m12", 0}, {"m13", 0},
            {"m20", 0},          {"m21", 0},          {"m22", 1}, {"m23", 0},
            {"m30", tidy(m.tx)}, {"m31", tidy(m.ty)}, {"m32", 0}, {"m33", 1}};
}

// A JSON array of the items given (braces alone would be ambiguous for one item).
template <class... Items>
Json list(Items&&... items) {
    Json a = Json::array();
    (a.push_back(std::forward<Items>(items)), ...);
    return a;
}

Json pieceAt(const std::string& name, double x, double y) {
    return {{"ATLAS_SPRITE_instance", {{"name", name}, {"Position", {{"x", x}, {"y", y}}}}}};
}

Json place(const std::string& symbol, const Affine& m, const std::string& type = "graphic",
           int firstFrame = 0, const std::string& loop = "loop", Json color = nullptr) {
    Json instance = {{"SYMBOL_name", symbol},  {"Instance_Name", ""},
                     {"symbolType", type},     {"firstFrame", firstFrame},
                     {"loop", loop},           {"transformationPoint", {{"x", 0}, {"y", 0}}},
                     {"Matrix3D", matrix3D(m)}};
    if (!color.is_null())
        instance["color"] = std::move(color);
    return {{"SYMBOL_Instance", instance}};
}

Json keyFrame(int index, int duration, Json elements, const std::string& label = "") {
    Json frame = {{"index", index}, {"duration", duration}};
    if (!label.empty())
        frame["name"] = label;
    frame["elements"] = std::move(elements);
    return frame;
}

// Layers are listed top first, as the tool writes them.
Json symbolRecord(const std::string& name, Json layers) {
    return {{"SYMBOL_name", name}, {"TIMELINE", {{"LAYERS", std::move(layers)}}}};
}

Json layerRecord(const std::string& name, Json frames) {
    return {{"Layer_name", name}, {"Frames", std::move(frames)}};
}

struct Label {
    std::string name;
    int frames;
};

const std::vector<Label> kLabels = {
    {"idle", 14}, {"singLEFT", 8}, {"singDOWN", 8}, {"singUP", 8}, {"singRIGHT", 8}};

// Where the body parts are on one frame.
struct Pose {
    double bob = 0;        // upper body down (+) or up (-)
    double shiftX = 0;     // upper body sideways
    double lean = 0;       // upper body turn about the hips, degrees
    double headTilt = 0;   // head turn about the neck
    double headDrop = 0;   // head down (+) relative to the body
    double backArm = 8;    // arm angles, degrees from hanging straight down
    double frontArm = 18;  //   (positive turns the hand towards the left)
    double legSpread = 0;  // each leg turned outwards
    double flash = 0;      // 1 = the torso at its lightest
    bool singing = false;
};

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

Pose poseOf(const std::string& label, int f, int count) {
    Pose p;
    if (label == "idle") {
        const double phase = 0.5 - 0.5 * std::cos(2 * M_PI * f / count);
        p.bob = 7 * phase;
        p.headDrop = 2 * phase;
        p.backArm = 8 - 4 * phase;
        p.frontArm = 18 + 6 * phase;
        p.headTilt = 2 * std::sin(2 * M_PI * f / count);
        return p;
    }
    // A sung note: the pose hits on the first frames, then eases back part of the way.
    const double t = f < 2 ? 1 : mix(1, 0.55, std::pow((f - 1) / double(count - 2), 0.8));
    p.singing = true;
    p.flash = f < 4 ? 1 - f / 4.0 : 0;
    p.frontArm = mix(18, -132, t);  // the microphone raised high to the right
    if (label == "singLEFT") {
        p.shiftX = -18 * t;
        p.lean = -9 * t;
        p.headTilt = -12 * t;
        p.backArm = mix(8, 88, t);
    } else if (label == "singRIGHT") {
        p.shiftX = 18 * t;
        p.lean = 9 * t;
        p.headTilt = 12 * t;
        p.backArm = mix(8, -34, t);
        p.frontArm = mix(18, -150, t);
    } else if (label == "singUP") {
        p.bob = -14 * t;
        p.headDrop = -6 * t;
        p.headTilt = -4 * t;
        p.backArm = mix(8, 158, t);
        p.frontArm = mix(18, -168, t);
    } else {  // singDOWN
        p.bob = 16 * t;
        p.headDrop = 8 * t;
        p.legSpread = 12 * t;
        p.backArm = mix(8, 28, t);
    }
    return p;
}

// Rest places, in the main timeline's space (the figure stands on y = 436).
constexpr double kOx = 64, kOy = 28;
constexpr double kHipX = kOx + 180, kHipY = kOy + 318;
constexpr double kTorsoX = kOx + 105, kTorsoY = kOy + 184;
constexpr double kHeadX = kOx + 80, kHeadY = kOy + 14;
constexpr double kNeckX = 100, kNeckY = 172;        // in the head's space
constexpr double kShoulderX = 22, kShoulderY = 14;  // in the arm's space
constexpr double kBackShoulderX = kOx + 120, kBackShoulderY = kOy + 200;
constexpr double kFrontShoulderX = kOx + 240, kFrontShoulderY = kOy + 200;
constexpr double kLegTop = kOy + 296;

Json torsoColor(double flash) {
    if (flash <= 0)
        return nullptr;
    return {{"mode", "Advanced"},
            {"RedMultiplier", tidy(1 - 0.1 * flash)},
            {"greenMultiplier", tidy(1 - 0.1 * flash)},
            {"blueMultiplier", tidy(1 - 0.1 * flash)},
            {"alphaMultiplier", 1},
            {"redOffset", tidy(60 * flash)},
            {"greenOffset", tidy(50 * flash)},
            {"blueOffset", tidy(40 * flash)},
            {"AlphaOffset", 0}};
}

Json buildAnimation() {
    // Nested symbols first.
    Json symbols = Json::array();
    auto onePiece = [&](const std::string& symbol, const std::string& layer,
                        const std::string& piece) {
        symbols.push_back(symbolRecord(
            symbol, list(layerRecord(layer, list(keyFrame(0, 1, list(pieceAt(piece, 0, 0))))))));
    };
    onePiece("pogo shadow", "shadow", "shadow");
    onePiece("pogo leg", "leg", "leg");
    onePiece("pogo torso", "torso", "torso");
    // Eyes: open for ten frames, shut for two, over and over.
    symbols.push_back(symbolRecord(
        "pogo eyes",
        list(layerRecord("eyes", list(keyFrame(0, 10, list(pieceAt("eyes_open", 0, 0))),
                                      keyFrame(10, 2, list(pieceAt("eyes_closed", 0, 0))))))));
    for (bool sing : {false, true}) {
        symbols.push_back(symbolRecord(
            sing ? "pogo head sing" : "pogo head",
            list(layerRecord(
                     "eyes",
                     list(keyFrame(0, 24, list(place("pogo eyes", Affine::translate(50, 82)))))),
                 layerRecord("mouth",
                             list(keyFrame(0, 24,
                                           list(pieceAt(sing ? "mouth_open" : "mouth_closed", 74,
                                                        sing ? 120 : 124))))),
                 layerRecord("face", list(keyFrame(0, 24, list(pieceAt("head", 0, 0))))))));
    }
    onePiece("pogo arm", "arm", "arm");
    // The fist closes over the microphone's handle: the arm is the upper layer.
    symbols.push_back(symbolRecord(
        "pogo mic arm",
        list(layerRecord(
                 "arm", list(keyFrame(
                            0, 1, list(place("pogo arm", Affine(), "graphic", 0, "singleframe"))))),
             layerRecord("mic", list(keyFrame(0, 1, list(pieceAt("mic", 4, 110))))))));

    // The main timeline: one key frame per frame for the moving parts.
    Json labels = Json::array(), frontArm = Json::array(), head = Json::array(),
         torso = Json::array(), backArm = Json::array(), legs = Json::array();
    int start = 0;
    for (const Label& label : kLabels) {
        labels.push_back(keyFrame(start, label.frames, Json::array(), label.name));
        const Pose legPose = poseOf(label.name, 0, label.frames);
        legs.push_back(keyFrame(start, label.frames,
                                list(place("pogo leg",
                                           Affine::about(25, 6, legPose.legSpread)
                                               .then(Affine::translate(kHipX - 58, kLegTop)),
                                           "graphic", 0, "singleframe"),
                                     place("pogo leg",
                                           Affine::scale(-1, 1)
                                               .then(Affine::about(-25, 6, -legPose.legSpread))
                                               .then(Affine::translate(kHipX + 58, kLegTop)),
                                           "graphic", 0, "singleframe"))));
        for (int f = 0; f < label.frames; ++f) {
            const Pose p = poseOf(label.name, f, label.frames);
            const int at = start + f;
            const Affine body =
                Affine::about(kHipX, kHipY, p.lean).then(Affine::translate(p.shiftX, p.bob));
            const Affine torsoM = Affine::translate(kTorsoX, kTorsoY).then(body);
            const Affine headM = Affine::about(kNeckX, kNeckY, p.headTilt)
                                     .then(Affine::translate(kHeadX, kHeadY + p.headDrop))
                                     .then(body);
            auto armAt = [&](double sx, double sy, double angle) {
                return Affine::about(kShoulderX, kShoulderY, angle)
                    .then(Affine::translate(sx - kShoulderX, sy - kShoulderY))
                    .then(body);
            };
            torso.push_back(keyFrame(
                at, 1,
                list(place("pogo torso", torsoM, "graphic", 0, "loop", torsoColor(p.flash)))));
            // The head's own timeline runs on from the label's start, so the eyes blink.
            head.push_back(keyFrame(at, 1,
                                    list(place(p.singing ? "pogo head sing" : "pogo head", headM,
                                               "graphic", f + (p.singing ? 3 : 0)))));
            backArm.push_back(
                keyFrame(at, 1,
                         list(place("pogo arm", armAt(kBackShoulderX, kBackShoulderY, p.backArm),
                                    "graphic", 0, "singleframe"))));
            frontArm.push_back(keyFrame(
                at, 1,
                list(place("pogo mic arm", armAt(kFrontShoulderX, kFrontShoulderY, p.frontArm),
                           "graphic", 0, "singleframe"))));
        }
        start += label.frames;
    }
    const Json shadowColor = {{"mode", "Alpha"}, {"alphaMultiplier", 0.3}};
    Json shadow = list(keyFrame(0, start,
                                list(place("pogo shadow", Affine::translate(kHipX - 100, kOy + 392),
                                           "graphic", 0, "loop", shadowColor))));

    Json main = symbolRecord("pogo-atlas",
                             list(layerRecord("labels", labels), layerRecord("front arm", frontArm),
                                  layerRecord("head", head), layerRecord("torso", torso),
                                  layerRecord("back arm", backArm), layerRecord("legs", legs),
                                  layerRecord("shadow", shadow)));
    return {{"ANIMATION", main},
            {"SYMBOL_DICTIONARY", {{"Symbols", symbols}}},
            {"metadata", {{"framerate", 24}}}};
}

}  // namespace

ASSETGEN_GENERATOR(pogo_atlas) {
    const std::vector<Piece> pieces = {
        {"head", drawHead(), false},
        {"torso", drawTorso(), false},
        {"arm", drawArm(), true},
        {"leg", drawLeg(), true},
        {"shadow", drawShadow(), false},
        {"eyes_open", drawEyes(true), false},
        {"eyes_closed", drawEyes(false), false},
        {"mouth_open", drawMouth(true), false},
        {"mouth_closed", drawMouth(false), false},
        {"mic", drawMic(), true},
    };
    const PackedMap map = pack(pieces, 512);
    const Json spritemap = {{"ATLAS", {{"SPRITES", map.sprites}}},
                            {"meta",
                             {{"app", "assetgen"},
                              {"image", "spritemap.png"},
                              {"format", "RGBA8888"},
                              {"size", {{"w", map.image.width}, {"h", map.image.height}}}}}};
    // The byte-order mark opens the sprite map's text, as exported files have it.
    tree.addText(kFolder + "spritemap.json", "\xEF\xBB\xBF" + spritemap.dump(1, '\t'),
                 "pogo_atlas");
    tree.add(kFolder + "spritemap.png", assetgen::PngWriter::encode(map.image), "pogo_atlas");
    tree.addText(kFolder + "Animation.json", buildAnimation().dump(), "pogo_atlas");
}
