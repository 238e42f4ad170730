/*
 * Turns a call stack and an error into a crash report, and names and writes its dump file.
 * beginCrash lets one thread claim the crash, errorText turns whatever was thrown into words,
 * build joins them with the stack, and writeDump stores the text at a path such as the one from
 * dumpPath. Failures while writing come back as a message instead of an exception, so the handler
 * can go on.
 */
#include "CrashReport.h"

#include <Dynamic.h>
#include <haxe/Exception.h>

#include <cxxabi.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <typeinfo>

namespace {

// Must run inside a catch block, where there is a current exception to ask about.
std::string typeNameOfCurrent() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return "unknown";
    int status = 0;
    // The demangled name is allocated with malloc, hence the free below once it has been copied.
    // If demangling fails, the raw type name is used.
    char* plain = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : type->name();
    std::free(plain);
    return out;
}

// The thread that claimed the crash path; 0 while none has.
std::atomic<long> crashOwner{0};

long currentThreadId() {
    return static_cast<long>(syscall(SYS_gettid));
}

}  // namespace

// The exchange succeeds only while the owner is 0, so one call ever gets true. A second call fails
// even on the owning thread; crashClaimedByThisThread then tells a crash during the handling from
// one on another thread.
bool CrashReport::beginCrash() {
    long expected = 0;
    return crashOwner.compare_exchange_strong(expected, currentThreadId());
}

bool CrashReport::crashClaimedByThisThread() {
    return crashOwner.load() == currentThreadId();
}

std::string CrashReport::dateText(const std::tm& localTime) {
    char buffer[64];
    std::size_t length = std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &localTime);
    return std::string(buffer, length);
}

// Leaves no blanks or colons in the name, as Windows forbids colons in file names: the time
// 09:05:07 becomes 09'05'07.
std::string CrashReport::fileName(const std::tm& localTime) {
    std::string date = dateText(localTime);
    for (char& c : date) {
        if (c == ' ')
            c = '_';
        else if (c == ':')
            c = '\'';
    }
    return "VorneEngine_" + date + ".txt";
}

std::string CrashReport::dumpPath(const std::tm& localTime) {
    // No separator is put between the two parts, so the folder constant has to end with one.
    return std::string(CRASH_FOLDER) + fileName(localTime);
}

std::string CrashReport::normalizePath(const std::string& path) {
    std::string out = path;
    // Backslashes are turned first so that a leading ".\" is also recognised below: ".\src\a.cpp"
    // becomes "src/a.cpp".
    for (char& c : out)
        if (c == '\\')
            c = '/';
    while (out.starts_with("./"))
        out.erase(0, 2);
    return out;
}

std::string CrashReport::closingText() {
    return std::string("\nPlease report this error on the game's issue page: ") + ISSUE_PAGE +
           "\n\n> Crash handler written by: the Brisko' Vs Pelmo team";
}

// An exception_ptr cannot be inspected directly, so the error is thrown again and its type picks
// the handler. A thrown 42 gives "42"; a type with no handler gives its type name.
std::string CrashReport::errorText(const std::exception_ptr& error) {
    if (!error)
        return "null";
    try {
        // An exception thrown inside a handler is not caught by its sibling handlers, so a second
        // try surrounds them.
        try {
            std::rethrow_exception(error);
        } catch (const haxe::Exception& e) {
            return e.message();
        } catch (const std::exception& e) {
            return e.what();
        } catch (std::nullptr_t) {
            return "null";
        } catch (const Dynamic& value) {
            return value.toString();
        } catch (const std::string& text) {
            return text;
        } catch (const char* text) {
            return text ? text : "null";
        } catch (long long value) {
            return std::to_string(value);
        } catch (long value) {
            return std::to_string(value);
        } catch (int value) {
            return std::to_string(value);
        } catch (double value) {
            // std::to_string would print six decimals, such as 0.500000 for 0.5.
            return Dynamic(value).toString();
        } catch (bool value) {
            return value ? "true" : "false";
        } catch (...) {
            return "an error of type " + typeNameOfCurrent();
        }
    } catch (...) {
        // Only running out of memory while making the text gets here.
        return "an error";
    }
}

CrashReport::Report CrashReport::build(const std::vector<haxe::StackItem>& stack,
                                       const std::string& error) {
    Report report;
    // Frames with a position go into the report text, the rest only into consoleLines.
    for (const haxe::StackItem& item : stack) {
        if (item.hasPosition())
            report.text += item.file + " (line " + std::to_string(item.line) + ")\n";
        else
            report.consoleLines.push_back(item.toString());
    }
    report.text += "\nUncaught Error: " + error + closingText();
    return report;
}

bool CrashReport::writeDump(const std::string& path, const std::string& content,
                            std::string& failure) {
    try {
        std::filesystem::path file(path);
        std::filesystem::path folder = file.parent_path();
        // A bare file name has no parent folder, so nothing needs creating.
        if (!folder.empty()) {
            std::error_code code;
            if (!std::filesystem::is_directory(folder, code)) {
                std::filesystem::create_directories(folder, code);
                if (code) {
                    failure = "cannot create " + folder.string() + ": " + code.message();
                    return false;
                }
            }
        }
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) {
            failure = "cannot open " + path + ": " + std::strerror(errno);
            return false;
        }
        // Output is buffered, so a full disk may show only at fclose; the file counts as written
        // when both steps succeed.
        bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
        // Saved now because fclose may overwrite errno; the message below uses the value of the
        // step that failed first.
        int writeErrno = errno;
        bool closed = std::fclose(out) == 0;
        if (!written || !closed) {
            failure = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    return false;
}

std::tm CrashReport::localNow() {
    std::tm local{};
    std::time_t now = std::time(nullptr);
    // localtime_r fills the caller's own struct, so threads do not share a result. On failure a
    // zeroed time is returned.
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return std::tm{};
    return local;
}
