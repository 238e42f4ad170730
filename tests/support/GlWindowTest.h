#pragma once
// A test suite drawing with the OpenGL renderer of a real 64 x 48 window on a private Xvfb
// display of 640 x 480: the window lives for the whole suite, each test runs inside one frame, and
// the suite skips where Xvfb or a GL context on it is not available.

#include "support/GameTest.h"
#include "support/XvfbDisplay.h"

#include <backend/SdlBackend.h>
#include <render/GlRenderer.h>

#include <gtest/gtest.h>

namespace testing_support {

class GlWindowTest : public testing_support::GameTest {
protected:
    static void SetUpTestSuite() {
        display_ = new XvfbDisplay(640, 480);
        if (display_->ok())
            openWindow();
    }
    static void TearDownTestSuite() {
        closeWindow();
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override {
        if (!display_->ok())
            GTEST_SKIP() << display_->error();
        if (!gl_)
            GTEST_SKIP() << "no OpenGL context on the virtual display";
        gl_->beginFrame(backend_->windowWidth(), backend_->windowHeight());
    }
    void TearDown() override {
        if (gl_)
            gl_->endFrame();
    }

    // A fresh window and context; false when none could be made.
    static bool openWindow() {
        backend_ = backend::createSdlBackend().release();
        backend::WindowAttributes attributes;
        attributes.width = 64;
        attributes.height = 48;
        attributes.title = "renderer test";
        if (backend_->createWindow(attributes))
            gl_ = dynamic_cast<render::GlRenderer*>(&backend_->renderer());
        return gl_ != nullptr;
    }
    static void closeWindow() {
        delete backend_;
        backend_ = nullptr;
        gl_ = nullptr;
    }

    static inline XvfbDisplay* display_ = nullptr;
    static inline backend::Backend* backend_ = nullptr;
    static inline render::GlRenderer* gl_ = nullptr;
};

}  // namespace testing_support
