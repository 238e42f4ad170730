/*
 * Prints what the play judges as plain lines on standard output, and stays silent while `on` is
 * false. Each line ends in std::endl, so a reader on a pipe gets it at once.
 */
#include "PlayReport.h"

#include "HitRules.h"
#include "Scoreboard.h"

#include <Dynamic.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <chrono>
#include <iostream>

BVP_PROCESS_RESET(PlayReport, [] { PlayReport::on = false; })

void PlayReport::songStarted(const std::string& song) {
    if (on)
        std::cout << "play: song started " << song << std::endl;
}

void PlayReport::press(int lane, double songTime, double stamp) {
    if (!on)
        return;
    // When the press was judged (the key's own time) and handled, on the steady clock.
    const double handled =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // The press's age on the backend's clock is taken off the steady time: handled 100.25 with an
    // age of 0.05 gives 100.20. The max keeps a stamp ahead of the clock from dating the press
    // after its handling.
    const double steady = handled - std::max(0.0, HitRules::clockNow() - stamp);
    std::cout << "play: press " << lane << " song " << Dynamic::formatFloat(songTime) << " steady "
              << Dynamic::formatFloat(steady) << " handled " << Dynamic::formatFloat(handled)
              << std::endl;
}

void PlayReport::judged(const Scoreboard& score) {
    if (!on)
        return;
    std::cout << "play: judged";
    for (const Scoreboard::Judged& judgement : score.judged)
        std::cout << ' ' << judgement.rating;
    std::cout << "\nplay: score " << score.songScore << " misses " << score.songMisses << std::endl;
}
