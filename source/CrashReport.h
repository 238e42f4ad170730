#pragma once
// The crash dump: its file name, its text and writing it. Pure functions where they can be, so
// the handler in Main only gathers the inputs and does the process-level work.
//
// A dump lies in ./crash/ (relative to the working directory) and is named after the local time
// of the crash: ./crash/VorneEngine_2024-03-05_14'07'09.txt. Its text is one "<file> (line <n>)"
// line per positioned stack entry, then "\nUncaught Error: <error>", then the closing text; the
// file holds that text and one more newline.

#include <haxe/CallStack.h>

#include <ctime>
#include <exception>
#include <string>
#include <vector>

class CrashReport {
public:
    /** Where players report crashes. */
    static constexpr const char* ISSUE_PAGE = "https://brisko-vs-pelmo.example/issues";
    /** The folder of the dumps, relative to the working directory. */
    static constexpr const char* CRASH_FOLDER = "./crash/";

    /** "%Y-%m-%d %H:%M:%S" of the given local time: "2024-03-05 14:07:09". */
    static std::string dateText(const std::tm& localTime);
    /** "VorneEngine_" + the date text with ' ' -> '_' and each ':' -> '\'' + ".txt". */
    static std::string fileName(const std::tm& localTime);
    /** CRASH_FOLDER + fileName. */
    static std::string dumpPath(const std::tm& localTime);
    /** Forward slashes, no leading "./": "./crash/a.txt" -> "crash/a.txt". */
    static std::string normalizePath(const std::string& path);

    /** The closing text: a newline, the request to report, a blank line, the credit line. */
    static std::string closingText();

    /** The text form of an error value: "null" when there is none. Never throws. */
    static std::string errorText(const std::exception_ptr& error);

    struct Report {
        std::string text;                       // the report, no trailing newline
        std::vector<std::string> consoleLines;  // the stack entries without a source position
    };

    /** Builds the report from the stack (innermost first) and the error's text form. */
    static Report build(const std::vector<haxe::StackItem>& stack, const std::string& error);

    /** What the dump file holds: the report and one newline. */
    static std::string fileContent(const std::string& report) { return report + "\n"; }

    /**
     * Creates the folder of `path` when missing and writes `content` to it, replacing any file of
     * that name. False, with a reason in `failure`, when the folder or the file cannot be written.
     * Never throws.
     */
    static bool writeDump(const std::string& path, const std::string& content,
                          std::string& failure);

    /**
     * Claims the crash path: true for the first caller in the process only, so a crash inside the
     * crash handling (or a second thread crashing at the same time) does not write again.
     * Async-signal-safe.
     */
    static bool beginCrash();
    /** True when the crash path was claimed by the calling thread. Async-signal-safe. */
    static bool crashClaimedByThisThread();

    /** The local time now; a zeroed time when the clock cannot be read. */
    static std::tm localNow();
};
