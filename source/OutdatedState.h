#pragma once
// The update notice: names the engine's version and the newer one, opens the release page on
// accept, and fades to the main menu on either answer. Nothing looks for updates, so the title
// never opens it.

#include "MusicBeatState.h"

#include <memory>
#include <string>

namespace flixel::text {
class FlxText;
}

class OutdatedState : public MusicBeatState {
public:
    static bool leftState;
    // Where accept sends the player.
    static inline const std::string releasePage = "https://briskovspelmo.example/releases";

    std::shared_ptr<flixel::text::FlxText> warnText;

    void create() override;
    void update(double elapsed) override;
};
