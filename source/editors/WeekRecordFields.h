#pragma once
// How both sides of the week editor read a week record a file may have brought in any shape:
// a missing or mistyped field reads as its default, and reading never adds a key.

#include <Dynamic.h>
#include "editors/TextFieldBindings.h"

#include <string>

namespace editors::week_fields {

// A text field as the inputs show it: a string as it is, nothing as "", any other value as
// its printed form.
inline std::string textOf(const Dynamic& value) {
    return printedText(value);
}

// The song entries: a list, else none.
inline std::size_t songCount(const Dynamic& record) {
    const Dynamic songs = record["songs"];
    return songs.isArray() ? songs.size() : 0;
}

// Entry i's song name (element 0) and icon name (element 1); "" when missing.
inline std::string songName(const Dynamic& record, std::size_t i) {
    return textOf(record["songs"][i][0]);
}
inline std::string songIcon(const Dynamic& record, std::size_t i) {
    return textOf(record["songs"][i][1]);
}

// The week's menu character at place i (0 opponent, 1 hero, 2 partner); "" when missing.
inline std::string weekCharacter(const Dynamic& record, std::size_t i) {
    return textOf(record["weekCharacters"][i]);
}

}  // namespace editors::week_fields
