/*
 * Keeps the GL entry points in one list macro and expands it twice: here into the members of a
 * table of function pointers, and in load() into the lookups that fill them. One line in the list
 * therefore declares, types and loads an entry point, and the two expansions cannot drift apart.
 * The table has to be filled while a GL context is current, before the first call through it.
 * Calls then read like plain GL with the prefix replaced by the table, gl.Clear(mask) for
 * glClear(mask). An entry added to the list also becomes a requirement, since load() fails when a
 * name is not found.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded at run time through the window system
// (SDL_GL_GetProcAddress), so the program links against no GL loader library.

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace render {

// name, return type, parameters
#define BVP_GL_FUNCTIONS(X)                                                                     \
    X(GetString, const GLubyte*, (GLenum))                                                      \
    X(GetError, GLenum, ())                                                                     \
    X(GetIntegerv, void, (GLenum, GLint*))                                                      \
    X(Enable, void, (GLenum))                                                                   \
    X(Disable, void, (GLenum))                                                                  \
    X(Viewport, void, (GLint, GLint, GLsizei, GLsizei))                                         \
    X(Scissor, void, (GLint, GLint, GLsizei, GLsizei))                                          \
    X(ClearColor, void, (GLfloat, GLfloat, GLfloat, GLfloat))                                   \
    X(Clear, void, (GLbitfield))                                                                \
    X(BlendFunc, void, (GLenum, GLenum))                                                        \
    X(BlendFuncSeparate, void, (GLenum, GLenum, GLenum, GLenum))                                \
    X(BlendEquation, void, (GLenum))                                                            \
    X(PixelStorei, void, (GLenum, GLint))                                                       \
    X(ReadPixels, void, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))                \
    X(GenTextures, void, (GLsizei, GLuint*))                                                    \
    X(DeleteTextures, void, (GLsizei, const GLuint*))                                           \
    X(BindTexture, void, (GLenum, GLuint))                                                      \
    X(ActiveTexture, void, (GLenum))                                                            \
    X(TexImage2D, void,                                                                         \
      (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*))             \
    X(TexSubImage2D, void,                                                                      \
      (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*))             \
    X(TexParameteri, void, (GLenum, GLenum, GLint))                                             \
    X(GenBuffers, void, (GLsizei, GLuint*))                                                     \
    X(DeleteBuffers, void, (GLsizei, const GLuint*))                                            \
    X(BindBuffer, void, (GLenum, GLuint))                                                       \
    X(BufferData, void, (GLenum, GLsizeiptr, const void*, GLenum))                              \
    X(BufferSubData, void, (GLenum, GLintptr, GLsizeiptr, const void*))                         \
    X(DrawElements, void, (GLenum, GLsizei, GLenum, const void*))                               \
    X(CreateShader, GLuint, (GLenum))                                                           \
    X(ShaderSource, void, (GLuint, GLsizei, const GLchar* const*, const GLint*))                \
    X(CompileShader, void, (GLuint))                                                            \
    X(GetShaderiv, void, (GLuint, GLenum, GLint*))                                              \
    X(GetShaderInfoLog, void, (GLuint, GLsizei, GLsizei*, GLchar*))                             \
    X(DeleteShader, void, (GLuint))                                                             \
    X(CreateProgram, GLuint, ())                                                                \
    X(AttachShader, void, (GLuint, GLuint))                                                     \
    X(BindAttribLocation, void, (GLuint, GLuint, const GLchar*))                                \
    X(LinkProgram, void, (GLuint))                                                              \
    X(GetProgramiv, void, (GLuint, GLenum, GLint*))                                             \
    X(GetProgramInfoLog, void, (GLuint, GLsizei, GLsizei*, GLchar*))                            \
    X(DeleteProgram, void, (GLuint))                                                            \
    X(UseProgram, void, (GLuint))                                                               \
    X(GetUniformLocation, GLint, (GLuint, const GLchar*))                                       \
    X(GetAttribLocation, GLint, (GLuint, const GLchar*))                                        \
    X(Uniform1i, void, (GLint, GLint))                                                          \
    X(Uniform1f, void, (GLint, GLfloat))                                                        \
    X(Uniform2f, void, (GLint, GLfloat, GLfloat))                                               \
    X(Uniform4f, void, (GLint, GLfloat, GLfloat, GLfloat, GLfloat))                             \
    X(UniformMatrix4fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                      \
    X(Uniform1fv, void, (GLint, GLsizei, const GLfloat*))                                       \
    X(Uniform2fv, void, (GLint, GLsizei, const GLfloat*))                                       \
    X(Uniform3fv, void, (GLint, GLsizei, const GLfloat*))                                       \
    X(Uniform4fv, void, (GLint, GLsizei, const GLfloat*))                                       \
    X(Uniform1iv, void, (GLint, GLsizei, const GLint*))                                         \
    X(Uniform2iv, void, (GLint, GLsizei, const GLint*))                                         \
    X(Uniform3iv, void, (GLint, GLsizei, const GLint*))                                         \
    X(Uniform4iv, void, (GLint, GLsizei, const GLint*))                                         \
    X(UniformMatrix2fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                      \
    X(UniformMatrix3fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                      \
    X(UniformMatrix2x3fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                    \
    X(UniformMatrix3x2fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                    \
    X(UniformMatrix2x4fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                    \
    X(UniformMatrix4x2fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                    \
    X(UniformMatrix3x4fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                    \
    X(UniformMatrix4x3fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                    \
    X(VertexAttrib4fv, void, (GLuint, const GLfloat*))                                          \
    X(EnableVertexAttribArray, void, (GLuint))                                                  \
    X(DisableVertexAttribArray, void, (GLuint))                                                 \
    X(VertexAttribPointer, void, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*))      \
    X(VertexAttrib1f, void, (GLuint, GLfloat))                                                  \
    X(GenFramebuffers, void, (GLsizei, GLuint*))                                                \
    X(DeleteFramebuffers, void, (GLsizei, const GLuint*))                                       \
    X(BindFramebuffer, void, (GLenum, GLuint))                                                  \
    X(FramebufferTexture2D, void, (GLenum, GLenum, GLenum, GLuint, GLint))                      \
    X(CheckFramebufferStatus, GLenum, (GLenum))

// A table of plain pointers with no ownership: copying it copies the addresses, and destroying it
// releases nothing in GL. The members are null until load() reaches them, so a call through a
// table that was not loaded, or whose load() returned false, may jump through a null pointer.
// Treat a false result as making the whole table unusable, even though the entries before the
// missing one are set. On some platforms the addresses belong to the context that was current
// during the load, so a renderer on another context should load a table of its own.
struct GlFunctions {
// Turns a list entry into a member that starts out null. X(Viewport, void, (GLint, GLint, GLsizei,
// GLsizei)) becomes void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr. The
// parameter list keeps its own parentheses in the entry, so its commas do not split it into
// several macro arguments, and it can be pasted straight after the pointer as a function
// signature. APIENTRY carries the platform's GL calling convention; it has to stay in both this
// macro and the cast in load(), or the pointer types no longer match.
#define BVP_GL_MEMBER(name, ret, params) ret(APIENTRY* name) params = nullptr;
    // The list macro stays defined after this header because load() expands it again, while the
    // helper that shapes the members is dropped at once. An entry's name must be the GL name
    // without its prefix, spelled exactly: GenBuffers is looked up as glGenBuffers. A misspelling
    // compiles and shows up only when load() reports it missing. The types need the same care:
    // load() casts the untyped address to whatever signature the entry states, so neither compiler
    // nor linker notices a wrong parameter, and the call itself would then pass bad arguments.
    BVP_GL_FUNCTIONS(BVP_GL_MEMBER)
#undef BVP_GL_MEMBER

    // Loads every entry point from the current context; false (with the first missing name
    // in `missing`) when one cannot be found.
    bool load(void* (*getProcAddress)(const char* name), std::string& missing);
};

}  // namespace render
