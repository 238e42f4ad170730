#pragma once
// The platform for tests: no window, a virtual clock stepped frame by frame, events that
// tests inject, and drawing skipped or done in memory so a test can read the picture back.

#include <backend/Backend.h>

namespace backend {

enum class HeadlessDrawing {
    None,       // draw calls do nothing (fast; readPixels fails)
    Offscreen,  // a software renderer draws into memory
};

std::unique_ptr<Backend> createHeadlessBackend(HeadlessDrawing drawing = HeadlessDrawing::None);

}  // namespace backend
