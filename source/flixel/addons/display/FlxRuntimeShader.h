#pragma once
// A sprite shader whose GLSL texts are given while the game runs. The texts are completed
// with the engine's declarations and colour-transform code ("#pragma header" and
// "#pragma body"), given a version line and a precision block ("#pragma version" and
// "#pragma precision"), and every uniform, attribute and sampler they declare becomes a
// parameter that can be set by name before the first draw:
//
//   auto shader = std::make_shared<FlxRuntimeShader>(fragmentText);
//   shader->setFloat("uTime", 0.5f);
//   sprite.shader = shader;  // compiled on its first draw

#include <flixel/graphics/tile/FlxGraphicsShader.h>

#include <optional>
#include <string>
#include <vector>

namespace flixel::addons::display {

class FlxRuntimeShader : public flixel::graphics::tile::FlxGraphicsShader {
public:
    // The text templates. Writable: a change applies to shaders made afterwards.
    static std::string PRAGMA_HEADER;
    static std::string PRAGMA_BODY;
    static std::string PRAGMA_PRECISION;
    static std::string PRAGMA_VERSION;
    static std::string BASE_VERTEX_HEADER;
    static std::string BASE_VERTEX_BODY;
    static std::string BASE_FRAGMENT_HEADER;
    static std::string BASE_FRAGMENT_BODY;
    static std::string DEFAULT_FRAGMENT_SOURCE;
    static std::string DEFAULT_VERTEX_SOURCE;

    // A missing text takes the default one; the version goes into "#version".
    explicit FlxRuntimeShader(std::optional<std::string> fragmentSource = std::nullopt,
                              std::optional<std::string> vertexSource = std::nullopt,
                              int glslVersion = 120);

    std::string processFragmentSource(const std::string& input) const;
    std::string processVertexSource(const std::string& input) const;

    int glslVersion() const override { return _glslVersion; }
    std::string programVertexText() const override;
    std::string programFragmentText() const override;

    bool thisHasField(const std::string& name) override;

    // Setters and getters by name. A setter on a missing name, or one of another kind, is
    // traced and changes nothing; a getter then gives nothing.
    void setFloat(const std::string& name, float value);
    void setFloatArray(const std::string& name, const std::vector<float>& value);
    void setInt(const std::string& name, int value);
    void setIntArray(const std::string& name, const std::vector<int>& value);
    void setBool(const std::string& name, bool value);
    void setBoolArray(const std::string& name, const std::vector<bool>& value);
    void setBitmapData(const std::string& name, std::shared_ptr<openfl::display::BitmapData> value);

    std::optional<float> getFloat(const std::string& name) const;
    std::optional<std::vector<float>> getFloatArray(const std::string& name) const;
    std::optional<int> getInt(const std::string& name) const;
    std::optional<std::vector<int>> getIntArray(const std::string& name) const;
    std::optional<bool> getBool(const std::string& name) const;
    std::optional<std::vector<bool>> getBoolArray(const std::string& name) const;
    std::shared_ptr<openfl::display::BitmapData> getBitmapData(const std::string& name) const;

private:
    int _glslVersion = 120;
    std::optional<std::vector<std::string>> _fieldList;
};

}  // namespace flixel::addons::display
