/*
 * Fails on purpose from two non-inlined functions; each line constant is __LINE__ + 1, so its
 * function must follow directly.
 */
#include "ThrowHelper.h"

#include <stdexcept>

namespace startup_test {

// clang-format off
const int kThrowLine = __LINE__ + 1;
[[noreturn, gnu::noinline]] void throwFromHelper() { throw std::runtime_error("helper failed"); }

volatile int* volatile nowhere = nullptr;
const int kFaultLine = __LINE__ + 1;
[[gnu::noinline]] void faultFromHelper() { *nowhere = 1; }
// clang-format on

}  // namespace startup_test
