#include "ChartSection.h"

double ChartSection::sectionBeats() const {
    Dynamic beats = data["sectionBeats"];
    return beats.isNull() ? 4.0 : beats.asFloat(4.0);
}

std::optional<double> ChartSection::bpm() const {
    Dynamic value = data["bpm"];
    if (!value.isNumber()) {
        return std::nullopt;
    }
    return value.asFloat();
}
