/*
 * Checks that the asset exists, reads its text and parses it, returning a null Dynamic at the
 * first step that fails.
 */
#include "JsonAsset.h"

#include "Log.h"

#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

Dynamic readJsonObjectAsset(const std::string& path, const std::string& what, bool reportMissing) {
    if (!openfl::utils::Assets::exists(path)) {
        if (reportMissing)
            TRACE("The " + what + " file " + path + " was not found");
        return Dynamic();
    }
    const auto text = lime::utils::Assets::getText(path);
    // Logged whatever reportMissing says, since the file exists here.
    if (!text) {
        TRACE("Could not read the " + what + " file " + path);
        return Dynamic();
    }
    try {
        Dynamic record = haxe::Json::parse(*text);
        // Valid JSON need not be an object: the text 5 parses without an error but is refused
        // here.
        if (record.isObject())
            return record;
        TRACE("The " + what + " file " + path + " does not hold a JSON object");
    } catch (const haxe::JsonError& error) {
        TRACE("The " + what + " file " + path + " is not valid JSON: " + error.what());
    }
    return Dynamic();
}
