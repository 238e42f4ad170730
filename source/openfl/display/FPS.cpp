#include "FPS.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <openfl/text/Font.h>

#include <malloc.h>

#include <process/ProcessReset.h>
#include <cmath>
#include <cstdio>

namespace openfl::display {

std::function<double()> FPS::memoryInUse = &FPS::heapBytesInUse;

FPS::FPS(double x, double y) {
    this->x = x;
    this->y = y;
    // The format names the font by the name its file carries, as the text system registers it.
    const std::string fontAsset = Paths::fontPath("ATTFShinGoProDeBold.ttf");
    const auto font = openfl::text::Font::find(fontAsset);
    setDefaultTextFormat(
        openfl::text::TextFormat(font ? font->fontName() : fontAsset, 12, 0xFFFFFF));
    setAutoSize(openfl::text::TextFieldAutoSize::LEFT);
    setMultiline(true);
    selectable = false;
    mouseEnabled = false;
    setText("FPS: ");
}

double FPS::heapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

double FPS::memoryFigure(double bytes) {
    // Tenths of a megabyte are whole units of 100000 bytes: rounding those avoids the binary
    // error of scaling a decimal fraction (85.45 MB rounds up, as it should).
    return std::floor(bytes / 100000.0 + 0.5) / 10.0;
}

std::string FPS::formatFigure(double figure) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", std::fabs(figure));
    return text;
}

void FPS::enterFrame(int deltaTimeMs) {
    currentTime += deltaTimeMs;
    times.push_back(currentTime);
    while (times.front() < currentTime - 1000)
        times.pop_front();

    const int count = int(times.size());
    currentFPS_ = int(std::floor((count + cacheCount) / 2.0 + 0.5));
    if (currentFPS_ > ClientPrefs::framerate)
        currentFPS_ = ClientPrefs::framerate;

    if (count != cacheCount) {
        const double memory = memoryFigure(memoryInUse ? memoryInUse() : 0);
        setText("FPS: " + std::to_string(currentFPS_) + "\nMemory: " + formatFigure(memory) +
                " MB" + "\n");
        setTextColor(NORMAL_COLOR);
        if (memory > 3000 || ClientPrefs::framerate * 0.5 >= currentFPS_)
            setTextColor(SLOW_COLOR);
    }
    cacheCount = count;
}

}  // namespace openfl::display

BVP_PROCESS_RESET(FPS, [] {
    openfl::display::FPS::memoryInUse = &openfl::display::FPS::heapBytesInUse;
});
