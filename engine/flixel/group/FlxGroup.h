#pragma once
// A group of any basics: what states are made of.

#include <flixel/group/FlxTypedGroup.h>

namespace flixel::group {

using FlxGroup = FlxTypedGroup<FlxBasic>;

}  // namespace flixel::group
