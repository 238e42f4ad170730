#include <openfl/display/GlShaderPrograms.h>

#include <Log.h>
#include <openfl/display/Shader.h>
#include <render/GlRenderer.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

namespace openfl::display {

using render::GlDrawState;
using render::GlFunctions;
using render::ShaderProgramCache;

namespace {

using ShaderModel = Shader;

std::vector<std::unique_ptr<GlShaderPrograms>>& registry() {
    // Never destroyed: a renderer forgets its programs here when it goes, and one held in a
    // static may go at exit after every static made later (this one included) is gone.
    static auto* contexts = new std::vector<std::unique_ptr<GlShaderPrograms>>;
    return *contexts;
}

// The names whose values the renderer sets on every draw, whatever the shader holds.
bool rendererOwned(std::string_view name) {
    static const std::set<std::string_view> names{
        "openfl_Matrix",   "openfl_TextureSize",  "openfl_HasColorTransform", "bitmap",
        "openfl_Position", "openfl_TextureCoord", "openfl_ColorMultiplier",   "openfl_ColorOffset",
        "openfl_Alpha"};
    return names.count(name) != 0;
}

GLuint compileStage(const GlFunctions& gl, GLenum kind, const std::string& text) {
    const char* stage = kind == GL_VERTEX_SHADER ? "vertex" : "fragment";
    const GLuint shader = gl.CreateShader(kind);
    const GLchar* source = text.c_str();
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    GLint length = 0;
    gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log;
    if (length > 1) {
        log.resize(std::size_t(length));
        gl.GetShaderInfoLog(shader, length, nullptr, log.data());
        log.resize(std::strlen(log.c_str()));
    }
    if (!ok) {
        TRACE(std::string("Error compiling ") + stage + " shader: " + log);
        gl.DeleteShader(shader);
        return 0;
    }
    if (!log.empty())
        TRACE(std::string("Compiled ") + stage + " shader with messages: " + log);
    return shader;
}

// The first vertex input must be the position: legacy contexts only emit vertices for input 0.
constexpr struct {
    GLuint location;
    const char* name;
} kStandardInputs[] = {{0, "openfl_Position"},
                       {1, "openfl_TextureCoord"},
                       {2, "openfl_ColorMultiplier"},
                       {3, "openfl_ColorOffset"},
                       {4, "openfl_Alpha"}};

template <class T>
void lookUp(const GlFunctions& gl, GLuint program, ShaderParameter<T>& p) {
    p.index = p.isUniform ? gl.GetUniformLocation(program, p.name.c_str())
                          : gl.GetAttribLocation(program, p.name.c_str());
}

void resolveLocations(const GlFunctions& gl, GLuint program, ShaderModel& shader) {
    for (auto& input : shader.inputBitmapData)
        input->index = input->isUniform ? gl.GetUniformLocation(program, input->name.c_str()) : -1;
    for (auto& p : shader.paramBool)
        lookUp(gl, program, *p);
    for (auto& p : shader.paramInt)
        lookUp(gl, program, *p);
    for (auto& p : shader.paramFloat)
        lookUp(gl, program, *p);
}

// Bool and int uniforms both go up as integers, 1 to 4 components.
template <class T>
void uploadIntegers(const GlFunctions& gl, const ShaderParameter<T>& p, const T* forced) {
    GLint v[4] = {0, 0, 0, 0};
    const int n = std::clamp(p.length, 1, 4);
    for (int i = 0; i < n; ++i)
        v[i] = forced ? GLint(*forced) : GLint(p.at(std::size_t(i)));
    switch (n) {
        case 1:
            gl.Uniform1iv(p.index, 1, v);
            break;
        case 2:
            gl.Uniform2iv(p.index, 1, v);
            break;
        case 3:
            gl.Uniform3iv(p.index, 1, v);
            break;
        default:
            gl.Uniform4iv(p.index, 1, v);
            break;
    }
}

void uploadFloatUniform(const GlFunctions& gl, ShaderParameter<float>& p) {
    using T = ShaderParameterType;
    std::vector<float> v(std::size_t(std::max(p.length, 1)));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = p.at(i);
    const GLint at = p.index;
    auto square = [&](auto upload) {
        p.uniformMatrix.resize(std::size_t(p.matrixSize * p.matrixSize));
        for (std::size_t i = 0; i < p.uniformMatrix.size(); ++i)
            p.uniformMatrix[i] = p.at(i);
        upload(at, 1, GL_FALSE, p.uniformMatrix.data());
    };
    switch (*p.type) {
        case T::FLOAT:
            gl.Uniform1fv(at, 1, v.data());
            break;
        case T::FLOAT2:
            gl.Uniform2fv(at, 1, v.data());
            break;
        case T::FLOAT3:
            gl.Uniform3fv(at, 1, v.data());
            break;
        case T::FLOAT4:
            gl.Uniform4fv(at, 1, v.data());
            break;
        case T::MATRIX2X2:
            square(gl.UniformMatrix2fv);
            break;
        case T::MATRIX3X3:
            square(gl.UniformMatrix3fv);
            break;
        case T::MATRIX4X4:
            square(gl.UniformMatrix4fv);
            break;
        case T::MATRIX2X3:
            gl.UniformMatrix2x3fv(at, 1, GL_FALSE, v.data());
            break;
        case T::MATRIX2X4:
            gl.UniformMatrix2x4fv(at, 1, GL_FALSE, v.data());
            break;
        case T::MATRIX3X2:
            gl.UniformMatrix3x2fv(at, 1, GL_FALSE, v.data());
            break;
        case T::MATRIX3X4:
            gl.UniformMatrix3x4fv(at, 1, GL_FALSE, v.data());
            break;
        case T::MATRIX4X2:
            gl.UniformMatrix4x2fv(at, 1, GL_FALSE, v.data());
            break;
        case T::MATRIX4X3:
            gl.UniformMatrix4x3fv(at, 1, GL_FALSE, v.data());
            break;
        default:
            break;  // not a float kind: never made a float parameter with a type
    }
}

// A vertex input the renderer does not feed takes one value for the whole draw. The renderer
// enables its own arrays after this, so an input it does feed is not held by the constant.
void uploadConstantInput(const GlFunctions& gl, const ShaderParameter<float>& p) {
    GLfloat v[4] = {0, 0, 0, 1};
    if (p.name == "alpha") {
        v[0] = 1;
    } else if (p.name == "colorMultiplier") {
        v[0] = v[1] = v[2] = 1;
    } else if (p.name == "colorOffset") {
        v[3] = 0;
    } else {
        const int n = std::clamp(p.length, 1, 4);
        for (int i = 0; i < n; ++i)
            v[i] = p.at(std::size_t(i));
    }
    gl.DisableVertexAttribArray(GLuint(p.index));
    gl.VertexAttrib4fv(GLuint(p.index), v);
}

}  // namespace

GlShaderPrograms& GlShaderPrograms::of(const GlFunctions& gl) {
    // A renderer made where a dead one lived has the same entry points' address but another
    // context: its programs start afresh (the old ones died with their context).
    // The renderer cannot name this layer: it says when a context ends.
    static const bool hooked = [] {
        render::GlRenderer::contextEnding().add(&GlShaderPrograms::forget).release();
        return true;
    }();
    (void)hooked;
    void* const context = SDL_GL_GetCurrentContext();
    auto& all = registry();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (&(*it)->gl_ != &gl)
            continue;
        if ((*it)->context_ == context)
            return **it;
        all.erase(it);
        break;
    }
    all.push_back(std::make_unique<GlShaderPrograms>(gl));
    all.back()->context_ = context;
    return *all.back();
}

void GlShaderPrograms::forget(const GlFunctions& gl) {
    auto& all = registry();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (&(*it)->gl_ != &gl)
            continue;
        for (const Built& b : (*it)->built_)
            if (b.program)
                gl.DeleteProgram(b.program);
        all.erase(it);
        return;
    }
}

GLuint GlShaderPrograms::build(const GlFunctions& gl, const std::string& vertexText,
                               const std::string& fragmentText) {
    const GLuint vs = compileStage(gl, GL_VERTEX_SHADER, vertexText);
    if (!vs)
        return 0;
    const GLuint fs = compileStage(gl, GL_FRAGMENT_SHADER, fragmentText);
    if (!fs) {
        gl.DeleteShader(vs);
        return 0;
    }
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    for (const auto& input : kStandardInputs)
        gl.BindAttribLocation(program, input.location, input.name);
    gl.LinkProgram(program);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    GLint length = 0;
    gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log;
    if (length > 1) {
        log.resize(std::size_t(length));
        gl.GetProgramInfoLog(program, length, nullptr, log.data());
        log.resize(std::strlen(log.c_str()));
    }
    if (!ok) {
        TRACE("Error linking shader program: " + log);
        gl.DeleteProgram(program);
        return 0;
    }
    if (!log.empty())
        TRACE("Linked shader program with messages: " + log);
    return program;
}

GLuint GlShaderPrograms::programFor(openfl::display::Shader& shader) {
    const int id = shader.programFor(cache_);
    if (id < 0)
        return 0;
    if (built_.size() <= std::size_t(id))
        built_.resize(std::size_t(id) + 1);
    Built& b = built_[std::size_t(id)];
    if (!b.tried) {
        b.tried = true;
        const ShaderProgramCache::Program* texts = cache_.program(id);
        b.program = texts ? build(gl_, texts->vertexText, texts->fragmentText) : 0;
    }
    return b.program;
}

void GlShaderPrograms::applyUniforms(openfl::display::Shader& shader, const GlDrawState& state) {
    if (shader.locationsProgramId != shader.programId()) {
        resolveLocations(gl_, state.program, shader);
        shader.locationsProgramId = shader.programId();
    }

    // Inputs other than the sprite's own texture have no texture of theirs on this renderer
    // yet; they sample unit 0, so they never read an unbound unit.
    for (auto& input : shader.inputBitmapData) {
        if (input->index < 0 || input->name == "bitmap")
            continue;
        gl_.Uniform1i(input->index, 0);
        static std::set<std::string> told;
        if (input->input && told.insert(input->name).second)
            TRACE("Bitmap input " + input->name + " is drawn with the sprite's own texture");
    }

    // Sprite quads: both flags on. The colour transform then comes from the sprite inputs
    // colorMultiplier and colorOffset, fed per vertex when the renderer has them, else the
    // neutral constants set below.
    const bool on = true;
    for (auto& p : shader.paramBool) {
        if (p->index < 0 || !p->isUniform || rendererOwned(p->name))
            continue;
        const bool spriteFlag = p->name == "hasTransform" || p->name == "hasColorTransform";
        uploadIntegers(gl_, *p, spriteFlag ? &on : nullptr);
    }
    for (auto& p : shader.paramInt) {
        if (p->index < 0 || !p->isUniform || rendererOwned(p->name))
            continue;
        uploadIntegers<int>(gl_, *p, nullptr);
    }
    for (auto& p : shader.paramFloat) {
        if (p->index < 0 || rendererOwned(p->name))
            continue;
        if (!p->isUniform) {
            uploadConstantInput(gl_, *p);
        } else if (p->type) {
            uploadFloatUniform(gl_, *p);
        }
    }
}

}  // namespace openfl::display
