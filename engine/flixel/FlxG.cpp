#include <flixel/FlxG.h>

#include <backend/Backend.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>

namespace flixel {

void FlxG::requestSwitch(std::shared_ptr<FlxState> next, StateFactory factory) {
    if (!next)
        return;
    if (!game) {
        log.warn("switchState: there is no game yet");
        return;
    }
    if (state && !state->switchTo(next.get()))
        return;
    game->requestSwitch(std::move(next), std::move(factory));
}

void FlxG::resetState() {
    if (!game || !state)
        return;
    if (auto fresh = state->makeFresh()) {
        requestSwitch(std::move(fresh), game->currentFactory());
        return;
    }
    if (auto factory = game->currentFactory()) {
        requestSwitch(factory(), factory);
        return;
    }
    log.error("resetState: the current state cannot be made again (no makeFresh, no factory)");
}

render::Renderer* FlxG::renderer() {
    return backend::hasCurrent() ? &backend::current().renderer() : nullptr;
}

}  // namespace flixel
