// A dialogue file from a mod folder: read through the asset system and played line by line in
// the dialogue box, with the fixed portrait "fuzzface" for lines that name it.

#include "fuzz/support/DialogueAssets.h"
#include "fuzz/support/FuzzSupport.h"

#include "DialogueBoxVorne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::writeDialogueAssets();
    fuzz::AssetFolder::instance().write("data/fuzzed/dialogue.json", fuzz::text(data, size));
    const DialogueScript script =
        DialogueBoxVorne::parseDialogue("assets/data/fuzzed/dialogue.json");
    DialogueBoxVorne box(script);
    for (std::size_t i = 0; i < box.dialogueList.dialogue().size() + 1; ++i)
        box.startNextDialog();
    return 0;
}
