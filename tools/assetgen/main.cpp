// assetgen --source <repository> --out <build folder>
// Generates the game's assets into <out>/assets/ and the library manifests into <out>/manifest/.

#include "AssetBuild.h"

#include <cstdio>
#include <cstring>
#include <string>

// Reads the two paths from the command line, in either order, passes them to buildAssets and turns
// its report into messages and an exit status: 2 for bad arguments, 1 when the report is not ok, 0
// otherwise.
int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--source") == 0 && i + 1 < argc)
            source = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else {
            std::fprintf(stderr, "assetgen: unknown argument %s\n", argv[i]);
            // Emptying source forces the usage exit below even if both paths were already read; a
            // trailing "--out" with no value also ends up here.
            source.clear();
            break;
        }
    }
    if (source.empty() || out.empty()) {
        std::fprintf(stderr, "usage: assetgen --source <repository> --out <build folder>\n");
        return 2;
    }
    const assetgen::BuildReport report = assetgen::buildAssets(source, out);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "assetgen: error: %s\n", error.c_str());
    if (!report.ok())
        return 1;
    std::printf("assetgen: %zu files, %zu written, %zu removed\n", report.files, report.written,
                report.removed);
    return 0;
}
