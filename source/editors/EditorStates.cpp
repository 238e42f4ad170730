#include "editors/EditorStates.h"

#include "StandInState.h"
#include "editors/CharacterEditorState.h"
#include "editors/ChartingState.h"
#include "editors/WeekEditorState.h"

namespace editors {

std::shared_ptr<MusicBeatState> makeWeekEditor() {
    return std::make_shared<WeekEditorState>();
}

std::shared_ptr<MusicBeatState> makeMenuCharacterEditor() {
    return std::make_shared<StandInState>("Menu Character Editor");
}

std::shared_ptr<MusicBeatState> makeDialogueEditor() {
    return std::make_shared<StandInState>("Dialogue Editor");
}

std::shared_ptr<MusicBeatState> makeDialogueCharacterEditor() {
    return std::make_shared<StandInState>("Dialogue Portrait Editor");
}

std::shared_ptr<MusicBeatState> makeCharacterEditor(const std::string& character,
                                                    bool goToPlayState) {
    return std::make_shared<CharacterEditorState>(character, goToPlayState);
}

std::shared_ptr<MusicBeatState> makeChartEditor() {
    return std::make_shared<ChartingState>();
}

}  // namespace editors
