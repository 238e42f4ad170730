// A week file from a mod folder: read through the asset system and loaded as the story and
// free-play menus load a week.

#include "fuzz/support/FuzzSupport.h"

#include "WeekData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::AssetFolder::instance().write("weeks/fuzzed.json", fuzz::text(data, size));
    const WeekDefinition file = WeekData::getWeekFile("assets/weeks/fuzzed.json");
    if (file.isNull())
        return 0;
    WeekData week(file, "fuzzed");
    // What the menus read of each song entry: [name, icon, [r, g, b]].
    for (std::size_t i = 0; i < week.songs.size(); ++i) {
        const Dynamic song = week.songs[i];
        song[0].asString();
        song[1].asString();
        for (std::size_t c = 0; c < 3; ++c)
            song[2][c].asInt();
    }
    for (std::size_t i = 0; i < week.weekCharacters.size(); ++i)
        week.weekCharacters[i].asString();
    for (std::size_t c = 0; c < 3; ++c)
        week.freeplayColor[c].asInt();
    return 0;
}
