// The sheets of the songs' scripted intros, drawn with the cast's figure kit:
//
//   cutscenes/grumble          the fort's speaker taunting: "TROOPER TALK 1 P1", "... P2"
//   cutscenes/rifles           "TROOPER TALK 2": the speaker rapping a few bars
//   cutscenes/strain, strain2  "TROOPER TALK 3": the speaker's outburst, then the look round
//   characters/partnerTroopers "Partner Dancing at Gunpoint": the partner dancing, arms up
//   cutscenes/strainPartner    "PARTNER STARTS TO TURN PART 1" / "PART 2": she turns on them
//   characters/HERO            "Hero idle dance": the hero's stand-in while the scene plays
//   retro/elderCrazy           "Elder Pre Explosion": the academy's elder shaking apart, in
//                              pixel cells (one in six) that the intro blows up six times

#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace assetgen;
using namespace assetgen::figure;

const std::string kImages = "assets/shared/images/";
constexpr const char* kOrigin = "intro_cutscenes";

// Talking: the mouth opening and closing, the head nodding, one arm pointing on `accent`.
std::vector<Pose> talkPoses(int n, double armUp, bool angry) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = double(i) / n;
        p.mouth = i % 3 == 0 ? Mouth::Flat : (angry ? Mouth::Wide : Mouth::Open);
        p.eyes = angry ? Eyes::Cross : Eyes::Open;
        p.headTilt = 0.06 * std::sin(t * 4 * M_PI);
        p.bob = 4 * std::sin(t * 4 * M_PI);
        p.armR = armUp + 0.2 * std::sin(t * 2 * M_PI);
        p.elbowR = 0.4;
        p.lookX = 1;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> gunpointPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = double(i) / n;
        p.armL = p.armR = 2.6;
        p.elbowL = p.elbowR = -0.3;
        p.lean = 0.06 * std::sin(t * 2 * M_PI);
        p.bob = 6 * std::abs(std::sin(t * 2 * M_PI));
        p.eyes = Eyes::Sad;
        p.mouth = Mouth::Frown;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> turnPoses(int n, bool second) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = n > 1 ? double(i) / (n - 1) : 1;
        if (!second) {
            p.armL = p.armR = 2.6 * (1 - t) + 0.6 * t;
            p.lookX = -t;
            p.eyes = Eyes::Open;
            p.mouth = Mouth::Flat;
        } else {
            p.armR = 1.6 + 0.4 * t;
            p.elbowR = 0;
            p.lean = -0.1 * t;
            p.eyes = Eyes::Cross;
            p.mouth = Mouth::Grin;
            p.lookX = -1;
        }
        out.push_back(p);
    }
    return out;
}

// The elder shaking harder and glowing whiter each frame.
std::vector<Pose> crazyPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = double(i) / n;
        p.lean = (i % 2 ? 1 : -1) * 0.05 * (0.3 + t);
        p.armL = p.armR = 1.2 + 1.4 * t;
        p.eyes = Eyes::Wide;
        p.mouth = Mouth::Wide;
        p.glow = t;
        out.push_back(p);
    }
    return out;
}

Pixmap shrink(const Pixmap& full, int block) {
    Pixmap out(full.width / block, full.height / block);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const uint32_t c = full.at(x * block + block / 2, y * block + block / 2);
            out.set(x, y, (c >> 24) < 128 ? 0 : (c | 0xFF000000));
        }
    return out;
}

void writeSheet(AssetTree& tree, const std::string& key,
                const std::vector<std::pair<std::string, std::vector<Pose>>>& anims,
                const Look& look) {
    const std::string file = key.substr(key.rfind('/') + 1) + ".png";
    SparrowWriter sheet(file);
    for (const auto& [prefix, poses] : anims)
        addAnimation(sheet, prefix, look, poses);
    sheet.writeTo(tree, kImages + key, kOrigin);
}

}  // namespace

ASSETGEN_GENERATOR(intro_cutscenes) {
    const Look speaker = cast::rivalLook();
    writeSheet(tree, "cutscenes/grumble",
               {{"TROOPER TALK 1 P10", talkPoses(16, 0.6, false)},
                {"TROOPER TALK 1 P20", talkPoses(16, 2.2, true)}},
               speaker);
    writeSheet(tree, "cutscenes/rifles", {{"TROOPER TALK 20", talkPoses(20, 1.4, false)}}, speaker);
    writeSheet(tree, "cutscenes/strain", {{"TROOPER TALK 30", talkPoses(16, 2.4, true)}}, speaker);
    writeSheet(tree, "cutscenes/strain2", {{"TROOPER TALK 30", talkPoses(16, 0.8, false)}},
               speaker);
    const Look partner = cast::partnerLook();
    writeSheet(tree, "characters/partnerTroopers",
               {{"Partner Dancing at Gunpoint0", gunpointPoses(12)}}, partner);
    writeSheet(tree, "cutscenes/strainPartner",
               {{"PARTNER STARTS TO TURN PART 10", turnPoses(12, false)},
                {"PARTNER STARTS TO TURN PART 20", turnPoses(12, true)}},
               partner);
    writeSheet(tree, "characters/HERO", {{"Hero idle dance0", idlePoses(14)}}, cast::heroLook());

    SparrowWriter crazy("elderCrazy.png");
    const Look elder = cast::bellkeeperLook();
    const auto poses = crazyPoses(24);
    for (std::size_t i = 0; i < poses.size(); ++i)
        crazy.addTrimmed(frameName("Elder Pre Explosion", int(i)),
                         shrink(renderFrame(elder, poses[i]), 6));
    crazy.writeTo(tree, kImages + "retro/elderCrazy", kOrigin);
}
