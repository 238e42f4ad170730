/*
 * Looks the key up in the record and hands the value to optionalText.
 */
#include "WeekDefinition.h"

#include "DynamicText.h"

std::optional<std::string> WeekDefinition::text(const char* key) const {
    return optionalText(data[key]);
}
