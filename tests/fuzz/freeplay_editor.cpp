// A week file picked in the week editor's open dialog on its free-play side: listed as free
// play lists it, the next song chosen, its colour stepped past the top and its icon retyped,
// then saved, loaded again and saved the same. The side is made anew for each loaded file.

#include "fuzz/support/EditorRoad.h"

#include "editors/WeekEditorFreeplayState.h"
#include "editors/WeekEditorState.h"

#include <flixel/input/keyboard/FlxKey.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using editors::WeekEditorFreeplayState;
    using editors::WeekEditorState;
    using flixel::input::keyboard::FlxKey;
    fuzz::setUpProcess();
    auto& road = fuzz::EditorRoad::instance();
    const auto side = [&]() -> WeekEditorFreeplayState& {
        return road.open<WeekEditorFreeplayState>();
    };
    side();
    const auto load = [] { WeekEditorState::loadWeek(); };
    if (!road.pick(fuzz::text(data, size), WeekEditorState::dialog(), load))
        return 0;
    WeekEditorFreeplayState& editor = side();
    road.tap(FlxKey::DOWN);
    road.step(editor, *editor.bgColorStepperR, 300);
    road.type(editor, *editor.iconInputText, "hero");
    road.readBack(WeekEditorState::dialog(), load,
                  [&] { WeekEditorState::saveWeek(side().weekFile); });
    return 0;
}
