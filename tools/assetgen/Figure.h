#pragma once
// The cast's drawing kit: one cartoon figure (legs, torso, two arms, a round head with hair,
// eyes and mouth, ink outlines) that every character sheet and health icon draws with its own
// look and a pose per frame, so the cast shares proportions, line weight and shading.
//
//   figure::Look look = figure::Look::base();
//   look.top = 0xFF3D7BE0;
//   figure::Pose pose;                     // standing, arms down
//   pose.armR = -2.2;                      // right arm raised
//   Pixmap frame = figure::renderFrame(look, pose);
//
// Frames are kFrameWidth x kFrameHeight with the feet at the same place in each, so the
// animations of a sheet line up without offsets.

#include "Pixmap.h"
#include "SparrowWriter.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::figure {

constexpr int kFrameWidth = 540;
constexpr int kFrameHeight = 540;

enum class Hair { Spiky, Bob, Slick, Buzz, Bun };
enum class Eyes { Open, Closed, Happy, Sad, Cross, Wide };
enum class Mouth { Smile, Grin, Open, Wide, Frown, Flat };
enum class Hat { None, Cap, Bow };
enum class Held { None, Microphone, Popper };

struct Look {
    uint32_t skin = 0xFFF4C7A1;
    uint32_t hair = 0xFF3B2A20;
    uint32_t top = 0xFF3D7BE0;
    uint32_t topShade = 0xFF2A58A8;
    uint32_t bottom = 0xFF2B2F45;
    uint32_t shoes = 0xFFF2F2EA;
    uint32_t accent = 0xFFE23B4A;
    uint32_t eyeColor = 0xFF1E1A2E;
    Hair hairStyle = Hair::Spiky;
    Hat hat = Hat::None;
    Held held = Held::None;
    bool glasses = false;
    bool skirt = false;
    double size = 1.0;  // overall scale
    double bulk = 1.0;  // torso width factor
    int facing = 1;     // +1 looks to the right, -1 to the left
};

struct Pose {
    double lift = 0;     // whole body up (pixels)
    double bob = 0;      // upper body down (pixels), legs bend
    double lean = 0;     // radians, whole figure about the feet (positive leans right)
    double stretch = 1;  // vertical scale of the upper body
    double armL = 0.25;  // arm angles, radians from hanging down; positive swings outward
    double armR = 0.25;
    double elbowL = 0.2;  // bend of the forearm
    double elbowR = 0.2;
    double headTilt = 0;  // radians
    double lookX = 0;     // pupils, -1..1
    double lookY = 0;
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double tint = 0;     // 0..1 purple-blue wash (a missed note)
    double glow = 0;     // 0..1 white glow
    double fade = 1;     // overall opacity
    bool kneel = false;  // legs folded (game over)
    double burst = 0;    // >0: popper confetti burst size
};

// Ink outline helpers shared with other drawings.
void ink(cairo_t* cr, double width);
void fillInk(cairo_t* cr, uint32_t color, double width);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Draws the figure with its feet at (footX, footY).
void drawFigure(cairo_t* cr, const Look& look, const Pose& pose, double footX, double footY);
// The head alone, centred at the origin, radius about 72.
void drawHead(cairo_t* cr, const Look& look, const Pose& pose);

Pixmap renderFrame(const Look& look, const Pose& pose);
// A 150 x 150 portrait: the head, with a worried face when losing.
Pixmap renderIconFace(const Look& look, bool losing);
// Both faces side by side (300 x 150): the health-icon image.
Pixmap renderIcon(const Look& look);

// ---- pose sets used by the cast; n frames each.
std::vector<Pose> idlePoses(int n);
// side -1: the left dance, +1: the right dance.
std::vector<Pose> dancePoses(int side, int n);
// dir: "LEFT", "DOWN", "UP", "RIGHT".
std::vector<Pose> singPoses(const std::string& dir, int n);
std::vector<Pose> missPoses(const std::string& dir, int n);
std::vector<Pose> heyPoses(int n);
std::vector<Pose> cheerPoses(int n);
std::vector<Pose> firstDeathPoses(int n);
std::vector<Pose> deathLoopPoses(int n);
std::vector<Pose> deathConfirmPoses(int n);

// Renders each pose and adds it to the sheet as prefix0000, prefix0001, ...
void addAnimation(SparrowWriter& sheet, const std::string& prefix, const Look& look,
                  const std::vector<Pose>& poses);

}  // namespace assetgen::figure
