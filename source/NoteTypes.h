#pragma once
// The names of the note types a chart can give a note.

#include <string>
#include <vector>

class Dynamic;

class NoteTypes {
public:
    // Index 0 is the plain note; older charts store the index instead of the name.
    static std::vector<std::string> names;

    // The note type a chart entry names: a name as it stands, or (older charts) an index into
    // the names; a missing value is the plain note, an index off the list no type.
    static std::string nameOf(const Dynamic& value);
};
