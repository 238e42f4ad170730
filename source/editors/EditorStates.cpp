/*
 * Each maker builds one editor state and returns it as the base state type, so a caller can open
 * an editor without including that editor's class. Nothing is switched here; the caller passes the
 * result to a state switch. The character editor's two arguments go to its constructor unchanged.
 */
#include "editors/EditorStates.h"

#include "editors/CharacterEditorState.h"
#include "editors/ChartingState.h"
#include "editors/DialogueCharacterEditorState.h"
#include "editors/DialogueEditorState.h"
#include "editors/MenuCharacterEditorState.h"
#include "editors/WeekEditorState.h"

namespace editors {

std::shared_ptr<MusicBeatState> makeWeekEditor() {
    return std::make_shared<WeekEditorState>();
}

std::shared_ptr<MusicBeatState> makeMenuCharacterEditor() {
    return std::make_shared<MenuCharacterEditorState>();
}

std::shared_ptr<MusicBeatState> makeDialogueEditor() {
    return std::make_shared<DialogueEditorState>();
}

std::shared_ptr<MusicBeatState> makeDialogueCharacterEditor() {
    return std::make_shared<DialogueCharacterEditorState>();
}

std::shared_ptr<MusicBeatState> makeCharacterEditor(const std::string& character,
                                                    bool goToPlayState) {
    return std::make_shared<CharacterEditorState>(character, goToPlayState);
}

std::shared_ptr<MusicBeatState> makeChartEditor() {
    return std::make_shared<ChartingState>();
}

}  // namespace editors
