#pragma once
// The names of the note types a chart can give a note.

#include <string>
#include <vector>

class NoteTypes {
public:
    // Index 0 is the plain note; older charts store the index instead of the name.
    static std::vector<std::string> names;
};
