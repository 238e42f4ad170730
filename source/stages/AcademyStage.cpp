/*
 * Layers the pixel art of the school scene from back to front and passes the song's calls on to
 * the cheering girls. The order of the add calls is the drawing order, while the sky, school,
 * street and front trees get their size only later in build, from one width measured on the sky.
 * The girls are built in full quality only, so beat and bgFreaksExpression check for them first.
 */
#include "stages/AcademyStage.h"

#include "BackgroundGirls.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "Paths.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <cmath>
#include <string>
#include <vector>

using stage_pieces::pixelated;
using stage_pieces::sizeTo;
using stage_pieces::still;

void AcademyStage::build() {
    stage_pieces::usePixelGameOver();
    const bool full = !ClientPrefs::lowQuality;
    auto sky = still("retro/retroSky", 0, 0, 0.1);
    pixelated(*sky);
    play.scene.add(sky);
    // Read before the sky itself is enlarged: a sky 300 wide gives 1800, so the back trees become
    // 1440 wide and the front trees 2520.
    const double wide = std::floor(sky->width * 6);

    auto school = std::make_shared<BGSprite>("retro/retroAcademy", -200, 0, 0.6, 0.9);
    pixelated(*school);
    play.scene.add(school);
    auto street = still("retro/retroStreet", -200, 0, 0.95);
    pixelated(*street);
    play.scene.add(street);
    if (full) {
        auto treesBack = still("retro/retroTreesBack", -30, 130, 0.9);
        sizeTo(*treesBack, std::floor(wide * 0.8));
        pixelated(*treesBack);
        play.scene.add(treesBack);
    }
    auto trees = std::make_shared<flixel::FlxSprite>(-580, -800);
    // Without the atlas the trees are still added and sized, only without frames or animation.
    if (auto frames = Paths::packerFrames("retro/retroTrees")) {
        trees->setFrames(frames);
        trees->animation.add("treeLoop", CoolUtil::numberArray(19), 12);
        trees->animation.play("treeLoop");
    }
    trees->scrollFactor.set(0.85, 0.85);
    pixelated(*trees);
    play.scene.add(trees);
    if (full) {
        auto petals = std::make_shared<BGSprite>("retro/petals", -200, -40, 0.85, 0.85,
                                                 std::vector<std::string>{"PETALS ALL"}, true);
        sizeTo(*petals, wide);
        pixelated(*petals);
        play.scene.add(petals);
    }
    for (const auto& flat : {sky, school, street})
        sizeTo(*flat, wide);
    sizeTo(*trees, std::floor(wide * 1.4));
    if (full) {
        bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
        bgGirls->scrollFactor.set(0.9, 0.9);
        sizeTo(*bgGirls, bgGirls->width * PlaySession::daPixelZoom);
        play.scene.add(bgGirls);
    }
}

void AcademyStage::beat() {
    if (!ClientPrefs::lowQuality && bgGirls)
        bgGirls->dance();
}

void AcademyStage::bgFreaksExpression() {
    if (bgGirls)
        bgGirls->swapDanceType();
}
