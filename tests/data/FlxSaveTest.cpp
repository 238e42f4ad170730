/*
 * Drives FlxSave through bind, flush, erase and close against a real folder, then checks the
 * outcome with a second FlxSave or by reading the file itself. The fixture supplies the data
 * folder, and savePath rebuilds where a save should land, so a change to the save layout has to be
 * matched there. Two tests fork a child, one to flush without root rights and one to be killed
 * while flushing; that child ends by _exit or a signal, not by returning into the test runner.
 */
#include <Log.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "SaveFixture.h"

using flixel::util::FlxSave;
namespace fs = std::filesystem;

class FlxSaveTest : public testsave::TempDataHome {};

TEST_F(FlxSaveTest, EveryValueKindRoundTrips) {
    Dynamic hsv = Dynamic::array();
    for (int lane = 0; lane < 4; ++lane)
        hsv.push(Dynamic::array({lane, -lane, 100}));
    // The lowest 32-bit int is spelled as a subtraction because 2147483648 does not fit an int as
    // a literal. 1 << 40 needs more than 32 bits, and the string mixes quotes, a newline and the
    // two UTF-8 bytes of one letter.
    const Dynamic values = Dynamic::object({
        {"bool", false},
        {"int", -2147483647 - 1},
        {"bigInt", std::int64_t{1} << 40},
        {"float", 0.35},
        {"wholeFloat", 10.0},
        {"string", "Coffee \"Break\"\n\xc3\xa9"},
        {"emptyString", ""},
        {"intList", Dynamic::array({0, -5, 3, 7})},
        {"intListList", hsv},
        {"intMap", Dynamic::object({{"duel-beat-hard", 123450}, {"x", 0}})},
        {"floatMap", Dynamic::object({{"duel-beat", 0.9876}, {"y", 1.0}})},
        {"boolMap", Dynamic::object({{"unlocked", true}})},
        {"emptyMap", Dynamic::object()},
        {"mixedMap", Dynamic::object({{"scrollspeed", 1.0},
                                      {"scrolltype", "multiplicative"},
                                      {"botplay", true},
                                      {"n", 3}})},
        {"listMap", Dynamic::object({{"note_left", Dynamic::array({65, 37})},
                                     {"reset", Dynamic::array({82, -1})}})},
    });

    FlxSave save;
    ASSERT_TRUE(save.bind("roundtrip", "folder"));
    // Deep copies keep the save from sharing nested lists and maps with values, so the later
    // comparison is against data the save cannot have changed.
    for (const auto& [key, value] : values.entries())
        save.data.set(key, value.deepCopy());
    ASSERT_TRUE(save.flush());
    EXPECT_EQ(save.filePath(), savePath("roundtrip", "folder").string());

    FlxSave again;
    ASSERT_TRUE(again.bind("roundtrip", "folder"));
    // The key lists are compared in order, so insertion order has to survive the disk as well as
    // the names.
    EXPECT_EQ(again.data.keys(), values.keys());
    for (const auto& [key, value] : values.entries()) {
        Dynamic back = again.data[key];
        EXPECT_TRUE(back == value) << key << ": " << back.toString();
        // Kind is checked apart from value, so 10.0 coming back as the int 10 fails here whatever
        // == makes of the two.
        EXPECT_EQ(back.type(), value.type()) << key;
    }
    // A plain Json::stringify writes 10.0 as 10, which parses as an int; the save has to be
    // written in the form that keeps the .0.
    EXPECT_TRUE(again.data["wholeFloat"].isFloat());
    EXPECT_TRUE(again.data["intListList"][3][2].isInt());
    EXPECT_TRUE(again.data["floatMap"]["y"].isFloat());
    EXPECT_TRUE(again.data["mixedMap"]["n"].isInt());
}

TEST_F(FlxSaveTest, DefaultFolderAndCompany) {
    FlxSave save;
    // With no folder given, the file is expected at home/Pelmo/BriskoVsPelmo/progress.json.
    ASSERT_TRUE(save.bind("progress"));
    save.data.set("a", 1);
    ASSERT_TRUE(save.flush());
    EXPECT_TRUE(fs::exists(savePath("progress", "BriskoVsPelmo")));
    // No temporary file is left behind.
    EXPECT_FALSE(fs::exists(savePath("progress", "BriskoVsPelmo").string() + ".tmp"));
}

TEST_F(FlxSaveTest, NamesThatLeaveTheDataFolderAreRefused) {
    haxe::Log::Capture log;
    // An empty name, a name that is a path, and a folder that climbs or is absolute. The folder
    // a/../b would resolve to b, still inside the data folder, yet its .. part is enough for a
    // refusal.
    for (auto [name, folder] : std::vector<std::pair<std::string, std::string>>{{"", "f"},
                                                                                {"..", "f"},
                                                                                {"a/b", "f"},
                                                                                {"n", "../up"},
                                                                                {"n", "/abs"},
                                                                                {"n", "a/../b"}}) {
        FlxSave save;
        EXPECT_FALSE(save.bind(name, folder)) << name << " in " << folder;
        EXPECT_FALSE(save.isBound());
        // A refused bind leaves no path to write to, so flush reports false as well.
        EXPECT_FALSE(save.flush());
    }
    FlxSave nested;
    EXPECT_TRUE(nested.bind("n", "a/b"));
}

TEST_F(FlxSaveTest, FlushThatCannotWriteReturnsFalseAndLogs) {
    // A file where the save's folder should be: nothing can be written, even as root.
    testsave::writeFile(home / "Pelmo" / "blocked", "not a folder");
    FlxSave save;
    // bind succeeds even with a file in the folder's place; the trouble surfaces only when flush
    // has to write.
    ASSERT_TRUE(save.bind("s", "blocked"));
    save.data.set("a", 1);
    // The capture starts after bind, so the message found below can only come from flush.
    haxe::Log::Capture log;
    EXPECT_FALSE(save.flush());
    EXPECT_TRUE(log.contains("FlxSave: could not"));
    EXPECT_EQ(testsave::readFile(home / "Pelmo" / "blocked"), "not a folder");
}

TEST_F(FlxSaveTest, AFlushKeepsTheSaveALinkAndItsRights) {
    // The player keeps the save in a synced folder, linked in, readable by no one else.
    const fs::path kept = home / "synced" / "save.json";
    testsave::writeFile(kept, "{\"a\": 0}");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    // create_symlink does not make missing folders, so the link's own folder has to exist first.
    fs::create_directories(savePath("linked", "f").parent_path());
    fs::create_symlink(kept, savePath("linked", "f"));

    FlxSave save;
    ASSERT_TRUE(save.bind("linked", "f"));
    EXPECT_EQ(save.data["a"].asInt(), 0);
    save.data.set("a", 1);
    ASSERT_TRUE(save.flush());
    // Renaming a temporary file onto the link's path would replace the link with a plain file and
    // leave the synced copy at 0. The new content has to reach the link's target instead.
    EXPECT_TRUE(fs::is_symlink(savePath("linked", "f")));
    EXPECT_EQ(haxe::Json::parse(testsave::readFile(kept))["a"].asInt(), 1);
    // The file started as 0600. A newly created replacement would take its mode from the umask, so
    // the old rights have to be carried over.
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // One entry means save.json alone: a temporary file left beside it would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(FlxSaveTest, FlushIntoAReadOnlyFolderReturnsFalse) {
    fs::path folder = home / "Pelmo" / "ro";
    fs::create_directories(folder);
    // Written before the loop below takes the write right (mode 0555) from home, Pelmo and ro.
    // Others keep read and enter rights because the child may run as a different user and must
    // still load this file.
    testsave::writeFile(folder / "s.json", "{\"kept\": 1}");
    for (const fs::path& p : {home, home / "Pelmo", folder})
        fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    // Root writes anywhere, so the flush runs in a child that gives up root first.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // A failed gtest check in the child would not reach the parent, so the child answers by exit
    // code: 3 root not given up, 4 save not loaded, 5 flush claimed success, 6 nothing logged.
    if (child == 0) {
        // The group goes first: after setuid the process no longer has the right to change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        std::vector<std::string> lines;
        haxe::Log::setSink([&](const std::string& line) { lines.push_back(line); });
        FlxSave save;
        if (!save.bind("s", "ro") || save.data["kept"].asInt() != 1)
            _exit(4);
        save.data.set("a", 1);
        if (save.flush())
            _exit(5);
        bool logged = false;
        for (const std::string& line : lines)
            logged = logged || line.find("could not write") != std::string::npos;
        _exit(logged ? 0 : 6);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testsave::readFile(folder / "s.json"), "{\"kept\": 1}");
}

TEST_F(FlxSaveTest, UnreadableSaveIsMovedAsideAndReported) {
    // A cut-off object, two valid JSON values that are not objects, and an empty file. All four
    // count as unreadable, since a save's top level has to be an object.
    for (std::string text : {"{\"volume\": 0.5,", "[1, 2]", "\"text\"", ""}) {
        fs::path file = savePath("broken", "f");
        testsave::writeFile(file, text);
        haxe::Log::Capture log;
        FlxSave save;
        ASSERT_TRUE(save.bind("broken", "f"));
        EXPECT_TRUE(save.data.isObject());
        EXPECT_EQ(save.data.size(), 0u);
        EXPECT_FALSE(fs::exists(file)) << text;

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().rfind("broken.json.unreadable-", 0) == 0)
                aside.push_back(entry.path());
        // Exactly one kept file per round; the removals at the end of the loop stop earlier rounds
        // from being counted.
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(testsave::readFile(aside[0]), text);
        EXPECT_TRUE(log.contains(aside[0].string())) << text;

        // The next flush writes a fresh save and leaves the kept file alone.
        save.data.set("volume", 1.0);
        ASSERT_TRUE(save.flush());
        EXPECT_EQ(testsave::readFile(aside[0]), text);
        fs::remove(aside[0]);
        fs::remove(file);
    }
}

TEST_F(FlxSaveTest, EraseAndClose) {
    FlxSave save;
    ASSERT_TRUE(save.bind("e", "f"));
    save.data.set("a", 1);
    ASSERT_TRUE(save.flush());
    // erase empties the data and deletes the file but keeps the binding, so the same object can be
    // filled and written again without another bind.
    save.erase();
    EXPECT_EQ(save.data.size(), 0u);
    EXPECT_FALSE(fs::exists(savePath("e", "f")));
    EXPECT_TRUE(save.isBound());

    save.data.set("b", 2);
    EXPECT_TRUE(save.close());  // close writes what the save holds
    EXPECT_FALSE(save.isBound());
    FlxSave again;
    ASSERT_TRUE(again.bind("e", "f"));
    EXPECT_EQ(again.data["b"].asInt(), 2);
}

TEST_F(FlxSaveTest, KilledDuringFlushesLeavesASaveThatParses) {
    fs::path file = savePath("killed", "f");
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FlxSave save;
            // The file is not removed between rounds, so a later child may bind to what the
            // previous kill left behind.
            if (!save.bind("killed", "f"))
                _exit(2);
            // 4000 rows make each flush long enough that a kill is likely to land inside one.
            Dynamic big = Dynamic::array();
            for (int i = 0; i < 4000; ++i)
                big.push(Dynamic::array({i, i * 0.5, "x"}));
            for (int i = 0;; ++i) {
                save.data.set("counter", i);
                save.data.set("big", big);
                save.flush();
            }
        }
        // The delay grows from 3 ms in round 0 to 47 ms in round 11, so the kills fall at
        // different points of the work.
        usleep(static_cast<useconds_t>(3000 + round * 4000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that failed to bind would have left through _exit(2), which is not a signal and
        // stops the test here.
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!fs::exists(file))
            continue;  // killed before the first rename
        Dynamic data;
        ASSERT_NO_THROW(data = haxe::Json::parse(testsave::readFile(file))) << "round " << round;
        // Parsing alone is not enough: the counter and the full 4000 rows show that the file is
        // one complete flush.
        EXPECT_TRUE(data["counter"].isInt());
        EXPECT_EQ(data["big"].size(), 4000u);
        FlxSave reader;
        ASSERT_TRUE(reader.bind("killed", "f"));
        EXPECT_TRUE(reader.data["counter"].isInt());
    }
    // At least one round must have got as far as a finished file, or every check in the loop was
    // skipped.
    EXPECT_TRUE(fs::exists(file));
}
