// The file reference on the scripted dialog: one outcome per dialog, on the frame after it
// opened, the save's write (temporary file, rename, failures as ioError), and the dialog
// programs' absence.

#include "DialogEvents.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

#include <Log.h>
#include <flixel/FlxState.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/NoDialogBackend.h>
#include <openfl/net/ScriptedDialogBackend.h>
#include <sys/io/FileReplacement.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

using openfl::net::DialogRequest;
using openfl::net::FileFilter;
using openfl::net::FileReference;
using openfl::net::ScriptedDialogBackend;
using testing_support::readFile;
using testing_support::TempFolder;

class Counting : public flixel::FlxState {
public:
    static inline int updates = 0;
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        ++updates;
    }
};

class FileReferenceTest : public testing_support::GameTest {
protected:
    FileReferenceTest() { FileReference::setDialogBackend(script); }
    std::shared_ptr<ScriptedDialogBackend> script = std::make_shared<ScriptedDialogBackend>();
    TempFolder folder;
};

TEST_F(FileReferenceTest, OutcomesArriveOnTheNextFrameWhileTheGameRunsOn) {
    Counting::updates = 0;
    HeadlessGame g([] { return std::make_shared<Counting>(); });
    g.frames(1);
    FileReference file;
    DialogEvents events(file);
    ASSERT_TRUE(file.browse({FileFilter("JSON", "json")}));
    EXPECT_TRUE(events.heard.empty());  // never inside the call

    // The user has not chosen yet: the frames go on and nothing is heard.
    g.frames(5);
    EXPECT_EQ(Counting::updates, 6);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_TRUE(file.dialogOpen());

    script->choosePath(folder.str() + "week2.json");
    g.frames(1);
    EXPECT_EQ(events.heard, std::vector<std::string>{"select"});
    EXPECT_EQ(file.path(), folder.str() + "week2.json");
    EXPECT_EQ(file.name(), "week2.json");
    EXPECT_FALSE(file.dialogOpen());
    g.frames(3);
    EXPECT_EQ(events.heard.size(), 1u);  // exactly one event per dialog

    ASSERT_EQ(script->requests().size(), 1u);
    const DialogRequest& asked = script->requests()[0];
    EXPECT_EQ(asked.kind, DialogRequest::Kind::Open);
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].description, "JSON");
    EXPECT_EQ(asked.filters[0].extension, "json");
}

TEST_F(FileReferenceTest, EachAnswerGivesItsOneEvent) {
    struct Case {
        const char* what;
        bool save;
        std::function<void(ScriptedDialogBackend&)> answer;
        const char* event;
    };
    const Case cases[] = {
        {"open, cancelled", false, [](auto& s) { s.cancel(); }, "cancel"},
        {"open, failed", false, [](auto& s) { s.fail(); }, "ioError"},
        {"save, cancelled", true, [](auto& s) { s.cancel(); }, "cancel"},
        {"save, failed", true, [](auto& s) { s.fail(); }, "ioError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileReference file;
        DialogEvents events(file);
        c.answer(*script);
        c.save ? file.save("{}", "x.json") : file.browse();
        FileReference::deliverOutcomes();
        FileReference::deliverOutcomes();
        EXPECT_EQ(events.heard, std::vector<std::string>{c.event});
        EXPECT_FALSE(file.path().has_value());
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(FileReferenceTest, ConfirmedSaveWritesTheBytesThenCompletes) {
    const std::string target = folder.str() + "week1.json";
    folder.write("week1.json", "older, longer contents that must go");
    FileReference file;
    DialogEvents events(file);
    const std::string data = "{\n\t\"weekName\": \"caf\xC3\xA9\"\n}";
    script->choosePath(target);
    ASSERT_TRUE(file.save(data, "week1.json"));
    EXPECT_EQ(script->requests().at(0).suggestedName, "week1.json");
    EXPECT_EQ(script->requests().at(0).data, data);
    FileReference::deliverOutcomes();

    EXPECT_EQ(events.heard, std::vector<std::string>{"complete"});
    EXPECT_EQ(readFile(target), data);
    EXPECT_EQ(file.name(), "week1.json");
    // Only the file itself is left: the temporary one was renamed over it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(FileReferenceTest, AWriteThatFailsIsAnIoErrorNeverComplete) {
    folder.write("a-file", "x");
    std::filesystem::create_directory(folder.path() / "a-folder");
    const std::string places[] = {
        "/proc/bvp-save.json",               // a read-only file system, even for root
        folder.str() + "missing/week.json",  // a folder that is not there
        folder.str() + "a-file/week.json",   // a file where a folder should be
        folder.str() + "a-folder",           // a folder where the file should be
    };
    for (const std::string& place : places) {
        SCOPED_TRACE(place);
        haxe::Log::Capture log;
        FileReference file;
        DialogEvents events(file);
        script->choosePath(place);
        file.save("{}", "week.json");
        FileReference::deliverOutcomes();
        EXPECT_EQ(events.heard, std::vector<std::string>{"ioError"});
        EXPECT_TRUE(log.contains("cannot write " + place));
    }
    EXPECT_EQ(readFile(folder.path() / "a-file"), "x");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "a-folder"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 2);  // no temporary file left behind
}

// The files of a folder, by name.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileReferenceTest, ASaveReplacesWhatTheNameLeadsToAndKeepsItsRights) {
    namespace fs = std::filesystem;
    // A week file kept elsewhere and linked into the folder the dialog shows, private to its
    // owner.
    folder.write("kept/week1.json", "old");
    fs::permissions(folder.path() / "kept/week1.json",
                    fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(folder.path() / "shown");
    fs::create_symlink("../kept/week1.json", folder.path() / "shown/week1.json");
    fs::create_symlink(folder.path() / "shown/week1.json", folder.path() / "shown/again.json");
    fs::create_symlink("loop.json", folder.path() / "shown/loop.json");

    std::string reason;
    ASSERT_TRUE(FileReference::writeFile(folder.str() + "shown/again.json", "new", reason))
        << reason;
    EXPECT_EQ(readFile(folder.path() / "kept/week1.json"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "shown/week1.json"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "shown/again.json"));
    EXPECT_EQ(fs::status(folder.path() / "kept/week1.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(filesIn(folder.path() / "kept"), std::vector<std::string>{"week1.json"});

    // A link that leads nowhere gets its file made; one that goes round in a loop is refused.
    fs::create_symlink("../kept/new.json", folder.path() / "shown/new.json");
    ASSERT_TRUE(FileReference::writeFile(folder.str() + "shown/new.json", "made", reason));
    EXPECT_EQ(readFile(folder.path() / "kept/new.json"), "made");
    EXPECT_FALSE(FileReference::writeFile(folder.str() + "shown/loop.json", "x", reason));
    EXPECT_EQ(reason, "cannot write " + folder.str() + "shown/loop.json: " + std::strerror(ELOOP));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "shown/loop.json"));
}

TEST_F(FileReferenceTest, TheTemporaryFileHasOneShortNameThatTheNextSaveReuses) {
    // The longest name a folder takes: the temporary name beside it must still fit.
    const std::string longName = std::string(250, 'w') + ".json";
    std::string reason;
    ASSERT_TRUE(FileReference::writeFile(folder.str() + longName, "long", reason)) << reason;
    EXPECT_EQ(readFile(folder.path() / longName), "long");

    // Saves killed half way leave the one temporary file of their target, whatever their
    // process, and the next save leaves none.
    const std::string target = folder.str() + "week1.json";
    const std::string big(2 << 20, 'x');
    for (int round = 0; round < 6; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string why;
            for (;;)
                FileReference::writeFile(target, big, why);
        }
        usleep(useconds_t(2000 + round * 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_LE(filesIn(folder.path()).size(), 3u) << "round " << round;
    }
    ASSERT_TRUE(FileReference::writeFile(target, "last", reason)) << reason;
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"week1.json", longName}));
    EXPECT_EQ(readFile(target), "last");

    // Another process is writing the same target right now: this save fails rather than mix
    // its bytes into the other's.
    const std::string temporary = sys::io::FileReplacement::temporaryPath(target);
    const int other = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_FALSE(FileReference::writeFile(target, "mixed", reason));
    EXPECT_EQ(reason, "cannot write " + target + ": another save of it is being written");
    EXPECT_EQ(readFile(target), "last");
    close(other);
}

TEST_F(FileReferenceTest, SuggestedNamesLoseSlashesAndNul) {
    FileReference file;
    file.save("{}", std::string("../songs/a\0b c.json", 19));
    EXPECT_EQ(script->requests().at(0).suggestedName, "..songsab c.json");
}

TEST_F(FileReferenceTest, OneDialogAtATimePerReference) {
    FileReference file;
    DialogEvents events(file);
    ASSERT_TRUE(file.browse());
    haxe::Log::Capture log;
    EXPECT_FALSE(file.save("{}", "x.json"));
    EXPECT_TRUE(log.contains("already open"));
    EXPECT_EQ(script->requests().size(), 1u);
    script->cancel();
    FileReference::deliverOutcomes();
    EXPECT_EQ(events.heard, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(file.browse());  // free again once the outcome came
}

TEST_F(FileReferenceTest, AGoneReferenceHearsNothingButItsConfirmedSaveIsWritten) {
    const std::string target = folder.str() + "late.json";
    std::vector<std::string> heard;
    {
        auto file = std::make_unique<FileReference>();
        auto token = file->addEventListener("complete", [&](auto& e) { heard.push_back(e.type); });
        token.release();  // the listener would outlive nothing but the reference
        file->save("late data", "late.json");
        auto open = std::make_unique<FileReference>();
        open->browse();
    }
    script->choosePath(target);
    script->choosePath(folder.str() + "unused.json");
    FileReference::deliverOutcomes();
    EXPECT_EQ(readFile(target), "late data");
    EXPECT_TRUE(heard.empty());
    // The open dialog was closed with its reference and took no answer.
    EXPECT_EQ(script->queuedAnswers(), 1u);
}

TEST_F(FileReferenceTest, WithoutADialogProgramEveryDialogFailsAtOnceSayingWhy) {
    FileReference::setDialogBackend(std::make_shared<openfl::net::NoDialogBackend>(
        "no file dialog program found; install zenity"));
    haxe::Log::Capture log;
    FileReference file;
    DialogEvents events(file);
    file.browse();
    EXPECT_TRUE(log.contains("no file dialog program found; install zenity"));
    EXPECT_TRUE(events.heard.empty());
    FileReference::deliverOutcomes();
    EXPECT_EQ(events.heard, std::vector<std::string>{"ioError"});
}

}  // namespace
