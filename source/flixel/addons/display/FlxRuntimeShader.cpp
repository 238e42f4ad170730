/*
 * Turns GLSL texts given at run time into a shader's final sources and gives access to its
 * parameters by name. The work has two stages: the constructor expands the header and body markers
 * and hands the result to setSources(), while the precision and version markers stay in the text
 * until the program texts are asked for. The setters and getters look a parameter up in data by
 * name and kind, and work on its stored value. The markers and template texts are shared by all
 * shaders of this class, and a process reset restores them.
 */
#include "FlxRuntimeShader.h"

#include <Log.h>
#include <StringTools.h>

#include <process/ProcessReset.h>
#include <algorithm>

namespace flixel::addons::display {

using flixel::graphics::tile::FlxGraphicsShader;
using openfl::display::BitmapData;
using openfl::display::GraphicsShader;
using strings::replaceAll;

std::string FlxRuntimeShader::PRAGMA_HEADER = "#pragma header";
std::string FlxRuntimeShader::PRAGMA_BODY = "#pragma body";
std::string FlxRuntimeShader::PRAGMA_PRECISION = "#pragma precision";
std::string FlxRuntimeShader::PRAGMA_VERSION = "#pragma version";
// Three of these four pieces come from GraphicsShader, but the fragment header comes from
// FlxGraphicsShader, as do both default sources below.
std::string FlxRuntimeShader::BASE_VERTEX_HEADER = GraphicsShader::vertexHeader();
std::string FlxRuntimeShader::BASE_VERTEX_BODY = GraphicsShader::vertexBody();
std::string FlxRuntimeShader::BASE_FRAGMENT_HEADER = FlxGraphicsShader::fragmentHeader();
std::string FlxRuntimeShader::BASE_FRAGMENT_BODY = GraphicsShader::fragmentBody();
std::string FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE = FlxGraphicsShader::defaultFragmentSource();
std::string FlxRuntimeShader::DEFAULT_VERTEX_SOURCE = FlxGraphicsShader::defaultVertexSource();

// NoSources makes the base start without texts of its own, so the ones chosen here are the first
// it gets. Each text falls back on its own: a caller may give a fragment text alone and keep the
// default vertex text. An empty string counts as given and does not bring the default.
FlxRuntimeShader::FlxRuntimeShader(std::optional<std::string> fragmentSource,
                                   std::optional<std::string> vertexSource, int glslVersion)
    : FlxGraphicsShader(NoSources{}), _glslVersion(glslVersion) {
    std::string fragment;
    if (fragmentSource) {
        TRACE("Loading fragment source from argument...");
        fragment = std::move(*fragmentSource);
    } else {
        TRACE("Loading default fragment source...");
        fragment = DEFAULT_FRAGMENT_SOURCE;
    }
    std::string vertex = vertexSource ? std::move(*vertexSource) : DEFAULT_VERTEX_SOURCE;
    // Parameters found now are also handed to fields of the same name.
    isGenerated = true;
    // Called from this constructor's body, where the object already counts as a FlxRuntimeShader,
    // so a virtual call made on the way, such as thisHasField(), reaches the override in this
    // class.
    setSources(processFragmentSource(fragment), processVertexSource(vertex));
}

// The header is expanded before the body, so a body marker inside the header text is expanded too,
// but a header marker inside the body text stays. A source without markers comes back unchanged.
std::string FlxRuntimeShader::processFragmentSource(const std::string& input) const {
    return replaceAll(replaceAll(input, PRAGMA_HEADER, BASE_FRAGMENT_HEADER), PRAGMA_BODY,
                      BASE_FRAGMENT_BODY);
}

std::string FlxRuntimeShader::processVertexSource(const std::string& input) const {
    return replaceAll(replaceAll(input, PRAGMA_HEADER, BASE_VERTEX_HEADER), PRAGMA_BODY,
                      BASE_VERTEX_BODY);
}

namespace {
// Fills in the two late markers where they stand. GLSL accepts "#version" only ahead of everything
// but comments and blank space, so a source must have its version marker at the top. The directive
// also has to end its line, hence the line break: version 120 gives "#version 120" and a new line.
std::string finalText(const std::string& source, const std::string& precision, int version) {
    std::string text = replaceAll(source, FlxRuntimeShader::PRAGMA_PRECISION, precision);
    return replaceAll(std::move(text), FlxRuntimeShader::PRAGMA_VERSION,
                      "#version " + std::to_string(version) + "\n");
}
}  // namespace

std::string FlxRuntimeShader::programVertexText() const {
    return finalText(glVertexSource(), buildPrecisionHeaders(), _glslVersion);
}

std::string FlxRuntimeShader::programFragmentText() const {
    return finalText(glFragmentSource(), buildPrecisionHeaders(), _glslVersion);
}

// The fields a parameter of the same name could land in. Only "bitmap" can hold one (the
// sampler slot, which discovery fills anyway); the others are listed so the answer is true to
// the object, but are never overwritten by a parameter.
bool FlxRuntimeShader::thisHasField(const std::string& name) {
    // Built on the first question and kept for the later ones.
    if (!_fieldList) {
        _fieldList = std::vector<std::string>{"_glslVersion",  "_fieldList", "data",
                                              "precisionHint", "bitmap",     "glFragmentSource",
                                              "glVertexSource"};
    }
    return std::find(_fieldList->begin(), _fieldList->end(), name) != _fieldList->end();
}

namespace {
// Passes the lookup result through and traces a null one, so each setter can test and use the
// pointer in one condition. The trace names the kind because a parameter may exist under the same
// name with another kind.
template <class P>
P* parameterOrTrace(P* found, const std::string& name, const char* kind) {
    if (!found)
        TRACE("Shader has no " + std::string(kind) + " parameter " + name);
    return found;
}
}  // namespace

// Replaces the whole stored list with a single element. The array variants store the list as
// given, without comparing its length with the declared uniform, so the caller supplies the right
// count.
void FlxRuntimeShader::setFloat(const std::string& name, float value) {
    if (auto* p = parameterOrTrace(data.floatParameter(name), name, "float"))
        p->value = {value};
}
void FlxRuntimeShader::setFloatArray(const std::string& name, const std::vector<float>& value) {
    if (auto* p = parameterOrTrace(data.floatParameter(name), name, "float"))
        p->value = value;
}
void FlxRuntimeShader::setInt(const std::string& name, int value) {
    if (auto* p = parameterOrTrace(data.intParameter(name), name, "int"))
        p->value = {value};
}
void FlxRuntimeShader::setIntArray(const std::string& name, const std::vector<int>& value) {
    if (auto* p = parameterOrTrace(data.intParameter(name), name, "int"))
        p->value = value;
}
void FlxRuntimeShader::setBool(const std::string& name, bool value) {
    if (auto* p = parameterOrTrace(data.boolParameter(name), name, "bool"))
        p->value = {value};
}
void FlxRuntimeShader::setBoolArray(const std::string& name, const std::vector<bool>& value) {
    if (auto* p = parameterOrTrace(data.boolParameter(name), name, "bool"))
        p->value = value;
}
// A bitmap goes into the input slot of a sampler, not into a value list. A null pointer empties
// the slot.
void FlxRuntimeShader::setBitmapData(const std::string& name, std::shared_ptr<BitmapData> value) {
    if (auto* p = parameterOrTrace(data.input(name), name, "bitmap"))
        p->input = std::move(value);
}

// Gives the first element only: after setFloatArray with {0.5, 1} it returns 0.5. A parameter that
// exists but has no value yet gives nothing, just like a missing one. The getters do not trace.
std::optional<float> FlxRuntimeShader::getFloat(const std::string& name) const {
    auto* p = data.floatParameter(name);
    if (!p || p->value.empty())
        return std::nullopt;
    return p->value[0];
}
// Unlike getFloat(), this tells the two cases apart: a missing parameter gives nothing, one
// without a value gives an empty list.
std::optional<std::vector<float>> FlxRuntimeShader::getFloatArray(const std::string& name) const {
    auto* p = data.floatParameter(name);
    if (!p)
        return std::nullopt;
    return p->value;
}
std::optional<int> FlxRuntimeShader::getInt(const std::string& name) const {
    auto* p = data.intParameter(name);
    if (!p || p->value.empty())
        return std::nullopt;
    return p->value[0];
}
std::optional<std::vector<int>> FlxRuntimeShader::getIntArray(const std::string& name) const {
    auto* p = data.intParameter(name);
    if (!p)
        return std::nullopt;
    return p->value;
}
std::optional<bool> FlxRuntimeShader::getBool(const std::string& name) const {
    auto* p = data.boolParameter(name);
    if (!p || p->value.empty())
        return std::nullopt;
    // Indexing a vector<bool> can yield a proxy object; the cast turns it into a plain bool before
    // it goes into the optional.
    return bool(p->value[0]);
}
std::optional<std::vector<bool>> FlxRuntimeShader::getBoolArray(const std::string& name) const {
    auto* p = data.boolParameter(name);
    if (!p)
        return std::nullopt;
    return p->value;
}
// Null means either that there is no such sampler or that it has no bitmap.
std::shared_ptr<BitmapData> FlxRuntimeShader::getBitmapData(const std::string& name) const {
    auto* p = data.input(name);
    return p ? p->input : nullptr;
}

}  // namespace flixel::addons::display

using flixel::addons::display::FlxRuntimeShader;

// The shader source pieces are public and may be edited; a reset brings the built-in ones back.
BVP_PROCESS_RESET(
    FlxRuntimeShader,
    [start = std::vector<std::string>{
         FlxRuntimeShader::PRAGMA_HEADER, FlxRuntimeShader::PRAGMA_BODY,
         FlxRuntimeShader::PRAGMA_PRECISION, FlxRuntimeShader::PRAGMA_VERSION,
         FlxRuntimeShader::BASE_VERTEX_HEADER, FlxRuntimeShader::BASE_VERTEX_BODY,
         FlxRuntimeShader::BASE_FRAGMENT_HEADER, FlxRuntimeShader::BASE_FRAGMENT_BODY,
         FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE, FlxRuntimeShader::DEFAULT_VERTEX_SOURCE}] {
        // The addresses must stay in the same order as the texts in start, since the loop pairs
        // them by index. The texts were copied when this lambda was created, after the definitions
        // above had been initialised. Shaders that already exist keep their expanded header and
        // body.
        std::string* fields[] = {
            &FlxRuntimeShader::PRAGMA_HEADER,           &FlxRuntimeShader::PRAGMA_BODY,
            &FlxRuntimeShader::PRAGMA_PRECISION,        &FlxRuntimeShader::PRAGMA_VERSION,
            &FlxRuntimeShader::BASE_VERTEX_HEADER,      &FlxRuntimeShader::BASE_VERTEX_BODY,
            &FlxRuntimeShader::BASE_FRAGMENT_HEADER,    &FlxRuntimeShader::BASE_FRAGMENT_BODY,
            &FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE, &FlxRuntimeShader::DEFAULT_VERTEX_SOURCE};
        for (std::size_t i = 0; i < start.size(); ++i)
            *fields[i] = start[i];
    });
