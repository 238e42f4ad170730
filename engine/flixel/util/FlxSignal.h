#pragma once
// The signal type of the flixel layer. It lives below it (signals/), so the window and display
// layers use it too; flixel code keeps naming it here.

#include <flixel/util/FlxSubscription.h>
#include <signals/FlxSignal.h>

namespace flixel::util {

using signals::FlxSignal;

}  // namespace flixel::util
