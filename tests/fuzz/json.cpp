// JSON text into the game's loosely typed records. Whatever is read must also write out and read
// back, as the editors and the saves do with it.

#include "fuzz/support/FuzzSupport.h"

#include <Dynamic.h>
#include <haxe/Json.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    Dynamic value;
    try {
        value = haxe::Json::parse(fuzz::text(data, size));
    } catch (const haxe::JsonError&) {
        return 0;
    }
    // Not caught: text the writer made that the reader refuses is a fault of one of them.
    haxe::Json::parse(haxe::Json::stringify(value, "\t"));
    haxe::Json::parse(haxe::Json::stringify(value.deepCopy(), "", true));
    return 0;
}
