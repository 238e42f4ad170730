/*
 * Fills the GlFunctions table by expanding the entry-point list into one lookup per name, stopping
 * at the first lookup that returns null, so the pointers after it keep their earlier values.
 */
#include <render/GlFunctions.h>

namespace render {

bool GlFunctions::load(void* (*getProcAddress)(const char* name), std::string& missing) {
#define BVP_GL_LOAD(name, ret, params)                                        \
    name = reinterpret_cast<ret(APIENTRY*) params>(getProcAddress("gl" #name)); \
    if (!name) {                                                              \
        missing = "gl" #name;                                                 \
        return false;                                                         \
    }
    BVP_GL_FUNCTIONS(BVP_GL_LOAD)
#undef BVP_GL_LOAD
    return true;
}

}  // namespace render
