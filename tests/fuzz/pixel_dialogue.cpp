// The text file of the pixel dialogue box (":speaker:text" lines), read the way the play state
// reads it and typed out in the box of the first academy song, portraits and all.

#include "fuzz/support/FuzzSupport.h"

#include "CoolUtil.h"
#include "DialogueBox.h"
#include "PlaySession.h"

#include <Dynamic.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

namespace {

// The static initializer runs on the first call only, so these sheets are written once and later
// inputs reuse them.
void writeBoxAssets() {
    static const bool done = [] {
        fuzz::AssetFolder& folder = fuzz::AssetFolder::instance();
        fuzz::writeSparrowSheet(folder, "retro/pixelUI/dialogueBox-pixel",
                                {"Text Box Appear instance 1"}, 5, 40, 20);
        fuzz::writeSparrowSheet(folder, "retro/elderPortrait", {"Elder Portrait Enter instance 1"},
                                3, 20, 20);
        fuzz::writeSparrowSheet(folder, "retro/heroPortrait", {"Hero portrait enter instance 1"}, 3,
                                20, 20);
        folder.write("images/retro/pixelUI/hand_textbox.png", fuzz::grayPng(4, 4));
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    writeBoxAssets();
    fuzz::AssetFolder& folder = fuzz::AssetFolder::instance();
    // Each input replaces this file's bytes; its path joins the asset library only on the first
    // write.
    folder.write("data/elder/elderDialogue.txt", fuzz::text(data, size));
    std::vector<std::string> lines;
    try {
        lines = CoolUtil::coolTextFile(
            (folder.root() / "assets/data/elder/elderDialogue.txt").string());
    } catch (const std::exception&) {
        return 0;
    }

    // Set after the early return above, which therefore leaves no song behind to undo.
    PlaySession::SONG = SongChart(Dynamic::object({{"song", "Elder"}}));
    {
        DialogueBox box(true, lines);
        // At most 240 ticks, four seconds of game time. An entry is started on tick 0 and the
        // front one dropped on tick 7, the next on 8 and 15, so 30 entries at most are dropped
        // this way however long the file is.
        for (int i = 0; i < 240 && !box.dialogueList.empty(); ++i) {
            if (i % 8 == 0)
                box.startDialogue();
            if (i % 8 == 7)
                box.dialogueList.erase(box.dialogueList.begin());
            flixel::util::FlxTimer::globalManager->update(1.0 / 60);
        }
    }
    // The timer manager is shared by the whole process, so timers the box left running must go
    // before the next input.
    flixel::util::FlxTimer::globalManager->clear();
    PlaySession::SONG = SongChart();
    return 0;
}
