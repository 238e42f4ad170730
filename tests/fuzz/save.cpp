// A settings save file as it sits in the player's data folder (copied from another machine,
// edited by hand, cut short by a full disk): opened as the engine's default save and loaded into
// the settings, as start-up does.

#include "fuzz/support/FuzzSupport.h"

#include "ClientPrefs.h"

#include <flixel/FlxG.h>
#include <flixel/util/FlxSave.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    static const fs::path home = [] {
        const fs::path path = fuzz::AssetFolder::instance().root() / "data-home";
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        return path;
    }();
    // The same text as the settings and as the key bindings, which are a save of their own.
    const fs::path company =
        fs::path(flixel::util::FlxSave::dataHome()) / flixel::util::FlxSave::company;
    for (const fs::path& file :
         {company / "fuzzed" / "settings.json", company / "tinmarigold" / "controls_v2.json"}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    flixel::FlxG::save.bind("settings", "fuzzed");
    ClientPrefs::loadPrefs();
    flixel::FlxG::save = flixel::util::FlxSave();
    // An unreadable save is moved aside beside it; none of them should pile up over a run.
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return 0;
}
