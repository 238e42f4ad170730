#include "NoteTypes.h"

std::vector<std::string> NoteTypes::names = {
    "", "Alt Animation", "Hey!", "Hurt Note", "Partner Sing", "No Animation",
};
