/*
 * Checks the lines TRACE sends to the current sink, how their source paths are shortened, and how
 * Capture takes that sink over for its lifetime.
 */
#include <Log.h>

#include <gtest/gtest.h>

TEST(Log, LinesNameTheFileFromTheRepositoryRoot) {
    haxe::Log::Capture capture;
    // The first TRACE is on the next line and the second two lines after it, hence line + 2 below;
    // a line added between them breaks the match.
    int line = __LINE__ + 1;
    TRACE("Settings saved!");
    std::string name = "song";
    TRACE("Song: " + name);
    TRACE(42);
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0],
              "tests/data/LogTest.cpp:" + std::to_string(line) + ": Settings saved!");
    EXPECT_EQ(capture.lines()[1],
              "tests/data/LogTest.cpp:" + std::to_string(line + 2) + ": Song: song");
    EXPECT_TRUE(capture.contains(": 42"));
}

TEST(Log, RelativePaths) {
    using haxe::Log::relativePath;
    EXPECT_EQ(relativePath("/work/main/source/ClientPrefs.cpp"), "source/ClientPrefs.cpp");
    EXPECT_EQ(relativePath("/home/x/repo/engine/lime/tools/A.cpp"), "engine/lime/tools/A.cpp");
    EXPECT_EQ(relativePath("source/Main.cpp"), "source/Main.cpp");
    EXPECT_EQ(haxe::Log::format("/r/source/A.cpp", 7, "m"), "source/A.cpp:7: m");
}

TEST(Log, CaptureRestoresThePreviousSink) {
    std::vector<std::string> outer;
    auto previous = haxe::Log::setSink([&](const std::string& l) { outer.push_back(l); });
    {
        haxe::Log::Capture inner;
        TRACE("inner");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    TRACE("outer");
    // The sink refers to the local outer, so it has to be replaced before the test ends.
    haxe::Log::setSink(previous);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_NE(outer[0].find("outer"), std::string::npos);
}
