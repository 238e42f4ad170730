// The final program texts: templates, "#pragma" expansion, version line and precision block.

#include <Log.h>
#include <flixel/addons/display/FlxRuntimeShader.h>
#include <flixel/graphics/tile/FlxGraphicsShader.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using flixel::addons::display::FlxRuntimeShader;
using openfl::display::ShaderPrecision;

// Builds shaders with default or custom sources and compares the assembled program texts, the
// expanded sources and the logged lines with expected strings. Every test first opens a log
// capture that outlives its shaders, because constructing a shader logs a line. The templates are
// static members that later shaders read too, so the test that changes one puts it back. The
// constant is the precision block expected while the hint has its default value.
const std::string kFullPrecision =
    "#ifdef GL_ES\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n"
    "#endif\n";

TEST(ShaderText, DefaultShaderIsVersion120WithPrecisionAndTextureFunction) {
    haxe::Log::Capture capture;
    FlxRuntimeShader shader;
    const std::string fragment = shader.programFragmentText();
    const std::string vertex = shader.programVertexText();

    // GLSL allows nothing but blanks and comments ahead of the version directive, so the test
    // wants it at the very start and not merely somewhere in the text.
    EXPECT_TRUE(fragment.starts_with("#version 120\n")) << fragment.substr(0, 40);
    EXPECT_TRUE(vertex.starts_with("#version 120\n")) << vertex.substr(0, 40);
    EXPECT_NE(fragment.find(kFullPrecision), std::string::npos);
    EXPECT_NE(vertex.find(kFullPrecision), std::string::npos);
    EXPECT_NE(fragment.find("vec4 flixel_texture2D(sampler2D bitmap, vec2 coord)"),
              std::string::npos);
    EXPECT_NE(fragment.find("gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv);"),
              std::string::npos);
    // Every marker is gone from what the compiler sees.
    for (const std::string& text : {fragment, vertex})
        EXPECT_EQ(text.find("#pragma"), std::string::npos) << text;
}

TEST(ShaderText, LogsWhereTheFragmentTextCameFrom) {
    {
        // The capture and the shader share a block, so the count of one line belongs to this
        // shader alone and the next block starts with a fresh capture.
        haxe::Log::Capture capture;
        FlxRuntimeShader shader;
        ASSERT_EQ(capture.lines().size(), 1u);
        // With a start position of 0, rfind can match only at index 0, which makes this a prefix
        // test; the source line number after the colon stays free to change.
        EXPECT_EQ(capture.lines()[0].rfind("source/flixel/addons/display/FlxRuntimeShader.cpp:", 0),
                  0u)
            << capture.lines()[0];
        EXPECT_TRUE(capture.contains(": Loading default fragment source..."));
    }
    {
        haxe::Log::Capture capture;
        FlxRuntimeShader shader(
            std::string("#pragma header\nvoid main() { gl_FragColor = vec4(1.0); }\n"));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains(": Loading fragment source from argument..."));
    }
}

TEST(ShaderText, VersionArgumentAndPrecisionHint) {
    haxe::Log::Capture quiet;
    FlxRuntimeShader shader(std::nullopt, std::nullopt, 330);
    EXPECT_TRUE(shader.programFragmentText().starts_with("#version 330\n"));
    EXPECT_TRUE(shader.programVertexText().starts_with("#version 330\n"));

    EXPECT_EQ(shader.buildPrecisionHeaders(), kFullPrecision);
    // The hint changes after construction, yet the program text asked for below must already carry
    // it, so that text cannot be one fixed in the constructor.
    shader.precisionHint = ShaderPrecision::FAST;
    EXPECT_EQ(shader.buildPrecisionHeaders(), "#ifdef GL_ES\nprecision lowp float;\n#endif\n");
    EXPECT_NE(shader.programFragmentText().find("precision lowp float;"), std::string::npos);
}

TEST(ShaderText, PragmaExpansionFollowsTheTemplates) {
    haxe::Log::Capture quiet;
    FlxRuntimeShader shader;
    EXPECT_EQ(shader.processVertexSource("void main(void)\n{\n#pragma body\n}\n"),
              "void main(void)\n{\n" + FlxRuntimeShader::BASE_VERTEX_BODY + "\n}\n");
    // Markers are replaced where they stand: the second body marker sits in mid-line and ends the
    // text without a line feed, and "B " before it must survive.
    EXPECT_EQ(shader.processFragmentSource("#pragma header\nA\n#pragma body\nB #pragma body"),
              FlxRuntimeShader::BASE_FRAGMENT_HEADER + "\nA\n" +
                  FlxRuntimeShader::BASE_FRAGMENT_BODY + "\nB " +
                  FlxRuntimeShader::BASE_FRAGMENT_BODY);
    EXPECT_EQ(shader.processVertexSource("#pragma header"), FlxRuntimeShader::BASE_VERTEX_HEADER);
    // The stored sources are the expanded ones; the default vertex text expands both markers.
    EXPECT_EQ(shader.glVertexSource(),
              shader.processVertexSource(FlxRuntimeShader::DEFAULT_VERTEX_SOURCE));
    EXPECT_EQ(shader.glVertexSource().find("#pragma header"), std::string::npos);
    EXPECT_NE(shader.glVertexSource().find("gl_Position = openfl_Matrix * openfl_Position;"),
              std::string::npos);
}

TEST(ShaderText, TemplatesAreWritableForLaterShaders) {
    haxe::Log::Capture quiet;
    const std::string saved = FlxRuntimeShader::BASE_FRAGMENT_BODY;
    // The constructor expands the markers, so the template has to be changed before the shader is
    // made. Restoring it straight afterwards leaves this shader's stored source alone and gives
    // later tests the usual text.
    FlxRuntimeShader::BASE_FRAGMENT_BODY = "gl_FragColor = vec4(0.25);";
    FlxRuntimeShader shader(std::string("#pragma header\nvoid main() {\n#pragma body\n}\n"));
    FlxRuntimeShader::BASE_FRAGMENT_BODY = saved;
    EXPECT_NE(shader.glFragmentSource().find("gl_FragColor = vec4(0.25);"), std::string::npos);
}

TEST(ShaderText, EngineShaderAndDefaultRuntimeShaderShareTheirTexts) {
    haxe::Log::Capture quiet;
    FlxRuntimeShader runtime;
    flixel::graphics::tile::FlxGraphicsShader engine;
    EXPECT_EQ(runtime.programFragmentText(), engine.programFragmentText());
    EXPECT_EQ(runtime.programVertexText(), engine.programVertexText());
}

}  // namespace
