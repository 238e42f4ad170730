#pragma once
// The cast's looks for the figure kit, shared by everything that draws them (character sheets,
// icons, dialogue portraits) so a cast member looks the same everywhere.

#include "Figure.h"

namespace assetgen::cast {

// The player, in a cap, facing left.
figure::Look heroLook();
// The fallback opponent.
figure::Look beefLook();
// The rival, in glasses.
figure::Look rivalLook();
// The partner, in a dress with a bow.
figure::Look partnerLook();
// The speaker, with her party popper.
figure::Look pepperLook();
// The atlas kid.
figure::Look pogoLook();
// The bellkeeper, opponent of the edition's song: silver bun, glasses, green cardigan.
figure::Look bellkeeperLook();
// The grey stand-in face of unknown characters.
figure::Look faceLook();

}  // namespace assetgen::cast
