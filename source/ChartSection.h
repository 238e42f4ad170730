#pragma once
// One section of a chart: its notes ([time, lane, sustain length, note type] each), whose turn
// it is, and an optional tempo change. A view over the chart's own record: writes reach the
// chart, and fields this class does not know survive.

#include <Dynamic.h>

#include <optional>

class ChartSection {
public:
    ChartSection() = default;
    explicit ChartSection(Dynamic record) : data(std::move(record)) {}

    // The section record itself (shared with the chart).
    Dynamic data;

    bool isNull() const { return data.isNull(); }

    // The notes array (null when the section has none).
    Dynamic sectionNotes() const { return data["sectionNotes"]; }
    // The longest section a chart may have, in beats.
    static constexpr double maxBeats = 1e6;
    // Length in beats; 4 when missing, and 4 for one no song has (not a number, not above 0,
    // above maxBeats), so the step counters built from it stay in range.
    double sectionBeats() const;
    // Whether the record names a length that sectionBeats() replaces by 4.
    bool hasUnusableBeats() const;
    bool mustHitSection() const { return data["mustHitSection"].asBool(); }
    bool partnerSection() const { return data["partnerSection"].asBool(); }
    bool altAnim() const { return data["altAnim"].asBool(); }
    bool changeBPM() const { return data["changeBPM"].asBool(); }
    // The section's tempo, when it names a number.
    std::optional<double> bpm() const;
    int typeOfSection() const { return data["typeOfSection"].asInt(); }
};
