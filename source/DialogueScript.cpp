/*
 * Turns the object elements of the record's "dialogue" array into entries, in array order,
 * skipping anything else.
 */
#include "DialogueScript.h"

std::vector<DialogueEntry> DialogueScript::dialogue() const {
    std::vector<DialogueEntry> lines;
    const Dynamic list = data["dialogue"];
    if (!list.isArray())
        return lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].isObject())
            lines.emplace_back(list[i]);
    return lines;
}
