/*
 * Holds the table of note type names and turns a chart's entry into a name.
 */
#include "NoteTypes.h"

#include <Dynamic.h>
#include <process/ProcessReset.h>

std::vector<std::string> NoteTypes::names = {
    "", "Alt Animation", "Hey!", "Hurt Note", "Partner Sing", "No Animation",
};

BVP_PROCESS_RESET(NoteTypes, [types = NoteTypes::names] { NoteTypes::names = types; });

std::string NoteTypes::nameOf(const Dynamic& value) {
    if (value.isString())
        return value.asString();
    const double index = value.isNull() ? 0 : value.asFloat(-1);
    // Negating the range test makes NaN fail too; 3 passes and gives "Hurt Note".
    if (!(index >= 0 && index < double(names.size())))
        return "";
    return names[std::size_t(index)];
}
