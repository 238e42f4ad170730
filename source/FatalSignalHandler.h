#pragma once
// The last resort for crashes that are not C++ exceptions: a segmentation fault, a bus error, an
// arithmetic fault, an illegal instruction or an abort. The handler writes a minimal crash dump
// in the usual format (the positions of our own frames, "\nUncaught Error: <signal>", the closing
// text) to ./crash/, prints it to stderr, and lets the signal end the process as it would have.
// It uses only async-signal-safe calls, except for the stack walk and the debug-information
// look-up, which are prepared at install time so they neither allocate from the heap nor lock.

#include <ctime>
#include <string>

class FatalSignalHandler {
public:
    /** Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. Idempotent. */
    static void install();

    /**
     * The dump name for `time` at a fixed offset from UTC, computed without the C library's
     * time-zone code (which may lock), into `out`; returns the length. Same text as
     * CrashReport::fileName of the local time when the offset is the local one.
     */
    static std::size_t fileNameAt(std::time_t time, long utcOffsetSeconds, char* out,
                                  std::size_t capacity);

    /** "Segmentation fault (signal 11)" and the like. */
    static const char* signalText(int signal);
};
