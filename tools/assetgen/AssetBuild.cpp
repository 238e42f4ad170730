/*
 * Collects generated, hand-written and manifest files in one in-memory AssetTree, then makes the
 * output folders match it. Generators run in parallel on trees of their own, which are merged one
 * after another; manifests come last because they are built from the asset paths gathered so far.
 * Problems on the way become error strings in the tree, and the disk is touched after the tree has
 * been finished without any.
 */
#include "AssetBuild.h"

#include "AssetTree.h"
#include "Generator.h"
#include "ManifestWriter.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <system_error>

namespace assetgen {
namespace fs = std::filesystem;
namespace {

// The folders of the output that the build owns entirely.
const char* const kOwnedFolders[] = {"assets", "manifest"};

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

void runGenerators(AssetTree& tree) {
    std::vector<Generator> generators = registeredGenerators();
    // Compares neighbours, so a repeated name is found when the list keeps equal names side by
    // side.
    for (std::size_t i = 1; i < generators.size(); ++i)
        if (generators[i].name == generators[i - 1].name)
            tree.addError("two asset generators are named " + generators[i].name);

    // Each generator fills a tree of its own; merging in name order keeps the result fixed.
    std::vector<std::future<AssetTree>> running;
    for (const Generator& generator : generators) {
        // The task copies its generator and reads nothing of the shared tree but sourceDir(),
        // which merging leaves alone, so it may still run while earlier results are merged.
        running.push_back(std::async(std::launch::async, [&tree, generator] {
            AssetTree own(tree.sourceDir());
            try {
                generator.generate(own);
            } catch (const std::exception& error) {
                // Files added before the throw stay in the tree, but this error alone stops the
                // build from writing them.
                own.addError("generator " + generator.name + ": " + error.what());
            }
            return own;
        }));
    }
    for (auto& result : running)
        tree.merge(result.get());
}

// Hand-written files keep their place below the output folder; hidden files are skipped.
void addHandWritten(AssetTree& tree, const fs::path& source) {
    for (const char* folder : kOwnedFolders) {
        const fs::path top = source / folder;
        if (!fs::is_directory(top))
            continue;
        std::vector<fs::path> found;
        for (auto it = fs::recursive_directory_iterator(top); it != fs::end(it); ++it) {
            // A hidden folder is not entered either, so nothing below it is picked up.
            if (it->path().filename().string().starts_with(".")) {
                if (it->is_directory())
                    it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file())
                found.push_back(it->path());
        }
        // Directory iteration has no fixed order; sorting makes the order of errors repeatable.
        std::sort(found.begin(), found.end());
        for (const fs::path& file : found) {
            const std::string relative = fs::relative(file, source).generic_string();
            try {
                tree.add(relative, readFile(file), "hand-written " + relative);
            } catch (const std::exception& error) {
                tree.addError(error.what());
            }
        }
    }
}

// Must run after the other sources are in, since an asset added later would be in no manifest.
void addManifests(AssetTree& tree) {
    std::vector<std::string> assets;
    for (const auto& [path, file] : tree.files())
        if (path.starts_with("assets/"))
            assets.push_back(path);
    for (const auto& [path, text] : ManifestWriter::build(assets))
        tree.addText(path, text, "the manifest writer");
}

// Compares sizes first to spare reading the file. When the size query fails it yields the largest
// value, which does not match, so the file is written again.
bool sameBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) != bytes.size())
        return false;
    return readFile(path) == bytes;
}

void writeTree(const AssetTree& tree, const fs::path& out, BuildReport& report) {
    for (const auto& [path, file] : tree.files()) {
        const fs::path target = out / path;
        if (sameBytes(target, file.bytes))
            continue;
        fs::create_directories(target.parent_path());
        // Written beside and renamed, so a reader never sees half a file.
        const fs::path temporary = target.string() + ".part";
        {
            // The inner block closes the stream before the rename.
            std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
            stream.write(reinterpret_cast<const char*>(file.bytes.data()),
                         std::streamsize(file.bytes.size()));
            if (!stream)
                throw std::runtime_error("cannot write " + temporary.string());
        }
        fs::rename(temporary, target);
        ++report.written;
    }
    for (const char* folder : kOwnedFolders) {
        const fs::path top = out / folder;
        if (!fs::is_directory(top))
            continue;
        // Paths are gathered first because deleting during the walk could disturb the iterator. A
        // .part file left by an interrupted run is not in the tree and goes too; emptied folders
        // stay.
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (!entry.is_directory() &&
                !tree.contains(fs::relative(entry.path(), out).generic_string()))
                stale.push_back(entry.path());
        for (const fs::path& path : stale) {
            fs::remove(path);
            ++report.removed;
        }
    }
}

}  // namespace

BuildReport buildAssets(const fs::path& source, const fs::path& out) {
    BuildReport report;
    AssetTree tree(source);
    runGenerators(tree);
    addHandWritten(tree, source);
    addManifests(tree);
    report.errors = tree.errors();
    report.files = tree.files().size();
    if (!report.ok())
        return report;
    try {
        writeTree(tree, out, report);
    } catch (const std::exception& error) {
        // A failure here leaves the files already replaced in place, and written and removed count
        // them.
        report.errors.push_back(error.what());
    }
    return report;
}

}  // namespace assetgen
