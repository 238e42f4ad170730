// A character file from a mod folder, on a small fixed sheet "fuzzsheet" (frames "idle" and
// "sing"): built as the stage builds it, then made to dance, sing and hold poses for a while.

#include "fuzz/support/FigureSheets.h"
#include "fuzz/support/FuzzSupport.h"

#include "Character.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::writeCharacterSheet();
    fuzz::AssetFolder::instance().write("characters/fuzzed.json", fuzz::text(data, size));

    Character character(100, 100, "fuzzed", size % 2 == 1);
    for (const CharacterAnimation& anim : character.animationsArray) {
        character.playAnim(anim.anim(), true);
        character.update(1.0 / 60);
    }
    for (int beat = 0; beat < 4; ++beat) {
        character.dance();
        character.update(0.25);
    }
    return 0;
}
