/*
 * Turns the record's "animations" list into typed entries in file order, with empty names and zero
 * offsets where keys are missing.
 */
#include "PortraitDefinition.h"

std::vector<PortraitAnimation> PortraitDefinition::animations() const {
    std::vector<PortraitAnimation> out;
    const Dynamic list = data["animations"];
    if (!list.isArray())
        return out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Dynamic entry = list[i];
        // Entries that aren't objects are dropped, so the result can be shorter than the list.
        if (!entry.isObject())
            continue;
        PortraitAnimation anim;
        anim.anim = entry["anim"].asString("");
        anim.loopName = entry["loop_name"].asString("");
        anim.loopOffsets = pair(entry["loop_offsets"]);
        anim.idleName = entry["idle_name"].asString("");
        anim.idleOffsets = pair(entry["idle_offsets"]);
        out.push_back(anim);
    }
    return out;
}
