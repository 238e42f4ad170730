#pragma once
// The frame-rate counter shown at the top left, above the game: the frames drawn over the last
// second and the memory in use, in red when the game runs slowly or uses much memory.
//
// The display list calls enterFrame once a frame with the frame's time in whole milliseconds;
// the text is rebuilt only on frames where the number of frames in the last second changed.
// The game's counter (Main::fpsVar) is shown or hidden by Main when the settings announce
// "showFPS".

#include <openfl/text/TextField.h>

#include <deque>
#include <functional>
#include <string>

namespace openfl::display {

class FPS : public openfl::text::TextField {
public:
    static constexpr uint32_t NORMAL_COLOR = 0xFFFFFFFF;
    static constexpr uint32_t SLOW_COLOR = 0xFFFF0000;

    explicit FPS(double x = 10, double y = 10);

    /** Frames over the last second, averaged with the previous frame's count and capped at the
     *  frame-rate setting. */
    int currentFPS() const { return currentFPS_; }

    void enterFrame(int deltaTimeMs) override;

    /** Bytes of heap in use; replaceable so tests can feed fixed figures. */
    static std::function<double()> memoryInUse;
    /** Heap bytes in use as the C library counts them (allocated blocks plus mapped ones). */
    static double heapBytesInUse();
    /** Bytes as decimal megabytes rounded half up to one decimal: 85000000 -> 85,
     *  85500000 -> 85.5. */
    static double memoryFigure(double bytes);
    /** The figure as the counter shows it: a whole number without a point ("85"), otherwise
     *  with its decimal ("85.5"). */
    static std::string formatFigure(double figure);

protected:
    int currentFPS_ = 0;
    int cacheCount = 0;        // stamps in the window at the previous frame
    double currentTime = 0;    // ms, the sum of every frame time received
    std::deque<double> times;  // stamps of the frames of the last 1000 ms
};

}  // namespace openfl::display
