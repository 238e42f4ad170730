#pragma once
// A dialogue file: {"dialogue": [lines]}. A view over the parsed record.

#include "DialogueEntry.h"

#include <Dynamic.h>

#include <vector>

class DialogueScript {
public:
    DialogueScript() : data(Dynamic::object({{"dialogue", Dynamic::array()}})) {}
    explicit DialogueScript(Dynamic record) : data(std::move(record)) {}

    Dynamic data;

    // The lines that are JSON objects, in playing order (they alias the record, so defaults a
    // line is given are written into the file's record); empty when "dialogue" is missing or
    // not an array.
    std::vector<DialogueEntry> dialogue() const;
};
