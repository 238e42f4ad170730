// The "academy" stage: a school drawn as pixel art on a small grid and scaled up six times
// without smoothing: the sky, the school, the street, two rows of trees, falling petals and the
// girls cheering behind; and its haunted twin "academyEvil", where the school pulses red and
// the ghouls glitch into view when the song calls them.

#include "PlayState.h"

#include "BackgroundGirls.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "GameOverSubstate.h"
#include "Paths.h"
#include "PlayStagePieces.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <cmath>
#include <string>
#include <vector>

using stage_pieces::pixelated;
using stage_pieces::still;

namespace {

// Dying on a pixel stage shows the pixel hero and its own sounds.
void usePixelGameOver() {
    // These are statics of the game-over screen, so they outlast this play state and hold until
    // something else sets them.
    GameOverSubstate::characterName = "hero-pixel-dead";
    GameOverSubstate::deathSoundName = "brk_loss_sfx-pixel";
    GameOverSubstate::loopSoundName = "gameOver-pixel";
    GameOverSubstate::endSoundName = "gameOverEnd-pixel";
}

// setGraphicSize only changes the scale; updateHitbox then brings width, height and offset in line
// with it, so the sprite grows from its top left corner and later reads of width see the new size.
void sizeTo(flixel::FlxSprite& sprite, double width) {
    sprite.setGraphicSize(width);
    sprite.updateHitbox();
}

}  // namespace

// Props are drawn in the order they are added, so the calls run from the sky at the back to the
// girls in front. Some are resized only after being added, which works because the group shares
// the same sprite objects.
void PlayState::buildAcademy() {
    usePixelGameOver();
    const bool full = !ClientPrefs::lowQuality;
    auto sky = still("retro/retroSky", 0, 0, 0.1);
    pixelated(*sky);
    add(sky);
    // Taken before the sky itself is resized, since its width would already include the
    // enlargement afterwards. A sky 300 wide gives 1800, from which the back trees get 1440 and
    // the front trees 2520.
    const double wide = std::floor(sky->width * 6);

    auto school = std::make_shared<BGSprite>("retro/retroAcademy", -200, 0, 0.6, 0.9);
    pixelated(*school);
    add(school);
    auto street = still("retro/retroStreet", -200, 0, 0.95);
    pixelated(*street);
    add(street);
    if (full) {
        auto treesBack = still("retro/retroTreesBack", -30, 130, 0.9);
        sizeTo(*treesBack, std::floor(wide * 0.8));
        pixelated(*treesBack);
        add(treesBack);
    }
    auto trees = std::make_shared<flixel::FlxSprite>(-580, -800);
    // Without frames the trees are still added, just with no animation to play.
    if (auto frames = Paths::packerFrames("retro/retroTrees")) {
        trees->setFrames(frames);
        trees->animation.add("treeLoop", CoolUtil::numberArray(19), 12);
        trees->animation.play("treeLoop");
    }
    trees->scrollFactor.set(0.85, 0.85);
    pixelated(*trees);
    add(trees);
    if (full) {
        auto petals = std::make_shared<BGSprite>("retro/petals", -200, -40, 0.85, 0.85,
                                                 std::vector<std::string>{"PETALS ALL"}, true);
        sizeTo(*petals, wide);
        pixelated(*petals);
        add(petals);
    }
    // These three share one width, so their art lines up at the same pixel size.
    for (const auto& flat : {sky, school, street})
        sizeTo(*flat, wide);
    sizeTo(*trees, std::floor(wide * 1.4));
    // At low quality bgGirls is not made here, which is why the methods below test the pointer
    // before using it.
    if (full) {
        bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
        bgGirls->scrollFactor.set(0.9, 0.9);
        sizeTo(*bgGirls, bgGirls->width * daPixelZoom);
        add(bgGirls);
    }
}

void PlayState::academyBeat() {
    if (!ClientPrefs::lowQuality && bgGirls)
        bgGirls->dance();
}

void PlayState::bgFreaksExpression() {
    if (bgGirls)
        bgGirls->swapDanceType();
}

void PlayState::buildAcademyEvil() {
    usePixelGameOver();
    if (!ClientPrefs::lowQuality) {
        auto school = std::make_shared<BGSprite>("retro/animatedEvilAcademy", 400, 200, 0.8, 0.9,
                                                 std::vector<std::string>{"background 2"}, true);
        // The scale is set without updateHitbox, so the picture grows around its centre and not
        // from its top left corner. The position 400, 200 relies on that; using sizeTo here would
        // shift the school.
        school->scale.set(6, 6);
        pixelated(*school);
        add(school);
        bgGhouls = std::make_shared<BGSprite>("retro/bgGhouls", -100, 190, 0.9, 0.9,
                                              std::vector<std::string>{"BG freaks glitch instance"},
                                              false);
        sizeTo(*bgGhouls, bgGhouls->width * daPixelZoom);
        // The ghouls wait unseen until triggerBgGhouls shows them; academyEvilUpdate hides them
        // again once their animation has finished.
        bgGhouls->visible = false;
        pixelated(*bgGhouls);
        add(bgGhouls);
    } else {
        auto school =
            std::make_shared<BGSprite>("retro/animatedEvilAcademy_low", 400, 200, 0.8, 0.9);
        school->scale.set(6, 6);
        pixelated(*school);
        add(school);
    }
}

void PlayState::academyEvilUpdate(double) {
    // curAnim is null while no animation is set, so it is tested before `finished` is read.
    if (!ClientPrefs::lowQuality && bgGhouls && bgGhouls->animation.curAnim &&
        bgGhouls->animation.curAnim->finished)
        bgGhouls->visible = false;
}

void PlayState::triggerBgGhouls() {
    if (curStage != "academyEvil" || ClientPrefs::lowQuality || !bgGhouls)
        return;
    // The animation is restarted before the sprite is shown. If it were only made visible, the
    // finished state of the last run would let academyEvilUpdate hide it on the next frame.
    bgGhouls->dance(true);
    bgGhouls->visible = true;
}
