// A week file picked in the week editor's open dialog (story side): shown on the live story
// menu, its songs and opponent retyped, then saved, loaded again and saved the same.

#include "fuzz/support/EditorRoad.h"

#include "editors/WeekEditorState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using editors::WeekEditorState;
    fuzz::setUpProcess();
    auto& road = fuzz::EditorRoad::instance();
    auto& editor = road.open<WeekEditorState>();
    const auto load = [] { WeekEditorState::loadWeek(); };
    if (!road.pick(fuzz::text(data, size), WeekEditorState::dialog(), load))
        return 0;
    road.type(editor, *editor.songsInputText, "Duelbeat, , New Song");
    road.type(editor, *editor.opponentInputText, "hero");
    road.type(editor, *editor.displayNameInputText, "Retitled");
    road.readBack(WeekEditorState::dialog(), load,
                  [&] { WeekEditorState::saveWeek(editor.weekFile); });
    return 0;
}
