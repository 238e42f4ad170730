#pragma once
// What the video tests share: the generated clip, broken clips in a folder of the test's own,
// the process's thread count, and frames stepped at the real pace (a video plays on the wall
// clock, whatever clock the game runs on).

#include "support/TempFolder.h"
#include "support/WorkingFolder.h"

#include <flixel/FlxG.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace video_test {

// The clip the asset build made, and its length as the build asked for it.
inline std::string generatedClip() {
    return std::string(BVP_ASSET_ROOT) + "/assets/videos/cutscenething.mp4";
}
constexpr double kClipSeconds = BVP_CUTSCENE_SECONDS;

// Threads of this process now.
inline int threadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// Files that are not videos a decoder could show: random bytes, and the start of the real clip.
inline std::vector<std::pair<std::string, std::vector<uint8_t>>> brokenClips() {
    std::vector<uint8_t> noise(30000);
    uint32_t state = 12345;
    for (auto& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = uint8_t(state >> 24);
    }
    const std::string clip = testing_support::readFile(generatedClip());
    std::vector<uint8_t> start(clip.begin(),
                               clip.begin() + std::min<std::size_t>(clip.size(), 4000));
    return {{"noise", noise}, {"truncated", start}};
}

// The generated clip with one byte of its picture track's time-to-sample table flipped: the
// second picture, and every one after it, is due some 1,365 s later than the one before.
inline std::string damagedClip() {
    std::string clip = testing_support::readFile(generatedClip());
    const auto word = [&](std::size_t at) {
        return at + 4 <= clip.size()
                   ? uint32_t(uint8_t(clip[at])) << 24 | uint32_t(uint8_t(clip[at + 1])) << 16 |
                         uint32_t(uint8_t(clip[at + 2])) << 8 | uint32_t(uint8_t(clip[at + 3]))
                   : 0u;
    };
    // The boxes of [from, to): the containers down to the sample tables are opened; the
    // picture track is the one whose handler is "vide".
    std::function<std::size_t(std::size_t, std::size_t, bool)> find =
        [&](std::size_t from, std::size_t to, bool picture) -> std::size_t {
        for (std::size_t at = from; at + 8 <= to;) {
            const std::size_t size = word(at);
            const std::string type = clip.substr(at + 4, 4);
            if (size < 8 || at + size > to)
                return 0;
            if (type == "trak") {
                const std::size_t hdlr = clip.find("hdlr", at);
                const bool video = hdlr < at + size && clip.compare(hdlr + 12, 4, "vide") == 0;
                if (const std::size_t got = video ? find(at + 8, at + size, true) : 0)
                    return got;
            } else if (type == "moov" || type == "mdia" || type == "minf" || type == "stbl") {
                if (const std::size_t got = find(at + 8, at + size, picture))
                    return got;
            } else if (type == "stts" && picture && word(at + 12) > 0) {
                return at + 20;  // the first entry's sample delta, high byte first
            }
            at += size;
        }
        return 0;
    };
    const std::size_t delta = find(0, clip.size(), false);
    if (delta == 0 || word(delta) >= 1u << 24)
        return {};
    clip[delta] = char(clip[delta] ^ 0x01);
    return clip;
}

// Steps frames of 1/60 s at the real pace until `done` holds or `limit` seconds have passed;
// `step` runs one frame of that length. The seconds stepped.
inline double stepRealTime(const std::function<void(double)>& step,
                           const std::function<bool()>& done, double limit) {
    constexpr double dt = 1.0 / 60;
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!done() && frames * dt < limit) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(frames * dt));
        step(dt);
        ++frames;
    }
    return frames * dt;
}

// One frame as the game orders it: the state, then the timers and the tweens.
template <class State>
void gameFrame(State& state, double dt) {
    flixel::FlxG::elapsed = dt;
    state.update(dt);
    flixel::util::FlxTimer::globalManager->update(dt);
    flixel::tweens::FlxTween::globalManager->update(dt);
}

// A working folder of the test's own, where relative video paths handed to the player resolve.
using testing_support::WorkingFolder;

}  // namespace video_test
