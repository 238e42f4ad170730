/*
 * Writes a crash dump from inside a signal handler, using memory and values set up beforehand.
 * Installation caches the UTC offset and closing text, gives the handler its own stack and
 * registers it for the fatal signals. On a crash the handler claims the crash, builds the report
 * and the file path in fixed buffers through Buffer, writes both outputs with plain system calls,
 * and raises the signal again under its default action. Installation has to come first, since the
 * handler reads the cached values without checking that they were filled.
 */
#include "FatalSignalHandler.h"

#include "CrashReport.h"

#include <haxe/CallStack.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Set by the first install call; later calls see true and return at once.
std::atomic<bool> installed{false};
long utcOffset = 0;  // of the local time, taken at install

// Everything the handler writes lives here, made before any crash: the handler allocates nothing.
char closing[512];
// Bytes of the closing text in use; the handler appends by this length, so no terminator is
// stored.
std::size_t closingLength = 0;
char report[64 * 1024];
alignas(16) char alternateStack[256 * 1024];  // a stack overflow leaves no stack to run on

// Appends text to a fixed array owned by the caller. The length stays at or below the capacity,
// and no terminating null is added.
struct Buffer {
    char* data;
    std::size_t capacity;
    std::size_t length;

    void append(const char* text, std::size_t size) {
        // Text that does not fit is cut to the space left, so a full buffer turns further appends
        // into no-ops.
        if (length + size > capacity)
            size = capacity - length;
        std::memcpy(data + length, text, size);
        length += size;
    }
    void append(const char* text) { append(text, std::strlen(text)); }
    // Writes a decimal number with leading zeros up to the given width, without the C library's
    // formatting. Digits come out lowest first and are then appended in reverse: 7 at width 2 is
    // stored as '7', '0' and written as "07". A negative value is written as zero.
    void appendNumber(long value, int width) {
        char digits[24];
        int count = 0;
        unsigned long magnitude = value < 0 ? 0ul : static_cast<unsigned long>(value);
        // The do loop runs at least once, so zero still yields a digit.
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude && count < 24);
        while (count < width && count < 24)
            digits[count++] = '0';
        while (count > 0)
            append(&digits[--count], 1);
    }
};

// Repeats because write may accept only part of the data. An error or a zero result ends it
// quietly, as a crashing process has no better way to report it.
void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Gives the address of the instruction the signal interrupted, from which the report's stack
// positions start. It is null without a context or on a processor other than the two handled here.
const void* interruptedPc(void* context) {
    if (!context)
        return nullptr;
    auto* uc = static_cast<ucontext_t*>(context);
#if defined(__x86_64__)
    return reinterpret_cast<const void*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<const void*>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return nullptr;
#endif
}

void onFatalSignal(int signal, siginfo_t*, void* context) {
    if (!CrashReport::beginCrash()) {
        // A crash inside the crash handling ends the process with the handler's code; a second
        // thread crashing meanwhile waits for the first to finish.
        if (CrashReport::crashClaimedByThisThread())
            _exit(1);
        // pause returns whenever a handled signal arrives, so the loop keeps this thread parked
        // until the process ends.
        for (;;)
            pause();
    }

    // The stack positions are written straight into the report array, so the buffer's length is
    // set afterwards to make the next text follow them.
    Buffer text{report, sizeof(report), 0};
    text.length =
        haxe::CallStack::writeOwnPositions(interruptedPc(context), report, sizeof(report));
    text.append("\nUncaught Error: ");
    text.append(FatalSignalHandler::signalText(signal));
    text.append(closing, closingLength);
    std::size_t reportLength = text.length;

    char name[128];
    std::size_t nameLength =
        FatalSignalHandler::fileNameAt(time(nullptr), utcOffset, name, sizeof(name));
    char path[160];
    // One byte of the path is held back from the buffer, which leaves room for the terminator even
    // when the text is cut.
    Buffer pathText{path, sizeof(path) - 1, 0};
    pathText.append(CrashReport::CRASH_FOLDER);
    pathText.append(name, nameLength);
    path[pathText.length] = '\0';

    // The report goes to stderr before the file is touched, so it is seen even if the folder or
    // file cannot be made.
    writeAll(2, report, reportLength);
    writeAll(2, "\n", 1);
    // The result is ignored: an existing folder is fine, and a real failure shows up when the file
    // is opened.
    mkdir(CrashReport::CRASH_FOLDER, 0777);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeAll(fd, report, reportLength);
        writeAll(fd, "\n", 1);
        close(fd);
        writeAll(2, "Crash dump saved in ", 20);
        writeAll(2, path + 2, pathText.length - 2);  // without the leading "./"
        writeAll(2, "\n", 1);
    } else {
        writeAll(2, "Crash dump could not be written to ", 35);
        writeAll(2, path + 2, pathText.length - 2);
        writeAll(2, "\n", 1);
    }

    // Let the signal end the process as it would have without us (status, core dump).
    struct sigaction standard {};
    // The default action must be back in place before the raise, or the signal could enter a
    // handler again.
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    // The signal being handled is blocked while its handler runs; without unblocking it, the raise
    // would only leave it pending.
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal);
    // Reached only if the raised signal did not end the process.
    _exit(128 + signal);
}

}  // namespace

void FatalSignalHandler::install() {
    if (installed.exchange(true))
        return;
    // Prepares the stack walk before any handler is registered, so a crash cannot find it half
    // ready.
    haxe::CallStack::warmUp();

    // The offset is fixed here because the time-zone code may lock. If the local time cannot be
    // read, it stays 0 and dump names are in UTC.
    tzset();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local))
        utcOffset = local.tm_gmtoff;

    std::string closingText = CrashReport::closingText();
    // A closing text longer than the array is cut to its size.
    closingLength = closingText.size() < sizeof(closing) ? closingText.size() : sizeof(closing);
    std::memcpy(closing, closingText.data(), closingLength);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    // SA_ONSTACK selects the alternate stack, SA_SIGINFO supplies the context argument, and
    // SA_RESETHAND restores the default action as the handler is entered.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

std::size_t FatalSignalHandler::fileNameAt(std::time_t time, long utcOffsetSeconds, char* out,
                                           std::size_t capacity) {
    long long seconds = static_cast<long long>(time) + utcOffsetSeconds;
    // Rounds down for times before 1970 too: -1 second gives day -1 and second 86399, not day 0
    // with a negative second.
    long long days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    long long secondOfDay = seconds - days * 86400;

    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    long long z = days + 719468;
    // Works in 400-year eras of 146097 days, with years starting on 1 March so that the leap day
    // comes last. Day 0 becomes 719468, which is era 4, day 135080, year 369 of the era and day
    // 306 of that year. Month index 10 is January, and since January and February belong to the
    // next calendar year, the result is 1970-01-01.
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long dayOfEra = z - era * 146097;
    long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    long long monthIndex = (5 * dayOfYear + 2) / 153;
    long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    Buffer text{out, capacity, 0};
    text.append("VorneEngine_");
    text.appendNumber(static_cast<long>(year), 4);
    text.append("-");
    text.appendNumber(static_cast<long>(month), 2);
    text.append("-");
    text.appendNumber(static_cast<long>(day), 2);
    text.append("_");
    text.appendNumber(static_cast<long>(secondOfDay / 3600), 2);
    text.append("'");
    text.appendNumber(static_cast<long>(secondOfDay / 60 % 60), 2);
    text.append("'");
    text.appendNumber(static_cast<long>(secondOfDay % 60), 2);
    text.append(".txt");
    return text.length;
}

// Returns string literals, so the handler can use the result without allocating.
const char* FatalSignalHandler::signalText(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "Segmentation fault (SIGSEGV)";
        case SIGBUS:
            return "Bus error (SIGBUS)";
        case SIGFPE:
            return "Arithmetic fault (SIGFPE)";
        case SIGILL:
            return "Illegal instruction (SIGILL)";
        case SIGABRT:
            return "Aborted (SIGABRT)";
        default:
            return "Fatal signal";
    }
}
