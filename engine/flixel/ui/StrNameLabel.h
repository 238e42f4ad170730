#pragma once
// One entry of a widget's list: the id it reports (`name`) and the text it shows (`label`).

#include <string>
#include <utility>

namespace flixel::ui {

struct StrNameLabel {
    std::string name;
    std::string label;

    StrNameLabel(std::string name = "", std::string label = "")
        : name(std::move(name)), label(std::move(label)) {}
    bool operator==(const StrNameLabel&) const = default;
};

}  // namespace flixel::ui
