/*
 * Ties a uniquely named folder to the lifetime of one object: the constructor makes it, the write
 * methods fill it by relative path, and the destructor deletes it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed again with its contents.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bvp-assets-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the path is stored only after the call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string() + "/"; }

    /** Writes a file below the folder, making its parent folders. */
    void write(const std::string& relative, const std::string& text) const {
        write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        // An absolute argument would replace path_ here, so pass relative paths.
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

private:
    std::filesystem::path path_;
};
