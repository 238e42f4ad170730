/*
 * Holds the process's single backend in a function-local static, so it exists whenever it is first
 * asked for. current() fills the empty slot from the environment unless setCurrent() came first;
 * setting another destroys the previous one, ending references to it.
 */
#include <backend/Backend.h>
#include <backend/HeadlessBackend.h>
#include <backend/SdlBackend.h>

#include <cstdlib>
#include <cstring>

namespace backend {

namespace {
std::unique_ptr<Backend>& slot() {
    static std::unique_ptr<Backend> instance;
    return instance;
}
}  // namespace

Backend& current() {
    if (!slot()) slot() = createDefault();
    return *slot();
}

bool hasCurrent() { return slot() != nullptr; }

void setCurrent(std::unique_ptr<Backend> backend) { slot() = std::move(backend); }

std::unique_ptr<Backend> createDefault() {
    const char* headless = std::getenv("BVP_HEADLESS");
    // Unset, empty and "0" choose SDL; even "no" chooses headless.
    if (headless && std::strcmp(headless, "0") != 0 && *headless) {
        const char* drawing = std::getenv("BVP_HEADLESS_DRAW");
        const bool offscreen = drawing && std::strcmp(drawing, "offscreen") == 0;
        return createHeadlessBackend(offscreen ? HeadlessDrawing::Offscreen : HeadlessDrawing::None);
    }
    return createSdlBackend();
}

}  // namespace backend
