#pragma once
// The tab boxes of an editor screen, found wherever they sit among its members and groups.

#include <flixel/FlxBasic.h>
#include <flixel/group/FlxGroup.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <memory>
#include <vector>

namespace editors_test {

inline void collectTabMenus(const std::vector<std::shared_ptr<flixel::FlxBasic>>& members,
                            std::vector<flixel::ui::FlxUITabMenu*>& out) {
    for (const auto& member : members) {
        if (auto* menu = dynamic_cast<flixel::ui::FlxUITabMenu*>(member.get()))
            out.push_back(menu);
        else if (auto* group = dynamic_cast<flixel::group::FlxGroup*>(member.get()))
            collectTabMenus(group->members, out);
    }
}

}  // namespace editors_test
