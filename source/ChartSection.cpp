/*
 * Reads a section's length and tempo so that a bad value never reaches the caller as a length.
 */
#include "ChartSection.h"

double ChartSection::sectionBeats() const {
    return hasUnusableBeats() || data["sectionBeats"].isNull() ? 4.0
                                                               : data["sectionBeats"].asFloat();
}

bool ChartSection::hasUnusableBeats() const {
    const Dynamic beats = data["sectionBeats"];
    if (beats.isNull())
        return false;
    const double value = beats.asFloat(-1);
    // The -1 fallback lands in the refused range, and the negation refuses NaN too; maxBeats
    // itself still passes.
    return !(value > 0 && value <= maxBeats);
}

std::optional<double> ChartSection::bpm() const {
    Dynamic value = data["bpm"];
    if (!value.isNumber()) {
        return std::nullopt;
    }
    return value.asFloat();
}
