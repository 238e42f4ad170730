/*
 * Looks up difficulty names and offers helpers for text files, sprite colours, number ranges and
 * web addresses. The difficulty functions share one list and take PlaySession::storyDifficulty as
 * the index when none is given; an index off the list is logged and treated as having no name. To
 * open an address, browserLoad passes an argument list to processLauncher, by default
 * spawnDetached, which finds the program, starts it and returns without waiting for its end.
 */
#include "CoolUtil.h"

#include "Paths.h"
#include "PlaySession.h"

#include <Dynamic.h>
#include <Log.h>
#include <StringTools.h>
#include <flixel/FlxSprite.h>
#include <haxe/Exception.h>
#include <lime/utils/Assets.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <process/ProcessReset.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <unordered_map>

extern char** environ;

std::vector<std::string> CoolUtil::defaultDifficulties = {"Easy", "Normal", "Hard"};
std::string CoolUtil::defaultDifficulty = "Normal";
// Starts empty, so every difficulty lookup finds no name until the list is filled.
std::vector<std::string> CoolUtil::difficulties;
CoolUtil::ProcessLauncher CoolUtil::processLauncher = &CoolUtil::spawnDetached;

namespace {

// The difficulty at an index, or nothing (with a log line) when the index is off the list.
std::optional<std::string> difficultyAt(int index) {
    if (index < 0 || std::size_t(index) >= CoolUtil::difficulties.size()) {
        TRACE("No difficulty at index " + std::to_string(index) + " (" +
              std::to_string(CoolUtil::difficulties.size()) + " on offer)");
        return std::nullopt;
    }
    return CoolUtil::difficulties[std::size_t(index)];
}

}  // namespace

std::string CoolUtil::trim(const std::string& text) {
    return strings::trim(text);
}

// With Easy, Normal and Hard on offer, index 1 gives "" and index 2 passes "-Hard" to toSongPath.
// An index off the list gives "" too, so the result alone does not tell it from the default
// difficulty.
std::string CoolUtil::getDifficultyFilePath(std::optional<int> index) {
    std::optional<std::string> name = difficultyAt(index.value_or(PlaySession::storyDifficulty));
    if (!name || *name == defaultDifficulty) {
        return "";
    }
    return Paths::toSongPath("-" + *name);
}

std::string CoolUtil::difficultyString() {
    std::string name = difficultyAt(PlaySession::storyDifficulty).value_or("");
    return strings::upperCase(std::move(name));
}

std::vector<std::string> CoolUtil::coolTextFile(const std::string& path) {
    std::vector<std::string> lines;
    const std::optional<std::string> onDisk = lime::utils::Assets::dataFile(path);
    // A missing file is an ordinary case with an empty result; one that exists but cannot be
    // opened throws below.
    if (!onDisk) {
        return lines;
    }
    std::ifstream file(*onDisk, std::ios::binary);
    if (!file) {
        throw haxe::Exception("Cannot read " + path);
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    // Trimming the whole text first drops blank lines at both ends, so a final line break adds no
    // entry. Blank lines in between stay as empty strings, and a file of white space alone gives
    // one empty string.
    std::string text = trim(buffer.str());
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        // The trim also takes the carriage return off lines that end in CR LF. On the last line
        // newline is npos, and substr stops at the end of the text.
        lines.push_back(trim(text.substr(start, newline - start)));
        if (newline == std::string::npos) {
            break;
        }
        start = newline + 1;
    }
    return lines;
}

std::int32_t CoolUtil::dominantColor(const flixel::FlxSprite& sprite) {
    // Counts in first-seen order, so the outcome of a tie does not depend on hashing.
    std::unordered_map<std::uint32_t, std::size_t> slot;
    std::vector<std::pair<std::uint32_t, int>> counts;
    const openfl::display::BitmapData* bitmap = sprite.pixels();
    if (bitmap) {
        // Held to the bitmap's size so that no pixel outside it is read.
        int width = std::min(sprite.frameWidth, bitmap->width());
        int height = std::min(sprite.frameHeight, bitmap->height());
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                std::uint32_t color = bitmap->getPixel32(x, y);
                // 0 is fully transparent black, which is not counted.
                if (color == 0) {
                    continue;
                }
                // slot maps a colour to its index in counts; counts.size() is the index a new
                // colour is about to get.
                auto [it, isNew] = slot.try_emplace(color, counts.size());
                if (isNew) {
                    counts.push_back({color, 0});
                }
                counts[it->second].second++;
            }
        }
    }
    const std::uint32_t opaqueBlack = 0xFF000000u;
    // Black keeps an entry with count 0, so it loses to any counted colour and still is the answer
    // when there is no other.
    if (auto it = slot.find(opaqueBlack); it != slot.end()) {
        counts[it->second].second = 0;
    } else {
        counts.push_back({opaqueBlack, 0});
    }
    std::uint32_t best = 0;
    int bestCount = 0;
    for (const auto& [color, count] : counts) {
        // With >=, a tie goes to the colour first seen later: five red pixels and then five blue
        // ones give blue. Pixels are visited column by column from the left.
        if (count >= bestCount) {
            best = color;
            bestCount = count;
        }
    }
    // Same bits read as signed, so opaque colours come out negative: 0xFF000000 is -16777216.
    return std::int32_t(best);
}

// numberArray(5, 2) gives 2, 3, 4; a max at or below min gives an empty list.
std::vector<int> CoolUtil::numberArray(int max, int min) {
    std::vector<int> numbers;
    for (int i = min; i < max; ++i) {
        numbers.push_back(i);
    }
    return numbers;
}

void CoolUtil::browserLoad(const std::string& address) {
    static const std::regex scheme(R"(^.\w+?:)");
    std::string url = std::regex_search(address, scheme) ? address : "https://" + address;
    // Calling an empty std::function would throw, so that is tested first.
    if (!processLauncher || !processLauncher({"xdg-open", url})) {
        TRACE("Could not open " + url + ": xdg-open did not start");
    }
}

double CoolUtil::quantize(double value, double snap) {
    TRACE(Dynamic(snap).toString());
    // 1.3 with snap 4 becomes floor(5.7) / 4 = 1.25. snap is a divisor and must not be 0.
    return std::floor(value * snap + 0.5) / snap;
}

namespace {

// The program file the name stands for: itself when it holds a '/', else the first executable
// of that name on PATH. Looked up here so a missing opener is known before anything starts.
std::optional<std::string> findProgram(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string::npos) {
        return access(name.c_str(), X_OK) == 0 ? std::optional<std::string>(name) : std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // <= instead of < lets an empty entry after a final ':' be tried too.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
        // An empty PATH entry stands for the current directory.
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

bool CoolUtil::spawnDetached(const std::vector<std::string>& argv) {
    std::optional<std::string> program = argv.empty() ? std::nullopt : findProgram(argv[0]);
    if (!program) {
        return false;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        // These pointers borrow from argv, which stays alive through the spawn call.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // program contains a '/', so PATH is not searched again. The result tells only that the
    // process started, not how it ended.
    int error = posix_spawnp(&pid, program->c_str(), nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        return false;
    }
    // Reap the opener when it ends, without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

BVP_PROCESS_RESET(CoolUtil, [defaults = CoolUtil::defaultDifficulties,
                             defaultOne = CoolUtil::defaultDifficulty] {
    CoolUtil::defaultDifficulties = defaults;
    CoolUtil::defaultDifficulty = defaultOne;
    CoolUtil::difficulties.clear();
    CoolUtil::processLauncher = &CoolUtil::spawnDetached;
});
