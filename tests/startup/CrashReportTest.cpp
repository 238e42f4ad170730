// The crash dump: its name, its text, and writing it.

#include <CrashReport.h>
#include <Dynamic.h>
#include <FatalSignalHandler.h>
#include <haxe/Exception.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ThrowHelper.h"
#include "support/TempFolder.h"

namespace {

using testing_support::readFile;

using haxe::StackItem;

// Fixed times and hand-made stacks go through CrashReport's naming and text functions and are
// compared with exact strings, so a change of format shows up here. Later tests feed in a real
// throw from ThrowHelper and write dumps into a temporary folder. The signal handler's separate
// name builder is held to the same result as CrashReport::fileName, so the two must be changed
// together.
std::tm makeTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: March 2024 is stored as 124 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// An entry with a function name but no position, the kind that build() sends to the console lines.
StackItem method(const std::string& name) {
    StackItem item;
    item.kind = StackItem::Kind::Method;
    item.function = name;
    return item;
}

TEST(CrashReportName, FollowsTheLocalTimeOfTheCrash) {
    struct Case {
        std::tm time;
        const char* name;
    };
    // Single-digit parts check the zero padding: 9, 5 and 3 become 09'05'03. The file name
    // separates the time with apostrophes, while dateText uses colons.
    const Case cases[] = {
        {makeTime(2024, 3, 5, 14, 7, 9), "VorneEngine_2024-03-05_14'07'09.txt"},
        {makeTime(2025, 1, 1, 9, 5, 3), "VorneEngine_2025-01-01_09'05'03.txt"},
        {makeTime(1999, 12, 31, 23, 59, 59), "VorneEngine_1999-12-31_23'59'59.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrashReport::fileName(c.time), c.name);
        EXPECT_EQ(CrashReport::dumpPath(c.time), std::string("./crash/") + c.name);
    }
    EXPECT_EQ(CrashReport::dateText(makeTime(2024, 3, 5, 14, 7, 9)), "2024-03-05 14:07:09");
    EXPECT_EQ(CrashReport::normalizePath("./crash/VorneEngine_x.txt"), "crash/VorneEngine_x.txt");
    // Backslashes become forward slashes and the leading "./" is dropped, in whichever style it
    // was written.
    EXPECT_EQ(CrashReport::normalizePath(".\\crash\\a.txt"), "crash/a.txt");
}

TEST(CrashReportName, SignalSafeNameMatchesTheCalendarName) {
    // The values probe the calendar arithmetic at its edges: 0 is the start of 1970, and
    // 1709251199 is the last second of 29 February 2024.
    const std::time_t times[] = {0,
                                 951782400 /* 2000-02-29 */,
                                 1709647629,
                                 1709251199,
                                 2208988800 /* 2040-01-01, past 2038 */,
                                 4102444799};
    for (std::time_t t : times) {
        std::tm utc{};
        gmtime_r(&t, &utc);
        char name[128];
        std::size_t length = FatalSignalHandler::fileNameAt(t, 0, name, sizeof(name));
        // Offset 0 means UTC, hence gmtime_r for the expected name. The string is built from the
        // returned length, so that length is checked as well.
        EXPECT_EQ(std::string(name, length), CrashReport::fileName(utc)) << t;
    }
    // An offset east of UTC moves the clock forward across midnight.
    char name[128];
    // The time is 23:59:59 on 5 March in UTC; 3600 seconds more gives 00:59:59 on 6 March, so the
    // date must change along with the hour.
    std::size_t length = FatalSignalHandler::fileNameAt(1709683200 - 1, 3600, name, sizeof(name));
    EXPECT_EQ(std::string(name, length), "VorneEngine_2024-03-06_00'59'59.txt");
}

TEST(CrashReportText, PositionedEntriesGoToTheReportTheOthersToTheConsole) {
    // The unpositioned entry sits between two positioned ones, which shows that build() sorts them
    // apart and keeps the order of the rest. The third argument, 7, does not appear in the text.
    std::vector<StackItem> stack = {StackItem::filePos("source/PlayState.cpp", 120),
                                    method("std::vector<int>::at"),
                                    StackItem::filePos("engine/flixel/FlxGame.cpp", 33, 7)};
    CrashReport::Report report = CrashReport::build(stack, "boom");
    EXPECT_EQ(report.text,
              "source/PlayState.cpp (line 120)\nengine/flixel/FlxGame.cpp (line 33)\n"
              "\nUncaught Error: boom" +
                  CrashReport::closingText());
    ASSERT_EQ(report.consoleLines.size(), 1u);
    EXPECT_EQ(report.consoleLines[0], "std::vector<int>::at");

    std::string content = CrashReport::fileContent(report.text);
    EXPECT_EQ(content, report.text + "\n");
    EXPECT_NE(report.text.back(), '\n');  // the alert shows it without a trailing newline
}

TEST(CrashReportText, WithoutPositionsTheReportStartsWithTheError) {
    CrashReport::Report report = CrashReport::build({method("main")}, "null");
    // rfind with position 0 can match only at the very start, so this is a starts-with test. The
    // leading newline stays even when no stack lines come before it.
    EXPECT_EQ(report.text.rfind("\nUncaught Error: null\n", 0), 0u) << report.text;
}

TEST(CrashReportText, ClosingTextHasTheRequestABlankLineAndTheCredit) {
    std::string closing = CrashReport::closingText();
    ASSERT_EQ(closing.front(), '\n');
    std::size_t blank = closing.find("\n\n");
    ASSERT_NE(blank, std::string::npos);
    // Position 0 is the leading newline, so the request runs from 1 up to the blank line. With
    // "\nask\n\nname", blank is 4, the request is the 3 characters "ask", and the credit starts at
    // 6.
    std::string request = closing.substr(1, blank - 1);
    std::string credit = closing.substr(blank + 2);
    EXPECT_NE(request.find(CrashReport::ISSUE_PAGE), std::string::npos);
    EXPECT_EQ(request.find('\n'), std::string::npos);
    EXPECT_FALSE(credit.empty());
    EXPECT_EQ(credit.find('\n'), std::string::npos);
}

// A type errorText cannot know how to print; its result must at least contain the type's name.
struct Unprintable {};

TEST(CrashReportText, ErrorValuesInTextForm) {
    // Taking the value by copy turns "literal" into a const char*, the type a thrown literal has.
    // of(nullptr) wraps a thrown null pointer, whereas errorText(nullptr) gets an empty
    // exception_ptr; both must read "null".
    auto of = [](auto value) { return CrashReport::errorText(std::make_exception_ptr(value)); };
    EXPECT_EQ(CrashReport::errorText(nullptr), "null");
    EXPECT_EQ(of(nullptr), "null");
    EXPECT_EQ(of(Dynamic()), "null");
    EXPECT_EQ(of(std::runtime_error("bad chart")), "bad chart");
    EXPECT_EQ(of(haxe::Exception("Unexpected null gamepad. id:0")),
              "Unexpected null gamepad. id:0");
    EXPECT_EQ(of(std::string("text")), "text");
    EXPECT_EQ(of("literal"), "literal");
    // A null char pointer must be tested before it is turned into a string.
    EXPECT_EQ(of(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(of(42), "42");
    EXPECT_EQ(of(Dynamic("dynamic text")), "dynamic text");
    EXPECT_NE(of(Unprintable{}).find("Unprintable"), std::string::npos);
}

TEST(CrashReportText, ReportOfARealThrowNamesTheThrowingFile) {
    std::vector<StackItem> stack;
    std::string error;
    try {
        startup_test::throwFromHelper();
    } catch (...) {
        stack = haxe::CallStack::exceptionStack();
        // Must be read inside the handler: after it, current_exception() is empty and the text
        // would be "null".
        error = CrashReport::errorText(std::current_exception());
    }
    CrashReport::Report report = CrashReport::build(stack, error);
    std::string first =
        "tests/startup/ThrowHelper.cpp (line " + std::to_string(startup_test::kThrowLine) + ")\n";
    EXPECT_EQ(report.text.rfind(first, 0), 0u) << report.text;
    // The calling frame in this file must be listed too; its line number is left open so that
    // edits here do not matter.
    EXPECT_NE(report.text.find("tests/startup/CrashReportTest.cpp (line "), std::string::npos);
    EXPECT_NE(report.text.find("\nUncaught Error: helper failed\n"), std::string::npos);
}

TEST(CrashReportFile, CreatesTheFolderAndReplacesAnEarlierDump) {
    testing_support::TempFolder temp;
    std::string path = (temp.path() / "crash" / "VorneEngine_2024-03-05_14'07'09.txt").string();
    std::string failure;
    ASSERT_TRUE(CrashReport::writeDump(path, "first run, longer text\n", failure)) << failure;
    // Shorter than the first text, so any remainder of the earlier dump would show in the
    // comparison below.
    ASSERT_TRUE(CrashReport::writeDump(path, "second\n", failure)) << failure;
    EXPECT_EQ(readFile(path), "second\n");
}

TEST(CrashReportFile, ReportsAFolderThatCannotBeMade) {
    testing_support::TempFolder temp;
    // The temporary stream closes at the end of this statement, so a plain file already holds the
    // folder's name when writeDump tries to create it.
    std::ofstream(temp.path() / "crash") << "a file where the folder should be";
    std::string failure;
    EXPECT_FALSE(
        CrashReport::writeDump((temp.path() / "crash" / "dump.txt").string(), "text\n", failure));
    EXPECT_FALSE(failure.empty());
}

}  // namespace
