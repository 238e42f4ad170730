#include "PlayState.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Log.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>

#include <map>

namespace {

// Ratings name the counter they raise; this table is the one place that maps those names.
const std::map<std::string, int PlayState::*>& counterFields() {
    static const std::map<std::string, int PlayState::*> fields = {
        {"sicks", &PlayState::sicks},
        {"goods", &PlayState::goods},
        {"bads", &PlayState::bads},
        {"shits", &PlayState::shits},
    };
    return fields;
}

}  // namespace

void PlayState::setPlaybackRate(double value) {
    if (generatedMusic) {
        if (vocals)
            vocals->setPitch(value);
        if (flixel::FlxG::sound.music)
            flixel::FlxG::sound.music->setPitch(value);
    }
    playbackRate_ = value;
    flixel::FlxG::animationTimeScale = value;
    TRACE("Anim speed: " + Dynamic::formatFloat(flixel::FlxG::animationTimeScale));
    Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000 * value;
}

int* PlayState::counterNamed(const std::string& name) {
    const auto& fields = counterFields();
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &(this->*(it->second));
}
