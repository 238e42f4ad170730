#pragma once
// The "song" record of a chart file: sections, events, tempo, speed, characters, stage and
// skins. A view over the loaded record: fields this class does not name are kept, and a null
// chart is a view over null.

#include "ChartEventGroup.h"
#include "ChartSection.h"
#include "DynamicText.h"

#include <Dynamic.h>

#include <optional>
#include <string>

class SongChart {
public:
    SongChart() = default;
    explicit SongChart(Dynamic record) : data(std::move(record)) {}

    // The record itself; copies of a SongChart share it.
    Dynamic data;

    bool isNull() const { return data.isNull(); }

    std::string song() const { return data["song"].asString(); }
    // The sections array (null when missing).
    Dynamic notes() const { return data["notes"]; }
    std::size_t sectionCount() const { return notes().size(); }
    // The section at an index; a null view past the end.
    ChartSection section(std::size_t index) const { return ChartSection(notes()[index]); }
    // The events array (null when missing).
    Dynamic events() const { return data["events"]; }
    ChartEventGroup eventGroup(std::size_t index) const { return ChartEventGroup(events()[index]); }
    // Tempo at the start; 0 when missing.
    double bpm() const { return data["bpm"].asFloat(); }
    bool needsVoices() const { return data["needsVoices"].asBool(); }
    double speed() const { return data["speed"].asFloat(1.0); }
    std::string player1() const { return data["player1"].asString(); }
    std::string player2() const { return data["player2"].asString(); }
    // Null when the chart names no partner.
    std::optional<std::string> partnerVersion() const {
        return optionalText(data["partnerVersion"]);
    }
    // Null when the chart names no stage (the stage then comes from the song name).
    std::optional<std::string> stage() const { return optionalText(data["stage"]); }
    // Notes and receptors use it only when it is longer than one character.
    std::string arrowSkin() const { return data["arrowSkin"].asString(); }
    std::string splashSkin() const { return data["splashSkin"].asString(); }
    bool validScore() const { return data["validScore"].asBool(); }
};
