#pragma once
// Difficulty names and file suffixes, and small helpers used across the game.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flixel {
class FlxSprite;
}

class CoolUtil {
public:
    static std::vector<std::string> defaultDifficulties;
    // The difficulty whose charts and scores carry no suffix.
    static std::string defaultDifficulty;
    // The difficulties on offer now; a difficulty number indexes this list.
    static std::vector<std::string> difficulties;

    // "" for the default difficulty, else "-<name>", in song path form. With no index, the
    // play state's current difficulty.
    static std::string getDifficultyFilePath(std::optional<int> index = std::nullopt);
    // The current difficulty's name in upper case.
    static std::string difficultyString();
    // The trimmed lines of a data file (a path of the asset root, a library identifier or an
    // absolute path: lime::utils::Assets::dataFile); an empty list when it does not exist.
    static std::vector<std::string> coolTextFile(const std::string& path);
    // The most frequent ARGB colour in the sprite's first frame area, opaque black excluded
    // (it is the answer when nothing else is there).
    static std::int32_t dominantColor(const flixel::FlxSprite& sprite);
    // min, min + 1, ..., max - 1.
    static std::vector<int> numberArray(int max, int min = 0);
    // Opens the address in the browser; "https://" is put in front when it has no scheme.
    static void browserLoad(const std::string& address);
    // value rounded to the nearest multiple of 1 / snap, halves up.
    static double quantize(double value, double snap);

    // Starts an external program from an argument vector (never a shell); false when it could
    // not be started. Tests replace it to see what would be started.
    using ProcessLauncher = std::function<bool(const std::vector<std::string>& argv)>;
    static ProcessLauncher processLauncher;
    static bool spawnDetached(const std::vector<std::string>& argv);

    // White space at both ends removed (tab, line ends, form feed, space).
    static std::string trim(const std::string& text);
};
