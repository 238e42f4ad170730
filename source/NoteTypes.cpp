#include "NoteTypes.h"

#include <process/ProcessReset.h>

std::vector<std::string> NoteTypes::names = {
    "", "Alt Animation", "Hey!", "Hurt Note", "Partner Sing", "No Animation",
};

BVP_PROCESS_RESET(NoteTypes, [types = NoteTypes::names] { NoteTypes::names = types; });
