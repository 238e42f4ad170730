// Deeply nested data from a shared file, or built by code, must never overflow the stack:
// reading refuses it, and every operation on a deep value stays within a bounded stack.

#include <Log.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>

#include <gtest/gtest.h>

#include "SaveFixture.h"

using haxe::Json;

namespace {

// Builds the text in loops, as depth reaches 200000 here. Depth 2 with brackets and "0" gives
// [[0]].
std::string nestedText(std::size_t depth, std::string_view open, std::string_view close,
                       std::string_view inner = "") {
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + inner.size());
    for (std::size_t i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i)
        text += close;
    return text;
}

// An array holding an object holding an array ... `depth` containers in all.
Dynamic nestedValue(int depth) {
    Dynamic root = Dynamic::array();
    // A second handle to the same container, not a copy. Adding through it grows the tree under
    // root, and moving it down each time avoids recursion.
    Dynamic at = root;
    for (int i = 1; i < depth; ++i) {
        Dynamic next = i % 2 ? Dynamic::object() : Dynamic::array();
        if (at.isArray())
            at.push(next);
        else
            at.set("a", next);
        at = next;
    }
    return root;
}

// Follows only the first child, which is enough for the single-branch values used here. An empty
// container still counts as a level, a scalar does not. The loop keeps the measuring itself from
// using stack per level.
int depthOf(Dynamic value) {
    int depth = 0;
    while (value.isArray() || value.isObject()) {
        ++depth;
        if (value.size() == 0)
            break;
        value = value.isArray() ? value[0] : value.entries()[0].second;
    }
    return depth;
}

// Must stay even: the innermost container is then an empty object, which the text length worked
// out below relies on.
constexpr int kDeep = 50000;

}  // namespace

TEST(DeepJson, NestingBeyondTheBoundIsRefused) {
    struct Case {
        std::size_t depth;
        std::string_view open, close, inner;
        bool accepted;
    };
    // The bound is 512 containers: that depth parses, 513 does not. The object cases need the
    // inner 0, since a key without a value would not be valid JSON.
    const Case cases[] = {
        {200000, "[", "]", "", false},    {200000, "{\"a\":", "}", "0", false},
        {513, "[", "]", "", false},       {512, "[", "]", "", true},
        {512, "{\"a\":", "}", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + " x " + std::string(c.open));
        const std::string text = nestedText(c.depth, c.open, c.close, c.inner);
        if (c.accepted) {
            EXPECT_EQ(depthOf(Json::parse(text)), int(c.depth));
            continue;
        }
        try {
            Json::parse(text);
            // Reached only if parse did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const haxe::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos) << e.what();
        }
    }
}

TEST(DeepJson, DeepValuesBuiltInCodeCopyPrintAndDie) {
    Dynamic deep = nestedValue(kDeep);
    Dynamic copy = deep.deepCopy();
    EXPECT_EQ(depthOf(copy), kDeep);
    EXPECT_FALSE(copy[0].sameAs(deep[0]));

    EXPECT_EQ(nestedValue(4).toString(), "[{ a: [{}] }]");
    const std::string text = deep.toString();
    EXPECT_EQ(text.substr(0, 10), "[{ a: [{ a");
    // "[" "]" for each array, "{ a: " " }" for each object but the empty innermost one.
    EXPECT_EQ(text.size(), std::size_t(kDeep / 2 * 2 + (kDeep / 2 - 1) * 7 + 2));

    // Dropping a deep branch by overwriting or removing it, or by letting the last handle go.
    Dynamic holder = Dynamic::object({{"x", nestedValue(kDeep)}, {"y", nestedValue(kDeep)}});
    // Each statement here releases a deep branch by a different route, so all of them must free
    // nested containers without recursing per level.
    holder.set("x", 1);
    holder.remove("y");
    Dynamic list = Dynamic::array({nestedValue(kDeep), nestedValue(kDeep)});
    list.set(0, Dynamic());
    list.clear();
    deep = Dynamic();
    EXPECT_EQ(depthOf(copy), kDeep);
}

TEST(DeepJson, WritingRefusesWhatReadingWouldRefuse) {
    EXPECT_THROW(Json::stringify(nestedValue(kDeep)), haxe::JsonError);
    EXPECT_THROW(Json::stringify(nestedValue(kDeep), "\t"), haxe::JsonError);
    // The deepest value that may be written must also be readable, so the bounds for writing and
    // reading have to agree.
    const std::string atBound = Json::stringify(nestedValue(512));
    EXPECT_EQ(depthOf(Json::parse(atBound)), 512);
}

class DeepSave : public testsave::TempDataHome {};

TEST_F(DeepSave, FlushOfADeepValueFailsAndKeepsThePreviousSave) {
    flixel::util::FlxSave save;
    ASSERT_TRUE(save.bind("deep", "folder"));
    save.data.set("volume", 7);
    ASSERT_TRUE(save.flush());
    const std::string before = testsave::readFile(savePath("deep", "folder"));

    // Refused when it is turned into text, so the file on disk must keep its earlier bytes.
    save.data.set("volume", nestedValue(kDeep));
    haxe::Log::Capture log;
    EXPECT_FALSE(save.flush());
    EXPECT_TRUE(log.contains("nested deeper")) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_EQ(testsave::readFile(savePath("deep", "folder")), before);
    // The deep value is still in data, so closing cannot write it either and reports that.
    EXPECT_FALSE(save.close());
}

TEST_F(DeepSave, ADeeplyNestedSaveFileIsKeptAsideAndTheSaveStartsEmpty) {
    testsave::writeFile(savePath("nested", "folder"),
                        "{\"a\":" + nestedText(200000, "[", "]") + "}");
    haxe::Log::Capture log;
    flixel::util::FlxSave save;
    ASSERT_TRUE(save.bind("nested", "folder"));
    EXPECT_EQ(save.data.size(), 0u);
    EXPECT_TRUE(log.contains("nested deeper")) << (log.lines().empty() ? "" : log.lines().back());
    // Moved away from its own path, so a later flush of the empty save does not overwrite it.
    EXPECT_FALSE(std::filesystem::exists(savePath("nested", "folder")));
}
