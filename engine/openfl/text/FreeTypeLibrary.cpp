#include <openfl/text/FreeTypeLibrary.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace openfl::text {

FT_LibraryRec_* freeTypeLibrary() {
    // Kept for the life of the process: faces may outlive any owner we could give it.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("FreeType could not start");
        return made;
    }();
    return library;
}

}  // namespace openfl::text
