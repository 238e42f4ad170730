// A stage file from a mod folder: read through the asset system, every field the play state
// takes from it, and the asset folder a chart naming the stage picks.

#include "fuzz/support/FuzzSupport.h"

#include "StageData.h"

#include <Dynamic.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::AssetFolder::instance().write("stages/fuzzed.json", fuzz::text(data, size));
    const StageDefinition stage = StageData::getStageFile("fuzzed");
    if (!stage.isNull()) {
        stage.directory();
        stage.defaultZoom();
        stage.isPixelStage();
        stage.hero();
        stage.partner();
        stage.opponent();
        stage.hide_partner();
        stage.camera_hero();
        stage.camera_opponent();
        stage.camera_partner();
        stage.camera_speed();
    }
    StageData::loadDirectory(SongChart(Dynamic::object({{"song", "x"}, {"stage", "fuzzed"}})));
    StageData::forceNextDirectory.reset();
    return 0;
}
