/*
 * Fills in one figure::Look per cast member as fixed ARGB colours and shape choices. A field that
 * is not set keeps the default of Look, so changing a default changes the members that leave it
 * out. The drawing code in Figure.cpp decides what a field affects.
 */
#include "CastLooks.h"

namespace assetgen::cast {

using namespace figure;

Look heroLook() {
    Look l;
    l.hair = 0xFF23285C;
    l.hairStyle = Hair::Buzz;
    l.hat = Hat::Cap;
    l.accent = 0xFFE23B4A;
    l.top = 0xFF3D9BE9;
    l.topShade = 0xFF2A6DB0;
    l.bottom = 0xFF2B2F45;
    l.held = Held::Microphone;
    // Facing left puts the microphone in the arm on the right of the picture.
    l.facing = -1;
    l.eyeColor = 0xFF1B4F8A;
    return l;
}

Look beefLook() {
    Look l;
    l.skin = 0xFFE5AE85;
    l.hair = 0xFF5A3A28;
    l.hairStyle = Hair::Buzz;
    l.top = 0xFFC2452F;
    l.topShade = 0xFF8E2E1F;
    l.bottom = 0xFF4A3B30;
    l.accent = 0xFFF2C14E;
    l.held = Held::Microphone;
    // Widens torso and shoulders, not head or limbs: the half-width at the top goes from 54 to
    // 70.2.
    l.bulk = 1.3;
    l.size = 1.04;
    l.facing = 1;
    return l;
}

Look rivalLook() {
    Look l;
    l.skin = 0xFFF0D2B8;
    l.hair = 0xFF2A1840;
    l.hairStyle = Hair::Slick;
    l.glasses = true;
    l.top = 0xFF8A4FC8;
    l.topShade = 0xFF5E2F94;
    l.bottom = 0xFF20182E;
    l.accent = 0xFF4FE0C0;
    l.held = Held::Microphone;
    l.size = 1.06;
    l.facing = 1;
    return l;
}

Look partnerLook() {
    Look l;
    l.skin = 0xFFF7D1B5;
    l.hair = 0xFF9E3B2A;
    l.hairStyle = Hair::Bob;
    l.hat = Hat::Bow;
    l.accent = 0xFFFF5C8A;
    l.top = 0xFFE8506A;
    l.topShade = 0xFFB8354F;
    // Same value as skin; the two have to change together.
    l.bottom = 0xFFF7D1B5;  // bare legs below the dress
    l.shoes = 0xFFB8354F;
    l.skirt = true;
    l.facing = 1;
    return l;
}

Look pepperLook() {
    Look l;
    l.skin = 0xFFD99A74;
    l.hair = 0xFF1E1A2E;
    l.hairStyle = Hair::Bun;
    l.accent = 0xFFFF8C2B;
    l.top = 0xFF2FB36E;
    l.topShade = 0xFF1E7F4D;
    l.bottom = 0xFF23304A;
    l.held = Held::Popper;
    // Scaled about the feet, so a smaller figure still stands on the same ground line.
    l.size = 0.82;
    l.facing = 1;
    return l;
}

Look pogoLook() {
    Look l;
    l.hair = 0xFF27B5A8;
    l.hairStyle = Hair::Slick;  // the atlas kid's swept quiff
    l.top = 0xFFF2892B;
    l.topShade = 0xFFD0661A;
    l.bottom = 0xFF34468C;
    l.accent = 0xFFF7F7F2;
    l.facing = -1;
    return l;
}

Look faceLook() {
    Look l;
    // Sets skin and hair alone; the clothing keeps its defaults.
    l.skin = 0xFFD8D8E0;
    l.hair = 0xFF8A8AA0;
    l.hairStyle = Hair::Buzz;
    return l;
}

Look bellkeeperLook() {
    Look l;
    l.skin = 0xFFEBC3A2;
    l.hair = 0xFFB8BCC8;
    l.hairStyle = Hair::Bun;
    l.glasses = true;
    l.top = 0xFF2F6B5A;
    l.topShade = 0xFF1F4A3E;
    l.bottom = 0xFF3A2E2A;
    l.shoes = 0xFF2A2220;
    l.accent = 0xFFE8B341;
    l.eyeColor = 0xFF3A2A1A;
    l.held = Held::Microphone;
    // The skirt replaces collar and chest stripe, so on the clothes the accent is left to the shoe
    // bands.
    l.skirt = true;
    l.size = 1.06;
    l.facing = 1;
    return l;
}

}  // namespace assetgen::cast
