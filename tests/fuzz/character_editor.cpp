// A character file from a mod folder opened in the character editor (it has no open dialog: the
// chooser loads a character by name), on the fixed sheet "fuzzsheet": its offset nudged with the
// arrows (SHIFT for 10), the next animation chosen, its scale stepped and its icon retyped, then
// saved; the saved file, opened again by name, saves the same.

#include "fuzz/support/EditorRoad.h"
#include "fuzz/support/FigureSheets.h"

#include "editors/CharacterEditorState.h"

#include <flixel/input/keyboard/FlxKey.h>

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using editors::CharacterEditorState;
    using flixel::input::keyboard::FlxKey;
    fuzz::setUpProcess();
    fuzz::writeCharacterSheet();
    fuzz::AssetFolder& assets = fuzz::AssetFolder::instance();
    assets.write("characters/fuzzed.json", fuzz::text(data, size));
    auto& road = fuzz::EditorRoad::instance();
    auto& editor = road.open<CharacterEditorState>(
        [] { return std::make_shared<CharacterEditorState>("fuzzed", false); });
    const auto open = [&](std::string_view file) {
        assets.write("characters/fuzzed.json", file);
        editor.daAnim = "fuzzed";
        editor.loadChar(true);
        road.frames(1);
    };
    open(fuzz::text(data, size));
    road.tap(FlxKey::LEFT);
    road.tap(FlxKey::UP, true);
    road.tap(FlxKey::S);
    road.step(editor, *editor.scaleStepper, 2);
    road.type(editor, *editor.healthIconInputText, "face");

    const auto save = [&] { editor.saveCharacter(); };
    const auto saved = road.save(save);
    if (!saved)
        return 0;
    open(*saved);
    if (road.save(save) != saved)
        std::abort();  // the editor saves its own file differently
    return 0;
}
