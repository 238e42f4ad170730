#include <flixel/input/actions/FlxActionSet.h>

#include <algorithm>

namespace flixel::input::actions {

bool FlxActionSet::add(FlxActionDigital& action) {
    if (std::find(digitalActions.begin(), digitalActions.end(), &action) != digitalActions.end())
        return false;
    digitalActions.push_back(&action);
    return true;
}

bool FlxActionSet::remove(FlxActionDigital& action) {
    return std::erase(digitalActions, &action) > 0;
}

}  // namespace flixel::input::actions
