/*
 * Hands out one id per distinct pair of shader texts, using the pair's position in programs_ as
 * the id, so entries must never be removed or reordered.
 */
#include "ShaderProgramCache.h"

#include <atomic>

namespace render {

ShaderProgramCache::ShaderProgramCache() {
    static std::atomic<unsigned long long> next{1};
    serial_ = next++;
}

int ShaderProgramCache::idFor(const std::string& vertexText, const std::string& fragmentText) {
    auto key = std::make_pair(vertexText, fragmentText);
    auto it = ids_.find(key);
    if (it != ids_.end())
        return it->second;
    int id = int(programs_.size());
    programs_.push_back({id, vertexText, fragmentText});
    ids_.emplace(std::move(key), id);
    return id;
}

const ShaderProgramCache::Program* ShaderProgramCache::program(int id) const {
    if (id < 0 || std::size_t(id) >= programs_.size())
        return nullptr;
    // Points into the vector, so a later idFor that adds a program may invalidate it.
    return &programs_[std::size_t(id)];
}

}  // namespace render
