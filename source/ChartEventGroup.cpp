/*
 * Builds the nested arrays of a one-event group, so make(500, "Hey", "1", "2") gives [500,
 * [["Hey", "1", "2"]]].
 */
#include "ChartEventGroup.h"

ChartEventGroup ChartEventGroup::make(Dynamic time, Dynamic name, Dynamic value1, Dynamic value2) {
    return ChartEventGroup(Dynamic::array(
        {std::move(time), Dynamic::array({Dynamic::array(
                              {std::move(name), std::move(value1), std::move(value2)})})}));
}
