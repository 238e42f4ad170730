/*
 * Keeps a list of action pointers, compared by address, and answers which member names every set
 * has.
 */
#include <flixel/input/actions/FlxActionSet.h>

#include <algorithm>
#include <array>

namespace flixel::input::actions {

bool FlxActionSet::add(FlxActionDigital& action) {
    if (std::find(digitalActions.begin(), digitalActions.end(), &action) != digitalActions.end())
        return false;
    digitalActions.push_back(&action);
    return true;
}

bool FlxActionSet::remove(FlxActionDigital& action) {
    // std::erase returns how many entries went, so an absent action gives 0 and therefore false;
    // the action object itself is left alone.
    return std::erase(digitalActions, &action) > 0;
}

bool FlxActionSet::hasMember(std::string_view member) {
    static constexpr std::array<std::string_view, 4> kMembers = {"name", "digitalActions", "add",
                                                                 "remove"};
    return std::find(kMembers.begin(), kMembers.end(), member) != kMembers.end();
}

}  // namespace flixel::input::actions
