/*
 * Discards existing player settings and creates them anew before giving player one the solo
 * scheme, so earlier bindings do not carry over.
 */
#include "support/KeyboardPlayer.h"

#include "ClientPrefs.h"
#include "KeyboardScheme.h"
#include "PlayerSettings.h"

namespace testing_support {

void soloKeyboardPlayer() {
    PlayerSettings::resetForTesting();
    PlayerSettings::init();
    ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
    PlayerSettings::player1->controls.setKeyboardScheme(KeyboardScheme::Solo);
}

}  // namespace testing_support
