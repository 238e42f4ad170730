#pragma once
// Functions that fail on purpose from a file of their own, so a test can look for this file's
// name and line in a crash report.

namespace startup_test {

/** The line of the throw expression in throwFromHelper. */
extern const int kThrowLine;
/** The line of the faulting write in faultFromHelper. */
extern const int kFaultLine;

/** Throws std::runtime_error("helper failed"). */
[[noreturn]] void throwFromHelper();

/** Writes through a null pointer (a segmentation fault). */
void faultFromHelper();

}  // namespace startup_test
