#pragma once
// The portrait file "images/dialogue/<name>.json": sheet, side of the screen, size, place and the
// expressions. A view over the parsed record; every accessor gives the value a missing key
// stands for, and keys this class does not name stay in the record for the editors.

#include <Dynamic.h>

#include <array>
#include <string>
#include <vector>

// One expression: its talking (loop) form and its finished (idle) form.
struct PortraitAnimation {
    std::string anim;
    std::string loopName;
    std::array<double, 2> loopOffsets{0, 0};
    std::string idleName;
    std::array<double, 2> idleOffsets{0, 0};
};

class PortraitDefinition {
public:
    PortraitDefinition() = default;
    explicit PortraitDefinition(Dynamic record) : data(std::move(record)) {}

    Dynamic data;

    bool loaded() const { return data.isObject(); }
    // The sheet's key under "images/dialogue/"; empty when missing.
    std::string image() const { return data["image"].asString(""); }
    // "left", "center", "right", or anything else (empty when missing).
    std::string dialoguePos() const { return data["dialogue_pos"].asString(""); }
    // 0 when missing: the sheet keeps its size.
    double scale() const { return data["scale"].asFloat(0); }
    // [x, y]; elements that are missing or not numbers count as 0.
    std::array<double, 2> position() const { return pair(data["position"]); }
    bool noAntialiasing() const {
        return data["no_antialiasing"].isBool() && data["no_antialiasing"].asBool(false);
    }
    // The expressions in file order; empty when missing or not an array.
    std::vector<PortraitAnimation> animations() const;

    static std::array<double, 2> pair(const Dynamic& value) {
        return {value[0].asFloat(0), value[1].asFloat(0)};
    }
};
