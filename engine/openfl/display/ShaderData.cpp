/*
 * Keeps the same fields in two forms: a map for lookup by name and a vector for the order in which
 * names were first set. The typed getters share one template, which gives nullptr both for a
 * missing name and for a field of another kind.
 */
#include "ShaderData.h"

namespace openfl::display {

bool ShaderData::has(std::string_view name) const {
    return get(name) != nullptr;
}

const ShaderData::Entry* ShaderData::get(std::string_view name) const {
    auto it = fields_.find(std::string(name));
    return it == fields_.end() ? nullptr : &it->second;
}

void ShaderData::set(const std::string& name, Entry entry) {
    auto [it, inserted] = fields_.insert_or_assign(name, entry);
    (void)it;
    // Replacing a field leaves its name where it was: setting a, b and then a again keeps the
    // order a, b, with no duplicate.
    if (inserted)
        order_.push_back(name);
}

void ShaderData::clear() {
    fields_.clear();
    order_.clear();
}

namespace {
template <class P>
P* typed(const ShaderData& data, std::string_view name) {
    const ShaderData::Entry* entry = data.get(name);
    if (!entry)
        return nullptr;
    P* const* p = std::get_if<P*>(entry);
    return p ? *p : nullptr;
}
}  // namespace

ShaderInput<BitmapData>* ShaderData::input(std::string_view name) const {
    return typed<ShaderInput<BitmapData>>(*this, name);
}
ShaderParameter<bool>* ShaderData::boolParameter(std::string_view name) const {
    return typed<ShaderParameter<bool>>(*this, name);
}
ShaderParameter<int>* ShaderData::intParameter(std::string_view name) const {
    return typed<ShaderParameter<int>>(*this, name);
}
ShaderParameter<float>* ShaderData::floatParameter(std::string_view name) const {
    return typed<ShaderParameter<float>>(*this, name);
}

}  // namespace openfl::display
