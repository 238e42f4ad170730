#pragma once
// The one FreeType library of the process, made on first use (main thread only, as all text).

struct FT_LibraryRec_;

namespace openfl::text {

FT_LibraryRec_* freeTypeLibrary();

}  // namespace openfl::text
