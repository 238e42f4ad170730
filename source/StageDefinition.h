#pragma once
// The stage file record: the asset folder of the stage's images, camera zoom and offsets,
// and where the three characters stand. A view over the parsed file; fields it does not name
// are kept. Missing fields read as the record of a stage without a file.

#include <Dynamic.h>

#include <array>
#include <optional>
#include <string>

class StageDefinition {
public:
    StageDefinition() = default;
    explicit StageDefinition(Dynamic record) : data(std::move(record)) {}
    // The record the play state uses for a stage without a file.
    static StageDefinition withoutFile();

    Dynamic data;

    bool isNull() const { return data.isNull(); }

    // Null when the file names no folder.
    std::optional<std::string> directory() const;
    double defaultZoom() const { return data["defaultZoom"].asFloat(0.9); }
    bool isPixelStage() const { return data["isPixelStage"].asBool(); }
    std::array<double, 2> hero() const { return point("hero", {770, 100}); }
    std::array<double, 2> partner() const { return point("partner", {400, 130}); }
    std::array<double, 2> opponent() const { return point("opponent", {100, 100}); }
    bool hide_partner() const { return data["hide_partner"].asBool(); }
    std::array<double, 2> camera_hero() const { return point("camera_hero", {0, 0}); }
    std::array<double, 2> camera_opponent() const { return point("camera_opponent", {0, 0}); }
    std::array<double, 2> camera_partner() const { return point("camera_partner", {0, 0}); }
    // Null when missing: the play state then keeps its own speed.
    std::optional<double> camera_speed() const;

private:
    std::array<double, 2> point(const char* key, std::array<double, 2> fallback) const;
};
