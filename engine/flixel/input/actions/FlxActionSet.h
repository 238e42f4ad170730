#pragma once
// A named group of digital actions kept in the order they were added. The set does not own
// its actions: whoever adds them keeps them alive for the life of the set (a derived set
// usually holds them as its own fields).

#include <flixel/input/actions/FlxActionDigital.h>

#include <string>
#include <string_view>
#include <vector>

namespace flixel::input::actions {

class FlxActionSet {
public:
    explicit FlxActionSet(std::string name = "") : name(std::move(name)) {}
    virtual ~FlxActionSet() = default;
    FlxActionSet(const FlxActionSet&) = delete;
    FlxActionSet& operator=(const FlxActionSet&) = delete;

    std::string name;
    std::vector<FlxActionDigital*> digitalActions;

    /** Appends the action unless it is already in the set; returns whether it was added. */
    bool add(FlxActionDigital& action);
    bool remove(FlxActionDigital& action);

    /** Whether every set has a member of that name (name, digitalActions, add, remove); a
     * derived set answering members by name asks this for the ones it inherits. */
    static bool hasMember(std::string_view member);
};

}  // namespace flixel::input::actions
