#pragma once
// The widget set's sprite group: a FlxSpriteGroup whose position is the origin of its members,
// with a name, a hook on its visibility (so a widget can react to being shown or hidden), and
// the flag that says whether its widgets report their events to the state (broadcastToFlxUI).
//
// Widgets are sprite groups of their parts: a check box is its box, tick and label; a page of
// a tab menu is a group of widgets at positions relative to the page.

#include <flixel/FlxCamera.h>
#include <flixel/group/FlxSpriteGroup.h>

#include <string>

namespace flixel::ui {

class FlxUIGroup : public group::FlxSpriteGroup {
public:
    using group::FlxSpriteGroup::FlxSpriteGroup;

    std::string name;
    /** Whether this widget's events reach the state's getEvent (FlxUI::event). */
    bool broadcastToFlxUI = true;

    /** Shows or hides the group and every member; widgets override it to react, and widgets
     *  inside it hear it through their own setVisible (a hidden tab page closes an open list). */
    virtual void setVisible(bool value) {
        group::FlxSpriteGroup::setVisible(value);
        for (const auto& member : members())
            if (auto* widget = dynamic_cast<FlxUIGroup*>(member.get()))
                widget->setVisible(value);
    }

    /** Members that name no cameras take the mouse through this group's, as they are drawn on
     *  them: a page of widgets on a camera of its own works there. */
    void update(double elapsed) override {
        FlxCamera::Lend lend(cameras);
        group::FlxSpriteGroup::update(elapsed);
    }
};

}  // namespace flixel::ui
