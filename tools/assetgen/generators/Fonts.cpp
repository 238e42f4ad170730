// The game's fonts and the engine's two default fonts, derived from free Debian fonts. Each
// file gets the full name the game asks for written into its name table, so the text system
// finds it by that name as well as by its path. The work is done by fonts/derive_font.py
// (fontTools from Debian's python3-fonttools), run with Debian's own interpreter.
//
// Also the empty placeholder text file of the font folder.

#include "Generator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Debian's interpreter, where python3-fonttools is installed (a python3 earlier on PATH may
// be another installation without it).
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kDotGothic = "/usr/share/fonts/truetype/dotgothic16/";

struct FontRecipe {
    const char* output;   // path in the asset tree
    std::string source;   // free font file
    const char* package;  // Debian package that holds the source
    const char* family;
    const char* style;
    const char* fullName;
    const char* postscriptName;
    bool cff;  // write CFF-flavoured OpenType
};

std::vector<FontRecipe> recipes() {
    const std::string dejavu = kDejaVu, dot = kDotGothic;
    return {
        {"assets/fonts/vcr.ttf", dejavu + "DejaVuSansMono-Bold.ttf", "fonts-dejavu-core",
         "VCR OSD Mono", "Regular", "VCR OSD Mono", "VCROSDMono", false},
        {"assets/fonts/pixel.otf", dot + "DotGothic16-Regular.ttf", "fonts-dotgothic16",
         "Pixel Arial 11", "Bold", "Pixel Arial 11 Bold", "PixelArial11-Bold", true},
        {"assets/fonts/ATTFShinGoProDeBold.ttf", dejavu + "DejaVuSans-Bold.ttf",
         "fonts-dejavu-core", "A-TTF Shin Go Pro", "DB", "A-TTF Shin Go Pro DB", "ATTFShinGoPro-DB",
         false},
        {"assets/fonts/ATTFShinGoProUltra.ttf", dejavu + "DejaVuSansCondensed-Bold.ttf",
         "fonts-dejavu-extra", "A-TTF Shin Go Pro", "U", "A-TTF Shin Go Pro U", "ATTFShinGoPro-U",
         false},
        // The engine's defaults: a small pixel face for plain text, a sans face beside it.
        {"assets/flixel/fonts/nokiafc22.ttf", dot + "DotGothic16-Regular.ttf", "fonts-dotgothic16",
         "nokiafc22", "Regular", "nokiafc22", "nokiafc22", false},
        {"assets/flixel/fonts/monsterrat.ttf", dejavu + "DejaVuSans.ttf", "fonts-dejavu-core",
         "monsterrat", "Regular", "monsterrat", "monsterrat", false},
    };
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A private temporary folder, removed when the scope ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "bvp-fonts-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder: " +
                                     std::string(std::strerror(errno)));
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Starts a program with an argument vector (no shell).
pid_t start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(spawned));
    return pid;
}

// Waits for a started program; its exit code (128 + signal when it was killed).
int finish(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> deriveArguments(const fs::path& script, const FontRecipe& recipe,
                                         const fs::path& out) {
    if (!fs::exists(recipe.source))
        throw std::runtime_error(recipe.source + " is missing (Debian package " + recipe.package +
                                 ")");
    std::vector<std::string> args = {kPython,         script.string(), recipe.source,
                                     out.string(),    "--family",      recipe.family,
                                     "--style",       recipe.style,    "--full",
                                     recipe.fullName, "--postscript",  recipe.postscriptName};
    if (recipe.cff)
        args.push_back("--cff");
    return args;
}

// The script sits beside the generators in the repository; found from this file's own path so
// builds from any source folder (the asset tests use throw-away ones) reach it.
fs::path scriptPath(const assetgen::AssetTree& tree) {
    const fs::path besideUs =
        fs::path(__FILE__).parent_path().parent_path() / "fonts/derive_font.py";
    if (fs::exists(besideUs))
        return besideUs;
    return tree.sourceDir() / "tools/assetgen/fonts/derive_font.py";
}

}  // namespace

ASSETGEN_GENERATOR(fonts) {
    const fs::path script = scriptPath(tree);
    const std::vector<FontRecipe> all = recipes();
    TempFolder temp;
    // One process per font, all at once; each writes its own file.
    std::vector<pid_t> running;
    std::string failure;
    for (const FontRecipe& recipe : all) {
        try {
            const fs::path out = temp.path() / fs::path(recipe.output).filename();
            running.push_back(start(deriveArguments(script, recipe, out)));
        } catch (const std::exception& error) {
            failure = error.what();
            break;
        }
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        const int code = finish(running[i]);
        if (code != 0 && failure.empty())
            failure = std::string("deriving ") + all[i].output + " failed (exit " +
                      std::to_string(code) + "; is python3-fonttools installed?)";
    }
    if (!failure.empty())
        throw std::runtime_error(failure);
    for (const FontRecipe& recipe : all) {
        std::vector<uint8_t> bytes = readFile(temp.path() / fs::path(recipe.output).filename());
        if (bytes.empty())
            throw std::runtime_error(std::string("deriving ") + recipe.output + " gave no file");
        tree.add(recipe.output, std::move(bytes), "fonts");
    }
    tree.add("assets/fonts/fonts-go-here.txt", {}, "fonts");
}
