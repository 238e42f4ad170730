#include "Scoreboard.h"

#include "PlaySession.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Ratings name the counter they raise; this table is the one place that maps those names.
const std::map<std::string, int Scoreboard::*>& counterFields() {
    static const std::map<std::string, int Scoreboard::*> fields = {
        {"sicks", &Scoreboard::sicks},
        {"goods", &Scoreboard::goods},
        {"bads", &Scoreboard::bads},
        {"shits", &Scoreboard::shits},
    };
    return fields;
}

}  // namespace

int* Scoreboard::counterNamed(const std::string& name) {
    const auto& fields = counterFields();
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &(this->*(it->second));
}

void Scoreboard::rate() {
    const auto& names = PlaySession::ratingStuff;
    if (totalPlayed < 1) {
        // Built from the character: GCC 12 warns wrongly on assigning this one-letter literal.
        ratingName = std::string(1, '?');
    } else {
        // The weights are tenths, and their binary sum drifts a hair below the true share
        // (twenty goods would read 0.6999...): the share is rounded before it is named.
        const double share = std::round(totalNotesHit / totalPlayed * 1e9) / 1e9;
        ratingPercent = std::clamp(share, 0.0, 1.0);
        ratingName = names.back().name;
        if (ratingPercent < 1) {
            for (std::size_t i = 0; i + 1 < names.size(); ++i) {
                if (ratingPercent < names[i].upTo) {
                    ratingName = names[i].name;
                    break;
                }
            }
        }
    }
    std::string fc;
    if (sicks > 0)
        fc = "SFC";
    if (goods > 0)
        fc = "GFC";
    if (bads > 0 || shits > 0)
        fc = "FC";
    if (songMisses > 0 && songMisses < 10)
        fc = "SDCB";
    else if (songMisses >= 10)
        fc = "Clear";
    ratingFC = fc;
}

void Scoreboard::record(const std::string& rating, double songPosition) {
    judged.push_back({rating, songPosition});
}
