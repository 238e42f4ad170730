// A dialogue portrait file picked in the portrait editor's open dialog: shown on its box, an
// expression added and chosen, its offset nudged and the scale stepped, then saved, loaded again
// and saved the same.

#include "fuzz/support/DialogueAssets.h"
#include "fuzz/support/EditorRoad.h"

#include "editors/DialogueCharacterEditorState.h"

#include <flixel/input/keyboard/FlxKey.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using flixel::input::keyboard::FlxKey;
    fuzz::setUpProcess();
    fuzz::writeDialogueAssets();
    auto& road = fuzz::EditorRoad::instance();
    auto& editor = road.open<editors::DialogueCharacterEditorState>();
    const auto load = [&] { editor.loadCharacter(); };
    if (!road.pick(fuzz::text(data, size), editor._file, load))
        return 0;
    road.type(editor, *editor.animationInputText, "fuzzed");
    road.type(editor, *editor.loopInputText, "fuzzface talk");
    road.type(editor, *editor.idleInputText, "");
    editor.addOrUpdateAnimation();
    editor.chooseAnimation("0");
    road.tap(FlxKey::LEFT);
    road.tap(FlxKey::W, true);
    road.step(editor, *editor.scaleStepper, 0.5);
    road.readBack(editor._file, load, [&] { editor.saveCharacter(); });
    return 0;
}
