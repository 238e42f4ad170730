#pragma once
// A shader's parameters and inputs by name: shader.data["uTime"].

#include <openfl/display/ShaderInput.h>
#include <openfl/display/ShaderParameter.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace openfl::display {

class BitmapData;

class ShaderData {
public:
    // One field: a bitmap input or a parameter of one kind; the shader owns what it points to.
    using Entry = std::variant<ShaderInput<BitmapData>*, ShaderParameter<bool>*,
                               ShaderParameter<int>*, ShaderParameter<float>*>;

    bool has(std::string_view name) const;
    const Entry* get(std::string_view name) const;
    // Sets or replaces a field; a new name goes to the end of names().
    void set(const std::string& name, Entry entry);
    void clear();

    // Typed access; nullptr when the field is missing or of another kind.
    ShaderInput<BitmapData>* input(std::string_view name) const;
    ShaderParameter<bool>* boolParameter(std::string_view name) const;
    ShaderParameter<int>* intParameter(std::string_view name) const;
    ShaderParameter<float>* floatParameter(std::string_view name) const;

    // Field names in the order they were first set.
    const std::vector<std::string>& names() const { return order_; }

private:
    std::unordered_map<std::string, Entry> fields_;
    std::vector<std::string> order_;
};

}  // namespace openfl::display
