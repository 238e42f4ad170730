// A story-menu character file picked in the menu character editor's open dialog: shown on the
// week band, its offset nudged with the arrows (SHIFT for 10), its idle animation retyped and
// its scale stepped, then saved, loaded again and saved the same.

#include "fuzz/support/EditorRoad.h"
#include "fuzz/support/FigureSheets.h"

#include "editors/MenuCharacterEditorState.h"

#include <flixel/input/keyboard/FlxKey.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using flixel::input::keyboard::FlxKey;
    fuzz::setUpProcess();
    fuzz::writeMenuCharacterSheet();
    auto& road = fuzz::EditorRoad::instance();
    auto& editor = road.open<editors::MenuCharacterEditorState>();
    const auto load = [&] { editor.loadCharacter(); };
    if (!road.pick(fuzz::text(data, size), editor._file, load))
        return 0;
    road.tap(FlxKey::LEFT);
    road.tap(FlxKey::UP, true);
    road.type(editor, *editor.idleInputText, "yay");
    road.step(editor, *editor.scaleStepper, 1.5);
    road.readBack(editor._file, load, [&] { editor.saveCharacter(); });
    return 0;
}
