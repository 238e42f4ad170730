/*
 * Sets up a haunted pixel school at six times its drawn size and, in full quality, a ghoul sprite
 * that waits hidden in front of it. A trigger starts the ghouls' animation and shows them, and the
 * per-frame update hides them again when it has finished. In low quality build creates no ghouls,
 * so both calls stop at their checks.
 */
#include "stages/AcademyEvilStage.h"

#include "BGSprite.h"
#include "ClientPrefs.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

#include <string>
#include <vector>

using stage_pieces::pixelated;

void AcademyEvilStage::build() {
    stage_pieces::usePixelGameOver();
    if (!ClientPrefs::lowQuality) {
        auto school = std::make_shared<BGSprite>("retro/animatedEvilAcademy", 400, 200, 0.8, 0.9,
                                                 std::vector<std::string>{"background 2"}, true);
        school->scale.set(6, 6);
        pixelated(*school);
        play.scene.add(school);
        bgGhouls = std::make_shared<BGSprite>("retro/bgGhouls", -100, 190, 0.9, 0.9,
                                              std::vector<std::string>{"BG freaks glitch instance"},
                                              false);
        stage_pieces::sizeTo(*bgGhouls, bgGhouls->width * PlaySession::daPixelZoom);
        bgGhouls->visible = false;
        pixelated(*bgGhouls);
        play.scene.add(bgGhouls);
    } else {
        auto school =
            std::make_shared<BGSprite>("retro/animatedEvilAcademy_low", 400, 200, 0.8, 0.9);
        school->scale.set(6, 6);
        pixelated(*school);
        play.scene.add(school);
    }
}

void AcademyEvilStage::update(double) {
    if (!ClientPrefs::lowQuality && bgGhouls && bgGhouls->animation.curAnim &&
        bgGhouls->animation.curAnim->finished)
        bgGhouls->visible = false;
}

void AcademyEvilStage::triggerBgGhouls() {
    if (ClientPrefs::lowQuality || !bgGhouls)
        return;
    // The dance comes first, because update hides the ghouls whenever their current animation is
    // marked finished.
    bgGhouls->dance(true);
    bgGhouls->visible = true;
}
