#pragma once
// Reading a small JSON data file of the asset folders (a character, a portrait, a story-menu
// figure): its text parsed into a record that must be a JSON object.

#include <Dynamic.h>

#include <string>

// The JSON object held by the asset at `path`, or null with a log line naming the file as
// "the <what> file" when it cannot be read, is not JSON or is not an object. A missing file is
// reported only when `reportMissing` is set: for some readers it is the ordinary fallback.
Dynamic readJsonObjectAsset(const std::string& path, const std::string& what,
                            bool reportMissing = true);
