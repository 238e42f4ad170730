#pragma once
// Objects updated every step before the state, whatever state runs (FlxG::plugins): the
// timer manager, and later the tween manager.

#include <flixel/FlxBasic.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace flixel::system::frontEnds {

class PluginFrontEnd {
public:
    std::vector<std::shared_ptr<flixel::FlxBasic>> list;

    void add(std::shared_ptr<flixel::FlxBasic> plugin) {
        if (plugin && std::find(list.begin(), list.end(), plugin) == list.end()) {
            list.push_back(std::move(plugin));
        }
    }
    void remove(const std::shared_ptr<flixel::FlxBasic>& plugin) { std::erase(list, plugin); }

    void update(double elapsed) {
        const auto snapshot = list;
        for (const auto& p : snapshot) {
            if (p->exists && p->active)
                p->update(elapsed);
        }
    }
    void draw() {
        const auto snapshot = list;
        for (const auto& p : snapshot) {
            if (p->exists && p->visible)
                p->draw();
        }
    }
};

}  // namespace flixel::system::frontEnds
