// Uniforms, attributes and samplers found in the texts become parameters reachable by name.

#include <Log.h>
#include <flixel/addons/display/FlxRuntimeShader.h>
#include <render/ShaderProgramCache.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using flixel::addons::display::FlxRuntimeShader;
using openfl::display::ShaderParameterType;
using T = ShaderParameterType;

// Builds runtime shaders from GLSL text and checks the parameters made from their uniform,
// attribute and sampler declarations: kind, type, length, and which text wins when both declare a
// name. The fixture makes a new shader from the two texts below for each of its tests. Further
// tests write values by name, swap the source, and pass shaders to ShaderProgramCache, which hands
// out one id per distinct pair of texts.
const char* const kFragment = R"(#pragma header
uniform float uAmount;
uniform mat4 uMat;
uniform int uCount;
uniform bool uOn;
uniform sampler2D uNoise;
// uniform vec3 uCommented;
/* uniform ivec2 uBlock; */
uniform vec2 gl_Skipped;
uniform vec4 uAfterSkip;
uniform float uShared;
uniform mat2x3 uOdd;
uniform widget uUnknown;
void main() { gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv) * uAmount; }
)";

// uShared is a vec2 here but a float in the fragment text, so the type of the resulting parameter
// tells which declaration was kept. uNoise is repeated to show how samplers differ from that.
const char* const kVertex = R"(#pragma header
attribute vec2 aExtra;
uniform vec2 uShared;
uniform sampler2D uNoise;
void main(void) {
	#pragma body
}
)";

class ShaderDiscovery : public testing_support::GameTest {
protected:
    // Members are initialised in the order they are declared, so the capture is already running
    // while the shader is built. Declared after the shader, it would miss whatever the
    // construction logs.
    haxe::Log::Capture quiet;
    FlxRuntimeShader shader{std::string(kFragment), std::string(kVertex)};

    // Counting in the lists reveals a duplicate, which a lookup by name would hide because it
    // returns a single parameter.
    template <class List>
    static int countNamed(const List& list, const std::string& name) {
        int n = 0;
        for (const auto& p : list)
            n += p->name == name;
        return n;
    }
    // Adding up the three kinds also catches a name registered under two of them, such as uShared
    // as both a float and an int. Samplers are kept in inputBitmapData and are not counted here.
    int parametersNamed(const std::string& name) const {
        return countNamed(shader.paramBool, name) + countNamed(shader.paramInt, name) +
               countNamed(shader.paramFloat, name);
    }
};

TEST_F(ShaderDiscovery, TypeTable) {
    struct Case {
        const char* name;
        char kind;  // 'b', 'i', 'f'
        std::optional<T> type;
        int length;
        int matrixSize;
    };
    const Case cases[] = {
        {"uAmount", 'f', T::FLOAT, 1, 1},
        {"uMat", 'f', T::MATRIX4X4, 16, 4},
        {"uCount", 'i', T::INT, 1, 1},
        {"uOn", 'b', T::BOOL, 1, 1},
        {"uCommented", 'f', T::FLOAT3, 3, 1},
        {"uBlock", 'i', T::INT2, 2, 1},
        {"uAfterSkip", 'f', T::FLOAT4, 4, 1},
        {"uOdd", 'f', T::MATRIX2X3, 6, 1},
        {"uUnknown", 'f', std::nullopt, 1, 1},
        {"hasTransform", 'b', T::BOOL, 1, 1},
        {"openfl_Matrix", 'f', T::MATRIX4X4, 16, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Generic because the three lookups return pointers to different parameter types. The
        // fatal assertion leaves only the lambda, so the remaining rows are still checked after a
        // missing parameter.
        auto check = [&](auto* p) {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->type, c.type);
            EXPECT_EQ(p->length, c.length);
            EXPECT_EQ(p->matrixSize, c.matrixSize);
            EXPECT_TRUE(p->isUniform);
            EXPECT_TRUE(p->value.empty()) << "a found parameter starts unset";
        };
        if (c.kind == 'b')
            check(shader.data.boolParameter(c.name));
        if (c.kind == 'i')
            check(shader.data.intParameter(c.name));
        if (c.kind == 'f')
            check(shader.data.floatParameter(c.name));
        EXPECT_EQ(parametersNamed(c.name), 1);
    }
    // The matrix buffer holds matrixSize squared floats: 4 x 4 = 16 for uMat and 1 x 1 = 1 for a
    // scalar.
    EXPECT_EQ(shader.data.floatParameter("uMat")->uniformMatrix.size(), 16u);
    EXPECT_EQ(shader.data.floatParameter("uAmount")->uniformMatrix.size(), 1u);
}

// Only aExtra is written out in the vertex text; the openfl_ names are supplied by its header
// line. Attributes live in the same float list as uniforms and are told apart by isUniform.
TEST_F(ShaderDiscovery, AttributesComeFromTheVertexText) {
    for (const char* name : {"aExtra", "openfl_Position", "openfl_Alpha", "openfl_ColorMultiplier",
                             "openfl_ColorOffset", "openfl_TextureCoord"}) {
        SCOPED_TRACE(name);
        auto* p = shader.data.floatParameter(name);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->isUniform);
    }
    EXPECT_EQ(shader.data.floatParameter("aExtra")->type, T::FLOAT2);
}

TEST(ShaderDiscoveryDefaults, DefaultVertexTextAddsTheSpriteInputs) {
    haxe::Log::Capture quiet;
    FlxRuntimeShader shader;
    for (const char* name : {"alpha", "colorMultiplier", "colorOffset"}) {
        SCOPED_TRACE(name);
        auto* p = shader.data.floatParameter(name);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->isUniform);
    }
    ASSERT_NE(shader.data.boolParameter("hasColorTransform"), nullptr);
    EXPECT_EQ(shader.paramBool.size(), 3u);  // openfl_HasColorTransform, hasColorTransform,
                                             // hasTransform
    EXPECT_EQ(shader.inputBitmapData.size(), 1u);
}

// A sampler is reached through input() and has no entry among the float parameters, as the last
// check shows.
TEST_F(ShaderDiscovery, SamplersBecomeBitmapInputs) {
    ASSERT_NE(shader.bitmap, nullptr);
    EXPECT_EQ(shader.bitmap->name, "bitmap");
    EXPECT_EQ(shader.data.input("bitmap"), shader.bitmap);
    ASSERT_NE(shader.data.input("uNoise"), nullptr);
    EXPECT_TRUE(shader.data.input("uNoise")->isUniform);
    // A sampler in both texts is made once per text, unlike the other parameters.
    EXPECT_EQ(countNamed(shader.inputBitmapData, "uNoise"), 2);
    EXPECT_EQ(countNamed(shader.inputBitmapData, "bitmap"), 1);
    EXPECT_EQ(shader.data.floatParameter("uNoise"), nullptr);
}

TEST_F(ShaderDiscovery, SkipsBuiltInNamesAndKeepsTheFirstOfTwoStages) {
    // A skipped name must be missing from the lookup and from the lists. The scan goes on after
    // it: uAfterSkip, declared on the next line of the text, is found in the type table test.
    EXPECT_FALSE(shader.data.has("gl_Skipped"));
    EXPECT_EQ(parametersNamed("gl_Skipped"), 0);
    // The vertex text is read first, so its declaration wins.
    EXPECT_EQ(parametersNamed("uShared"), 1);
    EXPECT_EQ(shader.data.floatParameter("uShared")->type, T::FLOAT2);
    // Both standard headers declare these.
    EXPECT_EQ(parametersNamed("openfl_HasColorTransform"), 1);
    EXPECT_EQ(parametersNamed("openfl_TextureSize"), 1);
    EXPECT_EQ(parametersNamed("hasColorTransform"), 1);
}

TEST_F(ShaderDiscovery, EngineSlots) {
    // The slots are direct pointers to the parameters the engine fills itself, so each must point
    // at the parameter with the matching openfl_ name.
    ASSERT_NE(shader.hasColorTransformSlot, nullptr);
    EXPECT_EQ(shader.hasColorTransformSlot->name, "openfl_HasColorTransform");
    const std::pair<openfl::display::ShaderParameter<float>*, const char*> slots[] = {
        {shader.alphaSlot, "openfl_Alpha"},
        {shader.colorMultiplierSlot, "openfl_ColorMultiplier"},
        {shader.colorOffsetSlot, "openfl_ColorOffset"},
        {shader.matrixSlot, "openfl_Matrix"},
        {shader.positionSlot, "openfl_Position"},
        {shader.textureCoordSlot, "openfl_TextureCoord"},
        {shader.textureSizeSlot, "openfl_TextureSize"}};
    for (const auto& [slot, name] : slots) {
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_EQ(slot->name, name);
    }
    // The sampler in these texts is called bitmap, which fills shader.bitmap and leaves this other
    // input null.
    EXPECT_EQ(shader.textureInput, nullptr);
}

TEST_F(ShaderDiscovery, SettersAndGettersByName) {
    shader.setFloat("uAmount", 0.5f);
    shader.setFloatArray("uMat", std::vector<float>(16, 2.0f));
    shader.setInt("uCount", 3);
    shader.setBool("uOn", true);
    // The getters return optionals: a value is compared directly, while an unknown name gives
    // nullopt.
    EXPECT_EQ(shader.getFloat("uAmount"), 0.5f);
    EXPECT_EQ(shader.getFloatArray("uMat")->size(), 16u);
    EXPECT_EQ(shader.getInt("uCount"), 3);
    EXPECT_EQ(shader.getBool("uOn"), true);
    EXPECT_EQ(shader.data.floatParameter("uAmount")->value, std::vector<float>{0.5f});

    // A wrong name or kind changes nothing and says so.
    quiet.clear();
    // uCount exists, but as an int, so the float setter does not find it and the 3 stored earlier
    // stays.
    shader.setFloat("uCount", 1.0f);
    shader.setInt("missing", 1);
    EXPECT_EQ(shader.getInt("uCount"), 3);
    EXPECT_EQ(shader.getFloat("missing"), std::nullopt);
    // Of the calls above, three ask for something that is not there, two setters and a getter, yet
    // just two lines are expected.
    EXPECT_EQ(quiet.lines().size(), 2u);
    EXPECT_TRUE(quiet.contains("uCount"));
}

TEST_F(ShaderDiscovery, NewSourcesReplaceTheParameters) {
    // The new text is set first and initGL called after it, before any lookup. That uAmount is
    // gone shows the parameters are rebuilt, not added to the old ones.
    shader.setGlFragmentSource("uniform float uOther;\nvoid main() {}\n");
    shader.initGL();
    EXPECT_FALSE(shader.data.has("uAmount"));
    EXPECT_NE(shader.data.floatParameter("uOther"), nullptr);
    EXPECT_NE(shader.data.floatParameter("aExtra"), nullptr) << "the vertex text is read again";
}

TEST(ShaderProgramCache, IdenticalTextsShareOneProgram) {
    haxe::Log::Capture quiet;
    render::ShaderProgramCache cache;
    FlxRuntimeShader a, b;
    FlxRuntimeShader other(
        std::string("#pragma header\nvoid main() { gl_FragColor = vec4(1.0); }\n"));
    // Differs from a and b in nothing but the GLSL version argument, which is enough to give it a
    // program of its own.
    FlxRuntimeShader newer(std::nullopt, std::nullopt, 130);

    const int id = a.programFor(cache);
    EXPECT_GE(id, 0);
    EXPECT_EQ(b.programFor(cache), id);
    EXPECT_NE(other.programFor(cache), id);
    EXPECT_NE(newer.programFor(cache), id);
    // Four shaders but three entries, since a and b have the same pair of texts.
    EXPECT_EQ(cache.size(), 3u);
    ASSERT_NE(cache.program(id), nullptr);
    EXPECT_EQ(cache.program(id)->fragmentText, a.programFragmentText());
    EXPECT_EQ(cache.program(id)->vertexText, a.programVertexText());
    EXPECT_EQ(a.programFor(cache), id) << "asking again keeps the program";

    // Another context has its own ids.
    render::ShaderProgramCache second;
    // This pair takes id 0, so the shader must get 1 here. Without it, an id remembered from the
    // first cache could equal the new one and go unnoticed.
    second.idFor("x", "y");
    EXPECT_EQ(a.programFor(second), 1);
    EXPECT_EQ(second.size(), 2u);
}

TEST(ShaderProgramCache, KeepsTheTwoTextsApart) {
    render::ShaderProgramCache cache;
    // Both pairs join to "abc", so a cache keyed on the joined text would wrongly give them one
    // id.
    const int first = cache.idFor("ab", "c");
    const int second = cache.idFor("a", "bc");
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.idFor("ab", "c"), first);
    // Two ids have been handed out, so 7 lies past the end and -1 before the start; both give
    // null.
    EXPECT_EQ(cache.program(7), nullptr);
    EXPECT_EQ(cache.program(-1), nullptr);
}

}  // namespace
