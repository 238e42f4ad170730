#pragma once
// A sprite group of plain sprites.

#include <flixel/group/FlxTypedSpriteGroup.h>

namespace flixel::group {

using FlxSpriteGroup = FlxTypedSpriteGroup<FlxSprite>;

}  // namespace flixel::group
