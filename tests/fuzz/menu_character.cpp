// A story-menu character file from a mod folder, on a small fixed sheet "menucharacters/fuzzfig"
// (frames "idle" and "yay"): read into a figure, then switched away and back as the story
// menu does when the week changes, with its animations run for a while.

#include "fuzz/support/FigureSheets.h"
#include "fuzz/support/FuzzSupport.h"

#include "MenuCharacter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::writeMenuCharacterSheet();
    fuzz::AssetFolder::instance().write("images/menucharacters/fuzzed.json",
                                        fuzz::text(data, size));

    MenuCharacter figure(0, "fuzzed");
    for (int i = 0; i < 10; ++i)
        figure.update(1.0 / 24);
    if (figure.hasConfirmAnimation)
        figure.animation.play("confirm", true);
    figure.update(0.5);
    figure.changeCharacter("");
    figure.changeCharacter("fuzzed");
    return 0;
}
