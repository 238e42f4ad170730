#pragma once
// The game's save as a new process would read it: bound afresh from its file, so what only
// sits in memory does not show.

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/util/FlxSave.h>

#include <string>

namespace testing_support {

// One field of the save on disk; null when the save cannot be bound.
inline Dynamic savedOnDisk(const std::string& field) {
    flixel::util::FlxSave disk;
    if (!disk.bind(flixel::FlxG::save.name()))
        return nullptr;
    return disk.data[field];
}

}  // namespace testing_support
