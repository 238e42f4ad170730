// The dialog programs, played by a stand-in script on PATH that records the arguments it was
// given, prints the path it is told to and exits with the code it is told to: the argument
// vector (no shell between), the exit-code mapping, the save's write, and which back end a
// desktop gets.

#include "DialogEvents.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include "editors/EditorFileDialog.h"

#include <Log.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/KdialogDialogBackend.h>
#include <openfl/net/NoDialogBackend.h>
#include <openfl/net/ZenityDialogBackend.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

using openfl::net::FileFilter;
using openfl::net::FileReference;
using testing_support::readFile;
using testing_support::TempFolder;

// Saves an environment variable and puts it back.
class SavedVariable {
public:
    // Copies the value, since the text getenv points to may change with a later setenv. An empty
    // optional means the variable was not set, which is different from set to nothing.
    explicit SavedVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name))
            value_ = value;
    }
    // A variable that did not exist before is removed again instead of being left as an empty
    // string.
    ~SavedVariable() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the fixture passes string
    // literals.
    const char* name_;
    std::optional<std::string> value_;
};

class DialogProgramTest : public testing_support::GameTest {
protected:
    DialogProgramTest() {
        previousFolder = std::filesystem::current_path();
        std::filesystem::create_directory(folder.path() / "bin");
        std::filesystem::create_directory(folder.path() / "work");
        // The dialogs open in the folder the game runs in.
        std::filesystem::current_path(folder.path() / "work");
        setenv("PATH",
               (folder.str() + "bin:" + (std::getenv("PATH") ? std::getenv("PATH") : "")).c_str(),
               1);
        setenv("FAKE_DIALOG_ARGS", (folder.str() + "args").c_str(), 1);
    }
    // Runs before the members are destroyed, so the process has left `work` by the time `folder`
    // goes.
    ~DialogProgramTest() override { std::filesystem::current_path(previousFolder); }

    // A stand-in dialog program called `name` in the folder put first on PATH.
    void installFake(const std::string& name, const std::string& dir = "bin") {
        // The shell's printf repeats its format for every argument, so each gets a line of its
        // own. The arguments are written before the script exits, so they are complete once an
        // outcome has been heard.
        folder.write(dir + "/" + name,
                     "#!/bin/sh\n"
                     "printf '%s\\n' \"$@\" > \"$FAKE_DIALOG_ARGS\"\n"
                     "printf '%s\\n' \"$FAKE_DIALOG_PATH\"\n"
                     "[ -n \"$FAKE_DIALOG_ERROR\" ] && printf '%s\\n' \"$FAKE_DIALOG_ERROR\" >&2\n"
                     "exit \"$FAKE_DIALOG_EXIT\"\n");
        // Without the execute permission the file could not be started as a program.
        std::filesystem::permissions(folder.path() / dir / name, std::filesystem::perms::owner_all);
    }
    // What the stand-in prints (and on its error output), and the code it exits with.
    void answer(const std::string& path, int exitCode, const std::string& error = "") {
        // These are set in the test's own process and reach the script through the environment it
        // inherits, so the answer has to be given before the dialog is started.
        setenv("FAKE_DIALOG_PATH", path.c_str(), 1);
        setenv("FAKE_DIALOG_EXIT", std::to_string(exitCode).c_str(), 1);
        setenv("FAKE_DIALOG_ERROR", error.c_str(), 1);
    }
    // The arguments the stand-in was given, one a line.
    std::vector<std::string> arguments() const {
        std::vector<std::string> lines;
        std::string text = readFile(folder.path() / "args"), line;
        for (char c : text) {
            // Each line break ends an argument, and the exchange hands over the line and empties
            // it for the next. Text after the last line break would be dropped, but the script
            // ends every argument with one. An argument that itself held a line break would come
            // back as two.
            if (c == '\n')
                lines.push_back(std::exchange(line, {}));
            else
                line += c;
        }
        return lines;
    }
    // Steps the outcome delivery, as frames would, until the reference hears something.
    static void waitFor(const DialogEvents& events) {
        // Outcomes reach the listeners only through deliverOutcomes, so this polls it every 2 ms.
        // After 10 seconds it gives up without failing, and the caller's check of `heard` then
        // reports the empty list.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (events.heard.empty() && std::chrono::steady_clock::now() < until) {
            FileReference::deliverOutcomes();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string work() const { return folder.str() + "work"; }

    // The saved variables are members so that they are filled before the constructor body changes
    // PATH. Being declared first, they are also the last to be destroyed and put back.
    SavedVariable path_{"PATH"}, display_{"DISPLAY"}, wayland_{"WAYLAND_DISPLAY"};
    TempFolder folder;
    std::filesystem::path previousFolder;
};

TEST_F(DialogProgramTest, ZenitySaveGetsTheNameAsOneArgumentAndTheDataIsWritten) {
    installFake("zenity");
    FileReference::setDialogBackend(std::make_shared<openfl::net::ZenityDialogBackend>());
    // The path the dialog answers with differs from the name suggested below, so the checks can
    // tell which of the two the data is written to.
    const std::string chosen = work() + "/saved week.json";
    answer(chosen, 0);
    FileReference file;
    DialogEvents events(file);
    // Quotes, spaces, a leading "-", a "/" and what a shell would run.
    file.save("{\"a\": 1}", "-rm \"my\" 'week'; $(touch ran)/x.json");
    waitFor(events);

    EXPECT_EQ(events.heard, std::vector<std::string>{"complete"});
    // The name arrives whole as part of one argument, with only its "/" removed: "$(touch
    // ran)/x.json" becomes "$(touch ran)x.json". Being joined to the folder after "--filename=",
    // its leading "-" cannot be taken for an option.
    EXPECT_EQ(arguments(), (std::vector<std::string>{
                               "--file-selection", "--save", "--confirm-overwrite",
                               "--filename=" + work() + "/-rm \"my\" 'week'; $(touch ran)x.json"}));
    // Had a shell run the name, `touch ran` would have left a file here, as this is the current
    // folder.
    EXPECT_FALSE(std::filesystem::exists(work() + "/ran"));
    EXPECT_EQ(readFile(chosen), "{\"a\": 1}");
    EXPECT_EQ(file.name(), "saved week.json");
}

TEST_F(DialogProgramTest, ZenityExitCodesMapToSelectCancelAndIoError) {
    installFake("zenity");
    FileReference::setDialogBackend(std::make_shared<openfl::net::ZenityDialogBackend>());
    struct Case {
        int exitCode;
        std::string printed;
        std::string event;
        std::string logged;
        std::string error = "";
    };
    // Exit code 1 alone is a cancel, even with a harmless GTK warning in the error output; only
    // the "cannot open display" message turns it into an error. Exit code 0 is no guarantee
    // either: an empty path or one with a line break is an error as well.
    const Case cases[] = {
        {0, "/somewhere/week3.json", "select", ""},
        {1, "", "cancel", ""},
        {1, "", "cancel", "", "(zenity:9): Gtk-WARNING **: GtkDialog mapped without a parent"},
        {5, "", "ioError", "zenity failed with exit code 5"},
        {0, "", "ioError", "zenity chose no file"},
        // DISPLAY names a display that is not there: GTK says so and zenity exits 1.
        {1, "", "ioError",
         "zenity cannot show its dialog: (zenity:9): Gtk-WARNING **: cannot open display: :99",
         "(zenity:9): Gtk-WARNING **: cannot open display: :99"},
        // A file name with a line break: its first line is no file the user chose.
        {0, "/somewhere/week3\n.json", "ioError", "zenity chose a path with a line break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged.empty() ? c.event : c.logged);
        answer(c.printed, c.exitCode, c.error);
        // A new capture for each case keeps a message logged by an earlier one from satisfying
        // this one's check.
        haxe::Log::Capture log;
        FileReference file;
        DialogEvents events(file);
        file.browse({FileFilter("JSON", "json")});
        waitFor(events);
        EXPECT_EQ(events.heard, std::vector<std::string>{c.event});
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        // The path must come back without the line break the script prints after it. No such file
        // exists here, so selecting one does not depend on reading it.
        if (c.event == "select") {
            EXPECT_EQ(file.path(), c.printed);
            EXPECT_EQ(file.name(), "week3.json");
        }
        // The extension is passed in lower and upper case, so the filter for "json" also shows
        // files ending in ".JSON". Label and patterns together form one argument.
        EXPECT_EQ(arguments(), (std::vector<std::string>{"--file-selection",
                                                         "--file-filter=JSON | *.json *.JSON"}));
    }
}

TEST_F(DialogProgramTest, KdialogGetsItsStartPlaceAndFilter) {
    installFake("kdialog");
    FileReference::setDialogBackend(std::make_shared<openfl::net::KdialogDialogBackend>());
    answer("", 1);
    FileReference open;
    DialogEvents opened(open);
    open.browse({FileFilter("JSON", "json")});
    waitFor(opened);
    EXPECT_EQ(opened.heard, std::vector<std::string>{"cancel"});
    // kdialog takes the start folder as an argument of its own, and its filter has the pattern
    // before the label, the reverse of zenity's order.
    EXPECT_EQ(arguments(), (std::vector<std::string>{"--getopenfilename", work(), "*.json|JSON"}));

    answer(work() + "/w.json", 0);
    FileReference save;
    DialogEvents saved(save);
    save.save("data", "-w.json");
    waitFor(saved);
    EXPECT_EQ(saved.heard, std::vector<std::string>{"complete"});
    // The suggested name is joined to the folder, so its leading "-" cannot be read as an option.
    // The data still goes to the path in the answer, `w.json`.
    EXPECT_EQ(arguments(), (std::vector<std::string>{"--getsavefilename", work() + "/-w.json"}));
    EXPECT_EQ(readFile(work() + "/w.json"), "data");
}

TEST_F(DialogProgramTest, AnEditorReportsADialogThatCouldNotBeShownOrAnsweredWhole) {
    installFake("zenity");
    FileReference::setDialogBackend(std::make_shared<openfl::net::ZenityDialogBackend>());
    editors::EditorFileDialog dialog("week", {"weekName"}, "week1");
    // Runs one dialog from start to finish and returns what was logged. The capture is made before
    // `start`, so messages logged while the dialog is being started are kept too. With no listener
    // to ask, the wait goes by dialogOpen, again for at most 10 seconds.
    const auto run = [&](auto start) {
        haxe::Log::Capture log;
        start();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (dialog.dialogOpen() && std::chrono::steady_clock::now() < until) {
            FileReference::deliverOutcomes();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return log.lines();
    };
    const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    const Dynamic record = Dynamic::object({{"weekName", "W"}});

    // The name the user typed holds a line break: nothing is written, neither at the whole
    // name nor at its first line.
    answer(work() + "/week2\nweek3.json", 0);
    auto lines = run([&] { dialog.save(record, "week1.json"); });
    EXPECT_TRUE(has(lines, "[ERROR] Problem saving file"));
    EXPECT_FALSE(has(lines, "Successfully"));
    // The script records its arguments one folder up, so anything found in `work` would have been
    // written by the save.
    EXPECT_TRUE(std::filesystem::is_empty(work()));

    // No display behind DISPLAY: save and load both say so.
    answer("", 1, "(zenity:9): Gtk-WARNING **: cannot open display: :99");
    lines = run([&] { dialog.save(record, "week1.json"); });
    EXPECT_TRUE(has(lines, "zenity cannot show its dialog"));
    EXPECT_TRUE(has(lines, "[ERROR] Problem saving file"));
    lines = run([&] { dialog.load(); });
    EXPECT_TRUE(has(lines, "zenity cannot show its dialog"));
    EXPECT_TRUE(has(lines, "Problem loading file"));
    // The exit code was 1, the same as for a cancel, so this checks that the failure is not also
    // reported as the user's choice.
    EXPECT_FALSE(has(lines, "Cancelled"));
}

// A dialog program that stays open until it is ended, and tells its pid.
class OpenDialogProgramTest : public DialogProgramTest {
protected:
    OpenDialogProgramTest() {
        // The shell writes its own pid and then becomes `sleep` through exec, which keeps that
        // pid. The recorded pid is therefore the very process that stays open, with no child left
        // behind when it is ended. The 30 seconds limit how long one could linger.
        folder.write("bin/zenity",
                     "#!/bin/sh\necho $$ > \"$FAKE_DIALOG_ARGS.pid\"\nexec sleep 30\n");
        std::filesystem::permissions(folder.path() / "bin/zenity",
                                     std::filesystem::perms::owner_all);
        FileReference::setDialogBackend(std::make_shared<openfl::net::ZenityDialogBackend>());
    }
    // The program's pid once it has written it.
    pid_t programPid() const {
        // The shell creates the file before it writes the pid, so an empty file means "not yet"
        // and the loop goes on. If nothing appears within 10 seconds the result is -1.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string text;
        while ((text = readFile(folder.str() + "args.pid")).empty() &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return text.empty() ? -1 : pid_t(std::stoi(text));
    }
    // Signal 0 is not delivered; kill only reports whether the process exists. The test for a
    // positive pid matters, because kill reads -1, programPid's value for failure, as every
    // process it may signal. An ended child that nobody has waited for still counts as existing.
    static bool running(pid_t pid) { return pid > 0 && kill(pid, 0) == 0; }
};

TEST_F(OpenDialogProgramTest, ClickingSaveAgainLeavesOneDialogProgram) {
    // The user clicks Save five times while the dialog does not come up.
    editors::EditorFileDialog dialog("week", {"weekName"}, "week1");
    std::vector<pid_t> pids;
    for (int click = 0; click < 5; ++click) {
        // The old pid file has to go first, or programPid would return the previous click's pid at
        // once.
        std::filesystem::remove(folder.str() + "args.pid");
        dialog.save(Dynamic::object({{"weekName", click}}), "week1.json");
        pids.push_back(programPid());
        // Delivers whatever outcomes the replaced dialogs left, which must not make the editor
        // believe the newest one has closed.
        FileReference::deliverOutcomes();
    }
    // Every click must have started a program. Otherwise a single running process below could mean
    // that later clicks were ignored, not that earlier dialogs were ended.
    ASSERT_EQ(std::count(pids.begin(), pids.end(), -1), 0);
    EXPECT_EQ(std::count_if(pids.begin(), pids.end(), running), 1);
    EXPECT_TRUE(running(pids.back()));
    EXPECT_TRUE(dialog.dialogOpen());
}

TEST_F(OpenDialogProgramTest, AnOpenDialogNobodyWillHearIsEnded) {
    auto file = std::make_unique<FileReference>();
    file->browse();
    const pid_t pid = programPid();
    // Without this, a program that never started would pass the check at the end.
    ASSERT_TRUE(running(pid));
    file.reset();
    // There is no wait after the reset, so the reference must have ended its program, and
    // collected it, before its destructor returns.
    EXPECT_FALSE(running(pid));
}

TEST_F(OpenDialogProgramTest, LeavingTheProgramEndsItsOpenDialogs) {
    // The block runs in a child process. std::exit does not destroy local objects, so `file` is
    // never destroyed and the dialog has to be ended by what runs at program exit. Exit code 3 is
    // reached only if the dialog program came up, so a failed start fails the test.
    EXPECT_EXIT(
        {
            FileReference file;
            file.save("{}", "week1.json");
            if (programPid() > 0)
                std::exit(3);
        },
        testing::ExitedWithCode(3), "");
    // The pid is read from the file again, because variables set in the child process are not seen
    // here.
    const pid_t pid = pid_t(std::stoi(readFile(folder.str() + "args.pid")));
    EXPECT_FALSE(running(pid));
}

TEST_F(DialogProgramTest, EachDesktopGetsTheDialogItCanShow) {
    using openfl::net::FileDialogBackend;
    // An empty folder, used as the whole PATH for a desktop without any dialog program.
    std::filesystem::create_directory(folder.path() / "none");
    struct Case {
        const char* what;
        const char* display;
        std::string path;
        // A reference will do, as the object typeid refers to lasts until the program ends.
        const std::type_info& backend;
    };
    installFake("kdialog");
    // zenity gets a folder of its own, so the "no display" case can have the program on PATH and
    // still expect no dialog.
    installFake("zenity", "zen");
    const Case cases[] = {
        {"zenity there", ":0", folder.str() + "bin:/usr/bin",
         typeid(openfl::net::ZenityDialogBackend)},
        {"kdialog alone", ":0", folder.str() + "bin", typeid(openfl::net::KdialogDialogBackend)},
        {"no program", ":0", folder.str() + "none", typeid(openfl::net::NoDialogBackend)},
        {"no display", "", folder.str() + "zen", typeid(openfl::net::NoDialogBackend)},
    };
    // With Wayland's variable gone, DISPLAY alone tells whether there is a display, and an empty
    // DISPLAY counts as none.
    unsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("DISPLAY", c.display, 1);
        // PATH is replaced, not extended, so only the folders named in the case are searched.
        setenv("PATH", c.path.c_str(), 1);
        const auto backend = FileDialogBackend::detect();
        // typeid on a reference to the base class gives the type of the object behind it, which is
        // what the cases compare.
        const FileDialogBackend& detected = *backend;
        EXPECT_EQ(typeid(detected), c.backend);
    }
    setenv("DISPLAY", ":0", 1);
    setenv("PATH", (folder.str() + "none").c_str(), 1);
    haxe::Log::Capture log;
    // No back end is set here, so the reference goes by the desktop: a display, but no program.
    // The message is checked right after browse, without a wait, so it must be logged during the
    // call.
    FileReference file;
    file.browse();
    EXPECT_TRUE(log.contains("no file dialog program found; install zenity"));
}

}  // namespace
