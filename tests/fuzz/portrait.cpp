// A dialogue portrait file from a mod folder, on a small fixed sheet: the portrait alone, playing
// each of its expressions, and placed by the dialogue box the way a dialogue naming it places it.

#include "fuzz/support/DialogueAssets.h"
#include "fuzz/support/FuzzSupport.h"

#include "DialogueBoxVorne.h"
#include "DialogueCharacter.h"

#include <Dynamic.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::writeDialogueAssets();
    fuzz::AssetFolder::instance().write("images/dialogue/fuzzed.json", fuzz::text(data, size));

    DialogueCharacter portrait(0, 0, std::string("fuzzed"));
    for (const PortraitAnimation& anim : portrait.jsonFile.animations()) {
        portrait.playAnim(anim.anim, false);
        portrait.playAnim(anim.anim, true);
        portrait.update(1.0 / 60);
    }
    portrait.playAnim(std::nullopt);

    Dynamic line =
        Dynamic::object({{"portrait", "fuzzed"}, {"expression", "talk"}, {"text", "Hi"}});
    DialogueBoxVorne box(
        DialogueScript(Dynamic::object({{"dialogue", Dynamic::array({line, line.deepCopy()})}})));
    box.startNextDialog();
    box.startNextDialog();
    return 0;
}
