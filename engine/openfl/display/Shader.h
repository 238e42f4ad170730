#pragma once
// A GLSL program for quads: its two source texts, the parameters found in them (settable by
// name before the first draw) and the program it shares with every shader of the same texts.
//
// The model needs no GL: parameters are found when the texts are set. On the first draw the GL
// renderer asks program(), which fixes the final texts ("#pragma version" and "#pragma
// precision" filled in), takes their program id from the context's cache and has the GL side
// (GlShaderPrograms) compile that id once; applyUniforms then uploads the parameters.

#include <openfl/display/ShaderData.h>
#include <openfl/display/ShaderInput.h>
#include <openfl/display/ShaderParameter.h>
#include <render/GlRenderer.h>

#include <memory>
#include <string>
#include <vector>

namespace render {
class ShaderProgramCache;
}

namespace openfl::display {

class BitmapData;

enum class ShaderPrecision { FAST, FULL };

class Shader : public render::GlShaderProgram {
public:
    Shader();
    ~Shader() override;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Sources. Setting one marks them changed: the next initGL finds the parameters again
    // (dropping the old ones and their values) and builds a new program.
    const std::string& glFragmentSource() const { return glFragmentSource_; }
    const std::string& glVertexSource() const { return glVertexSource_; }
    void setGlFragmentSource(std::string source);
    void setGlVertexSource(std::string source);

    ShaderData data;
    ShaderPrecision precisionHint = ShaderPrecision::FULL;

    // Every parameter and input, in the order found; they own what `data` points to.
    std::vector<std::unique_ptr<ShaderInput<BitmapData>>> inputBitmapData;
    std::vector<std::unique_ptr<ShaderParameter<bool>>> paramBool;
    std::vector<std::unique_ptr<ShaderParameter<float>>> paramFloat;
    std::vector<std::unique_ptr<ShaderParameter<int>>> paramInt;

    // The slots the renderer fills itself, when the texts declare them.
    ShaderInput<BitmapData>* bitmap = nullptr;               // "bitmap": the quad's texture
    ShaderInput<BitmapData>* textureInput = nullptr;         // "openfl_Texture"
    ShaderParameter<bool>* hasColorTransformSlot = nullptr;  // "openfl_HasColorTransform"
    ShaderParameter<float>* alphaSlot = nullptr;             // "openfl_Alpha"
    ShaderParameter<float>* colorMultiplierSlot = nullptr;   // "openfl_ColorMultiplier"
    ShaderParameter<float>* colorOffsetSlot = nullptr;       // "openfl_ColorOffset"
    ShaderParameter<float>* matrixSlot = nullptr;            // "openfl_Matrix"
    ShaderParameter<float>* positionSlot = nullptr;          // "openfl_Position"
    ShaderParameter<float>* textureCoordSlot = nullptr;      // "openfl_TextureCoord"
    ShaderParameter<float>* textureSizeSlot = nullptr;       // "openfl_TextureSize"

    // "#ifdef GL_ES" precision lines for the hint (inert on desktop GL).
    virtual std::string buildPrecisionHeaders() const;
    // The number written into the "#version" line.
    virtual int glslVersion() const { return 120; }

    // The texts a program is compiled from: the sources with every "#pragma precision"
    // replaced by the precision block and then every "#pragma version" by the version line.
    virtual std::string programVertexText() const;
    virtual std::string programFragmentText() const;

    // Finds the parameters when the sources changed; with a render context attached and no
    // program yet, takes the program id of the final texts from the context's cache.
    virtual void initGL();

    // The renderer's entry on a draw: attaches the context and runs initGL. The program id,
    // or -1 when the shader has no program.
    int programFor(render::ShaderProgramCache& context);
    int programId() const { return programId_; }

    // The program id whose locations were last written into this shader's parameters; the GL
    // side looks them up again when it differs from programId().
    int locationsProgramId = -1;

    // The GL renderer's side (GlShaderPrograms.cpp): the linked program of the final
    // texts on that context (0 when it cannot be built), and the parameters' upload.
    GLuint program(const render::GlFunctions& gl) override;
    void applyUniforms(const render::GlDrawState& state) override;

protected:
    // Finds the declarations of one storage kind ("attribute" or "uniform") in a source and
    // makes a parameter or bitmap input for each.
    virtual void processGLData(const std::string& source, const std::string& storageType);

    // Whether the shader object has a field of that name; a generated shader (one built from
    // texts given at run time) hands such fields their parameter through assignField.
    virtual bool thisHasField(const std::string& name);
    virtual void assignField(const std::string& name, ShaderData::Entry entry);
    bool isGenerated = false;

    void markSourcesChanged() { sourcesChanged_ = true; }

private:
    void addInput(const std::string& name, bool isUniform);
    void addParameter(const std::string& type, const std::string& name, bool isUniform);
    void bindToField(const std::string& name, ShaderData::Entry entry);
    void clearParameters();

    std::string glFragmentSource_;
    std::string glVertexSource_;
    bool sourcesChanged_ = true;
    bool parametersMade_ = false;
    render::ShaderProgramCache* context_ = nullptr;
    unsigned long long contextSerial_ = 0;
    int programId_ = -1;
};

}  // namespace openfl::display
