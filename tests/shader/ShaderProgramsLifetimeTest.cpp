// A renderer kept in a static (a benchmark's window, say) is made before the programs of its
// run-time shaders, so at exit it goes after every static those made: the process must still
// end cleanly. The test runs itself again as a fresh process, so that those statics are new.

#include "ColorSwap.h"
#include "support/ChildProcess.h"
#include "support/XvfbDisplay.h"

#include <backend/SdlBackend.h>
#include <render/Renderer.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Opens a window held in a static, draws one colour-swapped quad and exits through the static
// destructors.
[[noreturn]] void drawShadedFromAStaticWindowAndExit() {
    static std::unique_ptr<backend::Backend> held = backend::createSdlBackend();
    backend::WindowAttributes attributes;
    attributes.width = 32;
    attributes.height = 32;
    attributes.title = "static renderer";
    if (!held->createWindow(attributes))
        std::exit(2);
    render::Renderer& renderer = held->renderer();
    const uint32_t pixel = 0xFF80C040;
    auto texture = renderer.createTexture(1, 1, &pixel);
    ColorSwap swap;
    swap.setHue(0.5f);
    renderer.beginFrame(32, 32);
    render::Quad q;
    q.texture = texture.get();
    q.corners[0] = {0, 0, 0, 0};
    q.corners[1] = {32, 0, 1, 0};
    q.corners[2] = {32, 32, 1, 1};
    q.corners[3] = {0, 32, 0, 1};
    q.shader = swap.shader.get();
    renderer.drawQuad(q);
    renderer.endFrame();
    texture.reset();
    std::exit(0);
}

constexpr const char* kChildFlag = "BVP_STATIC_RENDERER_CHILD";

TEST(ShaderProgramsLifetime, ARendererHeldInAStaticEndsCleanlyAtExit) {
    if (std::getenv(kChildFlag))
        drawShadedFromAStaticWindowAndExit();

    testing_support::XvfbDisplay display(64, 64);
    if (!display.ok())
        GTEST_SKIP() << display.error();
    // This test program again, running only this test, as the child.
    testing_support::ChildOptions options;
    options.args = {"--gtest_filter=ShaderProgramsLifetime.*"};
    options.addEnv = {std::string(kChildFlag) + "=1"};
    const auto run = testing_support::runChild(
        std::filesystem::read_symlink("/proc/self/exe").string(), options);
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ended) << "the child did not end";
    const int status = run.status;
    const bool killed = WIFSIGNALED(status);
    ASSERT_FALSE(killed) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
