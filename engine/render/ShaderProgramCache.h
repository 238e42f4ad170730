#pragma once
// The programs of one render context by their final texts: shaders whose vertex and fragment
// texts are identical get one program id, so the GL side compiles and links them once.
// Holds no GL objects; the GL side keeps its program per id.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace render {

class ShaderProgramCache {
public:
    struct Program {
        int id = -1;
        std::string vertexText;
        std::string fragmentText;
    };

    ShaderProgramCache();
    ShaderProgramCache(const ShaderProgramCache&) = delete;
    ShaderProgramCache& operator=(const ShaderProgramCache&) = delete;

    // Different for every cache ever made in the process, so a shader can tell a new context
    // from the one its program id came from, even at the same address.
    unsigned long long serial() const { return serial_; }

    // The id of the program built from these texts, made on first request (ids count from 0).
    int idFor(const std::string& vertexText, const std::string& fragmentText);
    // The texts of an id, nullptr for an id this cache did not give out.
    const Program* program(int id) const;
    std::size_t size() const { return programs_.size(); }

private:
    // The key keeps the two texts apart, so texts that only concatenate alike stay distinct.
    std::map<std::pair<std::string, std::string>, int> ids_;
    std::vector<Program> programs_;
    unsigned long long serial_ = 0;
};

}  // namespace render
