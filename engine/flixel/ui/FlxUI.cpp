/*
 * Carries widget events to one listening state and decides which widget may take the mouse. Both
 * jobs are static, and all widgets share the one holder pointer, which forceFocus sets or clears
 * and mayTakeMouse reads.
 */
#include <flixel/ui/FlxUI.h>

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/FlxSubState.h>
#include <process/ProcessReset.h>

namespace flixel::ui {

namespace {

const FlxBasic* holder = nullptr;

BVP_PROCESS_RESET(FlxUIFocus, [] { holder = nullptr; });

// Searches nested groups depth first, so a part deep inside the holding widget still counts as the
// holder's own.
bool contains(const FlxBasic* outer, const FlxBasic* inner) {
    if (outer == inner)
        return true;
    const auto* group = dynamic_cast<const group::FlxSpriteGroup*>(outer);
    if (!group)
        return false;
    for (const auto& member : group->members())
        if (member && contains(member.get(), inner))
            return true;
    return false;
}

}  // namespace

void FlxUI::event(const std::string& id, FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) {
    if (!FlxG::state)
        return;
    // The innermost open sub-state that listens hears it; else the state.
    IEventGetter* listener = dynamic_cast<IEventGetter*>(FlxG::state);
    // The walk goes on past sub-states that do not listen, so the deepest listener wins wherever
    // it sits in the chain.
    for (FlxState* at = FlxG::state; at && at->subState; at = at->subState.get())
        if (auto* inner = dynamic_cast<IEventGetter*>(at->subState.get()))
            listener = inner;
    if (listener)
        listener->getEvent(id, sender, data, params);
}

// Only the current holder can release the mouse: if B took it after A, a late release by A changes
// nothing.
void FlxUI::forceFocus(bool on, const FlxBasic* widget) {
    if (on)
        holder = widget;
    else if (holder == widget)
        holder = nullptr;
}

const FlxBasic* FlxUI::focusHolder() {
    return holder;
}

bool FlxUI::mayTakeMouse(const FlxBasic* widget) {
    return !holder || contains(holder, widget);
}

}  // namespace flixel::ui
