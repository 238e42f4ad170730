// A dialogue file picked in the dialogue editor's open dialog: taken as the edited file, a line
// added and one retyped, the next line shown, then saved, loaded again and saved the same.

#include "fuzz/support/DialogueAssets.h"
#include "fuzz/support/EditorRoad.h"

#include "editors/DialogueEditorState.h"

#include <flixel/input/keyboard/FlxKey.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using flixel::input::keyboard::FlxKey;
    fuzz::setUpProcess();
    fuzz::writeDialogueAssets();
    auto& road = fuzz::EditorRoad::instance();
    auto& editor = road.open<editors::DialogueEditorState>();
    const auto load = [&] { editor.loadDialogue(); };
    if (!road.pick(fuzz::text(data, size), editor._file, load))
        return 0;
    road.tap(FlxKey::D);
    road.tap(FlxKey::P);
    road.type(editor, *editor.lineInputText, "Retyped\nline");
    road.tap(FlxKey::W);
    road.frames(3);
    road.readBack(editor._file, load, [&] { editor.saveDialogue(); });
    return 0;
}
