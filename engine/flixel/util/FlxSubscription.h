#pragma once
// A listener's hold on its source, as the flixel layer names it (it lives in signals/).

#include <signals/FlxSubscription.h>

namespace flixel::util {

using signals::FlxSubscription;

}  // namespace flixel::util
