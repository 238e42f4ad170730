// The character editor's saved file: the character as the file the game reads, and the save
// dialog's outcomes.

#include "editors/CharacterEditorState.h"

#include "Character.h"
#include "Paths.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <haxe/Json.h>

namespace editors {

using flixel::FlxG;

namespace {

Dynamic pairOrNull(const std::optional<std::array<double, 2>>& pair) {
    if (!pair)
        return nullptr;
    return Dynamic::array({(*pair)[0], (*pair)[1]});
}

Dynamic textOrNull(const std::optional<std::string>& text) {
    return text ? Dynamic(*text) : Dynamic();
}

}  // namespace

std::string CharacterEditorState::characterJson() const {
    // Animation records are written as they stand, with every key a loaded file gave them.
    Dynamic animations = Dynamic::array();
    for (const CharacterAnimation& record : char_->animationsArray)
        animations.push(record.data);
    const auto& colours = char_->healthColorArray;

    const Dynamic json = Dynamic::object({
        {"animations", animations},
        {"no_antialiasing", char_->noAntialiasing},
        {"image", textOrNull(char_->imageFile)},
        {"position", pairOrNull(char_->positionArray)},
        {"healthicon", textOrNull(char_->healthIcon)},
        // The file's flip, not the one on screen, which the player's side inverts.
        {"flip_x", char_->originalFlipX},
        {"healthbar_colors", Dynamic::array({colours[0], colours[1], colours[2]})},
        {"camera_position", pairOrNull(char_->cameraPosition)},
        {"sing_duration", char_->singDuration},
        {"scale", char_->jsonScale},
    });
    return haxe::Json::stringify(json, "\t");
}

void CharacterEditorState::saveCharacter() {
    const std::string text = characterJson();
    if (text.empty())
        return;
    // The suggested name must be a plain file name in the dialog's folder.
    if (daAnim.empty() || !Paths::isSafeAssetName(daAnim, "character file")) {
        FlxG::log.error("Problem saving file: \"" + daAnim + "\" cannot be a file name");
        return;
    }
    _file.saveText(text, daAnim + ".json");
}

}  // namespace editors
