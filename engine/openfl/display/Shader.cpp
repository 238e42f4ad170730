/*
 * Turns a pair of GLSL sources into a set of typed parameters and a program id. Setting a source
 * only marks it as changed; initGL() then rescans the declarations with regular expressions and
 * rebuilds the parameter objects. A program id is obtained only inside programFor(), while a
 * context's cache is at hand. Linking and uploading are left to GlShaderPrograms, which calls back
 * into programFor() for the id.
 */
#include "Shader.h"

#include <StringTools.h>
#include <openfl/display/GlShaderPrograms.h>
#include <render/ShaderProgramCache.h>

// Must come before the include: it makes the generic pcre2_ names stand for the 8-bit library,
// which suits std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace openfl::display {
namespace {

// One compiled declaration pattern, matched over a text from where the last match ended.
class DeclarationPattern {
public:
    explicit DeclarationPattern(const char* pattern) {
        int error = 0;
        PCRE2_SIZE errorOffset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0,
                              &error, &errorOffset, nullptr);
        if (!code_)
            throw std::logic_error(std::string("bad declaration pattern: ") + pattern);
    }
    ~DeclarationPattern() { pcre2_code_free(code_); }
    // Not copyable, because the destructor frees code_ and a copy would free it a second time.
    DeclarationPattern(const DeclarationPattern&) = delete;
    DeclarationPattern& operator=(const DeclarationPattern&) = delete;

    struct Match {
        std::string type;
        std::string name;
    };

    // Calls found(match) for each declaration in the text, in order.
    template <class F>
    void forEach(const std::string& text, F&& found) const {
        pcre2_match_data* match = pcre2_match_data_create_from_pattern(code_, nullptr);
        PCRE2_SIZE start = 0;
        while (start <= text.size()) {
            int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                 start, 0, match, nullptr);
            // The result is one more than the highest group matched, so type and name together
            // give 3; no match and errors are negative.
            if (rc < 3)
                break;  // no match (or an error): the search is over
            // Offsets come in pairs: the whole match, the type, the name. For "uniform mat4
            // openfl_Matrix" at the start of a text they are 0, 26, 8, 12, 13, 26.
            PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match);
            Match m{text.substr(ov[2], ov[3] - ov[2]), text.substr(ov[4], ov[5] - ov[4])};
            // The patterns cannot match empty text, so the end always moves forward.
            start = ov[1];
            found(m);
        }
        pcre2_match_data_free(match);
    }

private:
    pcre2_code* code_ = nullptr;
};

const DeclarationPattern& patternFor(const std::string& storageType) {
    // The words must be separated by exactly one space to be found. Each pattern is compiled once
    // and shared by all shaders.
    static const DeclarationPattern uniform("uniform ([A-Za-z0-9]+) ([A-Za-z0-9_]+)");
    static const DeclarationPattern attribute("attribute ([A-Za-z0-9]+) ([A-Za-z0-9_]+)");
    return storageType == "uniform" ? uniform : attribute;
}

}  // namespace

Shader::Shader() = default;
Shader::~Shader() = default;

void Shader::setGlFragmentSource(std::string source) {
    glFragmentSource_ = std::move(source);
    sourcesChanged_ = true;
}

void Shader::setGlVertexSource(std::string source) {
    glVertexSource_ = std::move(source);
    sourcesChanged_ = true;
}

std::string Shader::buildPrecisionHeaders() const {
    // The block is wrapped in GL_ES, so desktop GLSL compilers skip it.
    std::string block = "#ifdef GL_ES\n";
    if (precisionHint == ShaderPrecision::FULL) {
        block +=
            "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
            "precision highp float;\n"
            "#else\n"
            "precision mediump float;\n"
            "#endif";
    } else {
        block += "precision lowp float;";
    }
    block += "\n#endif\n";
    return block;
}

namespace {
// GLSL allows only comments and white space before the version directive, so a source has to start
// with its version marker.
std::string finalText(const std::string& source, const std::string& precision, int version) {
    std::string text = strings::replaceAll(source, "#pragma precision", precision);
    return strings::replaceAll(std::move(text), "#pragma version",
                               "#version " + std::to_string(version) + "\n");
}
}  // namespace

std::string Shader::programVertexText() const {
    return finalText(glVertexSource_, buildPrecisionHeaders(), glslVersion());
}

std::string Shader::programFragmentText() const {
    return finalText(glFragmentSource_, buildPrecisionHeaders(), glslVersion());
}

void Shader::clearParameters() {
    data.clear();
    inputBitmapData.clear();
    paramBool.clear();
    paramFloat.clear();
    paramInt.clear();
    // The slots are plain pointers into the objects just destroyed, so they have to be reset with
    // them. Values held by the old parameters are lost here as well.
    bitmap = textureInput = nullptr;
    hasColorTransformSlot = nullptr;
    alphaSlot = colorMultiplierSlot = colorOffsetSlot = nullptr;
    matrixSlot = positionSlot = textureCoordSlot = textureSizeSlot = nullptr;
}

void Shader::initGL() {
    if (sourcesChanged_ || !parametersMade_) {
        sourcesChanged_ = false;
        programId_ = -1;
        locationsProgramId = -1;
        clearParameters();
        // The order matters: addParameter runs only for a name not yet in data, so the first
        // declaration wins. A uniform declared in both stages, such as openfl_HasColorTransform,
        // yields one parameter, made from the vertex source.
        processGLData(glVertexSource_, "attribute");
        processGLData(glVertexSource_, "uniform");
        processGLData(glFragmentSource_, "uniform");
        parametersMade_ = true;
    }
    // Without a context, as when a constructor sets the sources, only the parameters are made and
    // the id stays -1 until programFor() runs.
    if (context_ && programId_ < 0)
        programId_ = context_->idFor(programVertexText(), programFragmentText());
}

int Shader::programFor(render::ShaderProgramCache& context) {
    if (contextSerial_ != context.serial()) {
        // Program ids belong to one context: another context builds its own.
        contextSerial_ = context.serial();
        programId_ = -1;
        // Two contexts can give out the same id for different programs. If both said 0, comparing
        // ids alone would keep the old context's locations, so the mark is cleared too.
        locationsProgramId = -1;
    }
    // The context is only known during this call, so initGL never reaches a cache that is gone.
    context_ = &context;
    initGL();
    context_ = nullptr;
    return programId_;
}

void Shader::processGLData(const std::string& source, const std::string& storageType) {
    const bool isUniform = storageType == "uniform";
    patternFor(storageType).forEach(source, [&](const DeclarationPattern::Match& m) {
        // Built-in names cannot be declared by a program; such a line is not ours.
        if (m.name.starts_with("gl_"))
            return;
        if (m.type.starts_with("sampler")) {
            addInput(m.name, isUniform);
        } else if (!data.has(m.name)) {
            addParameter(m.type, m.name, isUniform);
        }
    });
}

void Shader::addInput(const std::string& name, bool isUniform) {
    auto input = std::make_unique<ShaderInput<BitmapData>>();
    input->name = name;
    input->isUniform = isUniform;
    // The raw pointer stays valid as the vector grows, because only the owning unique_ptr moves
    // and not the object.
    ShaderInput<BitmapData>* raw = input.get();
    inputBitmapData.push_back(std::move(input));
    if (name == "bitmap")
        bitmap = raw;
    if (name == "openfl_Texture")
        textureInput = raw;
    data.set(name, raw);
    bindToField(name, raw);
}

// Picks the list by value type: bool kinds, int kinds, and float for the rest. A type that
// shaderTypeInfo does not know also lands among the floats, with an empty type, and
// GlShaderPrograms skips such a uniform when uploading.
void Shader::addParameter(const std::string& type, const std::string& name, bool isUniform) {
    const ShaderTypeInfo info = shaderTypeInfo(type);
    auto fill = [&](auto& p) {
        p.name = name;
        p.type = info.type;
        p.length = info.length;
        p.matrixSize = info.matrixSize;
        p.isUniform = isUniform;
    };
    if (info.type && isBoolType(*info.type)) {
        auto p = std::make_unique<ShaderParameter<bool>>();
        fill(*p);
        ShaderParameter<bool>* raw = p.get();
        paramBool.push_back(std::move(p));
        if (name == "openfl_HasColorTransform")
            hasColorTransformSlot = raw;
        data.set(name, raw);
        bindToField(name, raw);
    } else if (info.type && isIntType(*info.type)) {
        auto p = std::make_unique<ShaderParameter<int>>();
        fill(*p);
        ShaderParameter<int>* raw = p.get();
        paramInt.push_back(std::move(p));
        data.set(name, raw);
        bindToField(name, raw);
    } else {
        auto p = std::make_unique<ShaderParameter<float>>();
        fill(*p);
        // Room for a square matrix, so a matrixSize of 4 gives 16 zeros; a size of 0 leaves it
        // empty.
        p->uniformMatrix.assign(std::size_t(info.matrixSize * info.matrixSize), 0.0f);
        ShaderParameter<float>* raw = p.get();
        paramFloat.push_back(std::move(p));
        if (name.starts_with("openfl_")) {
            if (name == "openfl_Alpha")
                alphaSlot = raw;
            if (name == "openfl_ColorMultiplier")
                colorMultiplierSlot = raw;
            if (name == "openfl_ColorOffset")
                colorOffsetSlot = raw;
            if (name == "openfl_Matrix")
                matrixSlot = raw;
            if (name == "openfl_Position")
                positionSlot = raw;
            if (name == "openfl_TextureCoord")
                textureCoordSlot = raw;
            if (name == "openfl_TextureSize")
                textureSizeSlot = raw;
        }
        data.set(name, raw);
        bindToField(name, raw);
    }
}

void Shader::bindToField(const std::string& name, ShaderData::Entry entry) {
    if (isGenerated && thisHasField(name))
        assignField(name, entry);
}

// Returns 0 when the program cannot be built. It also refreshes the program id through
// programFor().
GLuint Shader::program(const render::GlFunctions& gl) {
    return GlShaderPrograms::of(gl).programFor(*this);
}

// Call program() for the same context first: locations are looked up again only when the program
// id differs from the one they were found for, and that id is set there.
void Shader::applyUniforms(const render::GlDrawState& state) {
    GlShaderPrograms::of(*state.gl).applyUniforms(*this, state);
}

// With this answer bindToField never reaches assignField, so parameters are found through data and
// the slots alone.
bool Shader::thisHasField(const std::string&) {
    return false;
}
void Shader::assignField(const std::string&, ShaderData::Entry) {}

}  // namespace openfl::display
