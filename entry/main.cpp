// The process entry: runs the application inside the start-up guard. An error that escapes the
// start-up is shown in a message box titled "Error" (and on stderr) and the process returns -1.

#include <ApplicationMain.h>
#include <CrashReport.h>

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

// Hybrid-graphics drivers look these up by name in the executable to pick the high-performance
// adapter. Nothing reads them here; on Linux the adapter is the user's choice (DRI_PRIME and the
// like), so they only keep the program's exported interface the same everywhere.
extern "C" {
__attribute__((visibility("default"), used)) int NvOptimusEnablement = 1;
__attribute__((visibility("default"), used)) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    try {
        ApplicationMain::main();
    } catch (...) {
        std::string text = CrashReport::errorText(std::current_exception());
        std::fprintf(stderr, "Error: %s\n", text.c_str());
        std::fflush(stderr);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text.c_str(), nullptr);
        return -1;
    }
    return 0;
}
