/*
 * Grades a hit by its timing error: hitError measures it in milliseconds, judge picks the rating
 * whose window holds it, and increase raises that rating's counter on the running play's
 * scoreboard.
 */
#include "Rating.h"

#include "ClientPrefs.h"
#include "PlaySession.h"
#include "RunningPlay.h"

#include <Log.h>

#include <cmath>

Rating::Rating(const std::string& name)
    : name(name),
      image(name),
      counter(name + "s"),
      hitWindow(ClientPrefs::getField(name + "Window").asInt(0)) {}

void Rating::increase(int amount) {
    int* value =
        PlaySession::instance ? PlaySession::instance->score.counterNamed(counter) : nullptr;
    // Null covers both no running play and a counter name the scoreboard does not know.
    if (value == nullptr) {
        TRACE("No play-state counter \"" + counter + "\" to increase");
        return;
    }
    *value += amount;
}

std::shared_ptr<Rating> Rating::judge(const std::vector<std::shared_ptr<Rating>>& ratings,
                                      double errorMs) {
    if (ratings.empty())
        return nullptr;
    // The last rating catches every larger error; its own window is never compared.
    for (std::size_t i = 0; i + 1 < ratings.size(); ++i) {
        if (ratings[i]->hitWindow && errorMs <= *ratings[i]->hitWindow)
            return ratings[i];
    }
    return ratings.back();
}

double Rating::hitError(double noteTime, double pressSongTime, double ratingOffset,
                        double playbackRate) {
    // Note 1000, press 1030 and offset 10 give 20 ms of song time; at rate 2 that is 10 ms for the
    // player.
    const double error = std::abs(noteTime - pressSongTime + ratingOffset);
    return playbackRate > 0 ? error / playbackRate : error;
}
